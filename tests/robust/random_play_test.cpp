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

constexpr int kStepsPerSeed = 1500;
constexpr std::uint64_t kSeeds[] = {1, 2};

class RandomPlay : public ::testing::TestWithParam<Target> {};

TEST_P(RandomPlay, EveryInvariantHoldsAfterEveryStep) {
  for (std::uint64_t seed : kSeeds) {
    testing_support::ScratchDir dir;
    rt::Log::clear();
    rt::RuntimeOptions o;
    o.saveDir = dir.path();
    o.services = rt::Services::fakes();
    o.dayOfMonth = 5;
    rt::Runtime runtime(std::move(o));
    app::RandomPlayOptions options;
    options.seed = seed;
    options.steps = kStepsPerSeed;
    options.target = GetParam().boot;
    app::RandomPlayReport report;
    {
      app::RandomPlayer player(registry(), options);
      report = player.run();
    }
    EXPECT_TRUE(report.ok()) << report.summary(options);
    EXPECT_EQ(report.steps, kStepsPerSeed) << report.summary(options);
    std::cout << report.summary(options);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RandomPlay, ::testing::ValuesIn(targets()),
                         [](const auto& info) { return info.param.name; });

// Random play from deep inside the game: each play-through is played three and six tenths of the
// way, then random steps take over from there.
constexpr int kDeepSteps = 1000;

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
  rt::Log::clear();
  rt::RuntimeOptions o;
  o.saveDir = dir.path();
  o.services = rt::Services::fakes();
  o.dayOfMonth = 5;
  rt::Runtime runtime(std::move(o));
  app::RandomPlayOptions options;
  options.seed = 3;
  options.steps = kDeepSteps;
  options.target = GetParam().play.boot;
  const std::filesystem::path& script = GetParam().play.script;
  const auto whole = rt::ScriptRunner::inlined(readText(script), script.string());
  ASSERT_TRUE(whole) << script;
  options.prelude = firstPart(*whole, GetParam().tenths);
  app::RandomPlayReport report;
  {
    app::RandomPlayer player(registry(), options);
    report = player.run();
  }
  EXPECT_TRUE(report.ok()) << report.summary(options);
  EXPECT_EQ(report.steps, kDeepSteps) << report.summary(options);
  std::cout << GetParam().name << ": " << report.summary(options);
}

INSTANTIATE_TEST_SUITE_P(Plays, RandomPlayFromDeep, ::testing::ValuesIn(deepStarts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace robust
