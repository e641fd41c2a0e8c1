#pragma once
// The answers of level 6's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level06::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kTwoDials{10, 9};             // zoom22, puzzlesolved8
inline const std::vector<int> kCoverLock{8, 10, 5, 7, 4};   // zoom9,  puzzlesolved2
inline const std::vector<int> kFourDials{6, 7, 6, 8};       // zoom35, puzzlesolved14
inline const std::vector<int> kBagLock{10, 9, 8, 7, 6};     // zoom25, puzzlesolved11
inline const std::vector<int> kButtonLock{5, 2, 4, 6, 3};   // zoom19, puzzlesolved7

// Keypads.
inline const std::vector<int> kExitKeypad{9, 5, 2, 7, 9};   // zoom27, puzzlesolved12
inline const std::vector<int> kCardReader{5, 3, 7, 9, 2};   // zoom23, puzzlesolved9

// The order lock (zoom10, puzzlesolved3): s1 .. s4 in turn; what the buttons and the cards show.
inline const std::vector<std::string> kOrderFaces{"Moon", "Star", "Sun", "Cloud"};
// Where each button stands on the panel: Star, Cloud, Moon, Sun, so the row is not the cards' order.
inline const std::vector<int> kOrderCells{2, 0, 3, 1};

// The press-count lock (zoom3, puzzlesolved1): presses each button needs, s1 first.
inline const std::vector<int> kPresses{3, 5, 2, 1, 5};
std::vector<int> pressTargets();  // one more than the presses (a counter starts at 1)

// The tap grid `puzz` (zoom13, puzzlesolved4): 16 tiles, the first 12 are right.
inline constexpr int kGridTiles = 16, kGridRight = 12, kGridColumns = 4;
// The group-order grid `box` (zoom17, puzzlesolved6): 16 tiles; the groups s1 | s2 s3 | s4 s5 s6 |
// s7 s8 are tapped in turn, as many taps in a group as it has tiles.
inline const std::vector<int> kBoxGroups{1, 2, 3, 2};
inline constexpr int kBoxTiles = 16, kBoxColumns = 4;
// The two grids' pictures for their clue cards: rows of cells, each the mark of one tile.
std::vector<std::vector<std::string>> gridPicture();  // "X" on a right tile of `puzz`
std::vector<std::vector<std::string>> boxPicture();   // the group number of each tile of `box`

// The colour-copy grid (zoom15, puzzlesolved5): the swatches a1..a12 and the pattern a13..a25.
inline const std::vector<int> kSwatches{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
inline const std::vector<int> kPattern{2, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 7, 7};
// A face's colour name (faces 2 .. 7).
std::string colourName(int face);

}  // namespace levels::level06::codes
