#pragma once
// The road through level 3 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 3's module: its store, its root, and the ways between its rooms (a chain: the workshop,
// the hall behind the bolted panel, the study behind the passage, the engine room, the gatehouse
// behind the mechanism).
LevelModule level3Module();

const Road& level3Route();

// Moves that solve the boards: (selected cell, tapped cell).
const std::vector<std::pair<int, int>>& feederMoves();  // puzzlesolved1, in one visit
// The end of the feeder board after its first fifteen moves and a continue.
const std::vector<std::pair<int, int>>& feederMovesAfterContinue();
const std::vector<std::pair<int, int>>& ringMoves();    // puzzlesolved2
const std::vector<std::pair<int, int>>& hubMoves();     // puzzlesolved6
const std::vector<std::pair<int, int>>& starMoves();    // puzzlesolved8

// Every flag level 3 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level3Flags();

// The rooms the player has opened by now.
std::set<std::string> level3Opened(LevelSession& s);

}  // namespace levels::test
