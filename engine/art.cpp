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

void item(rt::Canvas& c, const rt::Rect& box, const std::string& name, double keepClear) {
  rt::Rect inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
  c.fillRoundRect(inner, 8, kItem);
  c.strokeRoundRect(inner, 8, kInk, 1.5);
  const rt::Rect words{inner.x + 2, inner.y + 2, inner.w - 4, inner.h - 4 - keepClear};
  c.text(name, words, fitSize(name, words, std::clamp(inner.h * 0.28, 10.0, 16.0)), kInk, rt::Align::Centre, true);
}

namespace {
// Widths of bold glyphs in ems, by kind, rounded up.
double glyphWidth(unsigned char ch) {
  if (ch == ' ') return 0.36;
  if (ch == 'm' || ch == 'w' || ch == 'M' || ch == 'W') return 1.05;
  if (ch >= 'A' && ch <= 'Z') return 0.82;
  if (ch >= '0' && ch <= '9') return 0.72;
  if (ch >= 'a' && ch <= 'z') return (ch == 'i' || ch == 'l' || ch == 'j' || ch == 'f' || ch == 't') ? 0.42 : 0.7;
  if (ch >= 0x80) return 0.4;  // a part of a longer character: counted across its bytes
  return 0.5;
}
double widthOf(const std::string& s, double size) {
  double w = 0;
  for (unsigned char ch : s) w += glyphWidth(ch);
  return w * size;
}
}  // namespace

double fitSize(const std::string& text, const rt::Rect& box, double size, double smallest) {
  for (double s = size; s > smallest; s *= 0.93) {
    // Greedy lines as the renderer breaks them: at spaces, every space counted.
    int lines = 1;
    double line = 0, spaces = 0;
    bool fits = true;
    std::string word;
    auto place = [&] {
      if (word.empty()) return;
      const double ww = widthOf(word, s);
      if (ww > box.w) fits = false;
      if (line > 0 && line + spaces + ww > box.w) {
        ++lines;
        line = ww;
      } else {
        line += spaces + ww;
      }
      spaces = 0;
      word.clear();
    };
    for (char ch : text) {
      if (ch == '\n') {
        place();
        ++lines;
        line = spaces = 0;
      } else if (ch == ' ') {
        place();
        spaces += widthOf(" ", s);
      } else {
        word += ch;
      }
    }
    place();
    if (fits && lines * s * 1.2 <= box.h) return s;
  }
  return smallest;
}

}  // namespace engine::art
