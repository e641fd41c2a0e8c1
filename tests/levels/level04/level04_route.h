#pragma once
// The road through level 4 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

const Road& level4Route();

// The tile board's exchanges, (selected cell, tapped cell): the reversed tiles come home.
const std::vector<std::pair<int, int>>& level4TileSwaps();
void level4SwapTiles(LevelSession& s, std::size_t from = 0, std::size_t to = 1000);
std::vector<int> level4TileCells(LevelSession& s);

// Every flag level 4 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level4Flags();

// The rooms the player has opened: the study; the workshop once the lever is thrown; the office
// behind the crate; the playroom behind the card reader's door.
std::set<std::string> level4Opened(LevelSession& s);

}  // namespace levels::test
