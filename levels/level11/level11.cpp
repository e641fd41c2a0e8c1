#include "levels/level11/level11.h"

#include "levels/level11/sections.h"

namespace levels::level11 {

const kit::Level& level() {
  static const kit::Level declared{{.number = 11,
                                    .store = "escape11",
                                    .layout = engine::FrameLayout::C(),
                                    .restore = engine::RestoreSpec::full(),
                                    .data = engine::DataVariant::standard(),
                                    .tables = {addTables, addRules},
                                    .places = {addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level11
