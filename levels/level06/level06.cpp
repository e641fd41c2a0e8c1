#include "levels/level06/level06.h"

#include "engine/level_root.h"
#include "levels/level06/parts.h"

namespace levels::level06 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 6;
    s->title = "Escape: level 6";
    s->storeName = "escape06";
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

}  // namespace levels::level06
