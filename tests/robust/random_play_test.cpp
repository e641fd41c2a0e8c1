// Seeded random play of the shell and of every level: thousands of steps each, every invariant
// checked after every step (app/play_invariants.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../runtime/scratch_dir.h"
#include "app/random_player.h"
#include "robust_targets.h"
#include "runtime/headless/script_runner.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"

namespace robust {
namespace {

// CI's budget of random steps for each check, shared by the targets (so it stays the same as
// levels register), with a floor per target.
constexpr int kRandomBudget = 12000;
constexpr int kDeepBudget = 44000;
int share(int budget, std::size_t parts, int floor) {
  return std::max(floor, budget / static_cast<int>(std::max<std::size_t>(parts, 1)));
}

constexpr std::uint64_t kSeeds[] = {1, 2};

app::RandomPlayReport play(const app::RandomPlayOptions& options, const testing_support::ScratchDir& dir) {
  rt::Log::clear();
  rt::RuntimeOptions o;
  o.saveDir = dir.path();
  o.services = rt::Services::fakes();
  o.dayOfMonth = 5;
  rt::Runtime runtime(std::move(o));
  app::RandomPlayer player(registry(), options);
  return player.run();
}

class RandomPlay : public ::testing::TestWithParam<Target> {};

TEST_P(RandomPlay, EveryInvariantHoldsAfterEveryStep) {
  const int kStepsPerSeed = share(kRandomBudget, targets().size() * std::size(kSeeds), 300);
  for (std::uint64_t seed : kSeeds) {
    testing_support::ScratchDir dir;
    app::RandomPlayOptions options;
    options.seed = seed;
    options.steps = kStepsPerSeed;
    options.target = GetParam().boot;
    const app::RandomPlayReport report = play(options, dir);
    EXPECT_TRUE(report.ok()) << report.summary(options);
    EXPECT_EQ(report.steps, kStepsPerSeed) << report.summary(options);
    std::cout << report.summary(options);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RandomPlay, ::testing::ValuesIn(targets()),
                         [](const auto& info) { return info.param.name; });

// From a fresh start the player goes for what it has not done yet, so it gets well past the first
// room (pure chance saw 11 of level 1's 37 places in 20,000 steps); the same seed plays the same.

class RandomPlayReach : public ::testing::TestWithParam<Target> {};

TEST_P(RandomPlayReach, AFreshStartReachesAThirdOfTheLevelsPlacesAndReplaysAlike) {
  constexpr int kSteps = 5000;
  app::RandomPlayOptions options;
  options.seed = 2;
  options.steps = kSteps;
  options.target = GetParam().boot;
  testing_support::ScratchDir fresh, first, second;
  const app::RandomPlayReport report = play(options, fresh);
  ASSERT_TRUE(report.ok()) << report.summary(options);
  ASSERT_EQ(report.coverage.count(GetParam().boot.level), 1u) << report.summary(options);
  const auto [seen, places] = report.coverage.at(GetParam().boot.level);
  EXPECT_GE(3 * seen, places) << report.summary(options);
  int scenes = 0;
  for (const auto& place : report.places) scenes += place.rfind("main", 0) == 0 ? 1 : 0;
  EXPECT_GE(scenes, 2) << report.summary(options);
  EXPECT_NE(report.summary(options).find(" places ("), std::string::npos) << "the summary gives the share";
  options.steps = 300;
  EXPECT_EQ(play(options, first).summary(options), play(options, second).summary(options));
  std::cout << report.summary(options);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlayReach, ::testing::ValuesIn(levelTargets()),
                         [](const auto& info) { return info.param.name; });

// Random play from deep inside the game: each play-through is played three and six tenths of the
// way, then random steps take over from there.

struct DeepStart {
  Play play;
  int tenths;  // how much of the script is played first
  std::string name;
};

std::vector<DeepStart> deepStarts() {
  std::vector<DeepStart> all;
  for (const Play& p : plays())
    for (int tenths : {3, 6}) all.push_back({p, tenths, p.name + "_" + std::to_string(tenths * 10) + "pc"});
  return all;
}

// The first part of a script: `tenths` of its lines, and at least up to its start.
std::string firstPart(const std::string& script, int tenths) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t cut = lines.size() * static_cast<std::size_t>(tenths) / 10;
  // Never before the game starts.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("start ", 0) == 0) {
      cut = std::max(cut, i + 1);
      break;
    }
  std::string out;
  for (std::size_t i = 0; i < cut; ++i) out += lines[i] + "\n";
  return out;
}

class RandomPlayFromDeep : public ::testing::TestWithParam<DeepStart> {};

TEST_P(RandomPlayFromDeep, EveryInvariantHoldsAfterEveryStep) {
  testing_support::ScratchDir dir;
  app::RandomPlayOptions options;
  options.seed = 3;
  const int kDeepSteps = share(kDeepBudget, deepStarts().size(), 200);
  options.steps = kDeepSteps;
  options.target = GetParam().play.boot;
  const std::filesystem::path& script = GetParam().play.script;
  const auto whole = rt::ScriptRunner::inlined(readText(script), script.string());
  ASSERT_TRUE(whole) << script;
  options.prelude = firstPart(*whole, GetParam().tenths);
  const app::RandomPlayReport report = play(options, dir);
  EXPECT_TRUE(report.ok()) << report.summary(options);
  EXPECT_EQ(report.steps, kDeepSteps) << report.summary(options);
  std::cout << GetParam().name << ": " << report.summary(options);
}

INSTANTIATE_TEST_SUITE_P(Plays, RandomPlayFromDeep, ::testing::ValuesIn(deepStarts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace robust
