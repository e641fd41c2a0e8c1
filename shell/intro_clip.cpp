/*
 * Draws the opening title screen from the frame number alone. On the last frame it stops its
 * timeline and calls onDone, through which the owner moves on.
 */
#include "shell/intro_clip.h"

#include <algorithm>

#include "runtime/canvas.h"
#include "runtime/game_name.h"
#include "shell/art.h"

namespace shell {

IntroClip::IntroClip() : rt::Clip("IntroClip") {
  setFrames(kLastFrame);
  setScript(kLastFrame, [this] {
    auto keep = self();  // the shell's move removes this clip while its script runs
    stop();
    // With no onDone set, the clip simply stands on its finished picture.
    if (onDone) onDone();
  });
}

void IntroClip::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  c.fillRect(box, art::kInk);
  // Frame 1 gives 0, frame 21 gives 0.5, and from frame 41 on the value is held at 1.
  double t = std::clamp((currentFrame() - 1) / 40.0, 0.0, 1.0);
  c.push();
  c.multiplyAlpha(t);
  c.text(rt::kGameName, {box.x, box.y + box.h * 0.28, box.w, 80}, 64, art::kPanelEdge, rt::Align::Centre, true);
  c.text("an escape game in fifteen levels", {box.x, box.y + box.h * 0.28 + 84, box.w, 30}, 22, art::kPaper);
  c.pop();
  rt::Rect bar{box.x + box.w * 0.25, box.y + box.h * 0.75, box.w * 0.5, 14};
  c.strokeRoundRect(bar, 7, art::kPaper, 2);
  double done = std::clamp(currentFrame() / static_cast<double>(kLastFrame), 0.0, 1.0);
  c.fillRoundRect({bar.x, bar.y, bar.w * done, bar.h}, 7, art::kAccent);
}

}  // namespace shell
