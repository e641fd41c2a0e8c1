#pragma once
// LatinSquare: a 6 by 6 grid of cells `s1` .. `s36` (row by row), 22 of them fixed. A tap on a
// free cell steps it blank, 1, 2, .. 6, blank (frames 7, 1 .. 6); the grid is solved when every
// row and every column holds the six symbols once each. The win stops every cell, sets and saves
// the flag at once (so leaving within the next 200 ms keeps it) and shows the solved view 200 ms
// later. Nothing of the filling is saved: every entry starts from the fixed cells again.
#include <array>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level09 {

struct LatinSquareParams {
  engine::PuzzleParams puzzle;
  std::array<int, 36> start{};  // 0: a free cell; 1..6: a fixed cell's symbol
  int solvedViewMs = 200;
  double width = 520, height = 420;
};

class LatinSquare : public engine::PuzzleClip {
 public:
  static constexpr int kSide = 6;
  static constexpr int kCells = kSide * kSide;
  static constexpr int kBlank = 7;
  explicit LatinSquare(LatinSquareParams params);
  rt::Clip* cell(int number) const;
  bool isFree(int number) const { return params_.start[number - 1] == 0; }
  // The frames of the cells, entry k-1 for cell k (empty off the page).
  std::vector<int> frames() const;
  // The running peer count over the cells in order: each symbol adds one for every peer in its
  // row and column that shows another frame; a blank sets the count back to 0. 360 is solved.
  static int peerScore(const std::vector<int>& frames);
  // The ten peers of a cell: the others of its row, then of its column.
  static std::vector<int> peers(int number);
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickFun(rt::Clip& cell);
  void clickFun1();

  LatinSquareParams params_;
};

}  // namespace levels::level09
