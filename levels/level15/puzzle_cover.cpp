/*
 * Plays a cover open on a click and, when its puzzle is already solved, shows it open from the
 * start. Frame scripts carry the logic: frame 1 picks the state, and the two open frames stop the
 * clip and free the input. The level's flag is only read here, never set.
 */
#include "levels/level15/puzzle_cover.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level15 {

PuzzleCover::PuzzleCover(PuzzleCoverParams p) : rt::Clip("PuzzleCover"), params_(std::move(p)) {
  autoPlay = false;
  // The order matters: last is raised to at least 3 first, so the clamp's upper bound cannot fall
  // below 2. With last 1 and openStop 9 the result is 3 and 2.
  params_.last = std::max(3, params_.last);
  params_.openStop = std::clamp(params_.openStop, 2, params_.last - 1);
  setFrames(params_.last);
  place({"mc", [] { return std::make_shared<rt::Clip>("CoverPart"); }, {}, 1, params_.openStop - 1,
         [this](rt::Clip& mc) {
           mc.setBox({0, 0, w, h});
           mc.buttonMode = true;
           mc.on(rt::PointerType::Click, "movefun", [this](rt::PointerEvent&) { tapped(); });
         }});
  for (auto c : params_.contents) {
    // Whatever frames the caller gave are overwritten, so the contents appear on the last frame
    // alone.
    c.from = c.to = params_.last;
    place(std::move(c));
  }
  setScript(1, [this] { enter(); });
  setScript(params_.openStop, [this] { rest(); });
  setScript(params_.last, [this] { rest(); });
}

void PuzzleCover::enter() {
  stop();
  // With no level found the cover simply stays closed.
  if (engine::LevelAccess* level = engine::findLevel(*this); level && level->flag(params_.flag))
    gotoAndStop(params_.last);
}

void PuzzleCover::tapped() {
  // Only the closed cover opens; a tap while it opens changes nothing.
  if (currentFrame() != 1 || isPlaying()) return;
  engine::levelOf(*this).playsound("draw");
  play();
}

void PuzzleCover::rest() {
  stop();
  if (engine::LevelAccess* level = engine::findLevel(*this)) level->enabletrue();
}

void PuzzleCover::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  const int f = currentFrame();
  if (f == params_.last || f == params_.openStop) {
    canvas.fillRoundRect(box, 6, rt::Colour::hex(0x3B2A1A));
    canvas.strokeRoundRect(box, 6, engine::art::kOpen, 3);
    canvas.text(engine::art::inState(f == params_.last ? "Open" : "Lifted", params_.caption), {box.x, box.y + 2, box.w, 20}, 13,
                engine::art::kButtonText);
    return;
  }
  canvas.fillRoundRect(box, 6, engine::art::kWood);
  canvas.strokeRoundRect(box, 6, engine::art::kInk, 2);
  // The divisor is at least 1 because of the clamp. With openStop 5, frame 3 gives 0.5, and half
  // the width is drawn dark.
  const double t = static_cast<double>(f - 1) / (params_.openStop - 1);
  if (t > 0) canvas.fillRect({box.x, box.y, box.w * t, box.h}, rt::Colour::hex(0x3B2A1A));
  canvas.text(params_.caption, box, 15, engine::art::kButtonText, rt::Align::Centre, true);
}

rt::Placement puzzleCover(const std::string& name, rt::Rect box, PuzzleCoverParams params) {
  return {name, [params] { return std::make_shared<PuzzleCover>(params); }, box, 1, 1, {}};
}

}  // namespace levels::level15
