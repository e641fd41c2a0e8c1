#pragma once
// Level 13: eight rooms, thirty-eight close views and twelve close-ups of carried things; dial
// locks, keypads, a press order, a colour copy, a slide and a swap board, a held-arrow maze,
// stacking columns, a lamp panel and a count grid; the way out through a handle in the last room.
// The level is data for the engine: its tables and its places.
#include "engine/frame_layout.h"
#include "levels/kit/level.h"

namespace levels::level13 {

// The level's declaration ("swf/level13").
const kit::Level& level();

// Its timeline: the C arrangement with twelve close-ups and its end on frame 86.
engine::FrameLayout timeline();

}  // namespace levels::level13
