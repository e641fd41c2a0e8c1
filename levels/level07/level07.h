#pragma once
// Level 7: three rooms, twenty-six close views, six close-ups of carried things, eight puzzles
// (two free-exchange swap boards among them) and an exit that opens in two steps, a rod and then
// a blade. The level is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level07 {

// The level's declaration ("swf/level7").
const kit::Level& level();

}  // namespace levels::level07
