/*
 * Drives a level through its start, a leave and continue, its end, and a new start over a save, by
 * LevelSession's taps. The leave compares a snapshot taken before it with the level brought back.
 */
#include "level_play.h"

#include <gtest/gtest.h>

namespace levels::test {

void playAlone(LevelSession& s) {
  s.load();
  EXPECT_FALSE(s.shown("continue_btn"));
  s.tap("play_btn");
  s.wait(50);
  EXPECT_EQ(s.label(), "main1");
  EXPECT_FALSE(s.store().has("saved"));
  EXPECT_EQ(text(s, "time_txt"), "00:00");
}

void leaveAndContinue(LevelSession& s, const std::string& place) {
  // Taken first, while the level is still as it was left.
  const Snapshot before = Snapshot::of(s);
  s.reload();
  ASSERT_TRUE(s.shown("continue_btn"));
  s.continueGame();
  expectRestored(s, before);
  ASSERT_EQ(s.label(), place);
}

void expectEndAlone(LevelSession& s, const std::string& endScene, const std::vector<std::string>& endFlags) {
  expectEnd(s, endScene, endFlags);
  s.load();
  EXPECT_FALSE(s.shown("continue_btn")) << "nothing to continue after the end";
}

void playOverASave(LevelSession& s, const Road& road, std::size_t steps, double waitMs) {
  s.newGame();
  playRoad(s, road, 0, steps);
  // A fatal failure in playRoad returns only from that helper, so it is asked for before going on.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  if (waitMs > 0) s.wait(waitMs);
  s.reload();
  ASSERT_TRUE(s.shown("continue_btn"));
  s.tap("play_btn");
  s.wait(50);
  EXPECT_EQ(s.label(), "main1");
}

}  // namespace levels::test
