#pragma once
// ConveyorBelt: a belt of twelve slots `m1` .. `m12` and eight loose pieces `s1` .. `s8`. A piece
// let go with its bounds over the entry slot `m1` goes onto the belt and stays hidden until reset;
// the belt then takes one step: everything moves one slot on in a 1 s shift (the moving copies
// `mo1` .. `mo11` carry the slots' contents), and the passes 3 -> 5, 8 -> 10 follow, so pieces
// rest only on slots 2, 3, 5, 6, 7, 10, 11 and 12, the newest on slot 2. Eight pieces on their
// goal slots at once (the pieces fed in the order 1 .. 8) solve it. While the belt moves, no
// piece and no reset reach it. `reset_bt` empties the belt and sends every piece home.
//
// The belt's contents are never saved: every visit starts with an empty belt. A step that has
// begun is finished in data even when the view is left: the win it makes still sets and saves
// the solved flag, shown on the next visit.
//
// Level 14's belt stands behind a socket stage (two items fill `s1`, `s2` on frame 1), the page
// on frame 2, the solved view on frame 3; its skip copy shows the solved view 200 ms after a
// paid skip.
#include <string>
#include <utility>
#include <vector>

#include "engine/kinds/drag_puzzle.h"

namespace levels::level14 {

struct ConveyorBeltParams {
  engine::PuzzleParams puzzle;
  // (slot, frame): the goal, every pair at once; frame k + 1 is piece k.
  std::vector<std::pair<int, int>> goal;
  std::vector<std::string> faces;  // entry k-1: what piece k shows (empty: k)
  int shiftMs = 1000;              // the shift of the whole belt
  int firstPassMs = 200;           // from the shift's end to the pass 8 -> 9
  int secondPassMs = 300;          // from the shift's end to the pass 9 -> 10 and the goal test
  int winDelayMs = 500;            // from the goal to the solved view
  int skipDelayMs = 200;           // from a paid skip to the solved view
  double width = 640, height = 340;
};

class ConveyorBelt : public engine::DragPuzzle {
 public:
  static constexpr int kSlots = 12, kPieces = 8;
  static constexpr int kEmpty = 1;  // a slot's frame when it holds nothing

  // The slots' frames after one step with piece k fed in; entry i-1 is slot i.
  static std::vector<int> step(std::vector<int> slots, int piece);
  static bool goalMet(const std::vector<int>& slots, const std::vector<std::pair<int, int>>& goal);

  explicit ConveyorBelt(ConveyorBeltParams params);
  ~ConveyorBelt() override;
  const ConveyorBeltParams& params() const { return params_; }
  rt::Clip* slot(int i) const { return child("m" + std::to_string(i)); }
  rt::Clip* copy(int i) const { return child("mo" + std::to_string(i)); }
  rt::Clip* resetButton() const { return child("reset_bt"); }
  std::vector<int> belt() const;   // the slots' frames shown now (empty off the page)
  bool moving() const { return moving_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void startfunn();
  void unhook();
  void itemfuns2() override;
  bool canPickUp() const override { return !moving_; }
  void beltStep(int piece);
  void funh();
  void pass(int from, int to);
  void reset_btfun1();
  void showSkipWin() override;
  rt::Rect slotBox(int i) const;
  rt::Rect pieceBox(int k) const;
  std::string face(int k) const;

  ConveyorBeltParams params_;
  bool moving_ = false;
};

}  // namespace levels::level14
