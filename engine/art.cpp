#include "engine/art.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

#include "engine/hud_layout.h"

namespace engine::art {

void button(rt::Canvas& c, const rt::Rect& box, const std::string& caption, rt::Colour fill,
            rt::Colour ink) {
  double r = std::min(box.w, box.h) / 4;
  c.fillRoundRect(box, r, fill);
  c.strokeRoundRect(box, r, kInk, 1.5);
  const double size = captionSize(caption, box, std::clamp(box.h * 0.45, kSmallestText, 20.0));
  c.text(caption, captionBox(box, size), size, ink, rt::Align::Centre, true);
}

std::string inState(const std::string& state, const std::string& name) {
  if (name.empty()) return state;
  std::string rest = name;
  // A first word in capitals throughout (a name like "UV lamp") keeps them.
  const bool acronym = rest.size() > 1 && std::isupper(static_cast<unsigned char>(rest[1]));
  if (!acronym) rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
  return state + " " + rest;
}

void shadeBehind(rt::Canvas& c, const rt::Clip& panel) {
  const rt::Point origin = panel.stageToLocal({0, hud::kTopBar.h});
  const rt::Point end = panel.stageToLocal({hud::kInventoryColumn.x, hud::kBack.y});
  c.fillRect({origin.x, origin.y, end.x - origin.x, end.y - origin.y}, kShade);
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

namespace {

// The picture of a look, in `r`: a few strokes that say what the thing is.
void lookPicture(rt::Canvas& c, const rt::Rect& r, const std::string& shape, const std::string& word) {
  const rt::Colour ink = kInk, paper = rt::Colour::hex(0xFFFFFF);
  const double cx = r.x + r.w / 2, s = std::min(r.w, r.h);
  if (shape == "lens") {  // a round glass on a handle
    const rt::Rect glass{cx - s * 0.42, r.y + 1, s * 0.62, s * 0.62};
    c.fillEllipse(glass, rt::Colour::hex(0xCFE8F5));
    c.strokeEllipse(glass, ink, 2);
    c.line({glass.x + glass.w * 0.85, glass.y + glass.h * 0.85}, {cx + s * 0.42, r.y + s * 0.95}, ink, 3);
  } else if (shape == "note") {  // a sheet with writing
    const rt::Rect sheet{r.x + 1, r.y, r.w - 2, r.h};  // as wide as the tag: its word must fit
    c.fillRect(sheet, paper);
    c.strokeRect(sheet, ink, 1);
    if (!word.empty())
      c.text(word, sheet, fitSize(word, sheet, std::min(12.0, sheet.h * 0.7)), ink, rt::Align::Centre, true);
  } else if (shape == "bottle") {
    c.fillRoundRect({cx - s * 0.12, r.y, s * 0.24, s * 0.3}, 2, rt::Colour::hex(0x2E6B36));
    c.fillRoundRect({cx - s * 0.3, r.y + s * 0.25, s * 0.6, r.h - s * 0.25}, 5, rt::Colour::hex(0x3E8B46));
  } else if (shape == "statue") {  // a figure on a plinth
    c.fillEllipse({cx - s * 0.15, r.y, s * 0.3, s * 0.3}, rt::Colour::hex(0x8A8A8A));
    c.fillRect({cx - s * 0.18, r.y + s * 0.28, s * 0.36, r.h - s * 0.45}, rt::Colour::hex(0x8A8A8A));
    c.fillRect({cx - s * 0.35, r.y + r.h - s * 0.18, s * 0.7, s * 0.18}, rt::Colour::hex(0x5A5A5A));
  } else if (shape == "stone") {
    c.fillRoundRect({cx - s * 0.4, r.y + s * 0.1, s * 0.8, r.h - s * 0.1}, 6, rt::Colour::hex(0x9A9488));
    c.strokeRoundRect({cx - s * 0.4, r.y + s * 0.1, s * 0.8, r.h - s * 0.1}, 6, ink, 1.5);
  }
}

// Light tag colours, each far enough from the others and dark ink readable on all.
rt::Colour variantColour(int variant) {
  static constexpr unsigned kColours[] = {0xE8C547, 0x9CCBEB, 0xA8D99A, 0xF0A8C0, 0xC8B4E8, 0xF2B27A, 0x8FD6CC, 0xD8D8D8};
  return rt::Colour::hex(kColours[static_cast<std::size_t>(variant - 1) % std::size(kColours)]);
}

// A small dark mark in the tag's corner, one shape a variant, so colour is never the only sign.
void variantMark(rt::Canvas& c, const rt::Rect& r, int variant) {
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  switch ((variant - 1) % 6) {
    case 0:
      c.fillEllipse(r, kInk);
      break;
    case 1:
      c.fillRect(r, kInk);
      break;
    case 2:
      c.strokeEllipse(r, kInk, 2.5);
      break;
    case 3:  // a plus
      c.line({r.x, cy}, {r.x + r.w, cy}, kInk, 3);
      c.line({cx, r.y}, {cx, r.y + r.h}, kInk, 3);
      break;
    case 4:
      c.strokeRect(r, kInk, 2.5);
      break;
    default:  // a cross
      c.line({r.x, r.y}, {r.x + r.w, r.y + r.h}, kInk, 3);
      c.line({r.x + r.w, r.y}, {r.x, r.y + r.h}, kInk, 3);
      break;
  }
  // Beyond six, the count of marks along the tag's top tells them apart.
  for (int k = 0; k < (variant - 1) / 6; ++k) c.fillEllipse({r.x - 8 - 7.0 * k, r.y + 3, 4, 4}, kInk);
}

}  // namespace

void item(rt::Canvas& c, const rt::Rect& box, const std::string& name, double keepClear, const std::string& lookAndVariant) {
  // A variant ("note:Safe|2") sets the item apart from others of the same name and look.
  std::string look = lookAndVariant;
  int variant = 0;
  if (const std::size_t bar = look.find('|'); bar != std::string::npos) {
    variant = std::atoi(look.c_str() + bar + 1);
    look.erase(bar);
  }
  rt::Rect inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
  c.fillRoundRect(inner, 8, variant > 0 ? variantColour(variant) : kItem);
  c.strokeRoundRect(inner, 8, kInk, 1.5);
  if (variant > 0) variantMark(c, {inner.x + inner.w - 13, inner.y + 3, 10, 10}, variant);
  rt::Rect words{inner.x + 2, inner.y + 2, inner.w - 4, inner.h - 4 - keepClear};
  if (!look.empty()) {  // the picture above, the name in a line below it
    const std::size_t colon = look.find(':');
    const double nameH = std::max(14.0, words.h * 0.32);
    lookPicture(c, {words.x, words.y, words.w, words.h - nameH - 1}, look.substr(0, colon),
                colon == std::string::npos ? "" : look.substr(colon + 1));
    words = {words.x, words.y + words.h - nameH, words.w, nameH};
    c.text(name, words, fitSize(name, words, std::max(kSmallestText, std::min(12.0, nameH * 0.8))), kInk,
           rt::Align::Centre, true);
    return;
  }
  const double size = fitSize(name, words, std::clamp(inner.h * 0.28, kSmallestText, 16.0), 1);
  if (size >= kSmallestText) {
    c.text(name, words, size, kInk, rt::Align::Centre, true);
    return;
  }
  // A long word that bold cannot fit at a readable size: the plain face, which runs narrower,
  // over the tag's whole width.
  c.text(name, {box.x + 1, words.y, box.w - 2, words.h}, kSmallestText, kInk, rt::Align::Centre, false);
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

double captionSize(const std::string& text, const rt::Rect& box, double size, double smallest) {
  // The glyph estimate runs a little short on some bold words: a few hundredths more room.
  rt::Rect inner = captionBox(box, size);
  inner.w *= 0.93;
  return fitSize(text, inner, size, smallest > 0 ? smallest : std::min(size, kSmallestText));
}

rt::Rect captionBox(const rt::Rect& box, double size) {
  const double mx = std::max(3.0, size * 0.35), my = std::max(2.0, size * 0.3);
  return {box.x + mx, box.y + my, box.w - 2 * mx, box.h - 2 * my};
}

}  // namespace engine::art
