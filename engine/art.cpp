#include "engine/art.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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

using Shape = ItemLook::Shape;

// A look's own colour, or the shape's when it gives none.
rt::Colour colourOr(std::uint32_t colour, unsigned fallback) { return rt::Colour::hex(colour ? colour : fallback); }

// Text written on a thing, as large as fits up to 16, never below the smallest readable size.
void writeOn(rt::Canvas& c, const rt::Rect& r, const std::string& text) {
  if (text.empty()) return;
  // The face's lines stand about 1.5 sizes apart: a code of two lines needs that room.
  const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  const double size = std::clamp(r.h / (lines * 1.5), kSmallestText, 16.0);
  // Fitted a little narrower than it is drawn: the glyphs run wider than the estimate at times,
  // and a code's line must not break.
  const rt::Rect narrower{r.x + r.w * 0.08, r.y, r.w * 0.84, r.h};
  c.text(text, r, fitSize(text, narrower, size), kInk, rt::Align::Centre, true);
}

// Whether bold `text` fits `box` at the smallest readable size.
bool fitsReadably(const std::string& text, const rt::Rect& box) {
  return fitSize(text, box, kSmallestText, kSmallestText - 0.01) >= kSmallestText;
}

// Whether the shape carries its text on its face; the others write it on the tag below them.
bool writtenOnFace(Shape shape) {
  return shape == Shape::Tag || shape == Shape::Note || shape == Shape::Box || shape == Shape::Piece ||
         shape == Shape::Button || shape == Shape::Block;
}

