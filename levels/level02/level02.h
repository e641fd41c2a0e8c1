#pragma once
// Level 2: six rooms, thirty-three close views, four close-ups of carried things, seventeen
// puzzles, two gates that open in stages and the way out. The level is data for the engine: its
// tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level02 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level2" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level02
