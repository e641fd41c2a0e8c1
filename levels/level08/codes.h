#pragma once
// The answers of level 8's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level08::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kCoveredLeft{10, 4, 8, 5, 9};   // zoom6,  puzzlesolved2 (clue on zoom2)
inline const std::vector<int> kCoveredRight{2, 5, 6, 1, 3};   // zoom7,  puzzlesolved3 (clue on zoom1)
inline const std::vector<int> kLightPanel{8, 4, 3, 9};        // zoom8,  puzzlesolved4 (on Clue 1)
inline const std::vector<int> kLampLock{5, 4, 2};             // zoom9,  puzzlesolved5 (lit on main2)
inline const std::vector<int> kCabinet{4, 6, 5, 1};           // zoom11, puzzlesolved6 (clue on zoom10)
inline const std::vector<int> kChest{3, 6, 4, 5, 2};          // zoom17, puzzlesolved9 (clue on zoom16)
inline const std::vector<int> kBoxLock{8, 5, 2, 4, 6};        // zoom18, puzzlesolved10 (on Clue 5)
inline const std::vector<int> kSmallSafe{5, 7, 10};           // zoom22, puzzlesolved12 (clue on zoom21)
inline const std::vector<int> kButtonSafe{7, 8, 9, 10};       // zoom20, puzzlesolved11 (on Clue 2)

// The press-count lock (zoom4, puzzlesolved1): presses each button needs, s1 first.
inline const std::vector<int> kPresses{5, 5, 5, 4, 6};
// The lock's targets: one more than the presses (a counter starts at 1).
std::vector<int> pressTargets();

// The order lock (zoom13, puzzlesolved7): s1 .. s9 in turn; what the buttons show.
inline const std::vector<std::string> kOrderFaces{"Owl", "Fox", "Cat", "Elk", "Bee", "Yak", "Ant", "Hen", "Ram"};
// Where each button stands on the panel (three rows of three), so the panel is not the list's order.
inline const std::vector<int> kOrderCells{4, 8, 1, 6, 0, 3, 7, 2, 5};

// The picture swap board (zoom14, puzzlesolved8): cell k starts on piece 17 - k; the goal is
// piece k on cell k.
inline constexpr int kSwapCells = 16;
std::vector<int> swapStart();
std::vector<int> swapGoal();

// The slide board behind the button sockets (zoom23, puzzlesolved13): 4 x 4 cells, frames 1..6
// are six kinds of piece, frame 7 a hole. A goal of 0 is not tested (the four centre holes).
inline constexpr int kSlideHole = 7;
inline const std::vector<int> kSlideStart{7, 7, 7, 7, 3, 1, 3, 2, 6, 5, 2, 1, 6, 4, 4, 3};
inline const std::vector<int> kSlideGoal{1, 2, 3, 4, 3, 0, 0, 5, 6, 0, 0, 6, 4, 3, 2, 1};
// What each piece shows: shapes, so the goal card reads the same as the board.
inline const std::vector<std::string> kSlideFaces{"Sun", "Cup", "Hat", "Bow", "Fan", "Pot", ""};
// The cells that share a side with each cell of the 4 x 4 grid, cell 1 first.
std::vector<std::vector<int>> gridNeighbours(int columns, int rows);

}  // namespace levels::level08::codes
