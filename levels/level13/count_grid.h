#pragma once
// CountGrid: a grid of cells `s1` .. `sN` (row by row) filled by tapping, and lamps `l1` .. `lM`
// beside its lines. Every row and column has a target count and as many lamps as its target;
// after each tap a line's lamps light together when the line holds exactly its target of filled
// cells, and go dark otherwise. The tap that lights the last lamp wins, whatever the filling.
//
// A cell's frame 1 is empty, frame 2 filled; a tap moves it one frame on and a filled cell stays
// filled. The lamps are numbered line after line, rows first. Only the solved flag is saved:
// every visit starts with an empty grid. The win locks input, takes the taps off, sets and saves
// the flag and shows the solved view (frame 2) `solvedViewMs` later; a paid skip shows it
// `skipDelayMs` later, without the lock.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level13 {

struct CountGridParams {
  engine::PuzzleParams puzzle;   // page 1, solved view on frame 2
  std::vector<int> rowTargets;   // top row first; the grid has as many rows
  std::vector<int> columnTargets;  // left column first
  int solvedViewMs = 500;
  int skipDelayMs = 200;
  std::string caption = "Fill cells until every lamp is lit";
  double width = 600, height = 400;
};

class CountGrid : public engine::PuzzleClip {
 public:
  static constexpr int kEmpty = 1, kFilled = 2;
  static constexpr int kDark = 1, kLit = 2;

  explicit CountGrid(CountGridParams params);
  const CountGridParams& params() const { return params_; }
  int rows() const { return static_cast<int>(params_.rowTargets.size()); }
  int columns() const { return static_cast<int>(params_.columnTargets.size()); }
  int lines() const { return rows() + columns(); }
  int lampCount() const;
  rt::Clip* cell(int n) const { return child("s" + std::to_string(n)); }
  rt::Clip* cell(int row, int col) const { return cell((row - 1) * columns() + col); }
  rt::Clip* lamp(int n) const { return child("l" + std::to_string(n)); }
  // `genarr1`: the cells of line i (1-based: the rows, then the columns).
  std::vector<int> lineCells(int line) const;
  int target(int line) const;
  // The lamps of line i.
  std::vector<int> lineLamps(int line) const;
  // `nn1` .. `nnL`: filled cells per line, as counted at the last tap.
  const std::vector<int>& counts() const { return counts_; }
  void draw(rt::Canvas& canvas) const override;

 protected:
  void showSkipWin() override;

 private:
  void enterPage();
  void clickFun4(int n);
  void clickFun41();
  rt::Rect cellBox(int n) const;
  rt::Rect lampBox(int line, int k) const;

  CountGridParams params_;
  std::vector<int> counts_;
};

}  // namespace levels::level13
