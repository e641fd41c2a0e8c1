#pragma once
// The files that make up level 11's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level11 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, close rules, drops
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main6
void addViews(engine::LevelSpec& spec);       // zoom1..zoom27
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner5

// The two multi-step props: the drop rules are made from the same parameters as the clips.
engine::MultiStepParams chainBox();   // zm2 in zoom4: its cover, then the third Cycle chain
engine::MultiStepParams bicycle();    // zm17 in iner4: the Tool, then the Hammer

}  // namespace levels::level11
