#pragma once
// Level 5: four rooms, thirty-two close views, six close-ups of carried things, sixteen puzzles
// (a tap-once grid and a drag jigsaw among them) and a hatch that opens in two steps. The level
// is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level05 {

// The level's declaration ("swf/level5").
const kit::Level& level();

}  // namespace levels::level05
