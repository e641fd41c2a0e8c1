#pragma once
// What the robustness checks play: the shell, every level the program is built with (each alone),
// and the engine's fixture level until the real ones cover what it does.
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

}  // namespace robust
