#pragma once
// The answers of level 2's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <utility>
#include <vector>

namespace levels::level02::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kCellarLock{6, 5, 4, 9};          // zoom1,  puzzlesolved1
inline const std::vector<int> kStrongbox{8, 10, 4, 11, 7, 6};   // zoom14, puzzlesolved9
inline const std::vector<int> kDesk{3, 6, 4, 2, 5};             // zoom16, puzzlesolved10
inline const std::vector<int> kVaultLock{5, 2, 3, 4, 6};        // zoom23, puzzlesolved15
inline const std::vector<int> kBookLock{3, 9, 9};               // zoom25, puzzlesolved16

// Listed sequence locks: the button each press must be (1-based), and what the buttons show.
inline const std::vector<int> kSunMoon{1, 2, 2, 2, 1, 1};       // zoom7,  puzzlesolved3
inline const std::vector<std::string> kSunMoonFaces{"Sun", "Moon"};
inline const std::vector<int> kColours{1, 2, 3, 4, 5, 1};       // zoom20, puzzlesolved13
inline const std::vector<std::string> kColourFaces{"Red", "Blue", "Green", "Yellow", "White"};
// Where each colour stands on the panel: Blue, Yellow, White, Red, Green, so the row is no answer.
inline const std::vector<int> kColourCells{3, 0, 4, 1, 2};
inline const std::vector<int> kLeftRight{1, 1, 2, 1, 2, 1, 2, 2, 1};  // zoom27, puzzlesolved17
inline const std::vector<std::string> kLeftRightFaces{"Left", "Right"};

// The letter board (zoom9, puzzlesolved4..6): twelve letters; each stage presses s1, s2, ... in
// turn: five letters, five again, then four. The letters that count spell the words below.
inline const std::vector<std::string> kLetterFaces{"P", "L", "A", "N", "E", "T", "O", "R", "S", "K", "M", "U"};
inline const std::vector<int> kStageLengths{5, 5, 4};
// Where button k stands on the board's 4 x 3 grid (column, row), so the word is not read off in
// order.
inline const std::vector<std::pair<int, int>> kLetterSpots{{2, 1}, {0, 2}, {3, 0}, {1, 0}, {3, 2}, {0, 0},
                                                           {2, 0}, {1, 1}, {3, 1}, {0, 1}, {2, 2}, {1, 2}};
// The three words, for the note.
std::vector<std::string> letterWords();

// The press-count lock (zoom18, puzzlesolved12): presses each button needs, s1 first.
inline const std::vector<int> kPresses{4, 6, 3, 7, 5};
// The lock's targets: one more than the presses (a counter starts at 1).
std::vector<int> pressTargets();

// The ring of tiles (zoom3, puzzlesolved2): eight cells around a square, a1 the top left corner,
// then clockwise. Only the corners are tested.
inline const std::vector<int> kRingStart{8, 7, 3, 5, 4, 6, 2, 1};
inline const std::vector<int> kRingGoal{1, 0, 2, 0, 3, 0, 4, 0};
inline const std::vector<std::pair<int, int>> kRingGrid{{0, 0}, {1, 0}, {2, 0}, {2, 1},
                                                        {2, 2}, {1, 2}, {0, 2}, {0, 1}};

// The row of tiles (zoom12, puzzlesolved8).
inline const std::vector<int> kRowStart{3, 6, 5, 4, 1, 2};
inline const std::vector<int> kRowGoal{1, 2, 3, 4, 5, 6};

// The number slider (zoom10, puzzlesolved7): twelve pieces in three rows of four, a pocket at
// each end of the middle row; frame 13 is a hole.
inline constexpr int kSliderHole = 13;
inline const std::vector<int> kSliderStart{12, 11, 10, 9, 13, 8, 7, 6, 5, 13, 4, 3, 2, 1};
inline const std::vector<int> kSliderGoal{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0};
inline const std::vector<std::vector<int>> kSliderNeighbours{
    {2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8}, {1, 6, 9, 13}, {5, 7, 2, 10}, {6, 8, 3, 11},
    {7, 14, 4, 12}, {5, 10}, {9, 11, 6}, {10, 12, 7}, {11, 8}, {5}, {8}};
std::vector<std::pair<int, int>> sliderGrid();

// The corner slider behind the four button sockets (zoom21, puzzlesolved14): 28 cells on a grid
// of five columns and six rows, without the middle column of rows 3 and 4; frame 5 is a hole.
inline constexpr int kCornerHole = 5;
inline constexpr int kCornerCells = 28;
std::vector<int> cornerStart();
std::vector<int> cornerGoal();
std::vector<std::pair<int, int>> cornerGrid();         // (column, row) of each cell, from 0
std::vector<std::vector<int>> cornerNeighbours();      // the orthogonal neighbours on that grid

}  // namespace levels::level02::codes
