/*
 * Declares the level once, in a function-local static built on the first call, so later calls
 * return the same object.
 */
#include "levels/level07/level07.h"

#include "levels/level07/sections.h"

namespace levels::level07 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 7,
      .store = "escape07",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level07
