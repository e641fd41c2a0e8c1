#pragma once
// Level 6: five rooms, thirty-four close views, eight close-ups of carried things, thirteen
// puzzles (peg solitaire and the colour-copy grid among them), two doors that open on a puzzle's
// win and the way out. The level is data for the engine: its tables and its places.
#include "levels/kit/level.h"

namespace levels::level06 {

// The level's declaration ("swf/level6").
const kit::Level& level();

}  // namespace levels::level06
