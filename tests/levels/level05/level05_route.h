#pragma once
// The road through level 5 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 5's module: its store, its root, and the ways between its rooms (the entrance's two doors
// open on the hall and the study; the study's ladder leads up to the tower; from then on every
// room has a button to each other room).
LevelModule level5Module();

struct Level5Step {
  std::string name;
  std::function<void(LevelSession&)> play;
};

const std::vector<Level5Step>& level5Route();
// Plays steps [from, to) of the road, each under a trace of its name.
void playLevel5(LevelSession& s, std::size_t from, std::size_t to);
// The number of the step whose name begins with `name`: the steps before it are that many.
std::size_t level5StepsBefore(const std::string& name);

// The moves that solve the sliding board (selected cell, tapped cell), and the frames of its cells.
const std::vector<std::pair<int, int>>& slidingBoardMoves();
void slideBoardMoves(LevelSession& s, std::size_t from, std::size_t to);
std::vector<int> slidingBoardCells(LevelSession& s);

// Every flag level 5 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level5Flags();

}  // namespace levels::test
