#include "engine/pause_overlay.h"

#include "engine/art.h"
#include "engine/caption_button.h"

namespace engine {

PauseOverlay::PauseOverlay(std::function<void()> onResume) : rt::Clip("PauseOverlay") {
  autoPlay = false;
  auto btn = std::make_shared<CaptionButton>("Resume");
  btn->setName("btn");
  btn->setBox({320, 250, 160, 50});
  addChild(btn);
  setScript(1, [this, onResume] {
    visible = false;
    if (auto* b = child("btn")) b->on(rt::PointerType::Click, "pause_fun", [onResume](rt::PointerEvent&) { onResume(); });
  });
}

void PauseOverlay::draw(rt::Canvas& canvas) const {
  canvas.fillRect(localBox(), art::kShade);
  // An opaque card under the title and the button: the level's own texts never show through.
  canvas.fillRoundRect({280, 150, 240, 170}, 12, art::kButton);
  canvas.text("Paused", {0, 160, w, 60}, 40, art::kButtonText, rt::Align::Centre, true);
}

}  // namespace engine
