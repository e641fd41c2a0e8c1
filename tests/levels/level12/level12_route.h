#pragma once
// The road through level 12 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 12's module: rooms 1, 2 and 3 in a row; room 1 leads on through its door `zm1`, room 2
// through the door `door` that the two-button lock opens.
LevelModule level12Module();

const Road& level12Route();

// The shortest presses that solve the two rotation grids, and the swaps that band the colours.
const std::vector<int>& ringPresses();
const std::vector<int>& trianglePresses();
const std::vector<std::pair<int, int>>& bandSwaps();

// Every flag level 12 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level12Flags();

// The rooms the player has opened: room 1; room 2 behind the Key's door; room 3 behind the door
// of the two-button lock.
std::set<std::string> level12Opened(LevelSession& s);

}  // namespace levels::test
