#pragma once
// Level 4: four rooms, thirty-one close views, seven close-ups of carried things, ten puzzles, a
// doll stand, a switch behind a hidden panel, a wheel that opens the way out. The level is data
// for the engine: its tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level04 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level4" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level04
