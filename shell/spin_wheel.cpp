#include "shell/spin_wheel.h"

#include <cmath>
#include <numbers>

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

SpinWheel::SpinWheel() : rt::Clip("SpinWheel") {
  setFrames(kLastFrame);
  setScript(1, [this] { stop(); });
  setScript(kLastFrame, [this] {
    stop();
    if (onEnd) onEnd();
  });
}

void SpinWheel::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  c.fillEllipse(box, art::kPaper);
  c.strokeEllipse(box, art::kAccent, 6);
  rt::Point centre = box.centre();
  double r = box.w / 2 - 6;
  // Eight spokes, turned a little further on every frame of the spin.
  double turn = (currentFrame() - 1) * 0.55;
  for (int i = 0; i < 8; ++i) {
    double a = turn + i * std::numbers::pi / 4;
    c.line(centre, {centre.x + r * std::cos(a), centre.y + r * std::sin(a)}, art::kButton, 3);
  }
  c.fillEllipse({centre.x - 34, centre.y - 34, 68, 68}, art::kAccent);
  c.text("25", {centre.x - 34, centre.y - 34, 68, 68}, 26, art::kInk, rt::Align::Centre, true);
  c.text(currentFrame() == 1 ? "Tap to spin" : "", {box.x, box.y + box.h + 6, box.w, 24}, 18, art::kPaper);
}

}  // namespace shell
