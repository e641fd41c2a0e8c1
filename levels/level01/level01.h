#pragma once
// Level 1: four rooms, twenty-eight close views, five close-ups of carried clues, twelve puzzles
// and the exit. The level is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level01 {

// The level's declaration ("swf/level1").
const kit::Level& level();

}  // namespace levels::level01
