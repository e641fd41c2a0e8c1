#pragma once
// Level 14's instances of its own two kinds, with the level's flags, items and answers.
#include "engine/kinds/peg_solitaire.h"
#include "levels/level14/conveyor_belt.h"
#include "levels/level14/pair_match_grid.h"

namespace levels::level14 {

// The belt `zm22` of zoom3: behind the sockets of the two Objects, reward object23 (a Pistol).
ConveyorBeltParams conveyorBelt(bool skipCopy = false);
// The letter keypad, lid and pair grid of zoom13.
PairMatchGridParams pairGrid();
// The peg solitaire `zm18` of zoom23: behind the sockets of the two Buttons (item 19), no reset,
// reward object30 (a Stone).
engine::PegSolitaireParams pegSolitaire();

}  // namespace levels::level14
