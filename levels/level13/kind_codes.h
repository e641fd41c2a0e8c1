#pragma once
// The data of level 13's own puzzle boards, in one place: the puzzles take their layouts and
// answers from here, so a clue drawn from these values can never disagree with its puzzle.
#include <vector>

#include "engine/kinds/held_arrow_maze.h"

namespace levels::level13::kind_codes {

// ---- the held-arrow maze (puzzlesolved4, reward object10)
// A 9 x 8 grid of 40 px cells. The token starts in the top-left cell; the way runs right, left,
// right and left through four bands of two rows, dipping under and climbing over the short walls,
// past eight traps, to the goal in the bottom-left cell.
inline const engine::MazeGrid kMazeGrid{{20, 40}, 40, 6};

struct MazeWall {
  bool across;   // along a grid row (else along a column line)
  int line, from, to;
};

// h1 .. h18, in their order: the border, the three band walls, then the short walls band by band.
inline const std::vector<MazeWall> kMazeWalls{
    {true, 0, 0, 9},  {true, 8, 0, 9},  {false, 0, 0, 8}, {false, 9, 0, 8},  // the border
    {true, 2, 0, 8},  {true, 4, 1, 9},  {true, 6, 0, 8},                     // the bands
    {false, 1, 1, 2}, {false, 3, 0, 1}, {false, 6, 1, 2},                    // band 1, going right
    {false, 6, 3, 4}, {false, 3, 2, 3},                                      // band 2, going left
    {false, 2, 5, 6}, {false, 5, 4, 5}, {false, 7, 5, 6},                    // band 3, going right
    {false, 5, 6, 7}, {false, 2, 7, 8}, {false, 1, 6, 7},                    // band 4, going left
};

// h19 .. h26: the traps, (column, row) of their cells.
struct MazeCell {
  int col, row;
};
inline const std::vector<MazeCell> kMazeTraps{{5, 1}, {7, 1}, {4, 2}, {1, 2}, {4, 4}, {6, 5}, {6, 6}, {3, 7}};
inline constexpr MazeCell kMazeStart{0, 0}, kMazeGoal{0, 7};
inline constexpr double kMazeToken = 24, kMazeTrap = 20, kMazeGoalSize = 28;

// The board with its walls, traps, goal, token and arrows (the level adds its flag and reward).
inline engine::HeldArrowMazeParams mazeBoard() {
  engine::HeldArrowMazeParams p;
  const auto& g = kMazeGrid;
  for (const MazeWall& wall : kMazeWalls)
    p.walls.push_back(wall.across ? g.across(wall.line, wall.from, wall.to) : g.down(wall.line, wall.from, wall.to));
  for (const MazeCell& trap : kMazeTraps) p.traps.push_back(g.square(trap.col, trap.row, kMazeTrap));
  p.goal = g.square(kMazeGoal.col, kMazeGoal.row, kMazeGoalSize);
  p.token = g.square(kMazeStart.col, kMazeStart.row, kMazeToken);
  p.tokenHit = {4, 4, 16, 16};
  // The arrows as a cross to the right of the board: down, up, right, left.
  p.arrows = {rt::Rect{460, 234, 60, 56}, rt::Rect{460, 110, 60, 56}, rt::Rect{524, 172, 60, 56},
              rt::Rect{396, 172, 60, 56}};
  p.step = 2;
  p.pushBack = 2;
  p.goalFirst = true;
  p.width = 600;
  p.height = 400;
  return p;
}

// Level 13's maze: a skip copy, solved flag puzzlesolved4, reward object10 (a Clue).
inline engine::HeldArrowMazeParams heldArrowMaze() {
  engine::HeldArrowMazeParams p = mazeBoard();
  p.puzzle.solvedFlag = "puzzlesolved4";
  p.puzzle.rewards = {{10, "Clue"}};
  p.puzzle.skip.offered = true;
  return p;
}

}  // namespace levels::level13::kind_codes
