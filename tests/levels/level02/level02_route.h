#pragma once
// The road through level 2 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 2's module: its store, its root, and the ways between its rooms (the hall is the hub; the
// vault is reached through the gate's view until the hall shows its own button).
LevelModule level2Module();

const Road& level2Route();

// Moves that solve the boards: (selected cell, tapped cell).
const std::vector<std::pair<int, int>>& ringSwaps();     // puzzlesolved2
const std::vector<std::pair<int, int>>& rowSwaps();      // puzzlesolved8
const std::vector<std::pair<int, int>>& sliderMoves();   // puzzlesolved7
const std::vector<std::pair<int, int>>& cornerMoves();   // puzzlesolved14

// Every flag level 2 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level2Flags();

// The rooms the player has opened: the cellar; the hall, study, library and kitchen behind the
// door; the vault behind the gate.
std::set<std::string> level2Opened(LevelSession& s);

}  // namespace levels::test
