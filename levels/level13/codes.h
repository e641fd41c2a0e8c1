#pragma once
// The answers of level 13's puzzles, in one place: the locks take their parameters from here and
// the clue cards and close-ups show the same values, so a clue can never disagree with its lock.
#include <map>
#include <vector>

namespace levels::level13::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kHandcuffDials{2, 4};                 // zoom1,  puzzlesolved1 (Handcuff clue)
inline const std::vector<int> kPieceDials{6, 2, 4, 3, 5, 1};        // zoom2,  puzzlesolved2 (the joined pieces)
inline const std::vector<int> kTwelveDials{4, 3, 4, 3, 3, 3, 4, 4, 3, 4, 4, 4};  // zoom3, puzzlesolved3 (item 6)
inline const std::vector<int> kCabinetDials{4, 6, 5, 2, 3, 6};      // zoom10, puzzlesolved9 (item 30)
inline const std::vector<int> kShelfDials{10, 11, 6, 12, 9, 8};     // zoom12, puzzlesolved10 (item 9)
inline const std::vector<int> kFiveDials{8, 5, 7, 4, 6};            // zoom14, puzzlesolved11 (card in zoom13)
inline const std::vector<int> kThreeDials{5, 4, 8};                 // zoom26, puzzlesolved16 (card in zoom25)
inline const std::vector<int> kFourDials{2, 6, 4, 6};               // zoom31, puzzlesolved19 (card in zoom30)
inline const std::vector<int> kCupboardDials{3, 5, 4, 2, 6};        // zoom32, puzzlesolved20 (item 17)
inline const std::vector<int> kBulletDials{4, 9, 4};                // zoom35, puzzlesolved21 (card in zoom34)
// zoom28, puzzlesolved18: sixteen dials, nine of them tested (dial -> position); the others may
// show anything. Item 13 with item 12 laid on it shows them.
inline const std::map<int, int> kSixteenDials{{1, 1}, {2, 1}, {3, 1}, {6, 6}, {7, 5}, {10, 2}, {12, 6}, {13, 8}, {15, 8}};
inline constexpr int kSixteenDialCount = 16;

// Keypads: the digits in order.
inline const std::vector<int> kHallLeftCode{7, 3, 8, 5, 4};   // zoom5,  puzzlesolved5 (item 10)
inline const std::vector<int> kHallRightCode{8, 3, 7, 5, 9};  // zoom6,  puzzlesolved6 (item 10)
inline const std::vector<int> kGateCode{7, 9, 3, 4, 2};       // zoom37, puzzlesolved22 (item 20)

// The sequence lock (zoom20, puzzlesolved13): the button each press must be, s1 first. The
// wiped stain in zoom19 shows it.
inline const std::vector<int> kPressOrder{1, 3, 3, 4, 1, 2, 2, 2, 2, 1, 4, 4};

// The colour copy (zoom17, puzzlesolved12): the face each target s1..s6 must show; the source
// s7 steps through faces 2..7. The card in zoom16 shows the colours.
inline const std::vector<int> kColourGoal{3, 4, 7, 2, 5, 6};

// The slide board (zoom24, puzzlesolved15): nine places, the hole is frame 9.
inline const std::vector<int> kSlideStart{8, 7, 6, 5, 4, 3, 2, 1, 9};
inline const std::vector<std::vector<int>> kSlideNeighbours{{2, 4, 9}, {3, 1},    {2, 4, 5, 6}, {1, 3, 6, 9}, {9, 6, 3, 8},
                                                           {4, 7, 3, 5}, {6, 8}, {9, 7, 5},    {1, 4, 5, 8}};
// The swap board (zoom23, puzzlesolved14): dealt on every visit.
inline const std::vector<int> kSwapStart{5, 3, 8, 7, 1, 9, 4, 6, 2};

}  // namespace levels::level13::codes
