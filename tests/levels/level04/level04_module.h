#pragma once
// Level 4 as the level tests play it: its store, its root, the ways between its rooms (the study
// to the workshop through the door its switch opens, on to the office behind the crate, on to the
// playroom through the door the card reader opens).
#include <string>
#include <utility>
#include <vector>

#include "levels/level04/level04.h"
#include "../level_rules.h"

namespace levels::test {

inline LevelModule level4Module() {
  return LevelModule::of(levels::level04::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}}},
  });
}

}  // namespace levels::test
