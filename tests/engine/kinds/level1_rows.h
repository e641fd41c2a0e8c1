#pragma once
// Level 1's puzzle instances as parameters of the shared kinds: the rows of the kinds' tests. Their
// answers come from the level's own codes, so the rows cannot drift from the level.
#include <string>
#include <vector>

#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/drag_placement.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/swap_board.h"
#include "engine/kinds/tap_switch.h"
#include "levels/level01/codes.h"
#include "levels/level02/codes.h"

namespace engine::test {

namespace level1 = levels::level01::codes;

struct DialLockRow {
  const char* name;
  DialLockParams params;
};

// A lock whose dials each open on one position, the code's.
inline DialLockParams dialLock(const std::string& flag, const std::vector<int>& code, Flags prerequisites,
                               std::vector<int> consumes, int last, int reward, bool skip = false) {
  DialLockParams p;
  p.puzzle.solvedFlag = flag;
  p.puzzle.prerequisites = prerequisites;
  p.puzzle.consumes = std::move(consumes);
  p.puzzle.solved.last = last;
  p.puzzle.rewards = {{reward, "reward"}};
  if (skip) p.puzzle.skip = {.offered = true, .condition = prerequisites};
  for (int position : code) p.dials.push_back({{position}});
  return p;
}

// The safe's last dial also opens untouched, on 1.
inline DialLockParams level1Safe() {
  DialLockParams p = dialLock("puzzlesolved3", level1::kSafe, {"obj_taken6"}, {6}, 2, 10);
  p.dials.back().accepted.push_back(1);
  return p;
}

inline std::vector<DialLockRow> level1DialLocks() {
  return {
      {"Symbol101_115", dialLock("puzzlesolved9", level1::kHallLock, {"Clue17_saw"}, {}, 2, 15)},
      {"Symbol16copy_78", dialLock("puzzlesolved2", level1::kBigLock, {"puzzlesolved1"}, {}, 2, 9)},
      {"Symbol22copy_82", level1Safe()},
      {"Symbol24copy_85", dialLock("puzzlesolved4", level1::kSmallBox, {}, {}, 2, 11)},
      {"Symbol24copy5_214", dialLock("puzzlesolved4", level1::kSmallBox, {"Clue4_saw"}, {}, 2, 11, true)},
      {"Symbol35_149", dialLock("puzzlesolved6", level1::kCabinet, {}, {}, 2, 19)},
      {"Symbol86_168", dialLock("puzzlesolved12", level1::kWorkbench, {"obj_hit2"}, {}, 8, 4)},
  };
}

inline TapSwitchParams level1TapSwitch() { return {"puzzlesolved1"}; }

inline SequenceLockParams level1SequenceLock() {
  SequenceLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved7";
  p.puzzle.prerequisites = {"obj_hit5"};
  p.puzzle.consumes = {5};
  p.puzzle.rewards = {{20, "Coin"}};
  p.buttons = level1::kLampButtons;
  p.form = SequenceLockParams::Index;
  p.steps = static_cast<int>(level1::kLampOrder.size());
  p.winDelayMs = 200;
  return p;
}

// Level 2's listed lock: two buttons, 1, 2, 2, 2, 1, 1, its prerequisite tested on step 1 only,
// 500 ms to an opening that plays to its last frame.
inline SequenceLockParams level2ListedLock() {
  SequenceLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved3";
  p.puzzle.prerequisites = {"obj_taken3"};
  p.puzzle.consumes = {3};
  p.puzzle.solved.last = 6;
  p.buttons = 2;
  p.form = SequenceLockParams::Listed;
  p.sequence = levels::level02::codes::kSunMoon;
  p.prerequisiteSteps = {1};
  p.winDelayMs = 500;
  return p;
}

inline CodeKeypadParams level1Keypad() {
  CodeKeypadParams p;
  p.puzzle.solvedFlag = "puzzlesolved11";
  p.puzzle.prerequisites = {"obj_taken3"};
  p.puzzle.consumes = {3};
  p.puzzle.page = 30;
  p.puzzle.solved.last = 31;
  p.puzzle.solved.scene = "main4";
  p.puzzle.firstStage.kind = FirstStage::ItemTarget;
  p.puzzle.firstStage.handler = "movefun8";
  p.puzzle.firstStage.tapFlag = "open8";
  p.puzzle.firstStage.openFlag = "obj_hit4";
  p.puzzle.firstStage.tapBackFrame = 21;
  p.puzzle.firstStage.insertFrame = 23;
  p.puzzle.firstStage.caption = "Card reader";
  p.code = level1::kKeypad;
  return p;
}

inline BoardParams level1SwapBoard() {
  BoardParams p;
  p.puzzle.solvedFlag = "puzzlesolved10";
  p.puzzle.solved.last = 8;
  p.puzzle.rewards = {{3, "Clue"}};
  p.cells = 9;
  p.neighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {8, 6}};
  p.start = level1::kSwapStart;
  p.goal = level1::kSwapGoal;
  p.columns = 3;
  return p;
}

// (selected, tapped) pairs that take the swap board from its start to its goal.
inline std::vector<std::pair<int, int>> swapBoardSolution() {
  return {{1, 2}, {3, 6}, {4, 5}, {5, 6}, {5, 8}, {2, 5}, {1, 2}, {7, 8}, {5, 8}, {2, 5}, {8, 9}, {5, 8}};
}

inline BoardParams level1SlideBoard(bool skip = false) {
  BoardParams p;
  p.puzzle.solvedFlag = "puzzlesolved8";
  p.puzzle.rewards = {{21, "Coin"}};
  p.puzzle.skip.offered = skip;
  p.cells = 20;
  p.holeFrame = 5;
  p.saved = {"storearr8", "swapvar1"};
  p.neighbours = level1::kSlideNeighbours;
  p.start = level1::kSlideStart;
  p.goal = level1::kSlideGoal;
  // A 5 by 5 grid without its corners and centre, numbered row by row.
  for (auto [column, row] : level1::kSlideGrid) p.grid.push_back({static_cast<double>(column), static_cast<double>(row)});
  return p;
}

// (piece, hole) pairs that take the slide board from its start to its goal.
inline std::vector<std::pair<int, int>> slideBoardSolution() {
  return {{1, 5},   {2, 1},   {9, 13},  {4, 9},   {5, 4},   {6, 5},   {8, 7},   {7, 6},   {6, 2},
          {3, 7},   {7, 8},   {11, 7},  {7, 3},   {12, 11}, {11, 7},  {7, 6},   {17, 12}, {12, 11},
          {11, 7},  {15, 16}, {19, 15}, {20, 19}, {16, 20}, {15, 16}, {16, 11}, {14, 15}, {15, 16},
          {13, 14}, {14, 15}, {18, 14}, {14, 13}, {10, 14}, {9, 10},  {4, 9},   {5, 4},   {6, 5},
          {7, 6},   {16, 17}, {17, 12}, {15, 16}, {16, 17}, {14, 15}, {10, 14}, {14, 18}, {5, 10}};
}

inline DragPlacementParams level1DragPlacement(bool skip = false) {
  DragPlacementParams p;
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.prerequisites = {"open3"};
  p.puzzle.consumes = {8};
  p.puzzle.rewards = {{18, "Coin"}};
  if (skip) p.puzzle.skip = {.offered = true, .condition = {"open3"}};
  p.pieces = 8;
  p.spots = 16;
  return p;
}

}  // namespace engine::test
