/*
 * Builds the ten puzzles, each as a placement in the box its view passes in, with answers and
 * layouts read from codes. The slide boards start from board(), the dial locks go straight through
 * dialLock(), and the press panel fills its parameters by hand. The solved flags are plain strings
 * that the hide rules, hint rules and view captions test again, so a renamed flag must be changed
 * there too.
 */
#include "levels/level03/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/slide_board.h"
#include "levels/kit/kit.h"
#include "levels/level03/codes.h"

namespace levels::level03 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

// A slide board of the level: the layout kept under its dealt flag, its paths drawn.
engine::BoardParams board(PuzzleParams p, int cells, int hole, const std::string& layout, const std::string& dealt) {
  engine::BoardParams b = boardParams(std::move(p), cells, hole, layout, dealt);
  b.drawPaths = true;
  return b;
}

}  // namespace

const char* const kRingBoardName = "zm5";

rt::Placement feederBoard(rt::Rect box) {
  auto p = board(puzzle("puzzlesolved1", {"Clue4_saw"}, {}, {reward(5)}), codes::kFeederCells,
                 codes::kFeederHole, "storearr1", "swapvar1");
  p.puzzle.skip = {.offered = true, .condition = {"Clue4_saw"}};  // the skip copy, under the win's own prerequisite
  p.neighbours = codes::feederNeighbours();
  p.start.assign(codes::kFeederCells, codes::kFeederHole);  // dealt empty
  p.goal = codes::feederGoal();
  p.fixedPieces = false;  // the feeder adds pieces
  p.feeder = {1, codes::kFeederList};
  p.grid = gridPoints(codes::feederGrid());
  p.faces = codes::kFeederFaces;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement ringBoard(rt::Rect box) {
  auto p = board(puzzle("puzzlesolved2", {}, {}, {reward(11)}, 3), 9, 9, "storearr2", "swapvar2");
  // Page 2 agrees with the goStop(2) of the drop rule for item 5, which sends this clip to its
  // board.
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  auto& socket = p.puzzle.firstStage;
  socket.kind = engine::FirstStage::Gate;  // the level's drop rule fills it and puts the clip on its page
  socket.openFlag = "obj_hit5";
  socket.caption = "An Object fits here";
  p.puzzle.skip = {.offered = true};
  p.neighbours = codes::kRingNeighbours;
  p.start = codes::kRingStart;
  p.goal = codes::kRingGoal;
  p.grid = gridPoints(codes::kRingGrid);
  // The drop rule finds its clip by this name, so the board can't go by its solved flag as the
  // others do.
  return named<engine::SlideBoard>(kRingBoardName, box, fitted(p, box));
}

rt::Placement hubBoard(rt::Rect box) {
  // The two names count differently: storearr follows the puzzle's number (6), swapvar the slide
  // board's (third).
  auto p = board(puzzle("puzzlesolved6", {}, {}, {reward(10)}), 7, 7, "storearr6", "swapvar3");
  p.puzzle.skip = {.offered = true, .condition = {"Clue13_saw"}};
  p.neighbours = codes::kHubNeighbours;
  p.start = codes::kHubStart;
  p.goal = codes::kHubGoal;
  p.grid = gridPoints(codes::kHubGrid);
  p.glowStrength = 3;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement starBoard(rt::Rect box) {
  // Four pieces on six cells leave two free, so the hole number is 5 and not the cell count.
  auto p = board(puzzle("puzzlesolved8", {}, {}, {reward(18)}), 6, 5, "storearr8", "swapvar4");
  p.neighbours = codes::kStarNeighbours;
  p.start = codes::kStarStart;
  p.goal = codes::kStarGoal;
  p.grid = gridPoints(codes::kStarGrid);
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement bookLock(rt::Rect box) {
  // obj_hit12 comes from stamping the book, so the right numbers alone don't open this lock.
  return dialLock(puzzle("puzzlesolved3", {"obj_hit12"}, {8}, {reward(7)}), codes::kBookLock, box);
}

rt::Placement hallLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved4", {}, {}, {reward(6)}), codes::kHallLock, box);
}

rt::Placement tableLock(rt::Rect box) {
  // Reward 16 is a pick-up number: the pick-up map turns 15 to 18 into item 15, a Pistol.
  return dialLock(puzzle("puzzlesolved5", {"obj_hit13"}, {6}, {reward(16)}), codes::kTableLock, box);
}

rt::Placement cabinetLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved7", {"obj_taken10"}, {10}, {reward(17)}), codes::kCabinetLock, box);
}

rt::Placement chestLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved10", {}, {}, {reward(20)}), codes::kChestLock, box);
}

rt::Placement pressPanel(rt::Rect box) {
  engine::PressCountLockParams p;
  // This assignment replaces the whole puzzle part, so the cover, page and solved settings have to
  // come after it.
  p.puzzle = puzzle("puzzlesolved9", {}, {}, {reward(15)}, 3);
  p.puzzle.cover = {"open8", "movefun8", 1, "Cover"};
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

}  // namespace levels::level03
