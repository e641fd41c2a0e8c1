#pragma once
// The layout check: draws the stage and finds what a player could not read or could not tell
// apart. A text runs out of its box or off the stage, a word is split across two lines because
// it is wider than its box, two texts lie on top of each other, a text hardly stands out from
// what lies behind it, a text is cut by something drawn over it, a text is smaller than can be
// read, a label has no margin inside the face it is written on (a control's, or any clip's own
// shape: a button, a round socket), a level's clip reaches into a band the engine keeps for
// itself (the inventory column, the top bar), two tappable controls lie on top of each other, or
// a clip draws a shape across the edge of the face it sits on (a key half off its panel).
// Screenshot tests run it on every screen, panel and place; each fault names the place and the
// texts or clips, so a new level is checked the moment its tests draw it.
#include <functional>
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
  double size = 0;        // device pixels
  const Clip* clip = nullptr;     // the clip drawing it
  const Clip* control = nullptr;  // the innermost tappable clip it is drawn in, if any
  bool keptOut = false;           // drawn by a clip that must stay out of the reserved bands
};

// A band of the stage that some clips must leave alone ("the inventory column").
struct ReservedBand {
  std::string name;
  Rect area;
};

struct LayoutRules {
  double minContrast = 3;  // the large-text contrast of common legibility guidance
  double slack = 2;        // device pixels a glyph may stray past its box
  double minSize = 11;     // the smallest text size a player reads on the stage
  // The bands kept clear, and the clips that must keep out of them (none: the bands are unused).
  std::vector<ReservedBand> reserved;
  std::function<bool(const Clip&)> keptOut;
};

// Whether a player can tap the clip: it takes input, listens for a tap, and no ancestor keeps
// input from its children.
bool tappable(const Clip& clip);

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
  // Shapes dark or solid enough to set what lies beneath apart (a modal panel's shade): what
  // they wholly cover is behind them, not for reading or tapping. Opaque shapes are veils too.
  std::vector<Cover> veils;
  // Every filled shape, in drawing order, with the clip that drew it.
  enum class Form { Box, RoundBox, Oval };
  struct Shape {
    Form form;
    Rect area;
    double radius;
    std::size_t order;
    const Clip* clip;
    bool keptOut;
    std::uint8_t alpha;
  };
  std::vector<Shape> shapes;
  // Every tappable clip drawn, with the span of the drawing order its art and children take.
  struct Control {
    const Clip* clip;
    Rect box;
    std::size_t from, to;
  };
  std::vector<Control> controls;
  void clear(Colour c) override;
  void enterClip(const Clip& clip) override;
  void leaveClip(const Clip& clip) override;
  // Set before drawing: which clips must keep out of the reserved bands.
  std::function<bool(const Clip&)> keptOut;
  // The texts drawn since the last clear that are not wholly covered by a later opaque shape.
  std::vector<DrawnText> shown() const;
  // The faults of what was drawn since the last clear, one line each.
  std::vector<std::string> faults(const LayoutRules& rules = {}) const;

 protected:
  void deviceFillRect(const Rect& r, Colour c) override;
  void deviceFillRoundRect(const Rect& r, double radius, Colour c) override;
  void deviceFillEllipse(const Rect& r, Colour c) override;
  void deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align, bool bold) override;

 private:
  void cover(const Rect& area, Colour c);
  void record(Form form, const Rect& r, double radius, Colour c);
  // Whether a ring a little outside the text's glyphs lies on the faces `owner` drew under it.
  bool marginFits(const DrawnText& t, const Clip* owner) const;
  struct Entered {
    const Clip* clip;
    bool tappable;
    bool keptOut;
    std::size_t control;  // index into controls, or npos
  };
  std::vector<Entered> stack_;
  std::size_t order_ = 0;
};

// Draws `root` (usually the stage) on a stage-sized layout canvas and returns its faults, each
// line starting with `place`. The picture is also written to `png` when one is given.
std::vector<std::string> checkLayout(const Clip& root, const std::string& place, const std::string& png = "",
                                     const LayoutRules& rules = {});

// The texts a player sees on `root` drawn now: drawn on the stage and not wholly covered by
// what is drawn later, in drawing order.
std::vector<std::string> textsShown(const Clip& root);

}  // namespace rt
