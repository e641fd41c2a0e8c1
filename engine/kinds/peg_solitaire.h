#pragma once
// PegSolitaire: one-player peg solitaire on the 33-hole cross. A first press on a peg selects it
// (white glow); a second press on an empty hole two steps away in its row or column starts a jump:
// the peg travels there under the blocker `hide_mc1` in the moving copy `t1`, and the hole it
// jumps over is emptied. One peg left, on any hole, solves the puzzle. Any other second press only
// ends the selection. Nothing but the solved flag is saved: every visit starts from the start
// position (every hole filled but the centre `q17`).
//
// The jumps are a table: for each hole, the holes it may jump to and the hole in between. A jump
// the table allows is allowed whether or not the middle hole holds a peg; over an empty hole it
// moves the peg and empties nothing.
//
// A jump that has begun is finished in data even when the view is left: the win it makes still
// sets and saves the solved flag, shown on the next visit.
//
// Forms: a reset button `reset` on the board (level 6), or none; the board straight on frame 1 or
// behind a socket stage (level 14: page 2, solved view 3); a skip copy, whose paid skip runs the
// win step at once.
#include <array>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct PegSolitaireParams {
  PuzzleParams puzzle;
  bool resetButton = true;
  int moveMs = 500;       // the peg's flight
  int emptyMs = 100;      // from the press to the jumped-over hole emptying
  int blockMs = 300;      // from the last jump's end to the blocker
  int finishMs = 500;     // from the blocker to the win step
  double width = 420, height = 420;
};

class PegSolitaire : public PuzzleClip {
 public:
  static constexpr int kHoles = 33;
  static constexpr int kCentre = 17;
  static constexpr int kPeg = 1, kEmpty = 2;  // a hole's frames

  struct Jump {
    int to = 0;
    int over = 0;
  };
  // Entry a-1: the jumps from hole a (76 in all).
  static const std::array<std::vector<Jump>, kHoles>& jumps();
  // The jump from a to b, or nullptr when the table has none.
  static const Jump* jump(int from, int to);
  // The (column, row) of hole n on the 7 x 7 grid, from 0.
  static std::pair<int, int> spot(int hole);

  explicit PegSolitaire(PegSolitaireParams params);
  const PegSolitaireParams& params() const { return params_; }
  rt::Clip* hole(int number) const;   // `q`N inside `mc`
  rt::Clip* blocker() const { return child("hide_mc1"); }
  // The frames of the holes, entry n-1 for hole n (empty off the board's page).
  std::vector<int> board() const;
  int selected() const { return count_ ? st_ : 0; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void startfun();
  void click_fun(rt::Clip& hole);
  void startMove(int from, int to);
  void resetclick_fun();
  void clearGlow();
  void unhookHoles();
  rt::Rect holeBox(int number) const;

  // The data side of a jump's end and of the win, run even after the board has left the view.
  static void truefunData(rt::ClipWeak board, LevelRef ref, const PegSolitaireParams& params,
                          std::vector<int> after);

  PegSolitaireParams params_;
  bool count_ = false;  // a peg is selected
  int st_ = 0;          // the selected hole
};

}  // namespace engine
