#pragma once
// Level 8: four rooms, twenty-four close views, four close-ups of carried clues, nine dial locks
// (one of them the light panel), a press-count lock, an order lock, two boards and the exit
// door's lock that takes one of four keys. The level is data for the engine: its tables and its
// places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level08 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level8" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level08
