#pragma once
// The files that make up level 7's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level07 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, close rules, drops
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main3
void addViews(engine::LevelSpec& spec);       // zoom1..zoom26
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner6

// The prop in the clue's close-up iner5: the Brush, then the Tape roll (its drop rules come from it).
engine::MultiStepParams tapeProp();

}  // namespace levels::level07
