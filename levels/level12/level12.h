#pragma once
// Level 12: three rooms, twenty-seven close views, three close-ups of carried clues, eleven
// puzzles (the ring grid and the triangle tiles among them), a winch that lifts a box, and the way
// out through four Diamonds. The level is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level12 {

// The level's declaration ("swf/level12").
const kit::Level& level();

}  // namespace levels::level12
