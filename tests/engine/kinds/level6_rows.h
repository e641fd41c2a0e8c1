#pragma once
// Level 6's instances of its two new kinds, as the kind tests place them (the level's own
// placements take the same parameters from the level's puzzle builders).
#include "engine/kinds/code_keypad.h"
#include "engine/kinds/colour_copy_grid.h"
#include "engine/kinds/peg_solitaire.h"

namespace engine::test {

// The peg solitaire of zoom24: board on frame 1, solved view frame 2 with object19, a reset button.
inline PegSolitaireParams level6Pegs(bool skipCopy = false) {
  PegSolitaireParams p;
  p.puzzle.solvedFlag = "puzzlesolved10";
  p.puzzle.rewards = {{19, "Clue", {}}};
  p.puzzle.skip.offered = skipCopy;
  return p;
}

// Level 14's form: two sockets in front of the board, no reset, the solved view on frame 3.
inline PegSolitaireParams socketPegs() {
  PegSolitaireParams p;
  p.puzzle.solvedFlag = "puzzlesolved13";
  p.puzzle.page = 2;
  p.puzzle.solved.last = 3;
  p.puzzle.rewards = {{30, "Stone", {}}};
  p.puzzle.firstStage.kind = FirstStage::Sockets;
  p.puzzle.firstStage.socketFlags = {"obj_hit18", "obj_hit19"};
  p.resetButton = false;
  return p;
}

// The colour-copy grid of zoom15: twelve swatches, thirteen targets, object23 on frame 2.
inline ColourCopyParams level6Colours(bool skipCopy = false) {
  ColourCopyParams p;
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.rewards = {{23, "Button", {}}};
  p.puzzle.skip.offered = skipCopy;
  const int faces[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
  for (int k = 1; k <= 12; ++k) p.sources[k] = faces[k - 1];
  const int goal[] = {2, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 7, 7};
  for (int k = 13; k <= 25; ++k) p.goal[k] = goal[k - 13];
  return p;
}

// The card reader `zm10` of zoom23: no tap on the closed reader; the Access card's drop rule plays
// frames 2 to 11 on to the keypad page, frame 12.
inline CodeKeypadParams level6CardReader() {
  CodeKeypadParams k;
  k.puzzle.solvedFlag = "puzzlesolved9";
  k.puzzle.prerequisites = {"obj_taken18"};
  k.puzzle.consumes = {18};
  k.puzzle.page = 12;
  k.puzzle.solved.last = 13;
  k.puzzle.solved.scene = "main4";
  k.puzzle.firstStage.kind = FirstStage::ItemTarget;
  k.puzzle.firstStage.openFlag = "obj_hit10";
  k.puzzle.firstStage.insertFrame = 2;
  k.puzzle.firstStage.tappable = false;
  k.code = {5, 3, 7, 9, 2};
  return k;
}

// The exit keypad of zoom27: its page is frame 1 and its keys are clips.
inline CodeKeypadParams level6ExitKeypad() {
  CodeKeypadParams k;
  k.puzzle.solvedFlag = "puzzlesolved12";
  k.puzzle.prerequisites = {"obj_taken21"};
  k.puzzle.consumes = {21};
  k.puzzle.solved.scene = "main5";
  k.code = {9, 5, 2, 7, 9};
  k.clipKeys = true;
  return k;
}

}  // namespace engine::test
