#pragma once
// Level 9's answers, defined once so the puzzles, their tests and any clue card agree.
#include <array>
#include <vector>

namespace levels::level09::codes {

// The Latin square: 0 marks a free cell, 1..6 a fixed cell's symbol; cells row by row.
extern const std::array<int, 36> kLatinStart;
// Its one completion: the symbol of every cell, row by row.
extern const std::array<int, 36> kLatinAnswer;

// The token track's shortest walk, node after node for each of the five tokens in turn.
extern const std::vector<std::vector<int>> kTrackWalks;

}  // namespace levels::level09::codes
