/*
 * Fills in the parameters of three puzzles. Each has its own solved flag and stages in front of
 * its page: sockets for the belt and the peg board, a keypad and a lid for the grid.
 */
#include "levels/level14/puzzles.h"

#include "engine/stage_caption.h"
#include "levels/level14/codes.h"

namespace levels::level14 {

ConveyorBeltParams conveyorBelt(bool skipCopy) {
  ConveyorBeltParams p;
  auto& z = p.puzzle;
  z.solvedFlag = "puzzlesolved1";
  z.page = 2;
  z.firstStage.kind = engine::FirstStage::Sockets;
  // The same flags that the two belt socket drops set and the check `ss2` waits for.
  z.firstStage.socketFlags = {"obj_hit22", "obj_hit23"};
  z.firstStage.stageCaptions = engine::fillStages("", 2);
  z.firstStage.socketCaption = "Object";
  z.solved.last = 3;
  // 23 is an object number, not an item number: the pick-up map turns objects 23 to 27 into item
  // 18.
  z.rewards = {{23, "Pistol"}};
  z.skip.offered = skipCopy;
  p.goal = codes::kBeltGoal;
  return p;
}

PairMatchGridParams pairGrid() {
  PairMatchGridParams p;
  auto& z = p.puzzle;
  z.solvedFlag = "puzzlesolved7";
  z.page = 3;
  z.cover.flag = "open10";
  z.cover.frame = 2;
  z.cover.caption = "Lid";
  z.solved.last = 4;
  p.code = codes::kLetterCode;
  p.keypadFlag = "puzzlesolved6";
  p.keypadPrerequisites = {"obj_taken11"};
  p.keypadItem = 11;
  for (char c = 'A'; c <= 'Z'; ++c) p.letters.emplace_back(1, c);
  // Pair p takes entry p-1, so tiles 1 and 2 show Sun, 23 and 24 Ring.
  p.faces = {"Sun", "Moon", "Star", "Key", "Bell", "Fish", "Leaf", "Ship", "Bird", "Drum", "Lamp", "Ring"};
  return p;
}

engine::PegSolitaireParams pegSolitaire() {
  engine::PegSolitaireParams p;
  auto& z = p.puzzle;
  z.solvedFlag = "puzzlesolved13";
  z.page = 2;
  z.firstStage.kind = engine::FirstStage::Sockets;
  z.firstStage.socketFlags = {"obj_hit18", "obj_hit19"};
  z.firstStage.stageCaptions = engine::fillStages("", 2);
  z.firstStage.socketCaption = "Button";
  z.solved.last = 3;
  z.rewards = {{30, "Stone"}};
  p.resetButton = false;
  return p;
}

}  // namespace levels::level14
