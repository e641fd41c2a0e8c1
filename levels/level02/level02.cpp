#include "levels/level02/level02.h"

#include "engine/level_root.h"
#include "levels/level02/parts.h"

namespace levels::level02 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 2;
    s->title = "Escape: level 2";
    s->storeName = "escape033";
    s->layout = engine::FrameLayout::A();
    s->restore = engine::RestoreSpec::full();
    s->data = engine::DataVariant::level2();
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

}  // namespace levels::level02
