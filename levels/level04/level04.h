#pragma once
// Level 4: four rooms, thirty-one close views, seven close-ups of carried things, ten puzzles, a
// doll stand, a switch behind a hidden panel, a wheel that opens the way out. The level is data
// for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level04 {

const kit::Level& level();

}  // namespace levels::level04
