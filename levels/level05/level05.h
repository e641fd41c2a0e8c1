#pragma once
// Level 5: four rooms, thirty-two close views, six close-ups of carried things, sixteen puzzles
// (a tap-once grid and a drag jigsaw among them) and a hatch that opens in two steps. The level
// is data for the engine: its tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level05 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level5" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level05
