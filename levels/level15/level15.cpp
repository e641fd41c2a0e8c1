#include "levels/level15/level15.h"

#include "levels/level15/sections.h"

namespace levels::level15 {

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 15,
      .store = "escape62",
      // The boards' layouts and dealt flags come back with the short set.
      .restore = engine::RestoreSpec::shortPlus({"storearr1", "swapvar1", "storearr12", "swapvar2"}),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level15
