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

void WalkthroughOfferButton::draw(rt::Canvas& c) const { art::button(c, localBox(), "Walkthrough", art::kAccent, 16); }

}  // namespace shell
