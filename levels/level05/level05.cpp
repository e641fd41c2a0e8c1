#include "levels/level05/level05.h"

#include "engine/level_root.h"
#include "levels/level05/parts.h"

namespace levels::level05 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 5;
    s->title = "Escape: level 5";
    s->storeName = "escape05";
    s->layout = engine::FrameLayout::B();
    s->restore = engine::RestoreSpec::full();
    s->data = engine::DataVariant::standard();
    addTables(*s);
    addRules(*s);
    addScenes(*s);
    addViews(*s);
    addInnerViews(*s);
    return s;
  }();
  return built;
}

rt::ClipPtr makeRoot() { return engine::makeLevelModule(spec()); }

}  // namespace levels::level05
