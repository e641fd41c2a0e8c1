#pragma once
// RotationGrid: a board of cells `a1` .. `aN` in the child `mc` and buttons `bt1` .. `btJ`; button
// j turns its cycle of cells one place on, every content sliding to the next cell of the cycle and
// the last back to the first. Copies `t1` .. `tM` carry the contents across under the blocker
// `hide_mc1` for the half second of the move. When the cells show the goal, a short wait later the
// win step sets and saves the solved flag and shows the solved view. Only that flag is saved: every
// showing of the page starts from the start layout.
//
// A move's end is split as the swap boards split it: the picture (blocker, copies, cells) belongs
// to the page and is dropped with it; the goal test and the win are data steps that run even when
// the view has been left meanwhile, so a move that met the goal still wins and nothing touches a
// page that is gone.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level12 {

struct RotationGridParams {
  engine::PuzzleParams puzzle;
  int cells = 0;
  std::vector<std::vector<int>> cycles;  // entry j-1: the cells button j turns, in order
  std::vector<int> start;                // entry k-1: the start frame of cell k
  std::vector<int> goal;                 // entry k-1: the frame cell k must show (0: any)
  std::vector<rt::Point> grid;           // entry k-1: the (column, row) of cell k; empty: rows
  int columns = 5;
  std::vector<std::string> faces;        // entry f-1: what content frame f shows (empty: f)
  std::vector<unsigned> colours;         // entry f-1: its fill (empty: the piece colours)
  std::string task;                      // what the page asks for, above the board
  int moveMs = 500;
  int winDelayMs = 400;                  // from the met goal to the win step
  double width = 360, height = 360;
};

class RotationGrid : public engine::PuzzleClip {
 public:
  explicit RotationGrid(RotationGridParams params);
  const RotationGridParams& params() const { return params_; }
  rt::Clip* cell(int number) const;    // `a`N inside `mc`
  rt::Clip* button(int number) const;  // `bt`J inside `mc`
  rt::Clip* blocker() const { return child("hide_mc1"); }
  std::vector<int> layout() const;     // the cells' frames (empty off the page)
  void draw(rt::Canvas& canvas) const override;

  // A move on cycle j of `layout`: cell c(k+1) takes what cell ck showed, c0 what the last showed.
  static std::vector<int> turned(const RotationGridParams& params, std::vector<int> layout, int cycle);
  static bool goalMet(const RotationGridParams& params, const std::vector<int>& layout);

 private:
  void enterPage();
  void click_fun(int cycle);
  void truefun();
  void showSkipWin() override;
  rt::Rect cellBox(int number) const;
  rt::Rect buttonBox(int cycle) const;
  int copies() const;

  static void truefunData(rt::ClipWeak grid, engine::LevelRef ref, const RotationGridParams& params,
                          std::vector<int> layout);

  RotationGridParams params_;
};

}  // namespace levels::level12
