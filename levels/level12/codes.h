#pragma once
// The answers of level 12's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <vector>

namespace levels::level12::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kWallDials{5, 4, 2, 3, 6};     // zoom3,  puzzlesolved1 (under the plaster)
inline const std::vector<int> kFiveDials{5, 2, 6, 4, 3};     // zoom9,  puzzlesolved4 (card in zoom8)
inline const std::vector<int> kSwitches{3, 3, 3, 3, 3, 2, 2, 2, 2};  // zoom11, puzzlesolved5 (zoom10)
inline const std::vector<int> kClueDials{6, 1, 2, 3, 8};     // zoom12, puzzlesolved6 (Clue 5)
inline const std::vector<int> kFourDials{10, 9, 6, 16};      // zoom21, puzzlesolved10 (Clues 3 and 4)
inline const std::vector<int> kChestDials{8, 5, 10, 6, 4};   // zoom17, puzzlesolved8 (card in zoom16)

// Press-count locks: the presses each button needs, s1 first (a counter starts at 1, so its
// target is one more).
inline const std::vector<int> kClockPresses{4, 6, 3, 0, 5};  // zoom4, puzzlesolved2 (Clue 6)
inline const std::vector<int> kGatePresses{4, 3};            // main2, puzzlesolved11 (card in zoom20)
std::vector<int> targets(const std::vector<int>& presses);

// The ring grid (zoom7, puzzlesolved3): 5 by 5 cells, light (1) or dark (2); each button turns the
// eight cells around one of the nine inner cells clockwise. Goal: the inner nine dark.
inline const std::vector<int> kRingStart{2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 2};
inline const std::vector<int> kRingInner{7, 8, 9, 12, 13, 14, 17, 18, 19};
std::vector<std::vector<int>> ringCycles();
// The triangle tiles (zoom13, puzzlesolved7): nine tiles in rows of four, three and two; each
// button turns a small triangle of three tiles. Goal: tile k shows picture k.
std::vector<std::vector<int>> triangleCycles();
std::vector<int> triangleStart();  // the goal reversed

// The three-colour board (zoom19, puzzlesolved9): its dealt start and its bands.
inline const std::vector<int> kBandStart{3, 2, 3, 2, 3, 1, 2, 1, 2, 1, 2};
inline const std::vector<int> kBandGoal{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
std::vector<std::vector<int>> bandNeighbours();

}  // namespace levels::level12::codes
