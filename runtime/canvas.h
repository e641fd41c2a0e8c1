#pragma once
// The renderer interface: simple vector shapes and text in stage coordinates, under a stack of
// translate / scale / alpha states. A back end implements the device primitives only.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/text_field.h"

namespace rt {

class Clip;

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  static Colour hex(unsigned rgb, std::uint8_t a = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), a};
  }
};

// The contrast ratio of two colours, 1 (none) to 21 (black on white), from their relative
// luminance: what tells whether a text stands out from what is behind it.
double contrastRatio(Colour a, Colour b);

// The colour behind everything, where no clip draws.
constexpr unsigned kStageBackground = 0xFFFFFF;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // ---- state stack (local drawing goes through it)
  void push();
  void pop();
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void multiplyAlpha(double a);
  double currentAlpha() const { return state_.alpha; }

  // ---- local-coordinate drawing
  void fillRect(const Rect& r, Colour c);
  void strokeRect(const Rect& r, Colour c, double width = 1);
  void fillRoundRect(const Rect& r, double radius, Colour c);
  void strokeRoundRect(const Rect& r, double radius, Colour c, double width = 1);
  void fillEllipse(const Rect& r, Colour c);
  void strokeEllipse(const Rect& r, Colour c, double width = 1);
  void line(Point a, Point b, Colour c, double width = 1);
  void text(const std::string& s, const Rect& box, double size, Colour c, Align align = Align::Centre,
            bool bold = false);
  // A soft halo around a box (the selection mark).
  void glow(const Rect& r, Colour c, double strength);

  // ---- whole frame
  virtual void clear(Colour c) = 0;
  virtual void present() {}
  // The tree walk says which clip it draws, around its art and its children's (a checking
  // canvas keeps them; a screen ignores them).
  virtual void enterClip(const Clip&) {}
  virtual void leaveClip(const Clip&) {}

 protected:
  // Device primitives, in device pixels, colour alpha already multiplied.
  virtual void deviceFillRect(const Rect& r, Colour c) = 0;
  virtual void deviceFillRoundRect(const Rect& r, double radius, Colour c) = 0;
  virtual void deviceFillEllipse(const Rect& r, Colour c) = 0;
  virtual void deviceLine(Point a, Point b, Colour c, double width) = 0;
  virtual void deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align,
                          bool bold) = 0;
  // Stroked shapes default to filled rings drawn with the fill primitives.
  virtual void deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width);
  virtual void deviceStrokeEllipse(const Rect& r, Colour c, double width);

  Rect toDevice(const Rect& r) const;
  Point toDevice(Point p) const;
  Colour faded(Colour c) const;
  // Device pixels per local unit along each axis, under the current state.
  double lengthScaleX() const { return state_.sx * deviceScaleX_; }
  double lengthScaleY() const { return state_.sy * deviceScaleY_; }

  struct State {
    double tx = 0, ty = 0, sx = 1, sy = 1, alpha = 1;
  };
  State state_;
  std::vector<State> saved_;
  // The stage-to-device transform of the back end: a scale (the same on both axes for a window,
  // which keeps the stage's proportions) and where the stage's top left lands.
  double deviceScaleX_ = 1, deviceScaleY_ = 1;
  double deviceLeft_ = 0, deviceTop_ = 0;
};

// Draws the stage and everything visible on it, in depth order.
void renderTree(const Clip& root, Canvas& canvas);

}  // namespace rt
