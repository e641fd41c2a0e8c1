#pragma once
// The layout check: draws the stage and finds what a player could not read. A text runs out of
// its box or off the stage, a word is split across two lines because it is wider than its box,
// two texts lie on top of each other, or a text hardly stands out from what lies behind it.
// Screenshot tests run it on every screen, panel and place; each fault names the place and the
// texts, so a new level is checked the moment its tests draw it.
#include <string>
#include <vector>

#include "runtime/headless/offscreen_canvas.h"

namespace rt {

class Clip;

// One text as it was drawn, in device pixels.
struct DrawnText {
  std::string text;
  Rect box;               // the box it was given
  Rect ink;               // where its glyphs landed (empty when none landed on the canvas)
  bool onCanvas = false;  // some of it lies on the canvas at all
  bool offCanvas = false; // some of it lies off the canvas
  double contrast = 21;   // against what lay behind it, 1 (none) to 21 (black on white)
  std::string brokenWord; // a word wider than the box, which the line break splits
  bool hidden = false;    // wholly covered by an opaque shape drawn later
  std::size_t order = 0;  // place in the drawing order among texts and shapes
};

struct LayoutRules {
  double minContrast = 3;  // the large-text contrast of common legibility guidance
  double slack = 2;        // device pixels a glyph may stray past its box
};

// An offscreen canvas that measures every text it draws and remembers the opaque shapes drawn
// after it.
class LayoutCanvas : public OffscreenCanvas {
 public:
  using OffscreenCanvas::OffscreenCanvas;
  std::vector<DrawnText> texts;
  struct Cover {
    Rect area;
    std::size_t order;
  };
  std::vector<Cover> covers;  // opaque shapes, in drawing order
  void clear(Colour c) override;
  // The faults of what was drawn since the last clear, one line each.
  std::vector<std::string> faults(const LayoutRules& rules = {}) const;

 protected:
  void deviceFillRect(const Rect& r, Colour c) override;
  void deviceFillRoundRect(const Rect& r, double radius, Colour c) override;
  void deviceFillEllipse(const Rect& r, Colour c) override;
  void deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align, bool bold) override;

 private:
  void cover(const Rect& area, Colour c);
  std::size_t order_ = 0;
};

// Draws `root` (usually the stage) on a stage-sized layout canvas and returns its faults, each
// line starting with `place`. The picture is also written to `png` when one is given.
std::vector<std::string> checkLayout(const Clip& root, const std::string& place, const std::string& png = "",
                                     const LayoutRules& rules = {});

}  // namespace rt
