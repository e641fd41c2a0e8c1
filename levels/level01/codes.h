#pragma once
// The answers of level 1's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level01::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kBigLock{6, 2, 3, 5, 4, 5, 6, 3, 2, 6, 3, 4};  // zoom3, puzzlesolved2
inline const std::vector<int> kSafe{7, 5, 3, 9};            // zoom5, puzzlesolved3 (its 4th dial: 9 or 1)
inline const std::vector<int> kSmallBox{14, 10, 15};        // zoom6, puzzlesolved4
inline const std::vector<int> kCabinet{5, 9, 4, 12};        // zoom14, puzzlesolved6
inline const std::vector<int> kHallLock{7, 2, 6, 5, 3, 4};  // zoom18, puzzlesolved9
inline const std::vector<int> kWorkbench{3, 2, 4};          // zoom10, puzzlesolved12

// The keypad behind the card reader (zoom24, puzzlesolved11).
inline const std::vector<int> kKeypad{3, 4, 6, 8, 5};

// The lamp panel (zoom15, puzzlesolved7): 42 buttons; s1..s6 pressed in turn open it. Each button
// shows a number; the six that count show these, the decoys the other numbers up to 42.
inline constexpr int kLampButtons = 42;
inline const std::vector<int> kLampOrder{17, 5, 33, 8, 40, 21};
// What button k (1-based) shows.
std::vector<std::string> lampFaces();

// The swap board (zoom23, puzzlesolved10): cells a1..a9 row by row.
inline const std::vector<int> kSwapStart{8, 7, 6, 5, 4, 3, 2, 1, 9};
inline const std::vector<int> kSwapGoal{1, 2, 3, 4, 0, 5, 6, 7, 8};  // 0: the middle is not tested

// The slide board (zoom16, puzzlesolved8): 20 cells on a cross; pieces 1..4 and holes (5).
inline const std::vector<int> kSlideStart{2, 1, 3, 4, 5, 2, 5, 1, 3, 4, 1, 2, 5, 3, 4, 5, 1, 2, 3, 4};
inline const std::vector<int> kSlideGoal{1, 1, 1, 2, 0, 1, 0, 3, 2, 2, 3, 3, 2, 0, 4, 0, 3, 4, 4, 4};
inline const std::vector<std::vector<int>> kSlideNeighbours{
    {2, 5},         {1, 6, 3},       {2, 7},          {5, 9},          {1, 4, 6, 10},
    {2, 5, 7},      {3, 6, 8, 11},   {7, 12},         {4, 10, 13},     {5, 9, 14},
    {7, 12, 16},    {8, 11, 17},     {9, 14},         {13, 15, 10, 18}, {14, 16, 19},
    {15, 17, 11, 20}, {12, 16},      {14, 19},        {18, 20, 15},    {16, 19}};
// Where each cell lies on the 5 x 5 grid (column, row), from 0.
inline const std::vector<std::pair<int, int>> kSlideGrid{
    {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}, {1, 2},
    {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {1, 4}, {2, 4}, {3, 4}};
// The four pieces are named for where they belong: piece 1 the top arm, 2 the left, 3 the right,
// 4 the bottom.
inline const std::vector<std::string> kSlideFaces{"N", "W", "E", "S", ""};
// The compass card's picture of the solved board: each cell's piece, "" where any piece (or the
// gap) may stand, " " where the board has no cell.
std::vector<std::vector<std::string>> slideGoalRows();

// The drag placement tray (zoom12, puzzlesolved5): piece k belongs on spot k (spots 1..8 in two
// rows of four); the pieces start on the tray spots 9..16.
inline const std::vector<std::string> kTrayPieces{"R", "K", "T", "M", "B", "S", "L", "P"};

}  // namespace levels::level01::codes
