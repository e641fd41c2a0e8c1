#pragma once
// Level 15, the last level: eight rooms, two slide boards whose layouts are kept, an arrow maze,
// and the way out behind the card lock of the last room.
#include "levels/kit/level.h"

namespace levels::level15 {

const kit::Level& level();

}  // namespace levels::level15
