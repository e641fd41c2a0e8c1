/*
 * Draws a two-frame button whose caption and colour follow the current frame; with autoplay off,
 * it rests on its frame until told to move.
 */
#include "engine/toggle_button.h"

#include "engine/art.h"

namespace engine {

ToggleButton::ToggleButton(std::string onCaption, std::string offCaption)
    : rt::Clip("ToggleButton"), on_(std::move(onCaption)), off_(std::move(offCaption)) {
  autoPlay = false;
  setFrames(2);
  buttonMode = true;
  mouseChildren = false;
}

void ToggleButton::draw(rt::Canvas& canvas) const {
  bool on = currentFrame() <= 1;
  art::button(canvas, localBox(), on ? on_ : off_, on ? art::kButton : art::kDim);
}

}  // namespace engine
