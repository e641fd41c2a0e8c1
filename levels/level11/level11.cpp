/*
 * Builds the level's declaration on the first call and returns that same object to every later
 * caller.
 */
#include "levels/level11/level11.h"

#include "levels/level11/sections.h"

namespace levels::level11 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 11,
      .store = "escape11",
      .layout = engine::FrameLayout::C(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level11
