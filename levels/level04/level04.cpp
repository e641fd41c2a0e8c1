#include "levels/level04/level04.h"

#include "levels/level04/sections.h"

namespace levels::level04 {

const kit::Level& level() {
  // The short restore with the tile board's layout and the four stand slots (1..4 a doll, 5
  // empty), no doll in two slots.
  static const kit::Level declared{{
      .number = 4,
      .store = "escape044",
      .layout = engine::FrameLayout::D(),
      .restore = standRestore(),
      .data = engine::DataVariant::standard().addNumbers("hitauto", 1, 4, 5, 1, 5),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level04
