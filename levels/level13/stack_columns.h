#pragma once
// StackColumns: numbered pieces on columns `box1` .. `boxN`. The player lifts the top piece of a
// column and drops it on a column, where it lands on the lowest empty place only when the piece
// below it has a number not greater than its own (the floor counts as 1, so an empty column takes
// any piece). Touching an obstacle `hit1` .. on the way sends the piece back at once. The puzzle
// is solved when the goal column holds the goal pieces from its base up.
//
// A column holds the slots `s0` (the floor: frame 1, transparent, never pressed), `s1` (base) ..
// `sP` (top) and `s(P+1)` (always empty), and its drop zone `hit`. A slot's frame is its piece
// (1 .. P), frame P+1 an empty slot. The carried piece `obj` (with its contact area `hit`) shows
// the lifted number while it follows the pointer.
//
// Only the solved flag is saved: every visit deals the start layout again. The win plays the
// solved animation from frame 2 to the last frame at once; a paid skip shows it `skipDelayMs` later.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level13 {

struct StackColumnsParams {
  engine::PuzzleParams puzzle;              // page 1; solved view from frame 2 to `solved.last`
  std::vector<std::vector<int>> start;      // per column, its pieces from the base up
  int places = 5;                           // P: places a column has, and the highest number
  int goalColumn = 1;
  std::vector<int> goal;                    // the goal column from its base up
  std::vector<rt::Rect> obstacles;          // `hit1` ..
  int skipDelayMs = 200;
  std::vector<std::string> captions;        // the rules, one line each, at the top
  double width = 600, height = 400;
};

class StackColumns : public engine::PuzzleClip {
 public:
  explicit StackColumns(StackColumnsParams params);
  ~StackColumns() override;
  const StackColumnsParams& params() const { return params_; }
  int columns() const { return static_cast<int>(params_.start.size()); }
  int emptyFrame() const { return params_.places + 1; }
  rt::Clip* column(int c) const { return child("box" + std::to_string(c)); }
  rt::Clip* slot(int c, int k) const;
  rt::Clip* carried() const { return child("obj"); }
  rt::Clip* obstacle(int k) const { return child("hit" + std::to_string(k)); }
  // The pieces of column c from its base up.
  std::vector<int> pieces(int c) const;
  bool dragging() const { return fromColumn_ != 0; }
  void draw(rt::Canvas& canvas) const override;

 protected:
  void showSkipWin() override;
  void onDestroy() override;

 private:
  void enterPage();
  void bindSlots();
  void lift(int c, int k);
  void movefun();
  void itemfuns2();
  void goBack();
  void endDrag();
  bool goalMet() const;
  rt::Rect columnBox(int c) const;

  StackColumnsParams params_;
  int fromColumn_ = 0;  // `mk1` .. `mkN`: the column the carried piece came from (0: none)
  int str_ = 1;         // the slot it came from
  rt::ClipWeak stage_;
};

}  // namespace levels::level13
