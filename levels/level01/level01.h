#pragma once
// Level 1: four rooms, twenty-eight close views, five close-ups of carried clues, twelve puzzles
// and the exit. The level is data for the engine: its tables and its places.
#include <memory>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level01 {

// The level's tables and places (built once; every load shares them).
std::shared_ptr<const engine::LevelSpec> spec();

// A fresh module root: what the loader builds for "swf/level1" on every load.
rt::ClipPtr makeRoot();

}  // namespace levels::level01
