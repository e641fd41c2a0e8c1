#pragma once
// HeldArrowMaze: a token steered through a walled board for as long as an arrow is held. Frame 1
// is the board `mc`: the token `a1` (its contact area `hit` inside it), the arrows `s1` down,
// `s2` up, `s3` right and `s4` left, the walls `h1` .. `hW`, the traps numbered after them and the
// goal `ok`. Frame 2 is the solved view with the reward pick-ups.
//
// A press on an arrow sets the direction and starts a step on every displayed frame, with a
// release watcher on the whole stage; the release (or the pointer leaving the stage) stops it.
// Each step moves the token `step` px, then tests the goal with the whole token and the walls and
// traps with `hit`, in their order: a wall moves the token `pushBack` px back and stops it, a trap
// puts it back at the start it had on entry and stops it, the goal stops everything and wins.
// After a stop the held arrow does nothing until it is pressed again. Nothing but the solved flag
// is saved: every visit starts the token where the board places it.
//
// The two boards differ in parameters only: level 13's tests the goal before the walls, pushes
// back exactly one step and wins at once; level 15's tests the walls first, pushes back further
// than it steps, keeps the other arrows dead while one is held and wins a little later.
// A paid skip during a motion stops the motion first (and the arrows with it); the solved view
// follows `skipDelayMs` later.
#include <array>
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"
#include "runtime/scheduler.h"

namespace engine {

// A board laid out on square cells: walls along the grid lines between cells, squares centred in
// a cell (traps, the goal, the token's start). Whole cells keep every corridor as wide as a cell.
struct MazeGrid {
  rt::Point origin{20, 40};  // the top-left grid corner, in the board
  double cell = 40;
  double thickness = 6;      // of a wall, centred on its grid line and reaching past its ends
  // A wall along grid row `row` from column line `from` to `to`, or along column line `col`.
  rt::Rect across(int row, int from, int to) const;
  rt::Rect down(int col, int from, int to) const;
  rt::Rect square(int col, int row, double size) const;
};

struct HeldArrowMazeParams {
  PuzzleParams puzzle;                 // flag, rewards on frame 2, skip; the solved view is frame 2
  // Everything below is in the board's coordinates; the board fills the clip.
  rt::Rect token{0, 0, 24, 24};        // `a1` where it starts, and its size
  rt::Rect tokenHit{4, 4, 16, 16};     // `hit`, inside the token
  std::vector<rt::Rect> walls;         // `h1` .. `hW`
  std::vector<rt::Rect> traps;         // `h(W+1)` .. `h(W+T)`
  rt::Rect goal;                       // `ok`
  std::array<rt::Rect, 4> arrows{};    // `s1` down, `s2` up, `s3` right, `s4` left
  double step = 2;                     // px a displayed frame
  double pushBack = 2;                 // px back against the direction on touching a wall
  bool goalFirst = true;               // the goal is tested before the walls (false: after them)
  bool arrowsDeadWhileHeld = false;    // a held arrow unhooks all four until it stops
  int winDelayMs = 0;                  // from touching the goal to the win step
  int skipDelayMs = 200;               // from a paid skip to the solved view
  bool extras = false;                 // the hidden `t1` in the board and the blocker `hide_mc1`
  std::string caption = "Hold an arrow to move the token";
  double width = 600, height = 400;
};

class HeldArrowMaze : public PuzzleClip {
 public:
  enum Direction { Down = 1, Up = 2, Right = 3, Left = 4 };

  // One displayed frame of a held arrow, as the board's rectangles decide it (the clip itself
  // asks the stage's hit test, which agrees on an unscaled board).
  enum class Outcome { Moved, Wall, Trap, Goal };
  struct Step {
    Outcome outcome;
    rt::Point at;  // the token's position afterwards (the start after a trap)
  };
  static Step stepFrom(const HeldArrowMazeParams& params, rt::Point at, int direction);

  explicit HeldArrowMaze(HeldArrowMazeParams params);
  const HeldArrowMazeParams& params() const { return params_; }
  rt::Clip* board() const { return child("mc"); }
  rt::Clip* token() const;
  rt::Clip* arrow(int k) const;
  rt::Point tokenAt() const;
  rt::Point start() const { return {sx_, sy_}; }
  int direction() const { return stm_; }
  bool moving() const { return moving_; }
  bool arrowsHooked() const;
  void draw(rt::Canvas& canvas) const override;

 protected:
  void showSkipWin() override;
  void onDestroy() override;

 private:
  void enterPage();
  void hookArrows();
  void unhookArrows();
  void click_fun(int k);
  void upclick_fun();
  void onEnter();
  void stopMotion();
  void reachGoal();
  bool touches(const rt::Clip& a, const std::string& name) const;

  HeldArrowMazeParams params_;
  int stm_ = 0;
  double sx_ = 0, sy_ = 0;
  bool moving_ = false;
  bool won_ = false;
  rt::TaskId frameTask_ = 0;
  rt::ClipWeak stage_;
};

}  // namespace engine
