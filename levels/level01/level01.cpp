#include "levels/level01/level01.h"

#include "levels/level01/sections.h"

namespace levels::level01 {

const kit::Level& level() {
  static const kit::Level declared{{.number = 1,
                                    .store = "escape011",
                                    .layout = engine::FrameLayout::A(),
                                    .restore = engine::RestoreSpec::full(),
                                    .data = engine::DataVariant::standard(),
                                    .tables = {addTables, addRules},
                                    .places = {addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level01
