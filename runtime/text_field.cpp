#include "runtime/text_field.h"

#include "runtime/canvas.h"

namespace rt {

TextField::TextField(std::string initial) : Clip("TextField"), text(std::move(initial)) {
  // A label never takes the pointer: taps go to whatever it sits on.
  mouseEnabled = false;
}

void TextField::draw(Canvas& canvas) const {
  Clip::draw(canvas);  // any extra art a script attached, under the text
  canvas.text(text, localBox(), fontSize, Colour::hex(colour), align, bold);
}

}  // namespace rt
