/*
 * Builds the level's declaration on the first call; later calls return the same object, so
 * references to it stay valid.
 */
#include "levels/level08/level08.h"

#include "levels/level08/sections.h"

namespace levels::level08 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 8,
      .store = "escape08",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level08
