#pragma once
// Level 11: six rooms, twenty-seven close views, five close-ups of carried things, eight dial
// locks, a press-count lock, a tap grid and a 6 x 6 slide board; one chain of sixteen items that
// ends when the Book opens the final cabinet. The level is data for the engine: its tables and
// its places.
#include "levels/kit/level.h"

namespace levels::level11 {

// The level's declaration ("swf/level11").
const kit::Level& level();

}  // namespace levels::level11
