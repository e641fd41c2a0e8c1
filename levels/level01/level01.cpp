#include "levels/level01/level01.h"

#include "engine/level_root.h"
#include "levels/level01/parts.h"

namespace levels::level01 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 1;
    s->title = "Escape: level 1";
    s->storeName = "escape011";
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

}  // namespace levels::level01
