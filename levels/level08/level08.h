#pragma once
// Level 8: four rooms, twenty-four close views, four close-ups of carried clues, nine dial locks
// (one of them the light panel), a press-count lock, an order lock, two boards and the exit
// door's lock that takes one of four keys. The level is data for the engine: its tables and its
// places.
#include "levels/kit/level.h"

namespace levels::level08 {

// The level's declaration ("swf/level8").
const kit::Level& level();

}  // namespace levels::level08
