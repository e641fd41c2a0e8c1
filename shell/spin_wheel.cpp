#include "shell/spin_wheel.h"

#include <algorithm>
#include <cmath>
#include <string>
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

double SpinWheel::turn() const {
  // Three and a half turns, slowing to a stop on the last frame (ease-out), so the spin is seen.
  const double t = std::clamp((currentFrame() - 1) / static_cast<double>(kLastFrame - 1), 0.0, 1.0);
  return 3.5 * 2 * std::numbers::pi * (1 - (1 - t) * (1 - t));
}

void SpinWheel::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  c.fillEllipse(box, art::kPaper);
  c.strokeEllipse(box, art::kAccent, 6);
  rt::Point centre = box.centre();
  const double r = box.w / 2 - 6;
  // Eight segments, each carrying its prize on a disc; one disc is marked so the turn reads.
  const double turn = this->turn();
  for (int i = 0; i < kSegments; ++i) {
    const double a = turn + i * 2 * std::numbers::pi / kSegments;
    c.line(centre, {centre.x + r * std::cos(a), centre.y + r * std::sin(a)}, art::kButton, 3);
    const double mid = a + std::numbers::pi / kSegments;
    const rt::Point at{centre.x + r * 0.66 * std::cos(mid), centre.y + r * 0.66 * std::sin(mid)};
    const rt::Rect disc{at.x - 19, at.y - 19, 38, 38};
    c.fillEllipse(disc, i == 0 ? art::kWarn : (i % 2 ? art::kButton : art::kGood));
    c.text(std::to_string(kPrize), disc, 15, art::kWhite, rt::Align::Centre, true);
  }
  // The pointer at the top: the segment under it is the prize.
  c.fillRect({centre.x - 4, box.y - 10, 8, 26}, art::kInk);
  c.fillEllipse({centre.x - 30, centre.y - 30, 60, 60}, art::kAccent);
  c.text("Spin", {centre.x - 30, centre.y - 30, 60, 60}, 18, art::kInk, rt::Align::Centre, true);
  const bool ended = currentFrame() == kLastFrame;
  const std::string below = currentFrame() == 1 ? "Tap to spin" : ended ? "You won " + std::to_string(kPrize) + " coins!" : "";
  c.text(below, {box.x - 40, box.y + box.h + 8, box.w + 80, 28}, 20, art::kPaper, rt::Align::Centre, true);
}

}  // namespace shell
