#pragma once
// Level 9: four rooms in a row, thirty close views, three close-ups of carried clues, a chain of
// fourteen items, and its puzzles: three slide boards, a gauge lock, a press-count lock, a tap
// grid, a jigsaw behind a cover, two dial locks, the token track and the Latin square. Two
// Diamonds in the exit end it. The level is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level09 {

// The level's declaration ("swf/level9").
const kit::Level& level();

}  // namespace levels::level09
