#pragma once
// DragPlacement: a tray of loose pieces `s1` .. `sK` that the player drags onto the spots
// `ss1` .. `ssM` (spot k, for k up to K, is piece k's own; the others are places to set a piece
// down, such as the tray). Each piece has a child `hit`, the part that counts in every overlap
// test. A piece released over another piece, or over no spot, goes back to where its drag began;
// otherwise the first spot in number order that its `hit` overlaps takes it. The puzzle is solved
// by the release after which every piece lies on its own spot while the prerequisites hold.
// Leaving the stage during a drag sends the piece back. Only the solved flag is saved. An
// instance may carry a reset button that sends every piece back to where it stood on entry.
#include <string>
#include <vector>

#include "engine/kinds/drag_puzzle.h"

namespace engine {

struct DragPlacementParams {
  PuzzleParams puzzle;
  int pieces = 0;                    // K
  int spots = 0;                     // M >= K
  std::vector<rt::Rect> spotBoxes;   // entry k-1: spot k (empty: own spots in a row, the rest
                                     // as the tray below)
  std::vector<rt::Rect> pieceBoxes;  // entry k-1: piece k's start place (empty: on the tray)
  std::vector<std::string> faces;    // entry k-1: what piece k shows (empty: its number)
  double hitShare = 0.4;             // the `hit` box's share of a piece's width and height
  bool resetButton = false;          // a button `resetbt` puts every piece back where it began
  bool hidePiecesOnWin = false;      // the win hides the pieces before the solved view
  bool unlockOnPage = true;          // the page lifts the input lock
  double width = 560, height = 300;
};

class DragPlacement : public DragPuzzle {
 public:
  explicit DragPlacement(DragPlacementParams params);
  ~DragPlacement() override;
  const DragPlacementParams& params() const { return params_; }
  rt::Clip* spot(int number) const { return child("ss" + std::to_string(number)); }
  int placedOnOwnSpots() const;  // how many pieces lie on their own spots now
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void itemfuns2() override;
  void resetfun1();
  rt::Rect spotBox(int number) const;
  rt::Rect pieceBox(int number) const;

  DragPlacementParams params_;
  int si_ = 0;
  std::vector<rt::Point> homes_;  // where each piece stood when the view was opened
};

}  // namespace engine
