#include "levels/level15/puzzles.h"

#include "levels/kit/kit.h"
#include "levels/level15/codes.h"

namespace levels::level15 {

namespace {

// What both boards share: a skip copy whose layout is kept under its dealt flag; the solved flag
// read before anything is dealt, 200 ms from the winning move to the flag and 200 ms more to the
// solved view, with no blocker in between.
engine::BoardParams board(engine::PuzzleParams p, int cells, int hole, const std::string& layout,
                          const std::string& dealt) {
  engine::BoardParams b = kit::boardParams(std::move(p), cells, hole, layout, dealt);
  b.puzzle.skip = {.offered = true};
  b.drawPaths = true;
  b.solvedFirst = true;
  b.blockerBeforeWin = false;
  b.moveMs = 500;
  b.blockMs = 200;
  b.finishMs = 0;
  b.solvedViewMs = 200;
  return b;
}

}  // namespace

engine::BoardParams graphBoard() {
  auto b = board(kit::puzzle("puzzlesolved1", {}, {}, {kit::reward(5, {60, 150, 130, 60}), kit::reward(18, {210, 150, 130, 60})}, 2),
                 11, codes::kGraphHole, "storearr1", "swapvar1");
  b.neighbours = codes::kGraphNeighbours;
  b.start = codes::kGraphStart;
  b.goal = codes::kGraphGoal;
  // The spots 1 to 7 in the middle row from the left; the junctions above and below it.
  b.grid = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {1, 0}, {6, 2}, {3, 0}, {4, 2}};
  b.faces = {"1", "2", "3", "4", "5", "6", "7", ""};
  return b;
}

engine::BoardParams colourBoard() {
  auto b = board(kit::puzzle("puzzlesolved12", {}, {}, {kit::reward(33)}, 2), 15, codes::kColourHole, "storearr12",
                 "swapvar2");
  b.neighbours = codes::kColourNeighbours;
  b.start = codes::kColourStart;
  b.goal = codes::kColourGoal;
  b.grid = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2},
            {1, 3}, {0, 4}, {1, 4}, {2, 4}, {0, 5}, {1, 5}, {2, 5}};
  b.faces = {"Red", "Blue", ""};
  b.resetButton = true;
  return b;
}

}  // namespace levels::level15
