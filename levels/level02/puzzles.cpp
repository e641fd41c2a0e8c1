/*
 * Turns the answers in codes into placed puzzles, one function per puzzle. A function fills the
 * parameters of an engine lock or board, starting with puzzle(), which takes the solved flag, the
 * flags needed first, items and rewards, and then returns a placement for the caller's box. The
 * flags link puzzles to each other and to the hide and hint rules: the sun-and-moon box rewards
 * object 8, and the letter board's first stage needs `obj_taken8`. Renumbering a reward therefore
 * touches other functions and rules.cpp.
 */
#include "levels/level02/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/swap_board.h"
#include "levels/kit/kit.h"
#include "levels/level02/codes.h"
#include "levels/level02/staged_sequence_lock.h"

namespace levels::level02 {

using namespace levels::kit;
namespace {

using engine::Dial;
using engine::PuzzleParams;
using engine::Reward;

// The listed sequence locks: the prerequisite is tested at step 1 only; the solved view follows
// 500 ms after the win.
rt::Placement listedLock(PuzzleParams p, const std::vector<int>& sequence, const std::vector<std::string>& faces,
                         rt::Rect box, int columns, std::vector<int> cells = {}) {
  engine::SequenceLockParams s;
  s.puzzle = std::move(p);
  // The count follows the faces, so the numbers in the sequence must stay within 1 to
  // faces.size().
  s.buttons = static_cast<int>(faces.size());
  s.form = engine::SequenceLockParams::Listed;
  s.sequence = sequence;
  s.prerequisiteSteps = {1};
  s.winDelayMs = 500;
  s.faces = faces;
  s.columns = columns;
  // Entry k is the cell of button k + 1: the colours' {3, 0, 4, 1, 2} puts Red in cell 3 and Blue
  // in cell 0. The two-button locks pass no cells.
  s.cells = std::move(cells);
  return flagged<engine::SequenceLock>(box, s);
}

// Level 2's slide boards test the solved flag before they deal, show no blocker before the win and
// wait 200 ms before the win step and 200 ms more before the solved view.
void levelTwoTiming(engine::BoardParams& p) {
  p.solvedFirst = true;
  p.blockerBeforeWin = false;
  p.blockMs = 200;
  p.finishMs = 0;
  p.solvedViewMs = 200;
}

}  // namespace

// A const at namespace scope is private to its file by default; the extern declaration in
// puzzles.h is what lets other files link to this name.
const char* const kCornerSliderName = "zm20";

rt::Placement cellarLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved1", {}, {}, {reward(16)}, 8), codes::kCellarLock, box);
}

rt::Placement ringTiles(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved2", {}, {}, {reward(18)}, 8);
  p.cells = 8;
  // The ring closes on itself: cell 1 gets 8 and 2, cell 8 gets 7 and 1.
  for (int k = 1; k <= 8; ++k) p.neighbours.push_back({k == 1 ? 8 : k - 1, k == 8 ? 1 : k + 1});
  p.start = codes::kRingStart;
  p.goal = codes::kRingGoal;
  p.grid = gridPoints(codes::kRingGrid);
  return flagged<engine::SwapBoard>(box, p);
}

rt::Placement sunMoonBox(rt::Rect box) {
  return listedLock(puzzle("puzzlesolved3", {"obj_taken3"}, {3}, {reward(8)}, 6), codes::kSunMoon,
                    codes::kSunMoonFaces, box, 2);
}

rt::Placement letterBoard(rt::Rect box) {
  StagedSequenceParams p;
  // The shared part carries the last stage's flag, so reward 20 hangs on `puzzlesolved6` and not
  // on the two flags saved on the way.
  p.puzzle = puzzle("puzzlesolved6", {}, {}, {reward(20)}, 11);
  const auto& n = codes::kStageLengths;
  p.stages = {{"puzzlesolved4", n[0], {"obj_taken8"}, {}, "clickFun6"},
              {"puzzlesolved5", n[1], {}, {}, "clickFun66"},
              {"puzzlesolved6", n[2], {}, {8}, "clickFun666"}};
  p.buttons = static_cast<int>(codes::kLetterFaces.size());
  p.faces = codes::kLetterFaces;
  p.spots = codes::kLetterSpots;
  p.columns = 4;
  p.rows = 3;
  p.winDelayMs = 200;
  // Named after the first of the three flags it writes.
  return named<StagedSequenceLock>("puzzlesolved4", box, fitted(p, box));
}

