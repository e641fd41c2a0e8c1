#pragma once
// The road through level 6 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 6's module: the cellar, hall, workshop, lab and exit hall in a row; the cellar's way to
// the hall is the door in zoom7 until the cellar shows its own button.
LevelModule level6Module();

const Road& level6Route();

// Jumps that leave one peg: (from hole, to hole).
const std::vector<std::pair<int, int>>& pegJumps();

// Every flag level 6 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level6Flags();

// The rooms the player has opened: the cellar; the hall behind the zoom7 door; the workshop
// behind the hall's door; the lab behind the trapdoor; the exit hall behind the lab's door.
std::set<std::string> level6Opened(LevelSession& s);

}  // namespace levels::test
