/*
 * Draws a captioned tab whose current frame is its state, with autoplay off so that the frame is
 * chosen from outside.
 */
#include "shell/tab_button.h"

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

TabButton::TabButton(std::string text) : rt::Clip("TabButton"), caption(std::move(text)) {
  setFrames(2);
  autoPlay = false;
}

void TabButton::draw(rt::Canvas& c) const {
  bool chosen = currentFrame() == 2;
  art::button(c, localBox(), caption, chosen ? art::kAccent : art::kButtonDim, 17);
}

}  // namespace shell
