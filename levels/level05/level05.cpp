/*
 * Declares level 5 as a function-local static, built on the first call and returned by reference
 * from then on.
 */
#include "levels/level05/level05.h"

#include "levels/level05/sections.h"

namespace levels::level05 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 5,
      .store = "escape05",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level05
