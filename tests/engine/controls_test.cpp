// The clock, pause, music and effects, the end of play and the level-complete panel.
#include "engine_fixture.h"

#include <algorithm>

#include "engine/notice.h"
#include "engine/play_controls.h"
#include "runtime/sound.h"

namespace engine::test {
namespace {

using Controls = EngineTest;

rt::RecordingSound& sound(rt::Runtime& r) { return static_cast<rt::RecordingSound&>(r.sound()); }

int plays(rt::Runtime& r, const std::string& id) {
  int n = 0;
  for (const auto& p : sound(r).plays()) n += p.id == id;
  return n;
}

TEST_F(Controls, TheClockCountsSecondsAndShowsMinutesAndSeconds) {
  start();
  wait(75000);
  EXPECT_EQ(text("time_txt"), "01:15");
  EXPECT_EQ(store().getNumber("timeCount"), 75);
}

TEST_F(Controls, PauseStopsTheCountAndEverySoundAndResumeRestoresTheMusicButton) {
  start(true);
  wait(5000);
  tap("pausebtn");
  EXPECT_TRUE(shown("pauseBg"));
  EXPECT_EQ(at("mutebtn")->currentFrame(), 2);
  EXPECT_GE(sound(*runtime).stopAllCount(), 1);
  wait(60000);
  EXPECT_EQ(game().timeCount, 5);
  tap("zoom2");  // the overlay takes the tap
  EXPECT_EQ(label(), "main1");
  tap("pauseBg.btn");
  EXPECT_FALSE(shown("pauseBg"));
  EXPECT_EQ(at("mutebtn")->currentFrame(), 1);
  EXPECT_EQ(shell->calls.back(), "music on");
  wait(1000);
  EXPECT_EQ(game().timeCount, 6);
  // With the music switched off first, resume leaves it off.
  tap("mutebtn");
  EXPECT_EQ(shell->calls.back(), "music off");
  tap("pausebtn");
  tap("pauseBg.btn");
  EXPECT_EQ(at("mutebtn")->currentFrame(), 2);
  EXPECT_EQ(shell->calls.back(), "music off");
}

// The shell keeps one music state: its options may switch it while the level is shown, and the
// level's music button shows it within a frame (but not while the pause overlay is up).
TEST_F(Controls, TheMusicButtonShowsTheShellsOneMusicState) {
  start(true);
  shell->music = false;
  wait(100);
  EXPECT_EQ(at("mutebtn")->currentFrame(), 2);
  tap("pausebtn");
  tap("pauseBg.btn");
  EXPECT_EQ(at("mutebtn")->currentFrame(), 2) << "a resume keeps the music off";
  EXPECT_EQ(std::count(shell->calls.begin(), shell->calls.end(), "music on"), 0);
  shell->music = true;
  wait(100);
  EXPECT_EQ(at("mutebtn")->currentFrame(), 1);
  tap("pausebtn");
  shell->music = false;
  wait(100);
  EXPECT_EQ(at("mutebtn")->currentFrame(), 2) << "paused, the button shows everything silent";
}

// The start screen's "More games" with no page set says so instead of staying silent.
TEST_F(Controls, MoreGamesWithoutAPageSaysSo) {
  load();
  tap("more1");
  ASSERT_NE(at("notice"), nullptr);
  EXPECT_EQ(dynamic_cast<Notice*>(at("notice"))->message(), Notice::kPageUnavailable);
}

TEST_F(Controls, EffectsOffSilencesEveryIdAndDrawNeverSounds) {
  start();
  game().playsound("draw");
  EXPECT_EQ(plays(*runtime, "draw"), 0);
  game().playsound("fit");
  EXPECT_EQ(plays(*runtime, "fit"), 1);
  EXPECT_EQ(sound(*runtime).plays().back().volume, 0.2);
  tap("soundbtn");
  EXPECT_EQ(at("soundbtn")->currentFrame(), 2);
  take("object2");
  EXPECT_EQ(plays(*runtime, "itemcollect"), 0);
  tap("soundbtn");
  EXPECT_EQ(at("soundbtn")->currentFrame(), 1);
  EXPECT_EQ(plays(*runtime, "itemcollect"), 0) << "nothing is replayed";
}

struct EndCase {
  double seconds;
  const char* score;
  int star;
};

class EndOfPlay : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfPlay, ScoreAndStarByPlayTime) {
  const EndCase& c = GetParam();
  start();
  game().timeCount = c.seconds;
  data().setFlag("puzzlesolved1");
  game().gotoAndStop("main2");  // the exit sees its trigger
  EXPECT_TRUE(data().flag("obj_hit43"));
  EXPECT_TRUE(data().locked());
  wait(1000);
  EXPECT_FALSE(data().locked());
  EXPECT_TRUE(shown("great"));
  EXPECT_EQ(text("great.score_txt"), c.score);
  EXPECT_EQ(store().getNumber("gameScore"), std::stod(c.score));
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(at("great.rank" + std::to_string(r))->currentFrame(), r == c.star ? 2 : 1) << "rank" << r;
}

// "600s_one_star": the play time and the star it earns.
std::string endCaseName(const ::testing::TestParamInfo<EndCase>& info) {
  static const char* const kStars[] = {"", "one_star", "two_stars", "three_stars", "four_stars", "five_stars"};
  return std::to_string(static_cast<int>(info.param.seconds)) + "s_" + kStars[info.param.star];
}

INSTANTIATE_TEST_SUITE_P(Engine, EndOfPlay,
                         ::testing::Values(EndCase{0, "1500000", 1}, EndCase{600, "2500", 1},
                                           EndCase{601, "2495", 2}, EndCase{900, "1666", 2},
                                           EndCase{1200, "1250", 3}, EndCase{1500, "1000", 4},
                                           EndCase{1501, "999", 5}, EndCase{1800, "833", 5},
                                           EndCase{1801, "832", 5}),
                         endCaseName);

TEST_F(Controls, AfterTheEndOnlyTheEffectsButtonWorksAndContinueEndsTheLevel) {
  start();
  take("object2");
  game().setFlag("puzzlesolved1");
  game().gotoAndStop("main2");
  wait(1000);
  ASSERT_TRUE(shown("great"));
  double clock = game().timeCount;
  wait(5000);
  EXPECT_EQ(game().timeCount, clock) << "the clock stopped";
  tap("pausebtn");
  EXPECT_FALSE(shown("pauseBg"));
  tap("soundbtn");
  EXPECT_EQ(at("soundbtn")->currentFrame(), 2);
  runtime->stage().pointerDown(centre(slot(1)).x, centre(slot(1)).y);
  EXPECT_FALSE(game().dragDrop().clicked) << "the inventory is unhooked";
  runtime->stage().pointerUp(centre(slot(1)).x, centre(slot(1)).y);
  // A continue after the exit played shows the panel again at once.
  unload();
  load();
  tap("continue_btn");
  wait(1000);
  EXPECT_EQ(label(), "main2");
  ASSERT_TRUE(shown("great"));
  runtime->stage().pointerDown(centre(at("great.con")).x, centre(at("great.con")).y);
  EXPECT_EQ(label(), "end");
  EXPECT_TRUE(store().empty());
}

}  // namespace
}  // namespace engine::test
