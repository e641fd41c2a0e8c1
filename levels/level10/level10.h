#pragma once
// Level 10: four rooms in a row, twenty-five close views, four close-ups of carried clues, ten
// locks (two press-count panels, six dial locks, a button order behind a cabinet door, the final
// keypad) and two slide boards, one of them closed until a Button is set in it. The level is
// data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level10 {

// The level's declaration ("swf/level10").
const kit::Level& level();

}  // namespace levels::level10
