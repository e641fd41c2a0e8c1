#pragma once
// The answers of level 10's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <utility>
#include <vector>

namespace levels::level10::codes {

// Press-count locks: presses each button needs, s1 first (its counter target is one more).
inline const std::vector<int> kTwoButtonPresses{3, 4};                     // zoom4,  puzzlesolved1 (zoom3's note)
inline const std::vector<int> kEightButtonPresses{3, 4, 2, 3, 3, 3, 2, 4};  // zoom23, puzzlesolved10 (iner3)
std::vector<int> pressTargets(const std::vector<int>& presses);

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kCellarLock{6, 5, 4};                  // zoom6,  puzzlesolved2 (the Cloth)
inline const std::vector<int> kEightDialLock{4, 1, 3, 2, 2, 5, 3, 4};  // zoom9,  puzzlesolved3 (Clue 8)
inline const std::vector<int> kFourDialLock{4, 10, 3, 8};            // zoom12, puzzlesolved4 (zoom11's note)
inline const std::vector<int> kFiveDialLock{1, 8, 3, 4, 2};          // zoom17, puzzlesolved6 (zoom15 + zoom16)
inline const std::vector<int> kTowerLock{3, 11, 9};                  // zoom20, puzzlesolved8 (main4's note)
inline const std::vector<int> kSixDialLock{12, 13, 8, 8, 4, 7};      // zoom24, puzzlesolved11 (Clue 5)

// The cabinet's buttons (zoom22, puzzlesolved9): s1 .. s11 in order; s12 .. s16 are decoys.
inline constexpr int kCabinetButtons = 16;
inline constexpr int kCabinetSteps = 11;
// Where each button stands on the panel (two rows of eight), so the numbers are not in reading order.
inline const std::vector<int> kCabinetCells{9, 2, 14, 5, 11, 0, 7, 12, 3, 15, 6, 1, 10, 4, 13, 8};

// The final keypad (zoom25, puzzlesolved12): shown by the 6-dial lock once it opens.
inline const std::vector<int> kKeypad{3, 0, 7, 1, 1, 0};

// The 15-cell slide board (zoom13, puzzlesolved5): two blocks of six joined through 7, 8 and 9;
// frame 3 is a hole. The two groups change blocks.
inline constexpr int kSwapHole = 3;
inline const std::vector<int> kSwapStart{1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2};
inline const std::vector<int> kSwapGoal{2, 2, 2, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1};
inline const std::vector<std::vector<int>> kSwapNeighbours{
    {4, 2}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 8, 4, 6}, {3, 5}, {4, 8, 9}, {7, 5, 9},
    {8, 11, 7, 10, 12}, {11, 13, 9}, {9, 14, 10, 12}, {11, 15, 9}, {10, 14}, {11, 13, 15}, {12, 14}};
inline const std::vector<std::pair<int, int>> kSwapGrid{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2},
                                                        {2, 3}, {1, 4}, {2, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5}};
inline const std::vector<std::string> kSwapFaces{"Red", "Blue"};

// The 16-cell slide board (zoom19, puzzlesolved7): a tree along the spine 7-8-9-10; frame 9 is a
// hole, tokens 1 to 8.
inline constexpr int kTreeHole = 9;
inline const std::vector<int> kTreeStart{8, 9, 5, 9, 4, 9, 9, 3, 9, 6, 9, 2, 9, 7, 1, 9};
inline const std::vector<int> kTreeGoal{0, 1, 0, 0, 2, 0, 3, 4, 5, 6, 0, 7, 0, 0, 8, 0};
inline const std::vector<std::vector<int>> kTreeNeighbours{
    {2, 7}, {1}, {8}, {9}, {6}, {5, 10}, {1, 11, 8}, {3, 7, 13, 9},
    {8, 10, 4, 14}, {6, 9, 16}, {7, 12}, {11}, {8}, {9}, {16}, {15, 10}};
inline const std::vector<std::pair<int, int>> kTreeGrid{{1, 0}, {0, 0}, {2, 0}, {3, 0}, {5, 0}, {4, 0}, {1, 1}, {2, 1},
                                                        {3, 1}, {4, 1}, {1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}};

// A code written as a clue line, with blanks for the dials a card does not give ("1  8  3  _  _").
std::string partial(const std::vector<int>& code, int from, int to);

}  // namespace levels::level10::codes
