#pragma once
// The files that make up level 4's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level04 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, `ss`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main4
void addViews(engine::LevelSpec& spec);       // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner7

// Level 4's restore: the short set, the tile board's layout and dealt flag, and the stand slots
// with no doll in two of them.
engine::RestoreSpec standRestore();

// The wheel in zoom26: its drop rule is made from the same parameters as the clip.
engine::MultiStepParams wheel();

}  // namespace levels::level04
