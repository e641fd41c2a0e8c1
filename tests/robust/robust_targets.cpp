#include "robust_targets.h"

#include "../engine/fixture_level.h"
#include "engine/level_root.h"

namespace robust {

const app::BootRegistry& registry() {
  static app::BootRegistry r = [] {
    app::BootRegistry copy = app::BootRegistry::global();
    copy.registerLevelModule(kFixtureLevel, [] { return engine::makeLevelModule(engine::test::fixtureSpec()); });
    return copy;
  }();
  return r;
}

std::vector<Target> targets() {
  std::vector<Target> all{{rt::BootTarget{true, 0}, "shell"}};
  for (int level : registry().levels())
    all.push_back({rt::BootTarget{false, level},
                   level == kFixtureLevel ? std::string("fixture") : "level" + std::to_string(level)});
  return all;
}

}  // namespace robust
