#pragma once
// The road through level 7 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 7's module: its store, its root, and the ways between its rooms (the cellar's key door
// opens on the workroom, the workroom's door on the vault; every open room leads back).
LevelModule level7Module();

const Road& level7Route();

// The free-exchange moves that put a reversed board of `cells` in order.
std::vector<std::pair<int, int>> reversedBoardSwaps(int cells);

// Every flag level 7 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level7Flags();

// The rooms the player has opened: the cellar; the workroom behind its key door; the vault once
// the seal is taped.
std::set<std::string> level7Opened(LevelSession& s);

}  // namespace levels::test
