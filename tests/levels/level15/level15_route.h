#pragma once
// The road through level 15 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 15's module: the cell leads to the corridor, the corridor to the workshop; the workshop
// to the study (its hatch) and the pump room (the broken brick wall of zoom11); the study's
// trapdoor to the yard, the yard's gate to the vault, the keypad's lid to the last room.
LevelModule level15Module();

const Road& level15Route();

// Every flag level 15 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level15Flags();

// The rooms the player has opened by now.
std::set<std::string> level15Opened(LevelSession& s);

// Shortest move lists of the two boards from their start layouts: (selected cell, hole) each.
const std::vector<std::pair<int, int>>& graphBoardMoves();
const std::vector<std::pair<int, int>>& colourBoardMoves();

}  // namespace levels::test
