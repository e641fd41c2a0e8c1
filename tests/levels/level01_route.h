#pragma once
// The road through level 1 from "play" to the level-complete panel, as steps a player takes.
// Every step walks to where it plays first, so the road can be taken up after leaving the level
// and continuing at any step.
#include <functional>
#include <string>
#include <vector>

#include "level01_session.h"

namespace levels::test {

struct Step {
  std::string name;
  std::function<void(Level1Session&)> play;
};

const std::vector<Step>& route();
// Plays steps [from, to) of the road, each under a trace of its name.
void playRoute(Level1Session& s, std::size_t from, std::size_t to);
// The number of the step whose name begins with `name`: the steps before it are that many.
std::size_t stepsBefore(const std::string& name);

// The slide board's moves (piece cell, hole cell) and the swap board's exchanges that solve them.
const std::vector<std::pair<int, int>>& compassMoves();
const std::vector<std::pair<int, int>>& tileSwaps();

// Every flag level 1 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> levelFlags();

}  // namespace levels::test
