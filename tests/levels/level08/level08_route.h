#pragma once
// Level 8 as the level tests play it: its module with the ways between its rooms, the road from
// "play" to the level-complete panel as steps a player takes (each walks to where it plays
// first, so the road can be taken up after leaving and continuing at any step), the flags set by
// the end and the rooms opened at a step; and a save to continue in.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../level_rules.h"

namespace levels::test {

// The parlour's stand leads to the hall, the hall's door to the study and the study's door to
// the workshop; every room leads back to the ones before it.
LevelModule level8Module();

const Road& level8Route();

// Moves that solve the boards: (selected cell, tapped cell).
const std::vector<std::pair<int, int>>& pictureSwaps();  // puzzlesolved8
const std::vector<std::pair<int, int>>& slideMoves();    // puzzlesolved13

// Every flag level 8 sets in a play standalone (the hint flags need the shell).
std::vector<std::string> level8Flags();
// The rooms the player has opened: the parlour; the hall behind the stand; the study and the
// workshop behind their doors.
std::set<std::string> level8Opened(LevelSession& s);

}  // namespace levels::test
