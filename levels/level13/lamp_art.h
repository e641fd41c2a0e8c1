#pragma once
// The round lamps of level 13's panels: dark or lit, with an optional label.
#include <algorithm>
#include <string>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"

namespace levels::level13 {

inline void drawLamp(rt::Canvas& canvas, const rt::Rect& r, bool on, const std::string& label = "") {
  namespace art = engine::kind_art;
  canvas.fillEllipse(r, rt::Colour::hex(on ? 0xFFD54F : 0x5A6272));
  canvas.strokeEllipse(r, rt::Colour::hex(on ? 0xFFFFFF : art::kPanelEdge), on ? 3 : 1.5);
  if (!label.empty())
    art::roundCaption(canvas, r, label, std::min(20.0, r.h * 0.45), on ? art::kInk : art::kLightInk);
}

}  // namespace levels::level13
