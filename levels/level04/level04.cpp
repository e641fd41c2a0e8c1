#include "levels/level04/level04.h"

#include "engine/level_root.h"
#include "levels/level04/parts.h"

namespace levels::level04 {

std::shared_ptr<const engine::LevelSpec> spec() {
  static const std::shared_ptr<const engine::LevelSpec> built = [] {
    auto s = std::make_shared<engine::LevelSpec>();
    s->number = 4;
    s->title = "Escape: level 4";
    s->storeName = "escape044";
    s->layout = engine::FrameLayout::D();
    // The short set, the swap board's layout and the stand slots, no doll in two slots.
    s->restore = engine::RestoreSpec::shortPlus({"storearr7", "swapvar1"});
    s->restore.exclusive = {{"hitauto1", "hitauto2", "hitauto3", "hitauto4"}};
    s->data = engine::DataVariant::level4();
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

}  // namespace levels::level04
