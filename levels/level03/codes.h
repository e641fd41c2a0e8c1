#pragma once
// The answers of level 3's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <utility>
#include <vector>

namespace levels::level03::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kBookLock{7, 8, 9, 10};          // zoom9,  puzzlesolved3 (the stamped book)
inline const std::vector<int> kHallLock{4, 5, 6, 3, 2};        // zoom11, puzzlesolved4 (zoom10's note)
inline const std::vector<int> kTableLock{8, 10, 6, 5, 9};      // zoom12, puzzlesolved5 (the laid clue)
inline const std::vector<int> kCabinetLock{4, 7, 8, 11, 12};   // zoom15, puzzlesolved7 (the hub board's clue)
inline const std::vector<int> kChestLock{6, 3, 4, 5, 2};       // zoom22, puzzlesolved10 (zoom21's note)

// The press-count lock behind its cover (zoom19, puzzlesolved9): presses each button needs.
inline const std::vector<int> kPresses{5, 4, 6, 3, 5};
std::vector<int> pressTargets();  // one more than the presses (a counter starts at 1)

// The feeder board (zoom5, puzzlesolved1): 25 cells in serpentine rows (1-5, 10 back to 6, 11-15,
// 20 back to 16, 21-25); cell 1 is the feeder, frame 5 an empty cell.
inline constexpr int kFeederCells = 25;
inline constexpr int kFeederHole = 5;
inline const std::vector<int> kFeederList{3, 1, 2, 4, 1, 2, 3, 4};
inline const std::vector<std::string> kFeederFaces{"Sun", "Owl", "Star", "Leaf"};
std::vector<int> feederGoal();                       // entry k-1: the kind cell k needs (0: any)
std::vector<std::pair<int, int>> feederGrid();       // (column, row) of each cell
std::vector<std::vector<int>> feederNeighbours();    // orthogonal neighbours; none enters the feeder

// The ring-and-hub board (zoom6, puzzlesolved2): a ring of eight round a hub, frame 9 a hole.
inline const std::vector<int> kRingStart{7, 8, 1, 2, 3, 4, 5, 6, 9};
inline const std::vector<int> kRingGoal{1, 2, 3, 4, 5, 6, 7, 8, 0};
inline const std::vector<std::vector<int>> kRingNeighbours{{2, 8, 9}, {1, 3}, {2, 4, 9}, {3, 5}, {4, 6, 9},
                                                           {5, 7}, {6, 8, 9}, {1, 7}, {1, 3, 5, 7}};
inline const std::vector<std::pair<int, int>> kRingGrid{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2},
                                                        {0, 2}, {0, 1}, {0, 0}, {1, 1}};

// The hub board (zoom14, puzzlesolved6): a ring of six, a hub and two chords, frame 7 a hole.
inline const std::vector<int> kHubStart{6, 5, 4, 3, 2, 1, 7};
inline const std::vector<int> kHubGoal{1, 2, 3, 5, 6, 4, 0};
inline const std::vector<std::vector<int>> kHubNeighbours{{2, 3, 7, 6}, {3, 1}, {2, 1, 7, 4}, {3, 7, 6, 5},
                                                          {4, 6},       {7, 5, 1, 4}, {1, 3, 4, 6}};
// The ring clockwise from the top, the hub in the middle.
inline const std::vector<std::pair<int, int>> kHubGrid{{2, 0}, {4, 1}, {4, 3}, {2, 4}, {0, 3}, {0, 1}, {2, 2}};

// The star board (zoom17, puzzlesolved8): a centre joined to five cells, two holes (frame 5).
inline const std::vector<int> kStarStart{4, 3, 2, 1, 5, 5};
inline const std::vector<int> kStarGoal{1, 2, 3, 4, 0, 0};
inline const std::vector<std::vector<int>> kStarNeighbours{{5}, {5}, {5}, {5}, {1, 2, 3, 4, 6}, {5}};
inline const std::vector<std::pair<int, int>> kStarGrid{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 0}};

}  // namespace levels::level03::codes
