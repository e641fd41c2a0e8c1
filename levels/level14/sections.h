#pragma once
// The files that make up level 14's tables and places (one file each).
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level14 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, drops, the belt's check
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main6
void addViews(engine::LevelSpec& spec);       // zoom1..zoom27
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner6

// The two multi-step props and the two-stage exit: the drop rules are made from the same
// parameters as the clips.
engine::MultiStepParams fixture();   // zm4 in zoom4: tap it open, then the Cloth
engine::MultiStepParams ledge();     // zm3 in main5: the Crowbar, then the Rope; opens on main6
engine::MultiStepParams exitDoor();  // zm24 in zoom27: the Wood, then the Rope; the way out

}  // namespace levels::level14
