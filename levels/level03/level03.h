#pragma once
// Level 3: five rooms, twenty-seven close views, five close-ups of carried things, ten puzzles
// (four slide boards, five dial locks, a press-count lock behind a cover), a passage that opens
// by itself once the key is used, and two ways out for the one exit tool. The level is data for
// the engine: its tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level03 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level3" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level03
