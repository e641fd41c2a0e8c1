#pragma once
// The files that make up level 6's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level06 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, the Bag's close rule, drops
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main5
void addViews(engine::LevelSpec& spec);       // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner8

// The two multi-step props: the drop rules are made from the same parameters as the clips.
engine::MultiStepParams hatch();    // zm2 in main3: Crowbar, then Rope; opens on main4
engine::MultiStepParams chest();    // zm5 in zoom4: the Object, then three turns (its stages)

}  // namespace levels::level06
