/*
 * Maps each level number to a factory that builds its root, and installs those factories in the
 * runtime's module registry under the paths that loaders ask for.
 */
#include "app/boot_registry.h"

namespace app {

BootRegistry& BootRegistry::global() {
  static BootRegistry registry = [] {
    // Registration must use the registry passed to it: a call to global() from inside would
    // re-enter this unfinished initialisation.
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

void BootRegistry::registerLevel(const levels::kit::Level& level) {
  // Both entries refer to the caller's Level without copying it, so it must outlive the registry.
  levels_[level.number()] = [&level] { return level.makeRoot(); };
  declared_[level.number()] = &level;
}

const levels::kit::Level* BootRegistry::declared(int level) const {
  auto it = declared_.find(level);
  return it == declared_.end() ? nullptr : it->second;
}

std::vector<int> BootRegistry::levels() const {
  std::vector<int> numbers;
  for (const auto& [level, factory] : levels_) numbers.push_back(level);
  return numbers;
}

std::string BootRegistry::modulePath(int level) { return "swf/level" + std::to_string(level); }

void BootRegistry::installModules(rt::ModuleRegistry& modules) const {
  for (const auto& [level, factory] : levels_) modules.add(modulePath(level), factory);
}

}  // namespace app
