#pragma once
// Where the pieces of the game say how they are built: the shell's root, and each level module's
// root by number. The command line and the script hooks boot from here, so a piece that lands
// later only registers itself (in built_pieces.cpp) and nothing else changes.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "levels/kit/level.h"
#include "runtime/clip.h"
#include "runtime/module_loader.h"

namespace app {

class BootRegistry {
 public:
  // Builds the shell's root clip; the caller puts it on the stage, which starts its timeline.
  using ShellFactory = std::function<rt::ClipPtr()>;
  // Builds a fresh root of one level module (a fresh state store with it).
  using LevelFactory = rt::ModuleRegistry::Factory;

  // The registry of the pieces built into this program (filled by registerBuiltPieces).
  static BootRegistry& global();

  void registerShellBoot(ShellFactory factory) { shell_ = std::move(factory); }
  void registerLevelModule(int level, LevelFactory factory) {
    levels_[level] = std::move(factory);
    declared_.erase(level);
  }
  // A declared level: its module, and its tables for the checks that run over every level.
  void registerLevel(const levels::kit::Level& level);

  const ShellFactory* shell() const { return shell_ ? &shell_ : nullptr; }
  const LevelFactory* level(int level) const;
  // The declaration of a level registered with registerLevel, or nullptr.
  const levels::kit::Level* declared(int level) const;
  // The numbers of the registered levels, in order.
  std::vector<int> levels() const;

  // The module path a level is loaded by ("swf/level" + number).
  static std::string modulePath(int level);
  // Makes every registered level loadable through the runtime's module registry.
  void installModules(rt::ModuleRegistry& modules) const;

 private:
  ShellFactory shell_;
  std::map<int, LevelFactory> levels_;
  std::map<int, const levels::kit::Level*> declared_;
};

// Registers the shell and the level modules this program is built with.
void registerBuiltPieces(BootRegistry& registry);

}  // namespace app
