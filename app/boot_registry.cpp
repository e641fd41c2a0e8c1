#include "app/boot_registry.h"

namespace app {

BootRegistry& BootRegistry::global() {
  static BootRegistry registry = [] {
    BootRegistry r;
    registerBuiltPieces(r);
    return r;
  }();
  return registry;
}

const BootRegistry::LevelFactory* BootRegistry::level(int level) const {
  auto it = levels_.find(level);
  return it == levels_.end() ? nullptr : &it->second;
}

std::string BootRegistry::modulePath(int level) { return "swf/level" + std::to_string(level); }

void BootRegistry::installModules(rt::ModuleRegistry& modules) const {
  for (const auto& [level, factory] : levels_) modules.add(modulePath(level), factory);
}

}  // namespace app
