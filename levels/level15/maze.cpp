#include "levels/level15/maze.h"

#include <string>
#include <vector>

#include "engine/kinds/held_arrow_maze.h"
#include "levels/kit/kit.h"

namespace levels::level15 {

namespace {

// The board as drawn: 9 by 7 cells, "--" a wall along a row line, "|" a wall along a column
// line. Each cell-long piece is one wall, h1 .. h77 in reading order; the border closes the
// board so no held arrow carries the token off it. The token starts top left, the goal lies
// bottom right.
const std::vector<std::string> kBoard{
    "+--+--+--+--+--+--+--+--+--+",
    "|                          |",
    "+--+--+--+--+--+--+--+--+  +",
    "|        |  |     |        |",
    "+  +--+  +  +  +  +  +--+  +",
    "|     |     |  |     |     |",
    "+  +  +  +--+  +--+--+--+  +",
    "|  |  |  |     |           |",
    "+--+  +  +  +--+--+  +--+  +",
    "|        |        |  |     |",
    "+  +  +  +--+--+  +  +--+--+",
    "|     |  |        |        |",
    "+  +  +--+  +--+--+--+--+  +",
    "|  |                       |",
    "+--+--+--+--+--+--+--+--+--+",
};
constexpr int kColumns = 9, kRows = 7;
const engine::MazeGrid kGrid{{12, 40}, 33, 6};

std::vector<rt::Rect> walls() {
  std::vector<rt::Rect> out;
  for (int line = 0; line < static_cast<int>(kBoard.size()); ++line) {
    const std::string& text = kBoard[static_cast<std::size_t>(line)];
    if (line % 2 == 0) {
      for (int c = 0; c < kColumns; ++c)
        if (text.compare(static_cast<std::size_t>(3 * c + 1), 2, "--") == 0) out.push_back(kGrid.across(line / 2, c, c + 1));
    } else {
      for (int c = 0; c <= kColumns; ++c)
        if (text[static_cast<std::size_t>(3 * c)] == '|') out.push_back(kGrid.down(c, line / 2, line / 2 + 1));
    }
  }
  return out;
}

}  // namespace

engine::HeldArrowMazeParams mazeParams() {
  engine::HeldArrowMazeParams p;
  p.puzzle = kit::puzzle("puzzlesolved5", {}, {}, {kit::reward(9, {80, 150, 140, 60}), kit::reward(40, {280, 150, 140, 60})}, 2);
  p.puzzle.skip.offered = true;
  p.walls = walls();
  p.token = kGrid.square(0, 0, 24);
  p.tokenHit = {4, 4, 16, 16};
  p.goal = kGrid.square(kColumns - 1, kRows - 1, 28);
  // The arrows as a cross to the right of the board: down, up, right, left.
  p.arrows = {rt::Rect{378, 204, 60, 48}, rt::Rect{378, 96, 60, 48}, rt::Rect{440, 150, 60, 48},
              rt::Rect{316, 150, 60, 48}};
  // Three pixels a displayed frame; a wall pushes the token five back and stops it; the walls are
  // tested before the goal; a held arrow keeps the others dead; the win follows 100 ms later.
  p.step = 3;
  p.pushBack = 5;
  p.goalFirst = false;
  p.arrowsDeadWhileHeld = true;
  p.winDelayMs = 100;
  p.extras = true;
  p.width = 500;
  p.height = 350;
  return p;
}

rt::Placement arrowMaze(rt::Rect box) { return kit::flagged<engine::HeldArrowMaze>(box, mazeParams()); }

}  // namespace levels::level15
