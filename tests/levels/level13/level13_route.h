#pragma once
// The road through level 13 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 13's module: room 1's door opens on the hall (room 2); the hall's keypad doors lead to
// rooms 3 and 4; room 3's tap door to room 6, room 4's to room 7 and its passage to room 5;
// room 5's keypad gate to room 8.
LevelModule level13Module();

const Road& level13Route();

// The taps that solve the slide board from its dealt layout (each a cell beside the hole), and
// the swaps that order the swap board.
const std::vector<int>& level13SlideTaps();
const std::vector<std::pair<int, int>>& level13Swaps();
// The ten moves that stack the columns (from column, to column).
const std::vector<std::pair<int, int>>& level13StackMoves();

// Every flag level 13 sets on its road, played standalone (the hint flags need the shell).
std::vector<std::string> level13Flags();

// The rooms the player has opened by now.
std::set<std::string> level13Opened(LevelSession& s);

}  // namespace levels::test
