#pragma once
// ColourCopyGrid: colours copied from source cells onto target cells until the targets show a
// pattern. A cell's frame is its face: frame 1 blank, frames 2 .. 1+colours the colours.
//
// Two forms of source:
//  - Swatches (level 6): fixed source cells, set to their faces on every entry. A press on a
//    source with nothing selected selects it (white glow); the next press ends the selection and,
//    on a target, paints the target in the selected colour. A press on a target with nothing
//    selected does nothing; a press on a source while one is selected only deselects.
//  - Stepping source (level 13's variant): one source cell that steps one colour on per tap (it
//    stops at its last face); a tap on a target copies the source's present face at once.
// After every press the targets are compared with the goal (and the prerequisites). Nothing of the
// painting is saved: every visit starts afresh.
//
// The win, by form: level 6 takes the cells' handlers off and, 300 ms and then 500 ms later, sets
// and saves the flag and shows the solved view (input stays on; the win is recorded even when the
// view is left meanwhile, and shown on the next visit). Level 13 locks input, sets and saves the
// flag at once and shows the solved view 200 ms later.
#include <map>
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct ColourCopyParams {
  enum Source { Swatches, Stepping };
  PuzzleParams puzzle;
  int cells = 25;                      // `a1` .. `aN`
  std::string cellPrefix = "a";
  bool cellsInBoard = true;            // inside the child `mc` (false: on the clip itself)
  Source source = Swatches;
  std::map<int, int> sources;          // source cell -> its face (Stepping: its first face)
  std::map<int, int> goal;             // target cell -> the face it must show
  int colours = 6;                     // faces 2 .. 1 + colours
  bool onPress = true;                 // pointer press (false: a click)
  bool blankOnEntry = false;           // every cell to frame 1 on entry (level 13)
  bool unlockOnEntry = true;           // the page lifts the input lock
  // The win's timing: level 6 waits 300 + 500 ms before the flag; `lockAndSaveAtOnce` is level
  // 13's: input locked and the flag saved at the win, the solved view `solvedViewMs` later.
  bool lockAndSaveAtOnce = false;
  int blockMs = 300, finishMs = 500, solvedViewMs = 200;
  // What each colour looks like (0xRRGGBB, colour k at entry k-1) and its name on the cell.
  std::vector<unsigned> palette;
  std::vector<std::string> names;
  int columns = 0;                     // cells per row (0: about square)
  std::vector<rt::Rect> boxes;         // entry k-1: cell k's box (empty: a grid)
  double width = 520, height = 360;
};

class ColourCopyGrid : public PuzzleClip {
 public:
  explicit ColourCopyGrid(ColourCopyParams params);
  const ColourCopyParams& params() const { return params_; }
  rt::Clip* cell(int number) const;
  bool isSource(int number) const { return params_.sources.count(number) > 0; }
  bool selecting() const { return count_; }
  int selected() const { return count_ ? st_ : 0; }
  // The faces of the cells, entry k-1 for cell k (empty off the page).
  std::vector<int> faces() const;
  static bool goalMet(const ColourCopyParams& params, const std::vector<int>& faces);
  // The default look of the six colours.
  static const std::vector<unsigned>& defaultPalette();
  static const std::vector<std::string>& defaultNames();
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void startfun();
  void click_fun(rt::Clip& cell);
  void truefun();
  void clearGlow();
  void unhookCells();
  rt::Clip* cellParent() const;
  rt::Rect cellBox(int number) const;

  ColourCopyParams params_;
  bool count_ = false;  // a swatch is selected
  int st_ = 0;          // the cell pressed while nothing was selected
  int cf1_ = 1;         // its face: the colour the next target press paints
  bool won_ = false;
};

}  // namespace engine
