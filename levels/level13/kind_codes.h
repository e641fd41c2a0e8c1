#pragma once
// The data of level 13's own puzzle boards, in one place: the puzzles take their layouts and
// answers from here, so a clue drawn from these values can never disagree with its puzzle.
#include <string>
#include <vector>

#include "engine/kinds/held_arrow_maze.h"
#include "levels/level13/count_grid.h"
#include "levels/level13/lamp_triple_panel.h"
#include "levels/level13/stack_columns.h"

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

// ---- the stack columns (puzzlesolved7, no reward)
// Three columns, pieces from the base up; column 1 must hold 1 to 5 from its base (ten moves at
// the least).
inline const std::vector<std::vector<int>> kStackStart{{1, 4}, {2, 5}, {3}};
inline const std::vector<int> kStackGoal{1, 2, 3, 4, 5};
inline constexpr int kStackGoalColumn = 1;

// The columns' puzzle: the skip copy, with its four red bars between the columns (a piece must pass
// through the gap between the upper and the lower bar).
inline StackColumnsParams stackColumns() {
  StackColumnsParams p;
  p.puzzle.solvedFlag = "puzzlesolved7";
  p.puzzle.skip.offered = true;
  p.puzzle.solved.last = 3;
  p.puzzle.solved.label = "STACKED";
  p.start = kStackStart;
  p.places = 5;
  p.goalColumn = kStackGoalColumn;
  p.goal = kStackGoal;
  p.obstacles = {{195, 56, 14, 100}, {195, 250, 14, 140}, {391, 56, 14, 100}, {391, 250, 14, 140}};
  p.captions = {"Stack 1 to 5 on the left pole, 1 at the bottom",
                "A piece lies only on a smaller number. Avoid the red bars."};
  return p;
}

// ---- the lamp-triple panel (puzzlesolved8 once puzzlesolved7 is set, reward object27)
// Nine triples, searched in this order: a row lamp (1 .. 3), a column lamp (4 .. 6) and one of the
// lamps 7 .. 11, which decides the digit. Row r and column c set display 3(r - 1) + c.
inline const std::vector<LampTriple> kLampTriples{
    {{1, 4, 7}, 1, 4}, {{2, 5, 8}, 5, 3},  {{3, 5, 11}, 8, 6}, {{1, 6, 9}, 3, 2}, {{2, 6, 7}, 6, 4},
    {{3, 4, 8}, 7, 3}, {{1, 5, 10}, 2, 5}, {{2, 4, 10}, 4, 5}, {{3, 6, 9}, 9, 2},
};
// The frames s1 .. s9 must show, and what each frame of a display reads (frame 1: not set yet).
inline const std::vector<int> kLampGoal{4, 5, 2, 5, 3, 4, 3, 6, 2};
inline const std::vector<std::string> kLampDigits{"-", "1", "2", "3", "4", "5"};

// The panel: the displays as a 3 x 3 grid, the row lamps 1 .. 3 to its left, the column lamps
// 4 .. 6 above it, the lamps 7 .. 11 in a column to its right.
inline LampTriplePanelParams lampTriplePanel() {
  LampTriplePanelParams p;
  p.puzzle.solvedFlag = "puzzlesolved8";
  p.puzzle.prerequisites = {"puzzlesolved7"};
  p.puzzle.rewards = {{27, "Object"}};
  p.lamps = 11;
  p.triples = kLampTriples;
  p.goal = kLampGoal;
  p.digits = kLampDigits;
  for (int r = 0; r < 3; ++r) p.lampBoxes.push_back({90, 120.0 + r * 80, 44, 44});
  for (int c = 0; c < 3; ++c) p.lampBoxes.push_back({180.0 + c * 80, 52, 44, 44});
  for (int k = 0; k < 5; ++k) p.lampBoxes.push_back({470, 60.0 + k * 64, 44, 44});
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.displayBoxes.push_back({170.0 + c * 80, 110.0 + r * 80, 64, 64});
  return p;
}

// ---- the count grid (puzzlesolved17, reward object12)
// Filled cells wanted per row (top first) and per column (left first); each line has as many
// lamps. Any filling that meets all ten counts wins (85 do); this is one of them, cells numbered
// row by row from 1.
inline const std::vector<int> kCountRows{1, 1, 2, 4, 1};
inline const std::vector<int> kCountColumns{3, 2, 1, 2, 1};
inline const std::vector<int> kCountFilling{1, 9, 11, 12, 16, 17, 18, 19, 25};

// The grid: the plain twin, or the skip copy (`skipCopy`).
inline CountGridParams countGrid(bool skipCopy) {
  CountGridParams p;
  p.puzzle.solvedFlag = "puzzlesolved17";
  p.puzzle.rewards = {{12, "Clue"}};
  p.puzzle.skip.offered = skipCopy;
  p.rowTargets = kCountRows;
  p.columnTargets = kCountColumns;
  return p;
}

}  // namespace levels::level13::kind_codes
