/*
 * Builds the level's declaration on the first call and hands out that same object from then on.
 */
#include "levels/level03/level03.h"

#include "levels/level03/sections.h"

namespace levels::level03 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 3,
      .store = "escape022",
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level03
