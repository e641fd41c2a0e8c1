#pragma once
// The files that make up level 13's tables and places (one file each).
#include <vector>

#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level13 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, close-ups, drops, checks
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main8
void addViews(engine::LevelSpec& spec);       // zoom1..zoom39 (there is no zoom15)
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner12

// The stained board `zm5` in zoom19: the Acid, then the Cloth. Its drop rules are made from the
// same parameters as the clip.
engine::MultiStepParams stainedBoard();

// The flags of the Cup holder's five sockets, s1 first.
const std::vector<int>& cupFlags();

}  // namespace levels::level13
