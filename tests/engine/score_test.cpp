// The clock display, the score and the rank bands.
#include <gtest/gtest.h>

#include "engine/score.h"

namespace engine {
namespace {

TEST(Score, ClockText) {
  const std::pair<double, const char*> cases[] = {{0, "00:00"},    {9, "00:09"},    {75, "01:15"},
                                                  {600, "10:00"},  {3600, "60:00"}, {6000, "100:00"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(clockText(t), text) << t;
}

TEST(Score, ScoreIsTruncatedAndAPlayUnderOneSecondCountsAsOne) {
  const std::pair<double, double> cases[] = {{600, 2500}, {1800, 833}, {7, 214285}, {1, 1500000}, {0, 1500000}};
  for (const auto& [t, score] : cases) EXPECT_EQ(scoreFor(t), score) << t;
}

TEST(Score, RankBands) {
  const std::pair<double, int> cases[] = {{0, 1},    {600, 1},  {601, 2},  {900, 2},  {901, 3},  {1200, 3},
                                          {1201, 4}, {1500, 4}, {1501, 5}, {1800, 5}, {1801, 5}, {99999, 5}};
  for (const auto& [t, rank] : cases) EXPECT_EQ(rankFor(t), rank) << t;
}

}  // namespace
}  // namespace engine
