#pragma once
// The files that make up level 2's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level02 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, `ss`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main6
void addViews(engine::LevelSpec& spec);       // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner4

// The two multi-step props: the drop rules are made from the same parameters as the clips.
engine::MultiStepParams gate();      // zm5 in zoom29: Key, Wheel, three turns; opens on main6
engine::MultiStepParams basin();     // zm3 in zoom13: Liquid, then Cloth; shows the strongbox code

}  // namespace levels::level02
