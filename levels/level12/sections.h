#pragma once
// The files that make up level 12's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level12 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main3
void addViews(engine::LevelSpec& spec);       // zoom1..zoom27
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner3

// The winch on main2: the Wheel, then six turns, each moving the chain and the box one stage on.
// The drop rule is made from the same parameters as the clip.
engine::MultiStepParams winch();

}  // namespace levels::level12
