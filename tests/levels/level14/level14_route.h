#pragma once
// The road through level 14 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 14's module: the first room leads to the hall; the hall's passages to the workshop and
// the store room; the workshop's Lathi lock to the library; the store room's ledge to the last room.
LevelModule level14Module();

const Road& level14Route();

// Every flag level 14 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level14Flags();

// The rooms the player has opened by now.
std::set<std::string> level14Opened(LevelSession& s);

}  // namespace levels::test
