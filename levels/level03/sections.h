#pragma once
// The files that make up level 3's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level03 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, the thirteen drops
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main5
void addViews(engine::LevelSpec& spec);       // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner5

// The two multi-step props: the drop rules are made from the same parameters as the clips.
engine::MultiStepParams book();       // zm12 in iner2: open, stamp, turn the page
engine::MultiStepParams mechanism();  // zm2 on main4: the Wheel, then three turns; opens on main5

}  // namespace levels::level03
