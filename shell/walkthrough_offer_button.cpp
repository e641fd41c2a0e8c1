/*
 * Passes a press on to onPress if one is set, and picks its face each time it is drawn by asking
 * available. With no available function set, it shows the normal face.
 */
#include "shell/walkthrough_offer_button.h"

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

WalkthroughOfferButton::WalkthroughOfferButton() : rt::Clip("WalkthroughOfferButton") {
  setScript(1, [this] {
    buttonMode = true;
    on(rt::PointerType::Press, "walkthrough_Func", [this](rt::PointerEvent&) {
      if (onPress) onPress();
    });
  });
}

void WalkthroughOfferButton::draw(rt::Canvas& c) const {
  if (available && !available())
    art::button(c, localBox(), "No walkthrough", art::kButtonDim, 13);
  else
    art::button(c, localBox(), "Walkthrough", art::kAccent, 14);
}

}  // namespace shell
