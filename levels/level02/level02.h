#pragma once
// Level 2: six rooms, thirty-three close views, four close-ups of carried things, seventeen
// puzzles, two gates that open in stages and the way out. The level is data for the engine: its
// tables and its places.
#include "levels/kit/level.h"

namespace levels::level02 {

// The level's declaration ("swf/level2").
const kit::Level& level();

}  // namespace levels::level02
