#pragma once
// The answers of level 15's puzzles, in one place: the locks take their parameters from here and
// the clue cards are drawn from the same values, so a clue can never disagree with its lock.
#include <vector>

namespace levels::level15::codes {

// Dial locks: the frame each dial must show, s1 first.
inline const std::vector<int> kZoom25Dials{5, 8, 10};             // puzzlesolved10, clue in zoom24
inline const std::vector<int> kZoom26Dials{4, 3, 1, 2, 5};        // puzzlesolved11, clue in zoom10
inline const std::vector<int> kZoom34Dials{8, 3};                 // puzzlesolved14, clue in layerview
inline const std::vector<int> kZoom8Dials{4, 5, 12, 11, 10};      // puzzlesolved4, clue in zoom7
inline const std::vector<int> kZoom14Dials{9, 5, 7, 8, 4};        // puzzlesolved6, the Clue (11)
inline const std::vector<int> kZoom31Dials{10, 11, 6, 12, 9, 8};  // puzzlesolved13, the Clue (28)
inline const std::vector<int> kCardDials{4, 3, 10, 5, 7};         // puzzlesolved16, the Clue (17)

// The digit keypad behind the lid of zoom35 (puzzlesolved15), on the Clue (13).
inline const std::vector<int> kKeypad{1, 2, 1, 1, 2, 5};

// Sequence locks: the button each step expects.
inline const std::vector<int> kTwoButtons{1, 1, 1, 2, 2, 2};  // zoom22, the joined Clue
inline const std::vector<int> kLidLock{1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4};  // zoom3, clue in zoom2
inline const std::vector<int> kLidLockCells{3, 1, 0, 2};  // where s1 .. s4 stand, two by two
inline constexpr int kPipePresses = 4;                         // zoom15, the Clue (10)
inline constexpr int kSixteenButtons = 16, kSixteenSteps = 7;  // zoom17: s1 .. s7, clue in zoom16
// Where the sixteen buttons stand on their panel (grid cell of s1, s2, ...), out of order.
inline const std::vector<int> kSixteenCells{9, 2, 14, 5, 0, 11, 7, 15, 3, 12, 6, 1, 13, 8, 4, 10};

// The gauge of zoom21 (puzzlesolved8): the reading it must show (nine presses), clue in zoom20.
inline constexpr int kGaugeTarget = 10;

// The tap grid of zoom5 (puzzlesolved3): 36 tiles, the first group of five, then the group of
// four; where each tile stands on the 6 by 6 grid (tile k at spot kGridSpots[k-1]).
inline constexpr int kGridTiles = 36;
inline const std::vector<int> kGridGroups{5, 4};
inline const std::vector<int> kGridSpots{7,  14, 21, 28, 35, 10, 15, 20, 25, 0,  1,  2,  3,  4,  5,  6,  8,  9,
                                         11, 12, 13, 16, 17, 18, 19, 22, 23, 24, 26, 27, 29, 30, 31, 32, 33, 34};

// The graph slide board of zoom1 (puzzlesolved1): frames 1 to 7 are pieces, 8 a hole.
inline constexpr int kGraphHole = 8;
inline const std::vector<std::vector<int>> kGraphNeighbours{
    {8}, {10, 8}, {10, 8}, {10, 9}, {11, 9}, {11, 9}, {9}, {1, 2, 3}, {4, 5, 6, 7}, {2, 3, 4}, {5, 6}};
inline const std::vector<int> kGraphStart{6, 8, 1, 5, 8, 2, 8, 7, 3, 8, 4};
inline const std::vector<int> kGraphGoal{1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0};

// The two-colour board of zoom28 (puzzlesolved12): frame 1 one colour, 2 the other, 3 a hole.
inline constexpr int kColourHole = 3;
inline const std::vector<std::vector<int>> kColourNeighbours{
    {4, 2},    {1, 3, 5},  {2, 6},        {1, 5, 7},      {2, 8, 4, 6}, {3, 5},  {4, 8, 9},  {7, 5, 9},
    {8, 11, 7, 10, 12}, {11, 13, 9}, {9, 14, 10, 12}, {11, 15, 9}, {10, 14},    {11, 13, 15}, {12, 14}};
inline const std::vector<int> kColourStart{1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2};
inline const std::vector<int> kColourGoal{2, 2, 2, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1};

}  // namespace levels::level15::codes