// The figure of a shape, in `r`: a few strokes that say what the thing is, outlined in ink so it
// stands out from the tag whatever its colour.
void figure(rt::Canvas& c, const rt::Rect& r, const ItemLook& look) {
  const rt::Colour ink = kInk;
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2, s = std::min(r.w, r.h);
  const std::string& text = look.text;
  switch (look.shape) {
    case Shape::Tag:  // the tag itself carries the text
      writeOn(c, r, text);
      break;
    case Shape::Note: {  // a sheet with writing; as wide as the tag, so its words fit
      const rt::Rect sheet{r.x + 1, r.y, r.w - 2, r.h};
      c.fillRect(sheet, colourOr(look.colour, 0xFFFFFF));
      c.strokeRect(sheet, ink, 1);
      writeOn(c, {sheet.x + 1, sheet.y + 1, sheet.w - 2, sheet.h - 2}, text);
      break;
    }
    case Shape::Box: {  // a lid over a body, the writing on its front
      const rt::Rect lid{r.x, r.y, r.w, std::min(4.0, r.h * 0.15)};
      const rt::Rect body{r.x + 2, lid.y + lid.h, r.w - 4, r.h - lid.h};
      const rt::Colour wood = colourOr(look.colour, 0xD9B98C);
      c.fillRect(body, wood);
      c.strokeRect(body, ink, 1.5);
      c.fillRect(lid, wood);
      c.strokeRect(lid, ink, 1.5);
      writeOn(c, {body.x + 1, body.y + 1, body.w - 2, body.h - 2}, text);
      break;
    }
    case Shape::Piece: {  // a sheet with a knob on its top and a torn right edge
      const rt::Rect sheet{r.x + 2, r.y + s * 0.18, r.w - 10, r.h - s * 0.18};
      const rt::Colour paper = colourOr(look.colour, 0xFFFFFF);
      c.fillRect(sheet, paper);
      c.strokeRect(sheet, ink, 1.5);
      const double k = s * 0.3;
      c.fillEllipse({sheet.x + sheet.w / 2 - k / 2, r.y, k, k}, paper);
      c.strokeEllipse({sheet.x + sheet.w / 2 - k / 2, r.y, k, k}, ink, 1.5);
      c.fillRect({sheet.x + sheet.w / 2 - k / 2 + 1.5, sheet.y + 1, k - 3, k / 2}, paper);
      for (int i = 0; i < 4; ++i) {  // the torn edge
        const double y0 = sheet.y + sheet.h * i / 4, y1 = sheet.y + sheet.h * (i + 1) / 4;
        const double x = sheet.x + sheet.w;
        c.line({x, y0}, {x + 5, (y0 + y1) / 2}, ink, 1.5);
        c.line({x + 5, (y0 + y1) / 2}, {x, y1}, ink, 1.5);
      }
      writeOn(c, {sheet.x + 1, sheet.y + 1, sheet.w - 2, sheet.h - 2}, text);
      break;
    }
    case Shape::Key: {  // a ring, a shaft and two teeth
      const rt::Colour metal = colourOr(look.colour, 0xD9B44A);
      const double d = std::min(r.h, r.w * 0.4);
      const rt::Rect bow{r.x + 2, cy - d / 2, d, d};
      const rt::Rect shaft{bow.x + d - 2, cy - d * 0.12, r.w - d - 4, d * 0.24};
      const rt::Rect tooth1{shaft.x + shaft.w - d * 0.5, shaft.y + shaft.h - 1, d * 0.18, d * 0.3};
      const rt::Rect tooth2{shaft.x + shaft.w - d * 0.18, shaft.y + shaft.h - 1, d * 0.18, d * 0.38};
      for (const rt::Rect& part : {shaft, tooth1, tooth2}) {
        c.fillRect(part, metal);
        c.strokeRect(part, ink, 1);
      }
      c.fillEllipse(bow, metal);
      c.strokeEllipse(bow, ink, 1.5);
      c.fillEllipse({bow.x + d * 0.32, bow.y + d * 0.32, d * 0.36, d * 0.36}, kItem);
      c.strokeEllipse({bow.x + d * 0.32, bow.y + d * 0.32, d * 0.36, d * 0.36}, ink, 1);
      break;
    }
    case Shape::Button: {
      const rt::Rect face{cx - s / 2, cy - s / 2, s, s};
      c.fillEllipse(face, colourOr(look.colour, 0xF08080));
      c.strokeEllipse(face, ink, 2);
      writeOn(c, {face.x + s * 0.15, face.y + s * 0.15, s * 0.7, s * 0.7}, text);
      break;
    }
    case Shape::Coin: {
      const rt::Rect face{cx - s / 2, cy - s / 2, s, s};
      c.fillEllipse(face, colourOr(look.colour, 0xD9B44A));
      c.strokeEllipse(face, ink, 2);
      c.strokeEllipse({face.x + s * 0.2, face.y + s * 0.2, s * 0.6, s * 0.6}, ink, 1);
      break;
    }
    case Shape::Wheel: {
      const rt::Rect rim{cx - s / 2 + 1, cy - s / 2 + 1, s - 2, s - 2};
      const rt::Colour metal = colourOr(look.colour, 0x9A9A9A);
      for (int k = 0; k < 3; ++k) {  // three spokes through the hub
        const double a = 3.14159265 * k / 3;
        const double dx = std::cos(a) * s / 2, dy = std::sin(a) * s / 2;
        c.line({cx - dx, cy - dy}, {cx + dx, cy + dy}, ink, 2);
      }
      c.strokeEllipse(rim, ink, 5);
      c.strokeEllipse(rim, metal, 2.5);
      c.fillEllipse({cx - s * 0.14, cy - s * 0.14, s * 0.28, s * 0.28}, metal);
      c.strokeEllipse({cx - s * 0.14, cy - s * 0.14, s * 0.28, s * 0.28}, ink, 1);
      break;
    }
    case Shape::Rope: {  // a coil seen from above
      const rt::Colour fibre = colourOr(look.colour, 0xC89A5A);
      for (int k = 0; k < 3; ++k) {
        const double w = r.w * (0.9 - 0.25 * k), h = r.h * (0.9 - 0.25 * k);
        c.strokeEllipse({cx - w / 2, cy - h / 2, w, h}, ink, 4.5);
        c.strokeEllipse({cx - w / 2, cy - h / 2, w, h}, fibre, 2.5);
      }
      break;
    }
    case Shape::Doll: {  // a head over a dress
      const rt::Rect head{cx - s * 0.17, r.y, s * 0.34, s * 0.34};
      const rt::Rect dress{cx - s * 0.3, r.y + s * 0.32, s * 0.6, r.h - s * 0.32};
      c.fillRoundRect(dress, 4, colourOr(look.colour, 0xF0A8C0));
      c.strokeRoundRect(dress, 4, ink, 1.5);
      c.fillEllipse(head, rt::Colour::hex(0xF6D7B8));
      c.strokeEllipse(head, ink, 1.5);
      break;
    }
    case Shape::Pistol: {  // a barrel over a grip
      const rt::Colour metal = colourOr(look.colour, 0x8A8A8A);
      const rt::Rect barrel{r.x + 2, r.y + r.h * 0.15, r.w - 4, r.h * 0.3};
      const rt::Rect grip{r.x + r.w - r.w * 0.32 - 2, barrel.y + barrel.h - 1, r.w * 0.26, r.h * 0.55};
      c.fillRect(grip, metal);
      c.strokeRect(grip, ink, 1.5);
      c.fillRect(barrel, metal);
      c.strokeRect(barrel, ink, 1.5);
      c.strokeEllipse({grip.x - r.w * 0.16, barrel.y + barrel.h - 2, r.w * 0.18, r.h * 0.3}, ink, 1.5);
      break;
    }
    case Shape::Bottle: {
      const rt::Colour glass = colourOr(look.colour, 0x3E8B46);
      const rt::Rect neck{cx - s * 0.12, r.y, s * 0.24, s * 0.3};
      const rt::Rect body{cx - s * 0.3, r.y + s * 0.25, s * 0.6, r.h - s * 0.25};
      c.fillRoundRect(neck, 2, glass);
      c.strokeRoundRect(neck, 2, ink, 1);
      c.fillRoundRect(body, 5, glass);
      c.strokeRoundRect(body, 5, ink, 1.5);
      break;
    }
    case Shape::Lens: {  // a round glass on a handle
      const rt::Rect glass{cx - s * 0.42, r.y + 1, s * 0.62, s * 0.62};
      c.fillEllipse(glass, colourOr(look.colour, 0xCFE8F5));
      c.strokeEllipse(glass, ink, 2);
      c.line({glass.x + glass.w * 0.85, glass.y + glass.h * 0.85}, {cx + s * 0.42, r.y + s * 0.95}, ink, 3);
      break;
    }
    case Shape::Statue: {  // a figure on a plinth
      const rt::Colour stone = colourOr(look.colour, 0x8A8A8A);
      c.fillEllipse({cx - s * 0.15, r.y, s * 0.3, s * 0.3}, stone);
      c.fillRect({cx - s * 0.18, r.y + s * 0.28, s * 0.36, r.h - s * 0.45}, stone);
      c.fillRect({cx - s * 0.35, r.y + r.h - s * 0.18, s * 0.7, s * 0.18}, rt::Colour::hex(0x5A5A5A));
      break;
    }
    case Shape::Stone: {
      const rt::Rect rock{cx - s * 0.4, r.y + s * 0.1, s * 0.8, r.h - s * 0.1};
      c.fillRoundRect(rock, 6, colourOr(look.colour, 0x9A9488));
      c.strokeRoundRect(rock, 6, ink, 1.5);
      break;
    }
    case Shape::Block: {  // a cube: its front and the two faces seen beyond it
      const double e = s * 0.72, d = s * 0.22;
      const rt::Rect front{cx - (e + d) / 2, r.y + d, e, e};
      const rt::Colour fill = colourOr(look.colour, 0xC8B4E8);
      c.fillRect({front.x + d, r.y, e, e}, fill);
      c.fillRect(front, fill);
      c.strokeRect(front, ink, 1.5);
      c.line({front.x, front.y}, {front.x + d, r.y}, ink, 1.5);
      c.line({front.x + e, front.y}, {front.x + e + d, r.y}, ink, 1.5);
      c.line({front.x + e, front.y + e}, {front.x + e + d, r.y + e}, ink, 1.5);
      c.line({front.x + d, r.y}, {front.x + e + d, r.y}, ink, 1.5);
      c.line({front.x + e + d, r.y}, {front.x + e + d, r.y + e}, ink, 1.5);
      writeOn(c, {front.x + 1, front.y + 1, front.w - 2, front.h - 2}, text);
      break;
    }
  }
}

