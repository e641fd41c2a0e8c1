#pragma once
// The files that make up level 9's tables and places (one file each), and the props the tables and the
// places share.
#include "engine/kinds/multi_step_prop.h"
#include "engine/level_tables.h"

namespace levels::level09 {

void addTables(engine::LevelSpec& spec);      // items, pick-ups, inner views, the eleven drops, `ss`
void addRules(engine::LevelSpec& spec);       // scene hide rules, view records, hint pages
void addScenes(engine::LevelSpec& spec);      // main1..main4
void addViews(engine::LevelSpec& spec);       // zoom1..zoom32 (no zoom8, zoom25)
void addInnerViews(engine::LevelSpec& spec);  // iner1..iner3

// The note in iner2 that the three Clue pieces assemble.
inline constexpr const char* kNote = "zm17";

// The two-stage device `zm4` of zoom10: the Tool opens it, the Battery completes it.
engine::MultiStepParams twoStageDevice();

}  // namespace levels::level09
