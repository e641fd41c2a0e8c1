/*
 * Joins a caption button and a hint badge into one clip and passes taps to the given function. The
 * click is hooked on the inner button when frame 1 runs; draw is empty because the children do the
 * drawing.
 */
#include "engine/hint_button.h"

#include "engine/art.h"
#include "engine/caption_button.h"
#include "engine/hint_badge.h"

namespace engine {

HintButton::HintButton(std::function<void()> onTap) : rt::Clip("HintButton") {
  autoPlay = false;
  w = 80;
  h = 40;
  auto mc = std::make_shared<CaptionButton>("Hint", 0xC07A1A);
  mc->setName("mc");
  mc->setBox({0, 0, 80, 40});
  addChild(mc);
  auto badge = std::make_shared<HintBadge>();
  badge->setName("frhint");
  badge->x = 64;
  badge->y = -8;
  addChild(badge);
  setScript(1, [this, onTap] {
    stop();
    if (auto* m = child("mc")) {
      m->buttonMode = true;
      m->on(rt::PointerType::Click, "hintviewfun", [onTap](rt::PointerEvent&) { onTap(); });
    }
  });
}

void HintButton::draw(rt::Canvas&) const {}

}  // namespace engine
