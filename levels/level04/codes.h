#pragma once
// The answers of level 4's puzzles, in one place: the puzzles take their parameters from here and
// the clue cards show the same values, so a clue can never disagree with its lock.
#include <string>
#include <vector>

namespace levels::level04::codes {

// Dial locks: the position each dial must show, s1 first.
inline const std::vector<int> kTiles{6, 3, 2, 1, 4, 5};       // zoom6,  puzzlesolved1 (the Book's page)
inline const std::vector<int> kCabinet{3, 6, 5, 2, 4};        // zoom8,  puzzlesolved3 (Clue 7)
inline const std::vector<int> kSafe{8, 10, 6, 4, 9};          // zoom13, puzzlesolved5 (zoom12)
inline const std::vector<int> kChest{10, 8, 7, 5, 3};         // zoom23, puzzlesolved9 (zoom22)
inline const std::vector<int> kLid{5, 11, 9, 6};              // iner2,  puzzlesolved10 (zoom5)

// The tile lock's six tiles: what each position shows.
inline const std::vector<std::string> kTileFaces{"Sun", "Moon", "Star", "Cloud", "Rain", "Wind"};

// The button sequence in zoom21 (puzzlesolved8): the button each press must be, and the buttons'
// faces. zoom19 shows the first five presses, zoom20 the last five.
inline const std::vector<int> kButtons{4, 2, 3, 3, 4, 1, 4, 2, 3, 1};
inline const std::vector<std::string> kButtonFaces{"Red", "Blue", "Green", "Yellow"};

// The ordered press in zoom7 (puzzlesolved2): buttons 1 to 10; 1 to 9 in turn open it.
inline constexpr int kPressButtons = 10;
inline constexpr int kPressSteps = 9;
// Where each button stands on the panel (two rows of five), so the numbers are not in reading order.
inline const std::vector<int> kPressCells{6, 2, 9, 0, 4, 7, 1, 8, 3, 5};

// The gauge lock in zoom11 (puzzlesolved4): the reading each gauge must show.
inline const std::vector<int> kGauges{4, 6, 5, 3, 4, 2};

// The deal-and-place board in zoom17 (puzzlesolved6): the order the pieces are offered in.
inline const std::vector<int> kDeal{8, 1, 7, 4, 3, 2, 5, 6};

// The swap board in zoom18 (puzzlesolved7): sixteen tiles, reversed at the start.
inline constexpr int kSwapCells = 16;

// The doll stand in zoom25: which doll stands in slot 1 to 4 (1 is the doll of item 15).
inline const std::vector<int> kDollOrder{2, 4, 1, 3};
// What the four dolls look like, doll 1 first; the clue in zoom24 names them the same way.
inline const std::vector<std::string> kDollFaces{"Red", "Blue", "Green", "Yellow"};
inline const std::vector<unsigned> kDollColours{0xC0392B, 0x2E6FD0, 0x2E9A4B, 0xE0B400};

// A list of faces, one per entry of a sequence: "Blue  Yellow  Red  Green".
std::string faces(const std::vector<std::string>& names, const std::vector<int>& sequence, std::size_t from = 0,
                  std::size_t to = 1000);

}  // namespace levels::level04::codes
