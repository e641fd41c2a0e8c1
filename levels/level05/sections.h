#pragma once
// The files that make up level 5's tables and places (one file each).
#include "engine/level_tables.h"

namespace levels::level05 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, `s`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main4
void addViews(engine::LevelSpec& spec);       // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner6

}  // namespace levels::level05
