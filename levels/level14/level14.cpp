/*
 * Declares level 14 as a function-local static, built from its five section functions on the first
 * call and shared by every later one.
 */
#include "levels/level14/level14.h"

#include "levels/level14/sections.h"

namespace levels::level14 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 14,
      .store = "escape61",
      .layout = engine::FrameLayout::C(),
      .restore = engine::RestoreSpec::shortSet(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level14
