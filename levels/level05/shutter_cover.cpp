/*
 * Runs a cover as a small frame machine whose lasting state is kept in the level's flags, not in
 * the clip. Frame 1 reads those flags and either jumps to a later resting frame or waits for a
 * click. The click sets `open6` and plays on to frame 8, which rests there or jumps to the last
 * frame when `obj_hit8` is set. A newly built clip therefore resumes where the player left off.
 */
#include "levels/level05/shutter_cover.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level05 {

ShutterCover::ShutterCover() : rt::Clip("ShutterCover") {
  autoPlay = false;
  setFrames(kLast);
  setScript(1, [this] { enter(); });
  setScript(kOpen, [this] { opened(); });
  setScript(kLast, [this] { rest(); });
}

void ShutterCover::enter() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  // Tested before `open6` because both flags can be set, and the folded frame must then win.
  if (level->flag("obj_hit8")) {
    gotoAndStop(kLast);
    return;
  }
  if (level->flag("open6")) {
    gotoAndStop(kOpen);
    return;
  }
  buttonMode = true;
  on(rt::PointerType::Click, "movefun6", [this](rt::PointerEvent&) {
    engine::LevelAccess* l = engine::findLevel(*this);
    // Clicks made while the shutter is already moving find a frame other than 1 and are dropped,
    // so the sound and the playing start once.
    if (!l || currentFrame() != 1) return;
    l->playsound("draw");
    l->setFlag("open6");
    play();
  });
}

void ShutterCover::opened() {
  stop();
  buttonMode = false;
  off(rt::PointerType::Click, "movefun6");
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->enabletrue();
  if (level->flag("obj_hit8")) gotoAndStop(kLast);
}

void ShutterCover::rest() {
  stop();
  if (engine::LevelAccess* level = engine::findLevel(*this)) level->enabletrue();
}

void ShutterCover::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  const int f = currentFrame();
  // Rises evenly from 0 on frame 1 through 3/7 on frame 4 to 1 on frame 8. The cast keeps this
  // from being an integer division, which would give 0 until frame 8.
  const double open = f >= kOpen ? 1 : static_cast<double>(f - 1) / (kOpen - 1);
  canvas.fillRoundRect(box, 6, rt::Colour::hex(0x2B2F36));
  const rt::Rect slat{box.x, box.y, box.w, box.h * (1 - open * 0.8)};
  canvas.fillRoundRect(slat, 6, rt::Colour::hex(0x9AA3AE));
  canvas.strokeRoundRect(box, 6, engine::art::kInk, 2);
  const char* text = f >= kLast ? "Shutter, folded away" : f >= kOpen ? "Raised shutter" : "Shutter";
  // The longer words of the folded shutter break onto a second line, inside its edge.
  const rt::Rect title{box.x + 4, box.y + 4, box.w - 8, 40};
  const double size = engine::art::captionSize(text, title, 14);
  canvas.text(text, engine::art::captionBox(title, size), size, engine::art::kInk, rt::Align::Centre, true);
}

rt::Placement shutterCover(rt::Rect box) {
  return {"open6", [] { return std::make_shared<ShutterCover>(); }, box, 1, 1, {}};
}

}  // namespace levels::level05
