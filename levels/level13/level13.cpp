#include "levels/level13/level13.h"

#include "levels/level13/sections.h"

namespace levels::level13 {

engine::FrameLayout timeline() {
  engine::FrameLayout l = engine::FrameLayout::C().withEnd(86);
  // Frames 11 and 12 are the scene frames main9 and main10, which only write their label; no
  // frame after zoom39 writes a resume label.
  l.resumeOnlyFrames.clear();
  l.innerViews = 12;  // the twelfth close-up writes no resume label and sets no back label
  return l;
}

const kit::Level& level() {
  static const kit::Level declared{{
      .number = 13,
      .store = "escape1",
      .layout = timeline(),
      .restore = engine::RestoreSpec::shortPlus({"swapvar1", "storearr15"}),
      .sections = {addTables, addRules, addScenes, addViews, addInnerViews}}};
  return declared;
}

}  // namespace levels::level13