// The picture of a look in `r`: the figure, and below it what it carries unless the figure
// carries it on its face.
void lookPicture(rt::Canvas& c, const rt::Rect& r, const ItemLook& look) {
  if (look.text.empty() || writtenOnFace(look.shape)) {
    figure(c, r, look);
    return;
  }
  const double textH = std::min(14.0, r.h * 0.45);
  figure(c, {r.x, r.y, r.w, r.h - textH}, look);
  writeOn(c, {r.x, r.y + r.h - textH, r.w, textH}, look.text);
}

// A name in `r`, bold where it fits readably, else in the plain face, which runs narrower, over
// `plain`. Its size is fitted to a box a little narrower than `r`: the glyphs run wider than the
// estimate at times, and a name keeps a margin inside its tag.
void writeName(rt::Canvas& c, const rt::Rect& r, const rt::Rect& plain, const std::string& name, double largest) {
  const double spare = std::max(4.0, r.w * 0.16);
  const rt::Rect narrower{r.x + spare / 2, r.y, r.w - spare, r.h};
  for (const rt::Rect& fit : {narrower, r}) {  // the narrower box first, the whole line at a pinch
    const double size = fitSize(name, fit, std::max(kSmallestText, largest), 1);
    if (size >= kSmallestText) {
      c.text(name, r, size, kInk, rt::Align::Centre, true);
      return;
    }
  }
  c.text(name, plain, kSmallestText, kInk, rt::Align::Centre, false);
}

}  // namespace

