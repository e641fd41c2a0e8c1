#include "levels/level02/level02.h"

#include "levels/level02/sections.h"

namespace levels::level02 {

const kit::Level& level() {
  // The view-seen flags run on to `Clue30_saw`.
  static const kit::Level declared{{
      .number = 2,
      .store = "escape033",
      .data = engine::DataVariant::standard().widen("Clue", 30),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level02
