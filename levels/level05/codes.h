#pragma once
// The answers of level 5's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <utility>
#include <vector>

namespace levels::level05::codes {

// Dial locks: the position each dial must show, the first dial first.
inline const std::vector<int> kPictureLock{9, 4, 10, 5, 8};   // zoom1,  puzzlesolved1
inline const std::vector<int> kChestLock{7, 13, 9, 6, 1};     // zoom4,  puzzlesolved3
inline const std::vector<int> kCabinetLock{3, 5, 2, 4, 6};    // zoom9,  puzzlesolved6
inline const std::vector<int> kNewsLock{3, 2, 4, 6, 5};       // zoom10, puzzlesolved7
inline const std::vector<int> kBookLock{5, 6, 22};            // zoom14, puzzlesolved10
inline const std::vector<int> kLampLock{6, 5, 4, 3, 2};       // zoom19, puzzlesolved13
inline const std::vector<int> kCupboardLock{4, 3};            // zoom26, puzzlesolved16
inline const std::vector<int> kSocketLock{7, 7, 7};           // zoom12, puzzlesolved9 (dials v1..v3)

// The press-count lock (zoom11, puzzlesolved8): presses each button needs, the first first.
inline const std::vector<int> kPresses{6, 5, 5, 5, 3};
std::vector<int> pressTargets();  // one more than the presses: a counter starts at 1

// The tap-once grid (zoom7, puzzlesolved5): twenty tiles, the first ten right. What each tile
// shows, and where it stands on the 5 x 4 grid, so the right ones are scattered.
inline const std::vector<std::string> kGridFaces{"Star", "Moon", "Sun", "Comet", "Cloud", "Rain", "Snow", "Wind",
                                                 "Storm", "Frost", "Cup", "Fork", "Lamp", "Boot", "Coat",
                                                 "Hat", "Drum", "Bell", "Nail", "Rope"};
inline constexpr int kRightTiles = 10;
inline const std::vector<int> kGridSpots{0, 7, 12, 19, 3, 9, 14, 16, 5, 18,
                                         1, 2, 4, 6, 8, 10, 11, 13, 15, 17};

// The drag placement (zoom2, puzzlesolved2): piece k goes on spot k; the pieces show these.
inline const std::vector<std::string> kPlacementFaces{"Crown", "Bell", "Anchor", "Key", "Heart", "Star"};

// The 3 x 4 sliding board (zoom17, puzzlesolved11): frames 1-7 are pieces, 8 and above holes.
inline constexpr int kSliderHole = 8;
inline const std::vector<int> kSliderStart{4, 8, 3, 7, 5, 1, 8, 8, 6, 1, 8, 2};
inline const std::vector<int> kSliderGoal{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 1, 7};
inline const std::vector<std::vector<int>> kSliderNeighbours{
    {2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8}, {1, 6, 9}, {5, 7, 2, 10}, {6, 8, 3, 11}, {4, 7, 12},
    {5, 10}, {9, 11, 6}, {7, 10, 12}, {8, 11}};
// What the pieces show (frame f shows entry f-1).
inline const std::vector<std::string> kSliderFaces{"1", "2", "3", "4", "5", "6", "7"};

// The ordered-press lock (zoom23, puzzlesolved15): seventeen buttons, 1 to 11 in order.
inline constexpr int kOrderButtons = 17;
inline constexpr int kOrderSteps = 11;
// Where each button stands on the panel (rows of six), so the numbers are not in reading order.
inline const std::vector<int> kOrderCells{10, 3, 15, 7, 0, 12, 5, 16, 8, 1, 13, 4, 9, 14, 2, 6, 11};

}  // namespace levels::level05::codes
