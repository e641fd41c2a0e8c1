#pragma once
// LinkButton: a clip that opens one fixed page (an address setting) in the browser when tapped.
// Its parameters say what is tapped (the clip or its child `mc`), on which pointer event, whether
// the tapped clip shows the hand cursor, whether frame 1 stops the clip, and whether "but1" plays
// first through the level.
#include <string>

#include "runtime/clip.h"
#include "runtime/pointer_event.h"

namespace engine {

struct LinkButtonParams {
  std::string settingKey;                  // "site.page"
  std::string handler = "fun";             // `homefunc`, `fun`, `tolvaneClick`
  bool tapChild = false;                   // the child `mc` is tapped, not the clip
  rt::PointerType event = rt::PointerType::Click;
  bool handCursor = true;
  bool stopsOnFrame1 = false;
  bool soundFirst = false;                 // "but1" before the page opens
  std::string caption;
  int frames = 1;
  double width = 120, height = 44;
};

class LinkButton : public rt::Clip {
 public:
  explicit LinkButton(LinkButtonParams params);
  const LinkButtonParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  LinkButtonParams params_;
};

}  // namespace engine
