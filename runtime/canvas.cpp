/*
 * Turns drawing calls in local coordinates into the device primitives of a back end. Shape calls
 * fade their colour by the current alpha, return early when nothing would show, and map their
 * geometry through the current state and then the device transform. renderTree walks the clips
 * depth first and wraps each in a push and a pop, so position, scale and alpha build up from
 * parent to child and are undone before the next sibling.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"
#include "runtime/outline.h"

namespace rt {
namespace {

// The selection halo: a few expanding translucent rounded boxes, densest next to the box.
constexpr int kGlowLayers = 6;
constexpr double kGlowSpreadPerStrength = 1.5;
constexpr double kGlowAlphaPerStrength = 0.04;

// The clamp comes before the narrowing to 8 bits, so a factor above 1 saturates at 255 instead of
// wrapping. Rounding is to nearest: 255 at factor 0.5 is 127.5 and becomes 128.
Colour withAlpha(Colour c, double factor) {
  const double a = std::clamp(c.a * factor, 0.0, 255.0);
  c.a = static_cast<std::uint8_t>(std::lround(a));
  return c;
}

}  // namespace

// The order of the arguments does not matter and alpha is ignored. The 0.05 on both sides keeps
// the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
double contrastRatio(Colour a, Colour b) {
  auto luminance = [](Colour c) {
    auto channel = [](std::uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---- state stack

void Canvas::push() { saved_.push_back(state_); }

void Canvas::pop() {
  if (saved_.empty()) return;  // an unbalanced pop keeps the base state
  state_ = saved_.back();
  saved_.pop_back();
}

// The offset is in local units, so the scale already in force applies to it: at scale 2, a move by
// 10 shifts the origin by 20. Translating before scaling therefore places a clip in its parent's
// units.
void Canvas::translate(double dx, double dy) {
  state_.tx += dx * state_.sx;
  state_.ty += dy * state_.sy;
}

void Canvas::scale(double sx, double sy) {
  state_.sx *= sx;
  state_.sy *= sy;
}

void Canvas::multiplyAlpha(double a) { state_.alpha *= std::clamp(a, 0.0, 1.0); }

// ---- transform

Point Canvas::toDevice(Point p) const {
  // The state maps local to stage coordinates first, then the device scale and offset apply.
  // Swapping the two would scale the device offset as well.
  return {(p.x * state_.sx + state_.tx) * deviceScaleX_ + deviceLeft_,
          (p.y * state_.sy + state_.ty) * deviceScaleY_ + deviceTop_};
}

Rect Canvas::toDevice(const Rect& r) const {
  const Point a = toDevice(Point{r.x, r.y});
  const Point b = toDevice(Point{r.x + r.w, r.y + r.h});
  // A negative scale mirrors the box; the device box is always the normalised one.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Colour Canvas::faded(Colour c) const { return withAlpha(c, std::clamp(state_.alpha, 0.0, 1.0)); }

namespace {
struct DeviceScale {
  double x, y;
  double shorter() const { return std::min(std::abs(x), std::abs(y)); }
  // The geometric mean keeps the area scale: 4 by 1 gives 2. It serves stroke widths where one
  // number must stand for both axes.
  double mean() const { return std::sqrt(std::abs(x * y)); }
};
}  // namespace

// ---- local drawing

void Canvas::fillRect(const Rect& r, Colour c) {
  const Colour f = faded(c);
  if (f.a == 0 || r.empty()) return;
  deviceFillRect(toDevice(r), f);
}

// A box of 10 by 10 at the origin with width 2 gives an outer box from -1 to 11. The top and
// bottom bands take its full width, and the side bands fill the 8 units between them.
void Canvas::strokeRect(const Rect& r, Colour c, double width) {
  if (width <= 0 || r.w < 0 || r.h < 0) return;
  // The stroke is centred on the edge; four bands that never overlap, so alpha stays even.
  const double half = width / 2;
  const Rect outer{r.x - half, r.y - half, r.w + width, r.h + width};
  // The stroke leaves no opening in the middle here, so one fill covers it. The bands would
  // overlap or get a negative height.
  if (r.w <= width || r.h <= width) {
    fillRect(outer, c);
    return;
  }
  fillRect({outer.x, outer.y, outer.w, width}, c);
  fillRect({outer.x, outer.y + outer.h - width, outer.w, width}, c);
  fillRect({outer.x, outer.y + width, width, outer.h - 2 * width}, c);
  fillRect({outer.x + outer.w - width, outer.y + width, width, outer.h - 2 * width}, c);
}

void Canvas::fillRoundRect(const Rect& r, double radius, Colour c) {
  const Colour f = faded(c);
  if (f.a == 0 || r.empty()) return;
  // Corners stay circular under unequal scales, so the smaller scale sets the radius. Below half a
  // pixel the rounding would not show and the plain rectangle is drawn.
  const double deviceRadius =
      std::max(0.0, radius) * std::min(std::abs(lengthScaleX()), std::abs(lengthScaleY()));
  if (deviceRadius < 0.5) {
    deviceFillRect(toDevice(r), f);
    return;
  }
  deviceFillRoundRect(toDevice(r), deviceRadius, f);
}

void Canvas::strokeRoundRect(const Rect& r, double radius, Colour c, double width) {
  const Colour f = faded(c);
  if (f.a == 0 || width <= 0 || r.w < 0 || r.h < 0) return;
  const DeviceScale s{lengthScaleX(), lengthScaleY()};
  deviceStrokeRoundRect(toDevice(r), std::max(0.0, radius) * s.shorter(), f, width * s.mean());
}

void Canvas::fillEllipse(const Rect& r, Colour c) {
  const Colour f = faded(c);
  if (f.a == 0 || r.empty()) return;
  deviceFillEllipse(toDevice(r), f);
}

void Canvas::strokeEllipse(const Rect& r, Colour c, double width) {
  const Colour f = faded(c);
  if (f.a == 0 || width <= 0 || r.w < 0 || r.h < 0) return;
  deviceStrokeEllipse(toDevice(r), f, width * DeviceScale{lengthScaleX(), lengthScaleY()}.mean());
}

void Canvas::line(Point a, Point b, Colour c, double width) {
  const Colour f = faded(c);
  if (f.a == 0 || width <= 0) return;
  // Under unequal x/y scales a line's thickness depends on its direction: the distance between
  // the transformed sides of the band is width * |sx * sy| / |transformed direction|.
  const DeviceScale s{lengthScaleX(), lengthScaleY()};
  // With scales 4 and 1, a horizontal line of width 1 maps its direction to length 4 and stays 4 /
  // 4 = 1 thick, while a vertical one becomes 4 / 1 = 4 thick. A line of zero length has no
  // direction and keeps the mean scale.
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  double deviceWidth = width * s.mean();
  if (length > 0) {
    const double mapped = std::hypot(s.x * dx / length, s.y * dy / length);
    if (mapped > 0) deviceWidth = width * std::abs(s.x * s.y) / mapped;
  }
  deviceLine(toDevice(a), toDevice(b), f, deviceWidth);
}

void Canvas::text(const std::string& s, const Rect& box, double size, Colour c, Align align,
                  bool bold) {
  const Colour f = faded(c);
  if (f.a == 0 || s.empty() || size <= 0) return;
  // The letter size follows the vertical scale alone; a horizontal stretch changes only the box.
  // Text under one device pixel is not drawn.
  const double deviceSize = size * std::abs(lengthScaleY());
  if (deviceSize < 1) return;
  deviceText(s, toDevice(box), deviceSize, f, align, bold);
}

// Strength 6 gives a spread of 9 and an alpha factor of 0.24, with layers reaching 9, 7.5, 6, 4.5,
// 3 and 1.5 units out. Each layer also covers the box itself, so the halo must be drawn before the
// art it surrounds. The bounds keep a weak glow visible and a strong one translucent.
void Canvas::glow(const Rect& r, Colour c, double strength) {
  if (strength <= 0 || r.w < 0 || r.h < 0) return;
  const double spread = std::max(2.0, kGlowSpreadPerStrength * strength);
  const Colour layer = withAlpha(c, std::clamp(kGlowAlphaPerStrength * strength, 0.03, 0.6));
  for (int i = kGlowLayers; i >= 1; --i) {
    const double e = spread * i / kGlowLayers;
    fillRoundRect({r.x - e, r.y - e, r.w + 2 * e, r.h + 2 * e}, e, layer);
  }
}

// ---- default strokes: the outline as a chain of line segments

namespace {
template <class LineFn>
void strokePolygon(const std::vector<Point>& points, LineFn&& segment) {
  // The modulo joins the last point back to the first and closes the outline. An empty list draws
  // nothing.
  for (std::size_t i = 0; i < points.size(); ++i) segment(points[i], points[(i + 1) % points.size()]);
}
}  // namespace

// The box and radius are already in device pixels, so the number of corner steps follows the size
// on screen.
void Canvas::deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width) {
  strokePolygon(roundRectOutline(r, radius, cornerSteps(radius)),
                [&](Point a, Point b) { deviceLine(a, b, c, width); });
}

void Canvas::deviceStrokeEllipse(const Rect& r, Colour c, double width) {
  strokePolygon(ellipseOutline(r, ellipseSegments(r)),
                [&](Point a, Point b) { deviceLine(a, b, c, width); });
}

// ---- the tree

namespace {
// An invisible or fully transparent clip hides its whole subtree. Past that check there is no
// early return, so each push and enterClip gets its pop and leaveClip. Children are drawn after
// their parent's art and in list order, so later ones land on top.
void renderClip(const Clip& clip, Canvas& canvas) {
  if (!clip.visible || clip.alpha <= 0) return;
  canvas.push();
  canvas.translate(clip.x, clip.y);
  canvas.scale(clip.scaleX, clip.scaleY);
  canvas.multiplyAlpha(clip.alpha);
  canvas.enterClip(clip);
  // The halo goes under the clip's own art, around its box.
  if (clip.glow) canvas.glow(clip.localBox(), Colour::hex(clip.glow->colour), clip.glow->strength);
  clip.draw(canvas);
  for (const ClipPtr& child : clip.children())
    if (child) renderClip(*child, canvas);
  canvas.leaveClip(clip);
  canvas.pop();
}
}  // namespace

void renderTree(const Clip& root, Canvas& canvas) { renderClip(root, canvas); }

}  // namespace rt
