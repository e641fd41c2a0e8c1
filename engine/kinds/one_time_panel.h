#pragma once
// OneTimePanel: an overlay with a button `btn`, shown until it is dismissed once. A tap on `btn`
// sets and saves its flag and hides the panel; a visit with the flag set hides it at once, for the
// rest of the level and after continuing it. It may also hide one named sibling while it shows.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct OneTimePanelParams {
  std::string flag;            // `open20`
  std::string coveredSibling;  // a child of the panel's parent hidden while the panel shows
  std::string text = "Find the way out!";
  std::string button = "OK";
  double width = 420, height = 220;
};

class OneTimePanel : public rt::Clip {
 public:
  explicit OneTimePanel(OneTimePanelParams params);
  const OneTimePanelParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void fun();
  void dismiss();

  OneTimePanelParams params_;
};

}  // namespace engine
