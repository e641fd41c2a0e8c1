#pragma once
// The road through level 10 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 10's module: its store, its root, and the ways between its rooms (a row: the hall, the
// store room behind the panel, the workshop behind the passage, the tower behind the grate).
LevelModule level10Module();

const Road& level10Route();

// Moves that solve the boards from their start layouts: (selected cell, tapped hole).
const std::vector<std::pair<int, int>>& swapMoves();  // puzzlesolved5, 58 moves
const std::vector<std::pair<int, int>>& treeMoves();  // puzzlesolved7

// Every flag level 10 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level10Flags();

// The rooms the player has opened by now.
std::set<std::string> level10Opened(LevelSession& s);

}  // namespace levels::test