rt::Placement numberSlider(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved7", {}, {}, {reward(21)}, 3);
  p.puzzle.skip = {.offered = true};  // the skip copy: offered whenever the shell is there
  p.cells = 14;
  p.neighbours = codes::kSliderNeighbours;
  // The 13 stands twice in the start, in cells 5 and 10, so there are two holes for twelve pieces.
  // The goal's two zeros are the pockets, where the holes end up once 1 to 12 are in place.
  p.start = codes::kSliderStart;
  p.goal = codes::kSliderGoal;
  // Each board that keeps its layout has its own pair of names; sharing a pair would mix two
  // boards' layouts.
  p.saved = {"storearr7", "swapvar2"};
  p.holeFrame = codes::kSliderHole;
  p.contentFrames = codes::kSliderHole;
  p.grid = gridPoints(codes::sliderGrid());
  levelTwoTiming(p);
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement rowTiles(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved8", {}, {}, {reward(22)});
  p.cells = 6;
  // Unlike the ring, the row has ends: tile 1 can swap with 2 alone, tile 6 with 5 alone, and tile
  // 3 with 2 or 4.
  for (int k = 1; k <= 6; ++k) {
    std::vector<int> next;
    if (k > 1) next.push_back(k - 1);
    if (k < 6) next.push_back(k + 1);
    p.neighbours.push_back(next);
  }
  p.start = codes::kRowStart;
  p.goal = codes::kRowGoal;
  p.saved = {"storearr8", "swapvar3"};
  p.columns = 6;
  return flagged<engine::SwapBoard>(box, p);
}

// The lock waits for a drop, `obj_hit4`, not for a carried thing. The hint rules use the same flag
// to end the hint of view 13 and start the one of view 14.
rt::Placement strongbox(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved9", {"obj_hit4"}, {}, {reward(7)}, 2), codes::kStrongbox, box);
}

rt::Placement deskLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved10", {}, {}, {reward(23)}, 8), codes::kDesk, box);
}

rt::Placement gaugePanel(rt::Rect box) {
  engine::GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved11";
  p.step = engine::GaugeLockParams::PlayFromFrame2;
  // No targets: the needles swing and settle back, and the panel never opens.
  for (int i = 0; i < 5; ++i) p.gauges.push_back({0, 8, {1}, {}});
  return flagged<engine::GaugeLock>(box, p);
}

rt::Placement pressPanel(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = puzzle("puzzlesolved12", {}, {}, {reward(24)}, 7);
  // A counter starts at 1, so presses 4, 6, 3, 7, 5 become targets 5, 7, 4, 8, 6.
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

// Two rewards come out of this box, and the hide rule for view 20 lists both `obj_taken2` and
// `obj_taken4`, so the view stays until the second is taken.
rt::Placement colourBox(rt::Rect box) {
  return listedLock(puzzle("puzzlesolved13", {"obj_taken10"}, {10}, {reward(2), reward(4)}, 7),
                    codes::kColours, codes::kColourFaces, box, 5, codes::kColourCells);
}

rt::Placement cornerSlider(rt::Rect box, bool skipCopy) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved14", {}, {}, {reward(25)}, 3);
  // The socket stage comes first, so the board moves to page 2 and the solved view starts at 3.
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  auto& stage = p.puzzle.firstStage;
  stage.kind = engine::FirstStage::Sockets;
  stage.caption = "Four buttons belong here";
  stage.socketFlags = {"obj_hit20", "obj_hit21", "obj_hit22", "obj_hit23"};
  stage.stageCaptions = engine::fillStages("", 4);
  stage.socketCaption = "Button";
  // Four boxes 60 wide at a pitch of 80 run from w/2 - 150 to w/2 - 150 + 240 + 60 = w/2 + 150,
  // which centres the row. The count of four must match socketFlags and fillStages.
  for (int k = 0; k < 4; ++k) stage.socketBoxes.push_back({box.w / 2 - 150 + k * 80, box.h / 2 - 30, 60, 60});
  stage.socketFrames = 2;
  p.cells = codes::kCornerCells;
  p.neighbours = codes::cornerNeighbours();
  p.start = codes::cornerStart();
  p.goal = codes::cornerGoal();
  // Frames 1 to 4 are the pieces and 5 is the hole, so the other 24 cells start as holes.
  p.holeFrame = codes::kCornerHole;
  p.contentFrames = codes::kCornerHole;
  p.grid = gridPoints(codes::cornerGrid());
  levelTwoTiming(p);
  // Both copies carry the name `zm20`, but the skip copy gets no saved names, so it cannot
  // overwrite the layout the plain one keeps.
  if (skipCopy) p.puzzle.skip = {.offered = true};  // its twin keeps no layout
  else p.saved = {"storearr14", "swapvar4"};
  return named<engine::SlideBoard>(kCornerSliderName, box, fitted(p, box));
}

rt::Placement vaultLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved15", {}, {}, {reward(26)}, 9), codes::kVaultLock, box);
}

rt::Placement bookLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved16", {}, {}, {reward(27)}, 8), codes::kBookLock, box);
}

rt::Placement leftRightBox(rt::Rect box) {
  return listedLock(puzzle("puzzlesolved17", {}, {}, {reward(28)}, 7), codes::kLeftRight,
                    codes::kLeftRightFaces, box, 2);
}

}  // namespace levels::level02
