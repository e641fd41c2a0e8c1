#include "engine/art.h"

#include <algorithm>

namespace engine::art {

void button(rt::Canvas& c, const rt::Rect& box, const std::string& caption, rt::Colour fill,
            rt::Colour ink) {
  double r = std::min(box.w, box.h) / 4;
  c.fillRoundRect(box, r, fill);
  c.strokeRoundRect(box, r, kInk, 1.5);
  c.text(caption, box, std::clamp(box.h * 0.45, 10.0, 20.0), ink, rt::Align::Centre, true);
}

void panel(rt::Canvas& c, const rt::Rect& box, const std::string& title) {
  c.fillRoundRect(box, 12, kPanel);
  c.strokeRoundRect(box, 12, kInk, 2);
  if (!title.empty()) c.text(title, {box.x, box.y + 8, box.w, 30}, 22, kInk, rt::Align::Centre, true);
}

void label(rt::Canvas& c, const rt::Rect& box, const std::string& text, double size, rt::Colour ink,
           bool bold) {
  c.text(text, box, size, ink, rt::Align::Centre, bold);
}

void item(rt::Canvas& c, const rt::Rect& box, const std::string& name) {
  rt::Rect inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
  c.fillRoundRect(inner, 8, kItem);
  c.strokeRoundRect(inner, 8, kInk, 1.5);
  c.text(name, inner, std::clamp(inner.h * 0.28, 10.0, 16.0), kInk, rt::Align::Centre, true);
}

}  // namespace engine::art
