#pragma once
// The files that make up level 8's tables and places (one file each).
#include "engine/level_tables.h"

namespace levels::level08 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, `ss`, `ss1`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main4
void addViews(engine::LevelSpec& spec);       // zoom1..zoom24
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner4

}  // namespace levels::level08
