#pragma once
// The files that make up level 15's tables and places (one file each).
#include "engine/level_tables.h"

namespace levels::level15 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, the check `ss`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main8
void addViews(engine::LevelSpec& spec);       // zoom1..zoom44
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner11

}  // namespace levels::level15
