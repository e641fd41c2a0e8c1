#pragma once
// The answers of level 11's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level11::codes {

// Dial locks: the position each dial must show, s1 first (1: the dial is left untouched).
inline const std::vector<int> kDoorLock{1, 7, 6, 8};        // zoom2,  puzzlesolved1
inline const std::vector<int> kClothLock{4, 5, 3, 1, 2};    // zoom9,  puzzlesolved2
inline const std::vector<int> kShelfLock{5, 3, 4, 2, 6};    // zoom11, puzzlesolved3
inline const std::vector<int> kCaseLock{3, 4, 6, 5, 7};     // zoom17, puzzlesolved6
inline const std::vector<int> kFiveDials{7, 5, 1, 13, 15};  // zoom21, puzzlesolved7
inline const std::vector<int> kThreeDials{2, 1, 15};        // zoom21, puzzlesolved8
inline const std::vector<int> kFourDials{2, 1, 10, 10};     // zoom21, puzzlesolved9
inline const std::vector<int> kCabinetLock{7, 8, 10, 7};    // zoom26, puzzlesolved11

// A socket of the hatch and of the button board: frame 1 empty, frame 2 filled, where a drop
// puts it and it stops.
inline constexpr int kSocketFrames = 2;

// The press-count lock (zoom15, puzzlesolved5): presses each button needs, s1 first.
inline const std::vector<int> kPresses{5, 4, 3, 2};
std::vector<int> pressTargets();  // one more than the presses (a counter starts at 1)

// The tap grid `puzz` (zoom27, puzzlesolved10): 14 tiles, s1..s7 right, scattered on the grid.
inline constexpr int kGridTiles = 14, kGridRight = 7, kGridColumns = 7;
inline const std::vector<int> kGridSpots{0, 9, 2, 11, 4, 13, 6, 7, 1, 8, 3, 10, 5, 12};
// The grid's picture for its clue card: "X" on a right tile's place.
std::vector<std::vector<std::string>> gridPicture();

// The 6 x 6 slide board (zoom13, puzzlesolved4): frames 1-5 are tokens, 6 a filler, 7 a hole.
inline constexpr int kBoardSide = 6, kBoardHole = 7;
inline const std::vector<int> kBoardStart{1, 6, 3, 7, 4, 6,  //
                                          5, 7, 1, 7, 2, 4,  //
                                          6, 3, 7, 5, 6, 1,  //
                                          6, 4, 5, 2, 7, 3,  //
                                          7, 1, 5, 6, 2, 7,  //
                                          4, 3, 6, 7, 2, 6};
inline const std::vector<int> kBoardGoal{1, 1, 0, 0, 2, 2,  //
                                         1, 1, 0, 0, 2, 2,  //
                                         0, 0, 3, 3, 0, 0,  //
                                         0, 0, 3, 3, 0, 0,  //
                                         4, 4, 0, 0, 5, 5,  //
                                         4, 4, 0, 0, 5, 5};
inline const std::vector<std::string> kBoardFaces{"A", "B", "C", "D", "E", "#", ""};
// Cell k's neighbours: above, below, left and right inside the 6 x 6 grid.
std::vector<std::vector<int>> boardNeighbours();
// The goal for the board's clue card: the letter each block cell must hold.
std::vector<std::vector<std::string>> boardPicture();

}  // namespace levels::level11::codes
