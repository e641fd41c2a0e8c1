#pragma once
// A clip that opens one fixed page in the browser when tapped. Its parameters say what is tapped
// (the clip or its child `mc`), on which pointer event, whether the tapped clip shows the hand
// cursor, whether frame 1 stops the clip, and what runs before the page opens (a sound, in a level).
#include <functional>
#include <string>

#include "runtime/clip.h"
#include "runtime/pointer_event.h"

namespace shell {

struct LinkSpec {
  bool tapChild = false;
  rt::PointerType event = rt::PointerType::Click;
  bool handCursor = false;
  bool stopAtFrame1 = false;
  std::string caption;
  std::string address;  // empty: not configured, nothing opens
  std::function<void()> beforeOpen;
};

class LinkButton : public rt::Clip {
 public:
  explicit LinkButton(LinkSpec spec);
  const LinkSpec& spec() const { return spec_; }
  void draw(rt::Canvas& canvas) const override;
  // Opens an address in the browser when one is configured (http and https only); false when
  // nothing was opened.
  static bool openAddress(const std::string& address);

 private:
  LinkSpec spec_;
};

}  // namespace shell
