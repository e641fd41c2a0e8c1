#include "levels/level08/puzzles.h"

#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/swap_board.h"
#include "levels/kit/kit.h"
#include "levels/level08/codes.h"
#include "levels/level08/light_panel.h"

namespace levels::level08 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

// A solved view that runs from `first` to `last`.
PuzzleParams opening(PuzzleParams p, int first, int last) {
  p.solved.first = first;
  p.solved.last = last;
  return p;
}

// A cover in front of the dials: its flag `open`N is set by the tap and never read back.
PuzzleParams covered(PuzzleParams p, int open) {
  p.page = 2;
  p.cover = {"open" + std::to_string(open), {}, 1, "Cover"};  // its tap handler is movefun + N
  return p;
}

// Every dial lock of the level: dials on position 1 at each visit, the solved view 200 ms after
// the win.
engine::DialLockParams dialParams(PuzzleParams p, const std::vector<int>& code) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(code);
  d.winDelayMs = 200;
  return d;
}

// The two covered locks of the hall share Clue 1: the second win takes it.
PuzzleParams sharesClue(PuzzleParams p) {
  p.consumes = {1};
  p.consumeOnceAll = {"puzzlesolved2", "puzzlesolved3"};
  return p;
}

}  // namespace

const char* const kSlideBoardName = "zm17";

rt::Placement pressLock(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = opening(puzzle("puzzlesolved1", {}, {}, {reward(1), reward(12)}), 2, 10);
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement coveredLeft(rt::Rect box) {
  auto p = covered(opening(sharesClue(puzzle("puzzlesolved2", {"obj_taken1"}, {}, {reward(13)})), 3, 8), 7);
  return dialLock(p, codes::kCoveredLeft, box);
}

rt::Placement coveredRight(rt::Rect box) {
  auto p = covered(opening(sharesClue(puzzle("puzzlesolved3", {"obj_taken1"}, {}, {reward(14)})), 3, 8), 8);
  return dialLock(p, codes::kCoveredRight, box);
}

rt::Placement lightPanel(rt::Rect box, bool solvedCopy) {
  LightPanelParams p;
  PuzzleParams puzzle;
  puzzle.solvedFlag = "puzzlesolved4";
  puzzle.solved.scene = "main2";  // the win sends the game clip back to the room
  p.lock = dialParams(puzzle, codes::kLightPanel);
  if (solvedCopy) p.lock.dials.clear();  // the room's copy only ever shows the switch
  p.lock = fitted(p.lock, box);
  p.switchFlag = "open5";
  p.light = "light";
  return named<LightPanel>("puzzlesolved4", box, p);
}

rt::Placement lampLock(rt::Rect box) {
  return dialLock(opening(puzzle("puzzlesolved5", {"open5"}, {}, {reward(15)}), 2, 3), codes::kLampLock, box);
}

rt::Placement cabinet(rt::Rect box) {
  return dialLock(opening(puzzle("puzzlesolved6", {}, {}, {reward(16)}), 3, 3), codes::kCabinet, box);
}

rt::Placement orderLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = opening(puzzle("puzzlesolved7", {}, {}, {reward(17)}), 2, 6);
  s.buttons = static_cast<int>(codes::kOrderFaces.size());
  s.form = engine::SequenceLockParams::Index;
  s.steps = s.buttons;
  s.winDelayMs = 200;
  s.faces = codes::kOrderFaces;
  s.cells = codes::kOrderCells;
  s.columns = 3;
  return flagged<engine::SequenceLock>(box, s);
}

rt::Placement pictureBoard(rt::Rect box, bool skipCopy) {
  engine::BoardParams p;
  p.puzzle = opening(puzzle("puzzlesolved8", {}, {}, {reward(18)}), 2, 3);
  p.puzzle.skip.offered = skipCopy;
  p.cells = codes::kSwapCells;
  p.freeExchange = true;
  p.start = codes::swapStart();
  p.goal = codes::swapGoal();
  p.saved = {"storearr8", "swapvar1"};
  p.columns = 4;
  return flagged<engine::SwapBoard>(box, p);
}

rt::Placement chest(rt::Rect box) {
  return dialLock(covered(opening(puzzle("puzzlesolved9", {}, {}, {reward(20)}), 3, 5), 9), codes::kChest, box);
}

rt::Placement boxLock(rt::Rect box) {
  return dialLock(opening(puzzle("puzzlesolved10", {"obj_taken5"}, {5}, {reward(21), reward(22)}), 2, 3),
                  codes::kBoxLock, box);
}

rt::Placement buttonSafe(rt::Rect box) {
  return dialLock(opening(puzzle("puzzlesolved11", {"obj_taken2"}, {2}, {reward(3)}), 2, 3),
                  codes::kButtonSafe, box);
}

rt::Placement smallSafe(rt::Rect box) {
  return dialLock(covered(opening(puzzle("puzzlesolved12", {}, {}, {reward(4)}), 3, 5), 10),
                  codes::kSmallSafe, box);
}

rt::Placement slideBoard(rt::Rect box, bool skipCopy) {
  engine::BoardParams p;
  p.puzzle = opening(puzzle("puzzlesolved13", {"obj_taken22"}, {13},
                            {reward(6), reward(7), reward(8), reward(9)}),
                     4, 6);
  p.puzzle.page = 3;
  auto& stage = p.puzzle.firstStage;
  stage.kind = engine::FirstStage::Sockets;
  stage.caption = "Two buttons belong here";
  stage.socketFlags = {"obj_hit17", "obj_hit18"};
  stage.stageCaptions = engine::fillStages("", 2);
  stage.socketCaption = "Button";
  stage.socketBoxes = {{box.w / 2 - 110, box.h / 2 - 40, 80, 80}, {box.w / 2 + 30, box.h / 2 - 40, 80, 80}};
  stage.socketFrames = 3;
  p.puzzle.cover = {"open11", {}, 2, "Cover"};  // brought up by `ss1`; tapped with movefun11
  if (skipCopy) p.puzzle.skip = {.offered = true, .condition = {"obj_taken22"}};  // offered once Clue 13 is carried
  p.cells = 16;
  p.neighbours = codes::gridNeighbours(4, 4);
  p.start = codes::kSlideStart;
  p.goal = codes::kSlideGoal;
  p.holeFrame = codes::kSlideHole;
  p.contentFrames = codes::kSlideHole;
  p.faces = codes::kSlideFaces;
  p.columns = 4;
  return named<engine::SlideBoard>(kSlideBoardName, box, fitted(p, box));
}

}  // namespace levels::level08
