/*
 * Builds level 1's declaration on the first call and hands out that same object on later calls.
 */
#include "levels/level01/level01.h"

#include "levels/level01/sections.h"

namespace levels::level01 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 1,
      .store = "escape011",
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level01
