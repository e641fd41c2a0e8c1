#pragma once
// DealPlaceBoard: eight empty places and a dealer cell that offers eight pieces one at a time, in
// a fixed order. The player selects the offered piece and taps an empty place to put it there; the
// next piece comes 300 ms later. A placed piece stays where it is; the reset button clears the
// board and deals from the start. The board is solved when every place k holds piece k. Nothing
// of a game is saved: each visit starts empty, the first piece on offer (once the board's
// prerequisite has been picked up).
//
// Cells `s1`..`s8` (the places) and `s9` (the dealer) sit in the child `mc`; a cell's frame is
// the piece it shows, the last frame (pieces + 1) an empty cell.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level04 {

struct DealBoardParams {
  engine::PuzzleParams puzzle;    // solved flag, consumed item, solved view and reward, skip
  std::string dealsWhen;          // the flag that lets the board deal (an item picked up)
  std::vector<int> deal;          // the pieces in the order they are offered
  int dealDelayMs = 300;          // from a placement to the next piece on offer
  int blockMs = 300, finishMs = 500;  // from the goal to the win step
  double width = 520, height = 320;

  int pieces() const { return static_cast<int>(deal.size()); }
  int empty() const { return pieces() + 1; }
  int dealer() const { return pieces() + 1; }  // the dealer cell's number
};

class DealPlaceBoard : public engine::PuzzleClip {
 public:
  explicit DealPlaceBoard(DealBoardParams params);
  const DealBoardParams& params() const { return params_; }
  rt::Clip* cell(int k) const;      // `s`k inside `mc`
  rt::Clip* resetButton() const { return child("reset"); }
  int dealt() const { return mcv1_; }  // the deal counter
  bool selecting() const { return count_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void changefun();
  void click_fun(int k);
  void re_fun();
  void truefun();
  void clearGlow();
  rt::Rect cellBox(int k) const;

  DealBoardParams params_;
  int mcv1_ = 0;       // k while the k-th piece of the deal is the latest dealt
  bool count_ = false; // the dealer cell is selected
  int cf1_ = 0;        // the piece it held when selected
  int round_ = 0;      // raised by a reset: a deal due from before it is dropped
};

}  // namespace levels::level04
