/*
 * Builds level 9's declaration once, on the first call to level(), and returns that same object
 * afterwards.
 */
#include "levels/level09/level09.h"

#include "levels/level09/sections.h"

namespace levels::level09 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 9,
      .store = "escape09",
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level09
