#pragma once
// The answers of level 14's own puzzles, in one place: the puzzles take their parameters from
// here, so a clue drawn from these values can never disagree with its puzzle.
#include <utility>
#include <vector>

namespace levels::level14::codes {

// The letter keypad of zoom13 (puzzlesolved6): key numbers, key k showing the k-th letter.
inline const std::vector<int> kLetterCode{10, 4, 8, 12, 9, 25, 8, 8, 8};

// The conveyor belt of zoom3 (puzzlesolved1): (slot, slot frame) at the goal; frame k + 1 is
// piece k, so the pieces go in in the order 1 .. 8.
inline const std::vector<std::pair<int, int>> kBeltGoal{{12, 2}, {11, 3}, {10, 4}, {7, 5},
                                                        {6, 6},  {5, 7},  {3, 8},  {2, 9}};

}  // namespace levels::level14::codes
