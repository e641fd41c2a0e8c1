#pragma once
// The answers of level 7's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level07::codes {

// Dial locks: the position each dial must show, the first dial first.
inline const std::vector<int> kCoverLock{7, 4, 8, 10, 7};       // zoom3,  puzzlesolved1 (behind a cover)
inline const std::vector<int> kDrawerLock{2, 3, 9};             // zoom7,  puzzlesolved3 (with item 7)
inline const std::vector<int> kSafeLock{1, 4, 7, 6, 2, 8};      // zoom15, puzzlesolved6 (clue in zoom14)

// Sequence locks: the button each press must be, in order.
inline const std::vector<int> kTwoButtons{1, 2, 1, 2, 1, 2, 1, 2};                            // zoom8
inline const std::vector<int> kFiveButtons{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5};  // zoom17
// The five-button lock's buttons show these colours (button k shows entry k-1).
inline const std::vector<std::string> kFiveFaces{"Red", "Blue", "Green", "Yellow", "White"};
// Where each of those buttons stands in the row: Green, White, Red, Yellow, Blue, so the row does
// not read as the order of the bars.
inline const std::vector<int> kFiveCells{2, 4, 0, 3, 1};

// The tap grid (zoom13, puzzlesolved5): sixteen tiles, the first six right. What each tile shows
// and where it stands on the 4 x 4 grid, so the right ones are scattered.
inline const std::vector<std::string> kGridFaces{"Key", "Lamp", "Bell", "Boot", "Cup", "Hat",
                                                 "Fish", "Tree", "Moon", "Star", "Ship", "Drum",
                                                 "Rose", "Nail", "Sock", "Fork"};
inline constexpr int kRightTiles = 6;
inline const std::vector<int> kGridSpots{1, 6, 8, 11, 13, 2, 0, 3, 4, 5, 7, 9, 10, 12, 14, 15};

// The swap boards: content k belongs on cell k; both start reversed.
std::vector<int> reversed(int n);
std::vector<int> inOrder(int n);

}  // namespace levels::level07::codes
