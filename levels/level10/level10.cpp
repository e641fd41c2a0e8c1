#include "levels/level10/level10.h"

#include "levels/level10/sections.h"

namespace levels::level10 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 10,
      .store = "escape10",
      .layout = engine::FrameLayout::B(),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level10
