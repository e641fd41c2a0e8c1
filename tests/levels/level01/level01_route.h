#pragma once
// The road through level 1 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "level01_session.h"

namespace levels::test {

const Road& level1Route();

// The slide board's moves (piece cell, hole cell) and the swap board's exchanges that solve them.
const std::vector<std::pair<int, int>>& compassMoves();
const std::vector<std::pair<int, int>>& tileSwaps();

// Every flag level 1 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level1Flags();

// The rooms the player has opened: the study, the hall and the workshop behind the door, the exit
// hall behind the hatch.
std::set<std::string> level1Opened(LevelSession& s);

}  // namespace levels::test
