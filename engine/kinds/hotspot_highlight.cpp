#include "engine/kinds/hotspot_highlight.h"

#include <cmath>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

HotspotHighlight::HotspotHighlight() : rt::Clip("HotspotHighlight") {
  w = h = 60;
  mouseEnabled = false;  // a flash never takes a tap from what it marks
  setFrames(kFrames);
  setScript(1, [this] { stop(); });
  setScript(kFrames, [this] {
    stop();
    if (LevelAccess* ctx = findLevel(*this)) ctx->enabletrue();
  });
}

void HotspotHighlight::draw(rt::Canvas& canvas) const {
  if (!flashing()) return;
  // Two pulses of a bold ring that swells around what it marks, then fades.
  const double t = static_cast<double>(currentFrame() - 1) / (kFrames - 1);
  const double pulse = 0.5 - 0.5 * std::cos(t * 4 * 3.14159265358979);
  const double grow = 3 + 7 * pulse;
  const rt::Rect r{-grow, -grow, w + 2 * grow, h + 2 * grow};
  const auto alpha = static_cast<std::uint8_t>(255 * (1 - 0.5 * t));
  canvas.fillEllipse(r, rt::Colour::hex(kind_art::kFlash, static_cast<std::uint8_t>(70 + 60 * pulse)));
  canvas.strokeEllipse(r, rt::Colour::hex(kind_art::kInk, alpha), 8);
  canvas.strokeEllipse(r, rt::Colour::hex(kind_art::kFlash, alpha), 5);
}

}  // namespace engine
