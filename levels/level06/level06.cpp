/*
 * Hands out one shared, read-only level record, built on the first call and kept until the program
 * ends.
 */
#include "levels/level06/level06.h"

#include "levels/level06/sections.h"

namespace levels::level06 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 6,
      .store = "escape06",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level06