void item(rt::Canvas& c, const rt::Rect& box, const std::string& name, double keepClear, const ItemLook& look) {
  rt::Rect inner{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
  rt::Rect words{inner.x + 2, inner.y + 2, inner.w - 4, inner.h - 4 - keepClear};
  // A tag smaller than a slot's (a thing lying in a place, one put on a stand) has no room for a
  // picture over its name: it shows the look's colour alone.
  const bool pictured = (look.shape != Shape::Tag || !look.text.empty()) && inner.h >= 60 && inner.w >= 56;
  const bool tinted = look.colour && (look.shape == Shape::Tag || !pictured);
  c.fillRoundRect(inner, 8, tinted ? rt::Colour::hex(look.colour) : kItem);
  c.strokeRoundRect(inner, 8, kInk, 1.5);
  const rt::Rect plain{box.x + 1, words.y, box.w - 2, words.h};  // the tag's whole width
  if (!pictured) {
    writeName(c, words, plain, name, std::clamp(inner.h * 0.28, kSmallestText, 14.0));
    return;
  }
  // The picture above, the name below it: on one line, or two when it needs them.
  const double oneLine = std::max(14.0, words.h * 0.3);
  const double nameH = fitsReadably(name, {0, 0, words.w - 4, oneLine}) ? oneLine : 2 * kSmallestText * 1.5;
  lookPicture(c, {words.x, words.y, words.w, words.h - nameH - 1}, look);
  const rt::Rect line{words.x, words.y + words.h - nameH, words.w, nameH};
  writeName(c, line, {plain.x, line.y, plain.w, line.h}, name, std::min(12.0, nameH * 0.8));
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
