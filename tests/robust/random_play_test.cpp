// Seeded random play of the shell and of every level: thousands of steps each, every invariant
// checked after every step (app/play_invariants.h).
#include <gtest/gtest.h>

#include <iostream>

#include "../runtime/scratch_dir.h"
#include "app/random_player.h"
#include "robust_targets.h"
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

}  // namespace
}  // namespace robust
