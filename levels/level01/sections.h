#pragma once
// The files that make up level 1's tables and places (one file each).
#include "engine/level_tables.h"

namespace levels::level01 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops
void addRules(engine::LevelSpec& spec);   // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);  // main1..main4
void addViews(engine::LevelSpec& spec);   // zoom views
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner5

}  // namespace levels::level01
