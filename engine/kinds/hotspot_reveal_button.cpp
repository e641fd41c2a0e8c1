/*
 * Drives a short run along its own timeline: frame scripts arm the button, flash the highlights
 * and end the run. The tap only records the flag and starts playback, so the flashing and the
 * unlocking depend on the frames being reached.
 */
#include "engine/kinds/hotspot_reveal_button.h"

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

HotspotRevealButton::HotspotRevealButton(HotspotRevealParams params)
    : rt::Clip("HotspotRevealButton"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  if (!params_.flag.empty()) setName(params_.flag);
  setFrames(kFrames);
  // The tap area spans all frames, so it stays in place with its listener while the run plays.
  place({"mc", [] { return std::make_shared<rt::Clip>("RevealTap"); }, {}, 1, kFrames,
         [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  setScript(1, [this] { enter(); });
  setScript(3, [this] { flashHighlights(); });
  setScript(kFrames, [this] { finish(); });
}

// The flag `open36` gives `movefun36`; a flag without a number gives plain `movefun`.
std::string HotspotRevealButton::handlerName() const {
  const int n = numberInName(params_.flag);
  return "movefun" + (n >= 0 ? std::to_string(n) : std::string());
}

void HotspotRevealButton::enter() {
  stop();
  rt::Clip* mc = child("mc");
  if (!mc) return;
  mc->buttonMode = true;
  mc->on(rt::PointerType::Click, handlerName(), [this](rt::PointerEvent&) { tap(); });
}

void HotspotRevealButton::tap() {
  auto& ctx = levelOf(*this);
  ctx.playsound("draw");
  ctx.setFlag(params_.flag);
  play();  // a tap while the run plays changes nothing
}

// Guards are read now and not at the tap, so a flag set in between counts. A name the scene does
// not have is skipped.
void HotspotRevealButton::flashHighlights() {
  rt::Clip* scene = parent();
  if (!scene) return;
  auto& ctx = levelOf(*this);
  for (const auto& highlight : params_.highlights) {
    if (!highlight.unlessFlag.empty() && ctx.flag(highlight.unlessFlag)) continue;
    if (!highlight.orUnless.empty() && ctx.flag(highlight.orUnless)) continue;
    if (!ctx.holds(highlight.when)) continue;
    // A highlight the scene has hidden plays too, and stays invisible.
    if (rt::Clip* clip = scene->child(highlight.name)) clip->gotoAndPlay(2);
  }
}

void HotspotRevealButton::finish() {
  stop();
  levelOf(*this).enabletrue();
  gotoAndStop(1);
}

void HotspotRevealButton::draw(rt::Canvas& canvas) const {
  const rt::Rect r{0, 0, w, h};
  const bool running = currentFrame() > 1;
  canvas.fillEllipse(r, rt::Colour::hex(running ? kind_art::kAccent : kind_art::kLink));
  canvas.strokeEllipse(r, rt::Colour::hex(kind_art::kPanelEdge), 2);
  kind_art::caption(canvas, r, "?", h * 0.5, running ? kind_art::kInk : kind_art::kLightInk, true);
}

}  // namespace engine
