#include "levels/level10/puzzles.h"

#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "levels/kit/kit.h"
#include "levels/level10/codes.h"

namespace levels::level10 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

// Every dial lock of the level plays its opening 200 ms after the win.
rt::Placement dialLock(PuzzleParams p, std::vector<engine::Dial> dialRow, rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = std::move(dialRow);
  d.winDelayMs = 200;
  return flagged<engine::DialLock>(box, d);
}

rt::Placement pressLock(PuzzleParams p, const std::vector<int>& presses, rt::Rect box) {
  engine::PressCountLockParams l;
  l.puzzle = std::move(p);
  l.targets = codes::pressTargets(presses);
  l.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, l);
}

// A slide board of the level: the layout kept under its dealt flag, its paths drawn, a skip copy.
engine::BoardParams board(PuzzleParams p, int cells, int hole, const std::string& layout, const std::string& dealt) {
  engine::BoardParams b = boardParams(std::move(p), cells, hole, layout, dealt);
  b.puzzle.skip = {.offered = true};
  b.drawPaths = true;
  return b;
}

}  // namespace

const char* const kSwapBoardName = "zm5";

rt::Placement twoButtonLock(rt::Rect box) {
  return pressLock(puzzle("puzzlesolved1", {}, {}, {reward(4)}, 6), codes::kTwoButtonPresses, box);
}

rt::Placement eightButtonLock(rt::Rect box) {
  return pressLock(puzzle("puzzlesolved10", {"obj_taken9", "obj_taken10", "obj_taken11", "obj_taken12"},
                          {9, 10, 11, 12}, {reward(5)}, 7),
                   codes::kEightButtonPresses, box);
}

rt::Placement cellarLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved2", {"obj_taken1"}, {1}, {reward(8)}, 7), dials(codes::kCellarLock), box);
}

rt::Placement eightDialLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved3", {"obj_taken8"}, {8}, {reward(14)}, 8), dials(codes::kEightDialLock), box);
}

rt::Placement fourDialLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved4", {}, {}, {reward(16)}, 8), dials(codes::kFourDialLock), box);
}

rt::Placement fiveDialLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved6", {}, {}, {reward(10)}, 7), dials(codes::kFiveDialLock), box);
}

rt::Placement towerLock(rt::Rect box) {
  auto row = dials(codes::kTowerLock);
  engine::Dial loose;  // s4: it turns, but the lock never tests it
  loose.positions = 12;
  row.push_back(loose);
  return dialLock(puzzle("puzzlesolved8", {}, {}, {reward(11)}, 9), row, box);
}

rt::Placement sixDialLock(rt::Rect box) {
  auto p = puzzle("puzzlesolved11", {"obj_taken5"}, {5}, {}, 9);
  // What it opens on is the final keypad's code.
  p.solved.label = "Keypad code: " + spaced(codes::kKeypad, " ");
  return dialLock(p, dials(codes::kSixDialLock), box);
}

rt::Placement cabinetLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved9", {}, {}, {reward(12)}, 9);
  s.puzzle.cover = {"open8", "movefun8", 1, "Cabinet door"};
  s.puzzle.page = 2;
  s.puzzle.solved.first = 3;
  s.buttons = codes::kCabinetButtons;
  s.form = engine::SequenceLockParams::Index;
  s.steps = codes::kCabinetSteps;
  s.cells = codes::kCabinetCells;
  s.winDelayMs = 200;
  s.columns = 8;
  return flagged<engine::SequenceLock>(box, s);
}

rt::Placement keypad(rt::Rect box) {
  engine::CodeKeypadParams k;
  k.puzzle = puzzle("puzzlesolved12", {"puzzlesolved11"}, {}, {}, 2);
  k.puzzle.solved.scene = "main3";
  k.code = codes::kKeypad;
  k.winDelayMs = 300;
  return flagged<engine::CodeKeypad>(box, k);
}

rt::Placement swapBoard(rt::Rect box) {
  auto p = board(puzzle("puzzlesolved5", {}, {}, {reward(17), reward(18)}, 9), 15, codes::kSwapHole, "storearr5",
                 "swapvar1");
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  auto& closed = p.puzzle.firstStage;
  closed.kind = engine::FirstStage::Gate;  // the Button's drop rule opens it on its page
  closed.openFlag = "obj_hit5";
  closed.caption = "Closed board: a Button fits";
  p.neighbours = codes::kSwapNeighbours;
  p.start = codes::kSwapStart;
  p.goal = codes::kSwapGoal;
  p.grid = gridPoints(codes::kSwapGrid);
  p.faces = codes::kSwapFaces;
  p.resetButton = true;
  // The solved flag is read before anything is dealt; 200 ms to the flag, 200 ms to the opening.
  p.solvedFirst = true;
  p.blockerBeforeWin = false;
  p.blockMs = 200;
  p.finishMs = 0;
  p.solvedViewMs = 200;
  return named<engine::SlideBoard>(kSwapBoardName, box, fitted(p, box));
}

rt::Placement treeBoard(rt::Rect box) {
  auto p = board(puzzle("puzzlesolved7", {}, {}, {reward(1)}, 9), 16, codes::kTreeHole, "storearr7", "swapvar2");
  p.neighbours = codes::kTreeNeighbours;
  p.start = codes::kTreeStart;
  p.goal = codes::kTreeGoal;
  p.grid = gridPoints(codes::kTreeGrid);
  p.blockMs = 300;
  p.finishMs = 500;
  return flagged<engine::SlideBoard>(box, p);
}

}  // namespace levels::level10
