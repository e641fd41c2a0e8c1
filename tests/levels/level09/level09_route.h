#pragma once
// The road through level 9 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 9's module: four rooms in a row, each behind the one before (room 1's door, room 2's
// passage, room 3's passage), each leading back to the one before.
LevelModule level9Module();

const Road& level9Route();

// Moves that solve the slide boards from their start layouts, each the shortest there is, so the
// goal is reached only by the last move: (the token's cell, the hole's cell).
const std::vector<std::pair<int, int>>& level9GridMoves();   // zoom2,  puzzlesolved1, 14 moves
const std::vector<std::pair<int, int>>& level9TrackMoves();  // zoom9,  puzzlesolved4, 100 moves
const std::vector<std::pair<int, int>>& level9EightMoves();  // zoom20, puzzlesolved10, 13 moves

// Plays the token track's shortest walk on the shown track (the releases waited for), and then
// waits for the win unless `waitForWin` is off.
void walkTokens(LevelSession& s, bool waitForWin = true);
// Fills the Latin square's free cells with its completion, cell by cell.
void fillLatinSquare(LevelSession& s);

// Every flag level 9 sets on its road (the hint flags need the shell).
std::vector<std::string> level9Flags();

// The rooms the player has opened by now.
std::set<std::string> level9Opened(LevelSession& s);

}  // namespace levels::test
