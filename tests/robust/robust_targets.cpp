/*
 * Builds the lists of what the robustness tests play, from a boot registry and from the scripts
 * under tests/scenarios. registry() supplies the levels, fixture included, that targets() turns
 * into named boot targets and levelTargets() filters. plays() instead matches the scripts on disk
 * against the global registry, then appends the fixture's own script.
 */
#include "robust_targets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "../engine/fixture_level.h"
#include "engine/level_root.h"

namespace robust {

const app::BootRegistry& registry() {
  // Built once, on the first call, so a level registered globally after that is not in it.
  static app::BootRegistry r = [] {
    app::BootRegistry copy = app::BootRegistry::global();
    copy.registerLevelModule(kFixtureLevel, [] { return engine::makeLevelModule(engine::test::fixtureSpec()); });
    return copy;
  }();
  return r;
}

namespace {

namespace fs = std::filesystem;

// The boot target of a script: its `start` line; nullopt when it starts nothing built here.
std::optional<rt::BootTarget> startOf(const std::string& script, const app::BootRegistry& reg) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string verb, what;
    int level = 0;
    words >> verb >> what;
    // The first line whose verb is `start` decides: `start level 3` gives {false, 3} if level 3 is
    // registered, while `start level x` fails to parse and gives nullopt.
    if (verb != "start") continue;
    if (what == "shell") return reg.shell() ? std::optional(rt::BootTarget{true, 0}) : std::nullopt;
    if (what == "level" && (words >> level) && reg.level(level)) return rt::BootTarget{false, level};
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Play> plays() {
  std::vector<Play> all;
  std::error_code ec;
  fs::path scenarios = fs::path(ESCAPE_SOURCE_DIR) / "tests" / "scenarios";
  std::vector<fs::path> scripts;
  for (const auto& e : fs::recursive_directory_iterator(scenarios, ec))
    if (e.path().extension() == ".script") scripts.push_back(e.path());
  // Directory order is unspecified; sorting keeps the plays in the same order from run to run.
  std::sort(scripts.begin(), scripts.end());
  for (const auto& file : scripts)
    if (auto boot = startOf(readText(file), app::BootRegistry::global())) {
      // Test names take letters, digits and underscores, so level1/full-run.script becomes
      // level1_full_run.
      std::string name = fs::relative(file, scenarios).replace_extension().string();
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      all.push_back({name, file, *boot, false});
    }
  all.push_back({"fixture_walkthrough", fs::path(ESCAPE_SOURCE_DIR) / "tests/robust/fixture_walkthrough.script",
                 rt::BootTarget{false, kFixtureLevel}, true});
  return all;
}


std::vector<Target> targets() {
  std::vector<Target> all{{rt::BootTarget{true, 0}, "shell"}};
  for (int level : registry().levels())
    all.push_back({rt::BootTarget{false, level},
                   level == kFixtureLevel ? std::string("fixture") : "level" + std::to_string(level)});
  return all;
}

std::vector<Target> levelTargets() {
  std::vector<Target> levels;
  for (const Target& t : targets())
    if (!t.boot.shell) levels.push_back(t);
  return levels;
}

}  // namespace robust
