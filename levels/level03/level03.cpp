#include "levels/level03/level03.h"

#include "engine/level_root.h"
#include "levels/level03/parts.h"

namespace levels::level03 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 3;
    s->title = "Escape: level 3";
    s->storeName = "escape022";
    s->layout = engine::FrameLayout::A();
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

}  // namespace levels::level03
