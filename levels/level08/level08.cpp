#include "levels/level08/level08.h"

#include "engine/level_root.h"
#include "levels/level08/parts.h"

namespace levels::level08 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 8;
    s->title = "Escape: level 8";
    s->storeName = "escape08";
    s->layout = engine::FrameLayout::B();
    s->restore = engine::RestoreSpec::full();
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

}  // namespace levels::level08
