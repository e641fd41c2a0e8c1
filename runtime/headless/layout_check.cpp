#include "runtime/headless/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "runtime/clip.h"
#include "runtime/pointer_event.h"
#include "runtime/stage.h"

namespace rt {
namespace {

constexpr int kChanged = 40;
constexpr int kVeil = 100;  // the alpha from which a shape sets apart what lies beneath it  // a pixel the text changed by at least this much (sum of channels)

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

bool within(const Rect& r, double x, double y) { return x >= r.x && y >= r.y && x <= r.x + r.w && y <= r.y + r.h; }

bool sizeable(const Rect& r) { return r.w > 1 && r.h > 1; }

// Whether `clip` is `of` or lies inside it.
bool belongsTo(const Clip* clip, const Clip* of) {
  for (const Clip* at = clip; at; at = at->parent())
    if (at == of) return true;
  return false;
}

// Whether the clip, or one it lies in, is being dragged with the pointer.
bool carried(const Clip* clip) {
  const Stage* stage = clip->stage();
  const Clip* dragged = stage ? stage->dragged() : nullptr;
  return dragged && belongsTo(clip, dragged);
}

}  // namespace

bool tappable(const Clip& clip) {
  // The stage hears every tap that nothing else takes: it is the ground, not a control.
  if (!clip.parent() || !clip.mouseEnabled) return false;
  if (!clip.hasListeners(PointerType::Press) && !clip.hasListeners(PointerType::Release) &&
      !clip.hasListeners(PointerType::Click))
    return false;
  for (const Clip* at = clip.parent(); at; at = at->parent())
    if (!at->mouseChildren) return false;
  return true;
}

void LayoutCanvas::clear(Colour c) {
  texts.clear();
  covers.clear();
  veils.clear();
  shapes.clear();
  controls.clear();
  stack_.clear();
  order_ = 0;
  OffscreenCanvas::clear(c);
}

void LayoutCanvas::enterClip(const Clip& clip) {
  Entered e{&clip, tappable(clip), false, std::string::npos};
  e.keptOut = (!stack_.empty() && stack_.back().keptOut) || (keptOut && keptOut(clip));
  if (e.tappable) {
    e.control = controls.size();
    controls.push_back({&clip, clip.stageBounds(), order_ + 1, order_});
  }
  stack_.push_back(e);
}

void LayoutCanvas::leaveClip(const Clip&) {
  if (stack_.empty()) return;
  if (stack_.back().control != std::string::npos) controls[stack_.back().control].to = order_;
  stack_.pop_back();
}

void LayoutCanvas::cover(const Rect& area, Colour c) {
  ++order_;
  if (c.a >= 250) covers.push_back({area, order_});
  if (c.a >= kVeil) veils.push_back({area, order_});
}

void LayoutCanvas::record(Form form, const Rect& r, double radius, Colour c) {
  const Clip* clip = stack_.empty() ? nullptr : stack_.back().clip;
  const bool out = !stack_.empty() && stack_.back().keptOut;
  shapes.push_back({form, r, radius, order_, clip, out, c.a});
}

void LayoutCanvas::deviceFillRect(const Rect& r, Colour c) {
  cover(r, c);
  record(Form::Box, r, 0, c);
  OffscreenCanvas::deviceFillRect(r, c);
}

void LayoutCanvas::deviceFillRoundRect(const Rect& r, double radius, Colour c) {
  // What surely lies under a rounded box: the box less its corners' depth on one axis.
  const double inset = std::min(radius, std::min(r.w, r.h) / 2) * 0.3;
  cover({r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, c);
  record(Form::RoundBox, r, radius, c);
  OffscreenCanvas::deviceFillRoundRect(r, radius, c);
}

void LayoutCanvas::deviceFillEllipse(const Rect& r, Colour c) {
  const double inset = 0.15;  // the ellipse's inner box
  cover({r.x + r.w * inset, r.y + r.h * inset, r.w * (1 - 2 * inset), r.h * (1 - 2 * inset)}, c);
  record(Form::Oval, r, 0, c);
  OffscreenCanvas::deviceFillEllipse(r, c);
}

void LayoutCanvas::deviceText(const std::string& s, const Rect& given, double size, Colour c, Align align,
                              bool bold) {
  DrawnText t;
  t.text = s;
  t.box = given;
  t.order = ++order_;
  t.size = size;
  if (!stack_.empty()) {
    t.clip = stack_.back().clip;
    t.keptOut = stack_.back().keptOut;
    for (auto it = stack_.rbegin(); it != stack_.rend() && !t.control; ++it)
      if (it->tappable) t.control = it->clip;
  }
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

std::vector<DrawnText> LayoutCanvas::shown() const {
  // Hidden: every glyph lies under one opaque shape drawn later.
  std::vector<DrawnText> out;
  for (const DrawnText& t : texts) {
    if (!t.onCanvas || t.ink.empty()) continue;
    bool hidden = false;
    for (const Cover& c : veils)
      if (c.order > t.order && contains(c.area, t.ink)) hidden = true;
    if (!hidden) out.push_back(t);
  }
  return out;
}

namespace {

bool insideShape(const LayoutCanvas::Shape& s, double x, double y) {
  const Rect& r = s.area;
  if (!within(r, x, y)) return false;
  if (s.form == LayoutCanvas::Form::Oval) {
    const double dx = (x - (r.x + r.w / 2)) / (r.w / 2), dy = (y - (r.y + r.h / 2)) / (r.h / 2);
    return dx * dx + dy * dy <= 1.0001;
  }
  if (s.form == LayoutCanvas::Form::RoundBox) {
    const double k = std::min(s.radius, std::min(r.w, r.h) / 2);
    const double cx = std::clamp(x, r.x + k, r.x + r.w - k), cy = std::clamp(y, r.y + k, r.y + r.h - k);
    return std::hypot(x - cx, y - cy) <= k + 0.01;
  }
  return true;
}

}  // namespace

bool LayoutCanvas::marginFits(const DrawnText& t, const Clip* owner) const {
  // The control's own face: the shapes it (or a part of it) filled before its label.
  std::vector<const Shape*> face;
  bool behind = false;
  for (const Shape& s : shapes) {
    if (s.order >= t.order || s.alpha < 128 || !belongsTo(s.clip, owner)) continue;
    face.push_back(&s);
    if (sizeable(intersection(s.area, t.ink))) behind = true;
  }
  if (!behind) return true;  // a bare text of a control that draws no face under it
  // A ring a little outside the glyphs must still lie on the face.
  const double m = std::clamp(t.size * 0.25, 2.0, 6.0);
  const Rect ring{t.ink.x - m, t.ink.y - m, t.ink.w + 2 * m, t.ink.h + 2 * m};
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    const double fx = ring.x + ring.w * i / kSteps, fy = ring.y + ring.h * i / kSteps;
    for (const Point p : {Point{fx, ring.y}, Point{fx, ring.y + ring.h}, Point{ring.x, fy}, Point{ring.x + ring.w, fy}}) {
      bool on = false;
      for (const Shape* s : face) on = on || insideShape(*s, p.x, p.y);
      if (!on) return false;
    }
  }
  return true;
}

std::vector<std::string> LayoutCanvas::faults(const LayoutRules& rules) const {
  const std::vector<DrawnText> shown = this->shown();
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
    if (t.size + 0.01 < rules.minSize) {
      char sizes[64];
      std::snprintf(sizes, sizeof sizes, "size %.1f, at least %.0f wanted", t.size, rules.minSize);
      out.push_back(inQuotes(t.text) + " is too small to read (" + sizes + ")");
    }
    for (const Cover& c : covers) {
      const Rect cut = intersection(c.area, k);
      if (c.order > t.order && sizeable(cut)) {
        out.push_back(inQuotes(t.text) + " is cut by something drawn over it (at " + box(cut) + ")");
        break;
      }
    }
    if (t.control && within(t.control->stageBounds(), b.x + b.w / 2, b.y + b.h / 2) && !marginFits(t, t.control))
      out.push_back(inQuotes(t.text) + " has no margin inside its control " + t.control->path() + " (glyphs at " +
                    box(k) + ")");
    else if (!t.control && t.clip && !marginFits(t, t.clip))  // a label on a clip's own face
      out.push_back(inQuotes(t.text) + " has no margin inside " + t.clip->path() + " (glyphs at " + box(k) + ")");
    if (t.keptOut)
      for (const ReservedBand& band : rules.reserved)
        if (sizeable(intersection(k, band.area)))
          out.push_back(inQuotes(t.text) + " runs into " + band.name + " (glyphs at " + box(k) + ")");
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
  // A level's clip drawing into a reserved band, once per clip and band.
  std::vector<std::pair<const Clip*, const ReservedBand*>> told;
  for (const Shape& sh : shapes) {
    if (!sh.keptOut || sh.alpha < 20 || !sh.clip) continue;
    for (const ReservedBand& band : rules.reserved) {
      const Rect into = intersection(sh.area, band.area);
      if (!sizeable(into)) continue;
      if (std::find(told.begin(), told.end(), std::make_pair(sh.clip, &band)) != told.end()) continue;
      told.emplace_back(sh.clip, &band);
      out.push_back(sh.clip->path() + " reaches into " + band.name + " (at " + box(into) + ")");
    }
  }
  // A clip's shape that crosses the edge of the face it sits on: the nearest clip it lies in
  // (below the stage) that filled a face under it before. A thing in the hand, a clip laid beside
  // its parent (touching no face of it) and the stage's own ground are left alone.
  std::vector<std::pair<const Clip*, const Clip*>> crossed;
  for (const Shape& sh : shapes) {
    if (sh.alpha < 128 || !sh.clip || carried(sh.clip) || !sizeable(sh.area)) continue;
    for (const Clip* on = sh.clip->parent(); on && on->parent(); on = on->parent()) {
      const Shape* under = nullptr;
      bool inside = false;
      for (const Shape& face : shapes) {
        if (face.order >= sh.order || face.clip != on || face.alpha < 128) continue;
        if (!sizeable(intersection(face.area, sh.area))) continue;
        under = &face;
        if (contains(face.area, sh.area)) inside = true;
      }
      if (!under) continue;  // this clip drew nothing under the shape: look further out
      if (!inside && std::find(crossed.begin(), crossed.end(), std::make_pair(sh.clip, on)) == crossed.end()) {
        crossed.emplace_back(sh.clip, on);
        out.push_back(sh.clip->path() + " is drawn over the edge of " + on->path() + " (at " + box(sh.area) +
                      ", its face " + box(under->area) + ")");
      }
      break;
    }
  }
  // Two tappable controls on top of each other on the stage, neither inside the other, with
  // nothing drawn between them that sets the lower one apart.
  const Rect canvas{0, 0, static_cast<double>(width()), static_cast<double>(height())};
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control& a = controls[i];
      const Control& b = controls[j];
      if (belongsTo(a.clip, b.clip) || belongsTo(b.clip, a.clip)) continue;
      if (carried(a.clip) || carried(b.clip)) continue;  // a thing in the hand lies over what it is dropped on
      const Rect both = intersection(intersection(a.box, b.box), canvas);
      if (both.w <= 2 || both.h <= 2 || contains(a.box, b.box) || contains(b.box, a.box)) continue;
      bool parted = false;
      for (const Cover& c : veils)
        if (c.order > a.to && c.order < b.from && contains(c.area, both)) parted = true;
      if (!parted)
        out.push_back("the controls " + a.clip->path() + " and " + b.clip->path() + " overlap (at " + box(both) + ")");
    }
  return out;
}

std::vector<std::string> checkLayout(const Clip& root, const std::string& place, const std::string& png,
                                     const LayoutRules& rules) {
  LayoutCanvas canvas;
  canvas.keptOut = rules.keptOut;
  canvas.clear(Colour::hex(kStageBackground));
  renderTree(root, canvas);
  if (!png.empty()) canvas.savePng(png);
  std::vector<std::string> out = canvas.faults(rules);
  for (std::string& line : out) line = place + ": " + line;
  return out;
}

std::vector<std::string> textsShown(const Clip& root) {
  LayoutCanvas canvas;
  canvas.clear(Colour::hex(kStageBackground));
  renderTree(root, canvas);
  std::vector<std::string> out;
  for (const DrawnText& t : canvas.shown()) out.push_back(t.text);
  return out;
}

}  // namespace rt
