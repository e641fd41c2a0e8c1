#pragma once
// The road through level 11 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 11's module: the hall is the hub; its passages lead to the store room and the library,
// its buttons to the study and the workshop; the workshop's hatch leads to the attic.
LevelModule level11Module();

const Road& level11Route();

// Moves that solve the slide board from its start layout: (the piece's cell, the hole's cell).
const std::vector<std::pair<int, int>>& boardMoves();

// Every flag level 11 sets on its road (the hint flags need the shell).
std::vector<std::string> level11Flags();

// The rooms the player has opened: the hall, the study and the workshop from the start; the
// store room and the library behind their doors; the attic behind the hatch.
std::set<std::string> level11Opened(LevelSession& s);

}  // namespace levels::test
