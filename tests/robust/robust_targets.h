#pragma once
// What the robustness checks play: the shell, every level the program is built with (each alone),
// and the engine's fixture level until the real ones cover what it does.
#include <filesystem>
#include <string>
#include <vector>

#include "app/boot_registry.h"
#include "runtime/headless/script_runner.h"

namespace robust {

// The fixture level's number in the registry of these tests.
constexpr int kFixtureLevel = 99;

// The program's registry with the fixture level added.
const app::BootRegistry& registry();

struct Target {
  rt::BootTarget boot;
  std::string name;  // for test names: "shell", "level1", "fixture"
};
std::vector<Target> targets();
// The levels among them (each alone, the fixture too).
std::vector<Target> levelTargets();

// A play-through script: every scenario script that starts the shell or a level this program is
// built with (played by `escape`), and the walk through the fixture level (played in-process).
struct Play {
  std::string name;
  std::filesystem::path script;
  rt::BootTarget boot;
  bool inThisBinary = false;  // needs this binary's registry (the fixture level)
  int randomSteps = 0;        // not a script but this many steps of random play (seed kRandomSeed)
};
std::vector<Play> plays();

std::string readText(const std::filesystem::path& file);

}  // namespace robust
