// Weak stand-ins for runtime pieces that are still being written on another branch (text fields
// and the canvas). The real definitions replace these at link time; this file
// goes once they have all landed on main.
#include "runtime/canvas.h"
#include "runtime/text_field.h"

#define WEAK __attribute__((weak))

namespace rt {
WEAK TextField::TextField(std::string t) : Clip("TextField"), text(std::move(t)) {}
WEAK void TextField::draw(Canvas&) const {}

WEAK void Canvas::push() {}
WEAK void Canvas::pop() {}
WEAK void Canvas::translate(double, double) {}
WEAK void Canvas::scale(double, double) {}
WEAK void Canvas::multiplyAlpha(double) {}
WEAK void Canvas::fillRect(const Rect&, Colour) {}
WEAK void Canvas::strokeRect(const Rect&, Colour, double) {}
WEAK void Canvas::fillRoundRect(const Rect&, double, Colour) {}
WEAK void Canvas::strokeRoundRect(const Rect&, double, Colour, double) {}
WEAK void Canvas::fillEllipse(const Rect&, Colour) {}
WEAK void Canvas::strokeEllipse(const Rect&, Colour, double) {}
WEAK void Canvas::line(Point, Point, Colour, double) {}
WEAK void Canvas::text(const std::string&, const Rect&, double, Colour, Align, bool) {}
WEAK void Canvas::glow(const Rect&, Colour, double) {}

}  // namespace rt
