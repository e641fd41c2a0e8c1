#include "runtime/headless/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "runtime/clip.h"

namespace rt {
namespace {

constexpr int kChanged = 40;  // a pixel the text changed by at least this much (sum of channels)

Rect intersection(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5 &&
         inner.y + inner.h <= outer.y + outer.h + 0.5;
}

std::string box(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", r.x, r.y, r.w, r.h);
  return text;
}

std::string inQuotes(const std::string& s) {
  std::string one = s;
  std::replace(one.begin(), one.end(), '\n', ' ');
  return "\"" + one + "\"";
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::string word;
  for (char ch : s) {
    if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

}  // namespace

void LayoutCanvas::clear(Colour c) {
  texts.clear();
  covers.clear();
  order_ = 0;
  OffscreenCanvas::clear(c);
}

void LayoutCanvas::cover(const Rect& area, Colour c) {
  ++order_;
  if (c.a >= 250) covers.push_back({area, order_});
}

void LayoutCanvas::deviceFillRect(const Rect& r, Colour c) {
  cover(r, c);
  OffscreenCanvas::deviceFillRect(r, c);
}

void LayoutCanvas::deviceFillRoundRect(const Rect& r, double radius, Colour c) {
  // What surely lies under a rounded box: the box less its corners' depth on one axis.
  const double inset = std::min(radius, std::min(r.w, r.h) / 2) * 0.3;
  cover({r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, c);
  OffscreenCanvas::deviceFillRoundRect(r, radius, c);
}

void LayoutCanvas::deviceFillEllipse(const Rect& r, Colour c) {
  const double inset = 0.15;  // the ellipse's inner box
  cover({r.x + r.w * inset, r.y + r.h * inset, r.w * (1 - 2 * inset), r.h * (1 - 2 * inset)}, c);
  OffscreenCanvas::deviceFillEllipse(r, c);
}

void LayoutCanvas::deviceText(const std::string& s, const Rect& given, double size, Colour c, Align align,
                              bool bold) {
  DrawnText t;
  t.text = s;
  t.box = given;
  t.order = ++order_;
  // Where the glyphs may land: the box widened to the longest line, and a band as tall as the
  // text could be, centred on the box as the renderer centres it.
  const double longest = textWidth(s, size, bold);
  const double lines = 1 + static_cast<double>(std::count(s.begin(), s.end(), '\n')) +
                       (given.w >= 8 ? std::floor(longest / std::max(8.0, given.w)) : 0);
  const double tall = std::max(given.h, lines * size * 1.3 + size);
  const double wide = std::max(given.w, longest) + size;
  const Rect reach{given.x + given.w / 2 - wide / 2, given.y + given.h / 2 - tall / 2, wide, tall};
  const Rect canvas{0, 0, static_cast<double>(width()), static_cast<double>(height())};
  const Rect seen = intersection(reach, canvas);
  const int x0 = static_cast<int>(std::floor(seen.x)), y0 = static_cast<int>(std::floor(seen.y));
  const int w = static_cast<int>(std::ceil(seen.x + seen.w)) - x0, h = static_cast<int>(std::ceil(seen.y + seen.h)) - y0;
  const std::vector<Colour> before = pixels(x0, y0, w, h);
  OffscreenCanvas::deviceText(s, given, size, c, align, bold);
  const std::vector<Colour> after = pixels(x0, y0, w, h);

  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  double r = 0, g = 0, b = 0;
  int changed = 0;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const std::size_t i = static_cast<std::size_t>(row * w + col);
      const Colour p = before[i], q = after[i];
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < kChanged) continue;
      ++changed;
      r += p.r;
      g += p.g;
      b += p.b;
      minX = std::min(minX, x0 + col + 0.0);
      minY = std::min(minY, y0 + row + 0.0);
      maxX = std::max(maxX, x0 + col + 1.0);
      maxY = std::max(maxY, y0 + row + 1.0);
    }
  t.onCanvas = !intersection(given, canvas).empty() || changed > 0;
  if (changed > 0) {
    t.ink = {minX, minY, maxX - minX, maxY - minY};
    const Colour behind{static_cast<std::uint8_t>(r / changed), static_cast<std::uint8_t>(g / changed),
                        static_cast<std::uint8_t>(b / changed), 255};
    const double a = c.a / 255.0;
    const Colour shown{static_cast<std::uint8_t>(c.r * a + behind.r * (1 - a)),
                       static_cast<std::uint8_t>(c.g * a + behind.g * (1 - a)),
                       static_cast<std::uint8_t>(c.b * a + behind.b * (1 - a)), 255};
    t.contrast = contrastRatio(shown, behind);
    // Glyphs that touch the canvas edge while the text reaches past it run off the stage.
    t.offCanvas = (minX <= 0 && reach.x < 0) || (minY <= 0 && reach.y < 0) ||
                  (maxX >= canvas.w && reach.x + reach.w > canvas.w) || (maxY >= canvas.h && reach.y + reach.h > canvas.h);
  } else if (t.onCanvas) {
    t.ink = intersection(given, canvas);
    if (!contains(canvas, reach))
      t.offCanvas = true;  // its glyphs all landed past the edge
    else
      t.contrast = 1;  // drawn in the very colour behind it
  }
  if (given.w >= 8) {
    const double wrap = std::floor(given.w);
    for (const std::string& word : words(s))
      if (textWidth(word, size, bold) > wrap + 0.5) {
        t.brokenWord = word;
        break;
      }
  }
  texts.push_back(std::move(t));
}

std::vector<std::string> LayoutCanvas::faults(const LayoutRules& rules) const {
  // Hidden: every glyph lies under one opaque shape drawn later.
  std::vector<DrawnText> shown;
  for (const DrawnText& t : texts) {
    if (!t.onCanvas || t.ink.empty()) continue;
    bool hidden = false;
    for (const Cover& c : covers)
      if (c.order > t.order && contains(c.area, t.ink)) hidden = true;
    if (!hidden) shown.push_back(t);
  }
  std::vector<std::string> out;
  for (const DrawnText& t : shown) {
    const Rect& k = t.ink;
    const Rect& b = t.box;
    const double s = rules.slack;
    if (t.offCanvas)
      out.push_back(inQuotes(t.text) + " runs off the stage (glyphs at " + box(k) + ")");
    else if (k.x < b.x - s || k.y < b.y - s || k.x + k.w > b.x + b.w + s || k.y + k.h > b.y + b.h + s)
      out.push_back(inQuotes(t.text) + " runs out of its box (glyphs at " + box(k) + ", box " + box(b) + ")");
    if (!t.brokenWord.empty())
      out.push_back(inQuotes(t.text) + " breaks inside the word " + inQuotes(t.brokenWord) + " (box " + box(b) + ")");
    if (t.contrast < rules.minContrast) {
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.1f", t.contrast);
      out.push_back(inQuotes(t.text) + " hardly stands out from what is behind it (contrast " + ratio +
                    ", at least " + std::to_string(static_cast<int>(rules.minContrast)) + " wanted)");
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Rect both = intersection(shown[i].ink, shown[j].ink);
      if (both.w <= 1 || both.h <= 1) continue;
      // A shape drawn between them over the shared part hides the lower text there.
      bool parted = false;
      for (const Cover& c : covers)
        if (c.order > shown[i].order && contains(c.area, both)) parted = true;
      if (!parted)
        out.push_back(inQuotes(shown[i].text) + " and " + inQuotes(shown[j].text) + " overlap (at " + box(both) + ")");
    }
  return out;
}

std::vector<std::string> checkLayout(const Clip& root, const std::string& place, const std::string& png,
                                     const LayoutRules& rules) {
  LayoutCanvas canvas;
  canvas.clear(Colour::hex(kStageBackground));
  renderTree(root, canvas);
  if (!png.empty()) canvas.savePng(png);
  std::vector<std::string> out = canvas.faults(rules);
  for (std::string& line : out) line = place + ": " + line;
  return out;
}

}  // namespace rt
