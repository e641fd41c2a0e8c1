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

// The locks: the frame each dial or display must show, s1 (m1) first.
inline const std::vector<int> kDigitKeypad{2, 0, 6, 8, 4};          // zoom12, puzzlesolved5
inline const std::vector<int> kZoom7Dials{2, 13, 5, 1, 9};          // puzzlesolved2
inline const std::vector<int> kZoom10Dials{5, 9, 6, 4, 8};          // puzzlesolved3
inline const std::vector<int> kZoom11Dials{3, 8, 3, 7, 2, 9};       // puzzlesolved4
inline const std::vector<int> kTwoCounters{10, 7};                  // zoom13, puzzlesolved8
inline const std::vector<int> kZoom15Dials{4, 2, 5, 1, 3};          // puzzlesolved9
inline const std::vector<int> kZoom16Dials{13, 15, 4, 12};          // puzzlesolved10
inline const std::vector<int> kZoom19Dials{4, 1, 12, 1, 6};         // puzzlesolved11
inline const std::vector<int> kZoom21Dials{3, 8, 4, 6};             // puzzlesolved12
inline constexpr int kSequenceButtons = 16, kSequenceSteps = 14;    // zoom25, puzzlesolved14: s1 .. s14

}  // namespace levels::level14::codes
