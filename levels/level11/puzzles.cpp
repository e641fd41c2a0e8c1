#include "levels/level11/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/tap_once_grid.h"
#include "levels/kit/kit.h"
#include "levels/level11/codes.h"

namespace levels::level11 {

using namespace levels::kit;
namespace {

using engine::FrameCue;
using engine::PuzzleParams;

rt::Placement dialLock(PuzzleParams p, const std::vector<int>& code, rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(code);
  for (auto& dial : d.dials) dial.positions = 16;  // a right position never shows as the last
  d.winDelayMs = 200;
  return flagged<engine::DialLock>(box, d);
}

// A group lock: its win plays frames 2 and 3; on frame 2 the box `puz` tests the three flags.
rt::Placement groupLock(const std::string& flag, const std::vector<int>& code, rt::Rect box) {
  PuzzleParams p = puzzle(flag, {}, {}, {}, 3);
  p.solved.first = 2;
  p.solved.cues = {FrameCue::playSibling(2, "puz", 1)};
  return dialLock(p, code, box);
}

}  // namespace

rt::Placement doorLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved1", {"obj_taken1"}, {1}, {reward(2)}, 2), codes::kDoorLock, box);
}

rt::Placement clothLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved2", {}, {}, {reward(8)}, 2), codes::kClothLock, box);
}

rt::Placement shelfLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved3", {"obj_hit4"}, {}, {reward(15)}, 2), codes::kShelfLock, box);
}

rt::Placement slideBoard(rt::Rect box) {
  engine::BoardParams p;
  // The plain twin: it keeps its layout (`storearr4`, dealt once under `swapvar1`) and offers no
  // skip.
  p.puzzle = puzzle("puzzlesolved4", {}, {}, {reward(16)}, 2);
  p.cells = codes::kBoardSide * codes::kBoardSide;
  p.neighbours = codes::boardNeighbours();
  p.start = codes::kBoardStart;
  p.goal = codes::kBoardGoal;
  p.saved = {"storearr4", "swapvar1"};
  p.holeFrame = codes::kBoardHole;
  p.contentFrames = codes::kBoardHole;
  p.columns = codes::kBoardSide;
  p.faces = codes::kBoardFaces;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement pressLock(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = puzzle("puzzlesolved5", {}, {}, {reward(11)}, 6);
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement caseLock(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved6", {"obj_taken10"}, {10}, {reward(17)}, 9);
  p.solved.first = 2;
  return dialLock(p, codes::kCaseLock, box);
}

std::vector<rt::Placement> lockGroup() {
  engine::FlagGateParams box;
  box.trigger = {"puzzlesolved7", "puzzlesolved8", "puzzlesolved9"};
  box.form = engine::FlagGateParams::Jump;
  box.last = 2;
  box.caption = "Box (three locks)";
  box.contents = {pickup(19, {40, 60, 120, 60})};
  box.width = 200;
  box.height = 150;
  return {groupLock("puzzlesolved7", codes::kFiveDials, {10, 74, 420, 175}),
          groupLock("puzzlesolved8", codes::kThreeDials, {10, 255, 260, 175}),
          groupLock("puzzlesolved9", codes::kFourDials, {280, 255, 330, 175}),
          engine::flagGate({460, 90, 200, 150}, box, "puz")};
}

rt::Placement tapGrid(rt::Rect box) {
  return tapOnceGrid(puzzle("puzzlesolved10", {"obj_hit22"}, {12}, {reward(21)}, 2), codes::kGridTiles,
                     codes::kGridRight, codes::kGridColumns, codes::kGridSpots, box);
}

rt::Placement finalCabinet() {
  PuzzleParams p = puzzle("puzzlesolved11", {"obj_taken9"}, {9}, {}, 41);
  p.page = 2;
  p.solved.first = 3;
  p.solved.label = "The way out";
  p.cover.flag = "open7";
  p.cover.caption = "Cabinet cover";
  // The cover shows on every visit: a level left while its end panel showed is continued here,
  // and a tap on the cover leads past the page to the last frame, which ends play again.
  p.cover.keptWhenSolved = true;
  p.solved.cues = {FrameCue::endPlay(41)};
  return dialLock(p, codes::kCabinetLock, {120, 90, 360, 260});
}

}  // namespace levels::level11
