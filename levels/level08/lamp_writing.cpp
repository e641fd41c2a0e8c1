/*
 * Paints one panel in two states, chosen by readable at each draw: a dark box with a fixed
 * caption, or a light box with heading and text.
 */
#include "levels/level08/lamp_writing.h"

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level08 {

LampWriting::LampWriting(LampWritingParams params) : rt::Clip("LampWriting"), params_(std::move(params)) {
  mouseEnabled = false;
  mouseChildren = false;
}

bool LampWriting::readable() const {
  engine::LevelAccess* level = engine::findLevel(*this);
  // Without a level to ask, the wall counts as dark.
  return level && level->flag(params_.flag);
}

void LampWriting::draw(rt::Canvas& canvas) const {
  namespace kind_art = engine::kind_art;
  const rt::Rect r = localBox();
  const bool lit = readable();
  canvas.fillRoundRect(r, 6, rt::Colour::hex(lit ? 0xF4E7B0 : 0x2B2B33));
  canvas.strokeRoundRect(r, 6, rt::Colour::hex(kind_art::kPanelEdge), 2);
  if (!lit) {
    kind_art::caption(canvas, r, "Too dark to read", 16, kind_art::kLightInk);
    return;
  }
  kind_art::caption(canvas, {r.x, r.y + 4, r.w, 24}, params_.heading, 15, kind_art::kInk);
  // In a box 120 high the text takes 88, from 28 to 116, just below the heading's 4 to 28.
  kind_art::caption(canvas, {r.x, r.y + 28, r.w, r.h - 32}, params_.text, 30, kind_art::kInk, true);
}

}  // namespace levels::level08
