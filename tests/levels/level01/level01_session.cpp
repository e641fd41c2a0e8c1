/*
 * Pairs level 1 with its room map, in which each of main1 to main4 lists just the rooms directly
 * beside it.
 */
#include "level01_session.h"

#include "levels/level01/level01.h"

namespace levels::test {

LevelModule level1Module() {
  return LevelModule::of(levels::level01::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}}},
  });
}

}  // namespace levels::test
