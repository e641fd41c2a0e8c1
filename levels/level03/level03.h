#pragma once
// Level 3: five rooms, twenty-seven close views, five close-ups of carried things, ten puzzles
// (four slide boards, five dial locks, a press-count lock behind a cover), a passage that opens
// by itself once the key is used, and two ways out for the one exit tool. The level is data for
// the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level03 {

// The level's declaration ("swf/level3").
const kit::Level& level();

}  // namespace levels::level03
