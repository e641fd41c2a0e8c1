/*
 * Builds the level's declaration on the first call to level() and returns a reference to that same
 * object afterwards.
 */
#include "levels/level12/level12.h"

#include "levels/level12/sections.h"

namespace levels::level12 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 12,
      .store = "escape12",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level12
