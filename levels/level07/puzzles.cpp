/*
 * Turns the level's answers and progress flags into engine parameters and returns a placement for
 * a puzzle in the box its view passes. Dial locks go through `dialLock`, while sequence locks and
 * swap boards share a local helper each. A cover is added to the base puzzle parameters before
 * they go into the lock, board or grid. Each puzzle names one object as its reward, and that
 * object often feeds a later step of the level.
 */
#include "levels/level07/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/swap_board.h"
#include "engine/kinds/tap_once_grid.h"
#include "levels/kit/kit.h"
#include "levels/level07/codes.h"

namespace levels::level07 {

using namespace levels::kit;  // the levels' shared parts
namespace {

using engine::PuzzleParams;

// A cover stage in front of the page on frame 2; the win plays on from frame 3.
PuzzleParams covered(PuzzleParams p, const std::string& flag) {
  // `substr(4)` drops the word "open", so "open4" gives "movefun4". A flag shorter than four
  // characters would throw here.
  p.cover = {flag, "movefun" + flag.substr(4), 1, "Cover"};
  p.page = 2;
  p.solved.first = 3;
  return p;
}

rt::Placement sequenceLock(PuzzleParams p, int buttons, const std::vector<int>& sequence,
                           std::vector<int> prerequisiteSteps, std::vector<std::string> faces, rt::Rect box,
                           std::vector<int> cells = {}) {
  engine::SequenceLockParams s;
  s.puzzle = std::move(p);
  s.buttons = buttons;
  s.form = engine::SequenceLockParams::Listed;
  s.sequence = sequence;
  s.prerequisiteSteps = std::move(prerequisiteSteps);
  s.faces = std::move(faces);
  s.cells = std::move(cells);
  s.columns = buttons;  // one row
  s.winDelayMs = 500;
  return flagged<engine::SequenceLock>(box, s);
}

// A free-exchange board whose contents 1..N start reversed and belong in order; both are skip
// copies (the skip is offered whenever the shell is there).
engine::BoardParams swapBoard(PuzzleParams p, int cells, const std::string& layout, const std::string& dealt) {
  engine::BoardParams b;
  b.puzzle = std::move(p);
  // Set after the move, because the move replaces the whole puzzle block and would wipe an earlier
  // skip.
  b.puzzle.skip = {.offered = true};
  b.cells = cells;
  b.freeExchange = true;
  // With 8 cells the board starts as 8, 7, ... 1 and is solved as 1, 2, ... 8.
  b.start = codes::reversed(cells);
  b.goal = codes::inOrder(cells);
  b.saved = {layout, dealt};
  b.columns = 4;
  return b;
}

}  // namespace

rt::Placement coverLock(rt::Rect box) {
  return dialLock(covered(puzzle("puzzlesolved1", {"obj_hit4"}, {}, {reward(5)}, 10), "open4"), codes::kCoverLock,
                  box);
}

rt::Placement flipBoard(rt::Rect box) {
  // The cover wraps only the puzzle part; flip and reset are board settings, so they are added to
  // the finished board below.
  engine::BoardParams b =
      swapBoard(covered(puzzle("puzzlesolved2", {}, {}, {reward(2)}, 8), "open6"), 8, "storearr2", "swapvar1");
  b.flip = true;
  b.resetButton = true;
  return flagged<engine::SwapBoard>(box, b);
}

rt::Placement drawerLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved3", {"obj_taken7"}, {7}, {reward(9)}, 7), codes::kDrawerLock, box);
}

rt::Placement twoButtons(rt::Rect box) {
  return sequenceLock(puzzle("puzzlesolved4", {"obj_taken1"}, {1}, {reward(4)}, 7), 2, codes::kTwoButtons, {1},
                      {"Left", "Right"}, box);
}

rt::Placement tapGrid(rt::Rect box) {
  engine::TapOnceGridParams p;
  p.puzzle = covered(puzzle("puzzlesolved5", {"obj_taken11"}, {11}, {reward(20)}, 9), "open8");
  // The tile count follows the face list, 16 here, so `kGridSpots` needs one entry for each face.
  p.tiles = static_cast<int>(codes::kGridFaces.size());
  p.groups = {codes::kRightTiles};
  p.faces = codes::kGridFaces;
  p.spots = codes::kGridSpots;
  p.columns = 4;
  p.resetChild = "puzz";
  // The name given here must stay equal to `resetChild` above, or the reset would look for its
  // tiles under a different name.
  return named<engine::TapOnceGrid>("puzz", box, fitted(p, box));
}

rt::Placement safeLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved6", {}, {}, {reward(21)}, 7), codes::kSafeLock, box);
}

rt::Placement fiveButtons(rt::Rect box) {
  // The cells move the buttons without renumbering them: button 1, Red, stands in cell 2, yet the
  // sequence still calls it 1.
  return sequenceLock(puzzle("puzzlesolved7", {}, {}, {reward(22)}, 7), 5, codes::kFiveButtons, {},
                      codes::kFiveFaces, box, codes::kFiveCells);
}

rt::Placement slideSwap(rt::Rect box) {
  // This board has its own pair of saved names, distinct from the flip board's, so the two layouts
  // are kept apart.
  return flagged<engine::SwapBoard>(box, swapBoard(puzzle("puzzlesolved8", {}, {}, {reward(23)}, 2), 16, "storearr8",
                                                   "swapvar2"));
}

}  // namespace levels::level07
