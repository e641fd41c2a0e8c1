#pragma once
// Level 9's answers, defined once so the puzzles, their tests and every clue card agree.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace levels::level09::codes {

// The Latin square: 0 marks a free cell, 1..6 a fixed cell's symbol; cells row by row.
extern const std::array<int, 36> kLatinStart;
// Its one completion: the symbol of every cell, row by row.
extern const std::array<int, 36> kLatinAnswer;

// The token track's shortest walk, node after node for each of the five tokens in turn.
extern const std::vector<std::vector<int>> kTrackWalks;

// The gauge lock (zoom5, puzzlesolved2): each display rests on every seventh frame, a notch a
// tap, from notch 0 on frame 1 to notch 4 on its last frame. The notch each display must show,
// m1 first (the Clue in iner1 tells them).
inline constexpr int kGaugeNotchFrames = 7;
inline constexpr int kGaugeNotches = 4;
inline const std::vector<int> kGaugeTargets{3, 4, 1, 2};
int gaugeFrame(int notch);  // the display frame of a notch (notch 3: frame 21)

// The press-count lock (zoom7, puzzlesolved3): presses each button needs in one go, s1 first
// (zoom6 tells them); its counter targets are one more.
inline const std::vector<int> kPresses{2, 3, 5, 4};
std::vector<int> pressTargets();

// The tap-once grid `puzz` (zoom14, puzzlesolved6): 15 tiles, s1..s11 right, scattered over a
// grid of five columns (zoom13 marks their places). Entry k-1: the place of tile k.
inline constexpr int kGridTiles = 15, kGridRight = 11, kGridColumns = 5;
inline const std::vector<int> kGridSpots{0, 2, 3, 4, 5, 6, 8, 10, 11, 12, 14, 1, 7, 9, 13};
// The grid's picture for its clue card: "X" on a right tile's place, empty elsewhere.
std::vector<std::vector<std::string>> gridPicture();

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kNoteDials{6, 11};        // zoom19, puzzlesolved9 (zoom18 + the note)
inline const std::vector<int> kFiveDials{7, 8, 1, 4, 2};  // zoom23, puzzlesolved11 (zoom22)

// The jigsaw (zoom15, puzzlesolved7): nine pieces, each onto the outline of its letter.
inline const std::vector<std::string> kJigsawFaces{"A", "B", "C", "D", "E", "F", "G", "H", "I"};

// The track board (zoom9, puzzlesolved4): two rings of six joined by a path; frame 1 Red,
// frame 2 Blue, frame 3 a hole. Red and Blue change rings.
inline constexpr int kTrackHole = 3;
inline const std::vector<int> kTrackStart{2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1};
inline const std::vector<int> kTrackGoal{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};
inline const std::vector<std::vector<int>> kTrackNeighbours{
    {2, 6}, {1, 3, 5}, {2, 4}, {3, 5}, {4, 2, 6, 7}, {1, 5}, {5, 9}, {9}, {7, 10, 11, 8},
    {9}, {9, 13}, {13, 17}, {11, 12, 16, 14}, {13, 15}, {14, 16}, {15, 13, 17}, {12, 16}};
// Where each place stands (column, row): the left ring, the path with its two dead ends, the right ring.
inline const std::vector<std::pair<int, int>> kTrackGrid{
    {0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 1}, {3, 0}, {3, 1},
    {3, 2}, {4, 1}, {5, 0}, {5, 1}, {5, 2}, {6, 2}, {6, 1}, {6, 0}};
inline const std::vector<std::string> kTrackFaces{"Red", "Blue"};

// The grid board (zoom2, puzzlesolved1): 5 x 5, tokens 1..5, frame 6 a hole (zoom1 shows the goal).
inline constexpr int kGridSide = 5, kGridHole = 6;
inline const std::vector<int> kGridStart{6, 6, 6, 5, 6,  //
                                         6, 6, 6, 6, 6,  //
                                         4, 6, 6, 3, 6,  //
                                         6, 2, 6, 6, 6,  //
                                         6, 6, 6, 6, 1};
inline const std::vector<int> kGridGoal{0, 0, 0, 0, 0,  //
                                        0, 5, 0, 3, 0,  //
                                        0, 0, 2, 0, 0,  //
                                        0, 1, 0, 4, 0,  //
                                        0, 0, 0, 0, 0};
// Cell k's neighbours: above, below, left and right inside the grid.
std::vector<std::vector<int>> gridNeighbours();

// The eight-place board (zoom20, puzzlesolved10): a ring of seven and a centre; tokens 1..6,
// frame 7 a hole; the win needs the Clue (7), whose close-up iner3 shows the goal.
inline constexpr int kEightHole = 7;
inline const std::vector<int> kEightStart{6, 4, 7, 3, 7, 2, 5, 1};
inline const std::vector<int> kEightGoal{1, 2, 0, 3, 4, 5, 0, 6};
inline const std::vector<std::vector<int>> kEightNeighbours{{2, 3}, {1, 4, 5}, {1, 4, 6}, {3, 2, 7, 8},
                                                           {2, 8},  {3, 7},    {6, 4, 8}, {7, 4, 5}};
inline const std::vector<std::pair<int, int>> kEightGrid{{0, 0}, {1, 0}, {0, 1}, {1, 1},
                                                         {2, 0}, {0, 2}, {1, 2}, {2, 1}};

}  // namespace levels::level09::codes
