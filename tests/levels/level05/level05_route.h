#pragma once
// The road through level 5 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 5's module: its store, its root, and the ways between its rooms (the entrance's two doors
// open on the hall and the study; the study's ladder leads up to the tower; from then on every
// room has a button to each other room).
LevelModule level5Module();

const Road& level5Route();

// The moves that solve the sliding board (selected cell, tapped cell), and the frames of its cells.
const std::vector<std::pair<int, int>>& slidingBoardMoves();
void slideBoardMoves(LevelSession& s, std::size_t from, std::size_t to);
std::vector<int> slidingBoardCells(LevelSession& s);

// Every flag level 5 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level5Flags();

// The rooms the player has opened: the entrance; the hall and the study behind its two doors; the
// tower up the ladder.
std::set<std::string> level5Opened(LevelSession& s);

}  // namespace levels::test
