#pragma once
// Level 6: five rooms, thirty-four close views, eight close-ups of carried things, thirteen
// puzzles (peg solitaire and the colour-copy grid among them), two doors that open on a puzzle's
// win and the way out. The level is data for the engine: its tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level06 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level6" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level06
