#pragma once
// Level 5's instances of the kinds first met there, and the later levels' forms of them, as
// parameters: the rows of the kinds' tests.
#include "engine/kinds/drag_jigsaw.h"
#include "engine/kinds/drag_placement.h"
#include "engine/kinds/tap_once_grid.h"

namespace engine::test {

// The grid in zoom7: tiles s1 .. s20, the first ten right in any order once item 8 is taken; the
// win uses item 8 up and stops on frame 2 with object11.
inline TapOnceGridParams level5TapOnceGrid() {
  TapOnceGridParams p;
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.prerequisites = {"obj_taken8"};
  p.puzzle.consumes = {8};
  p.puzzle.rewards = {{11, "Button", {}}};
  p.tiles = 20;
  p.groups = {10};
  p.columns = 5;
  return p;
}

// A later level's two-group form: tiles 1-5 in any order (with the prerequisite), then 6-9, of 36.
inline TapOnceGridParams twoGroupGrid() {
  TapOnceGridParams p;
  p.puzzle.solvedFlag = "puzzlesolved9";
  p.puzzle.prerequisites = {"Clue4_saw"};
  p.tiles = 36;
  p.groups = {5, 4};
  p.resetChild = "box";
  return p;
}

// A later level's ordered-group form: tile 1, then 2-3, 4-6, 7-8 with a running counter, behind
// a cover, the solved view played from frame 3 after 500 ms.
inline TapOnceGridParams orderedGroupGrid() {
  TapOnceGridParams p;
  p.puzzle.solvedFlag = "puzzlesolved3";
  p.puzzle.prerequisites = {"obj_hit2"};
  p.puzzle.page = 2;
  p.puzzle.cover.flag = "open8";
  p.puzzle.solved.first = 3;
  p.puzzle.solved.last = 6;
  p.tiles = 16;
  p.form = TapOnceGridParams::Runs;
  p.groups = {1, 2, 3, 2};
  p.winDelayMs = 500;
  p.unlockOnPage = true;
  return p;
}

// The jigsaw in zoom6: eleven pieces, solved at once on frame 2 with object8.
inline DragJigsawParams level5Jigsaw() {
  DragJigsawParams p;
  p.puzzle.solvedFlag = "puzzlesolved4";
  p.puzzle.rewards = {{8, "Clue", {}}};
  p.pieces = 11;
  p.width = 640;
  p.height = 340;
  return p;
}

// The later jigsaw: nine pieces behind a cover (`open2`), the page on frame 2, solved on frame 3.
inline DragJigsawParams coverJigsaw() {
  DragJigsawParams p;
  p.puzzle.solvedFlag = "puzzlesolved7";
  p.puzzle.page = 2;
  p.puzzle.cover.flag = "open2";
  p.puzzle.solved.last = 3;
  p.puzzle.rewards = {{30, "Key", {}}};
  p.pieces = 9;
  p.unlockOnPage = true;
  return p;
}

// The picture tray in zoom2: six pieces on six spots once zoom15 is seen, a reset button, the
// pieces hidden at the win, the solved view played from frame 2 to 7, and no unlock on entry.
inline DragPlacementParams level5DragPlacement() {
  DragPlacementParams p;
  p.puzzle.solvedFlag = "puzzlesolved2";
  p.puzzle.prerequisites = {"Clue15_saw"};
  p.puzzle.solved.last = 7;
  p.puzzle.rewards = {{4, "Clue", {}}};
  p.pieces = 6;
  p.spots = 6;
  p.resetButton = true;
  p.hidePiecesOnWin = true;
  p.unlockOnPage = false;
  return p;
}

}  // namespace engine::test
