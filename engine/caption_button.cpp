/*
 * Each draw paints the clip from the current values of its public fields, and the placement's
 * factory builds a new button from its own copies of caption and fill.
 */
#include "engine/caption_button.h"

#include "engine/art.h"

namespace engine {

CaptionButton::CaptionButton(std::string c, unsigned f) : rt::Clip("CaptionButton"), caption(std::move(c)), fill(f) {
  buttonMode = true;
  mouseChildren = false;
}

void CaptionButton::draw(rt::Canvas& canvas) const {
  art::button(canvas, localBox(), caption, rt::Colour::hex(fill));
}

rt::Placement captionButton(const std::string& name, rt::Rect box, const std::string& caption, unsigned fill) {
  return {name, [caption, fill] { return std::make_shared<CaptionButton>(caption, fill); }, box, 1, 1, {}};
}

}  // namespace engine
