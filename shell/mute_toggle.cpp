/*
 * Draws the two-state music switch, which never plays by itself: the frame set from outside is its
 * whole state.
 */
#include "shell/mute_toggle.h"

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

MuteToggle::MuteToggle() : rt::Clip("MuteToggle") {
  setFrames(2);
  autoPlay = false;
}

void MuteToggle::draw(rt::Canvas& c) const {
  bool muted = currentFrame() == 2;
  art::button(c, localBox(), muted ? "Music: off" : "Music: on", muted ? art::kButtonDim : art::kGood);
}

}  // namespace shell
