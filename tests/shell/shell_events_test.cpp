// The back key on every screen, the lifecycle events against the music, and the network notice.
#include "shell/close_dialog.h"
#include "shell/earn_panel.h"
#include "shell/net_notice.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

enum class Screen { Splash, LevelSelect, Game, PlayAgain };

// Splash stops right after boot, while the intro is still playing. The other screens are reached
// by letting the intro run out first.
class ScreenTest : public ShellTest {
 protected:
  // Call this once per test, after any setting() or seed(), because boot() applies both before the
  // shell is built.
  void reach(Screen screen) {
    boot();
    if (screen == Screen::Splash) return;
    advance(kIntroMs);
    if (screen == Screen::Game) startLevel(1);
    // The root clip is sent straight to frame 5, so no level is played or finished on the way.
    if (screen == Screen::PlayAgain) main->gotoAndStop(5);
  }
  rt::Clip* dialog() { return at("gamesClose_mc"); }
};

// ---- back key

struct BackCase {
  // Becomes the test's name suffix, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  Screen screen;
  // Frame the dialog must show after the back key: 2 inside a level, 1 on the other three screens.
  int face;
};

class BackKeyTest : public ScreenTest, public ::testing::WithParamInterface<BackCase> {};

const BackCase kBackCases[] = {{"splash", Screen::Splash, 1},
                               {"level_select", Screen::LevelSelect, 1},
                               {"game", Screen::Game, 2},
                               {"play_again", Screen::PlayAgain, 1}};

TEST_P(BackKeyTest, BackKeyAsksFirstAndNeverClosesByItself) {
  reach(GetParam().screen);
  EXPECT_EQ(dialog()->y, CloseDialog::kParkedY) << "the dialog starts below the stage";
  EXPECT_FALSE(dialog()->visible);
  // Clears what start-up logged, since the comparison below is exact.
  rt::Log::clear();
  EXPECT_TRUE(runtime->stage().key(rt::kBackKey)) << "the system's own reaction is suppressed";
  // The second line is the key that was pressed and the third is the back key's own code. They are
  // equal here only because the back key was pressed; key 65 tells them apart in the test for
  // other keys.
  EXPECT_EQ(rt::Log::lines(), (std::vector<std::string>{"back--", std::to_string(rt::kBackKey),
                                                        std::to_string(rt::kBackKey)}));
  EXPECT_EQ(dialog()->currentFrame(), GetParam().face);
  EXPECT_EQ(dialog()->x, 400);
  EXPECT_EQ(dialog()->y, 260);
  EXPECT_TRUE(shown("gamesClose_mc.yes_btn"));
  // The key press only raises the dialog. An exit needs the yes button as well.
  EXPECT_FALSE(runtime->lifecycle().exitRequested());
}

TEST_P(BackKeyTest, NoParksTheDialogAndChangesNothing) {
  reach(GetParam().screen);
  // Read before the key press, so that one comparison serves all four screens.
  std::string screen = main->screen();
  backKey();
  tap("gamesClose_mc.no_btn");
  EXPECT_EQ(dialog()->y, CloseDialog::kParkedY);
  EXPECT_FALSE(shown("gamesClose_mc"));
  EXPECT_EQ(main->screen(), screen);
  EXPECT_FALSE(runtime->lifecycle().exitRequested());
}

TEST_P(BackKeyTest, PressingAgainOnlyPlacesTheDialogAgain) {
  reach(GetParam().screen);
  backKey();
  // Moves the dialog off its place by hand. Without this, 260 would also be seen if the second
  // press did nothing.
  dialog()->y = 300;
  backKey();
  EXPECT_EQ(dialog()->y, 260);
  EXPECT_EQ(dialog()->currentFrame(), GetParam().face);
}

TEST_P(BackKeyTest, YesLeavesTheLevelOnTheGameScreenAndExitsElsewhere) {
  reach(GetParam().screen);
  backKey();
  tap("gamesClose_mc.yes_btn");
  // Yes has two outcomes: in a level it goes back to level select and drops the loader while the
  // app keeps running, and on the other screens it requests the exit.
  if (GetParam().screen == Screen::Game) {
    EXPECT_FALSE(runtime->lifecycle().exitRequested());
    EXPECT_EQ(main->screen(), "level");
    EXPECT_EQ(dialog()->y, CloseDialog::kParkedY);
    EXPECT_EQ(main->loader(), nullptr);
    EXPECT_EQ(main->progress.Index, 1) << "leaving advances nothing";
  } else {
    EXPECT_TRUE(runtime->lifecycle().exitRequested());
  }
}

// The names are used unchanged, which works because they hold only letters and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, OtherKeysOnlyWriteTheirLogLines) {
  reach(Screen::LevelSelect);
  rt::Log::clear();
  // A false result means the shell did not claim the key, in contrast to the true it gives for the
  // back key.
  EXPECT_FALSE(runtime->stage().key(65));
  EXPECT_EQ(rt::Log::lines(), (std::vector<std::string>{"back--", "65", std::to_string(rt::kBackKey)}));
  EXPECT_EQ(dialog()->y, CloseDialog::kParkedY);
}

TEST_F(ScreenTest, PlayAgainReturnsToTheMainPage) {
  setting("developer.page", "https://example.org/developer");
  reach(Screen::PlayAgain);
  tap("more_btn");
  EXPECT_EQ(fakes.urls->opened, (std::vector<std::string>{"https://example.org/developer"}));
  tap("playag");
  EXPECT_EQ(main->screen(), "mainpage");
  // Play-again leads to the main page and not to level select, so the intro has to run a second
  // time before the screen is "level".
  advance(kIntroMs);
  EXPECT_EQ(main->screen(), "level");
}

// ---- lifecycle against the music

enum class Pause { Idle, Deactivate };

struct LifeCase {
  const char* name;
  Screen screen;
  bool muted;
  Pause pause;
  // Number of channels expected to play "bgSound" after the resume: 1 in a level with music on, 0
  // when muted or on level select.
  int musicAfterResume;
};

class LifecycleTest : public ScreenTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifecycleTest, PauseStopsAllSoundsAndResumeRestartsOnlyTheGameMusic) {
  const LifeCase& c = GetParam();
  reach(c.screen);
  if (c.muted) {
    // Sets the flag and also stops the running track, so the resume meets a muted shell with no
    // music and must leave it that way.
    main->muteVar = true;
    main->stopMusic();
  }
  // Only the increase is checked, so stops made while reaching the screen do not count.
  int stopsBefore = sound().stopAllCount();
  if (c.pause == Pause::Idle) {
    // The extra 500 ms carries the clock past the idle limit.
    advance(Main::kIdleMs + 500);  // no input for 40 s
    EXPECT_TRUE(runtime->lifecycle().isIdle());
  } else {
    runtime->lifecycle().fire(rt::LifecycleEvent::Deactivate);
  }
  // This must hold for the muted and level select cases too: the pause stops all sounds whether or
  // not music was on.
  EXPECT_GT(sound().stopAllCount(), stopsBefore);
  EXPECT_EQ(musicPlaying(), 0);
  // Noted after the pause, so a longer list later can only come from the resume.
  std::size_t plays = sound().plays().size();
  if (c.pause == Pause::Idle)
    runtime->stage().pointerMove(5, 300);  // input after idleness
  else
    runtime->lifecycle().fire(rt::LifecycleEvent::Activate);
  EXPECT_EQ(musicPlaying(), c.musicAfterResume);
  if (c.musicAfterResume) {
    // Fatal on purpose: back() on the next line must not be called on an empty list.
    ASSERT_GT(sound().plays().size(), plays) << "the track starts again from its start";
    EXPECT_EQ(sound().plays().back().id, "bgSound");
  }
}

INSTANTIATE_TEST_SUITE_P(Events, LifecycleTest,
                         ::testing::Values(LifeCase{"idle_in_a_level", Screen::Game, false, Pause::Idle, 1},
                                           LifeCase{"deactivate_in_a_level", Screen::Game, false, Pause::Deactivate, 1},
                                           LifeCase{"idle_muted", Screen::Game, true, Pause::Idle, 0},
                                           LifeCase{"deactivate_muted", Screen::Game, true, Pause::Deactivate, 0},
                                           LifeCase{"idle_on_level_select", Screen::LevelSelect, false, Pause::Idle, 0},
                                           LifeCase{"deactivate_on_level_select", Screen::LevelSelect, false,
                                                    Pause::Deactivate, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Activate is fired twice with no Deactivate before it, while the level's music is already on. If
// each one simply started the track, musicPlaying() would count 3 channels and not 1.
TEST_F(ScreenTest, ResumeNeverLeavesTwoCopiesOfTheMusic) {
  reach(Screen::Game);
  runtime->lifecycle().fire(rt::LifecycleEvent::Activate);
  runtime->lifecycle().fire(rt::LifecycleEvent::Activate);
  EXPECT_EQ(musicPlaying(), 1);
}

// ---- network notice

using NetworkTest = ScreenTest;

TEST_F(NetworkTest, NoticeFollowsTheNewestMonitorsReports) {
  // Has to be set before reach(), because the monitor is already running with its address when
  // level select appears.
  setting("probe.address", "example.org:443");
  reach(Screen::LevelSelect);
  EXPECT_FALSE(shown("netcheck")) << "hidden by the splash until a report says otherwise";
  ASSERT_NE(fakes.monitors->newest(), nullptr);
  EXPECT_EQ(fakes.monitors->newest()->address, "example.org:443");
  rt::Log::clear();
  rt::fireServiceEvent(runtime->services(), "network", "down");
  EXPECT_TRUE(shown("netcheck"));
  EXPECT_TRUE(rt::Log::contains("Status change. Current status: false"));
  rt::fireServiceEvent(runtime->services(), "network", "up");
  EXPECT_FALSE(shown("netcheck"));
  EXPECT_TRUE(rt::Log::contains("Status change. Current status: true"));
}

TEST_F(NetworkTest, NetworkChangeStartsANewMonitorAndTheOldOneFallsSilent) {
  reach(Screen::LevelSelect);
  rt::FakeMonitor* old = fakes.monitors->newest();
  rt::Log::clear();
  rt::fireServiceEvent(runtime->services(), "network", "change");
  EXPECT_TRUE(rt::Log::contains("network change"));
  // One live monitor that is not the old one shows that the change replaced it and did not add a
  // second beside it.
  EXPECT_EQ(fakes.monitors->live().size(), 1u);
  EXPECT_NE(fakes.monitors->newest(), old);
  // The notice has to react to this report through the new monitor.
  rt::fireServiceEvent(runtime->services(), "network", "down");
  EXPECT_TRUE(shown("netcheck"));
}

TEST_F(NetworkTest, NoticeShowsOnEveryScreenAndBlocksNothing) {
  reach(Screen::LevelSelect);
  rt::fireServiceEvent(runtime->services(), "network", "down");
  ASSERT_TRUE(shown("netcheck"));
  // Whatever lies under the notice still takes the tap.
  auto beneath = std::make_shared<rt::Clip>();
  beneath->setBox({250, NetNotice::kTop, NetNotice::kWidth, NetNotice::kHeight});
  int taps = 0;
  beneath->on(rt::PointerType::Click, "probe", [&taps](rt::PointerEvent&) { ++taps; });
  // Index 0 puts the probe below main's other children, so it gets the tap only if nothing above
  // it, the notice included, takes it first.
  main->addChildAt(beneath, 0);
  runtime->stage().pointerDown(400, 450);
  runtime->stage().pointerUp(400, 450);
  EXPECT_EQ(taps, 1);
  startLevel(1);
  EXPECT_TRUE(shown("netcheck"));
  EXPECT_NE(hosted(), nullptr);
}

TEST_F(NetworkTest, NoticeLiesClearOfTheEarnPanelsFace) {
  reach(Screen::LevelSelect);
  rt::fireServiceEvent(runtime->services(), "network", "down");
  tap("earn_bt");
  ASSERT_TRUE(shown("purchasepanel"));
  ASSERT_TRUE(shown("netcheck"));
  const rt::Clip& notice = *main->child("netcheck");
  // Maps the notice's own origin to stage coordinates, the ones in which the panel's face is
  // compared here.
  const rt::Point at = notice.localToStage({0, 0});
  const rt::Rect face = EarnPanel::kFace;
  EXPECT_GT(at.y, face.y + face.h) << "the notice starts below the panel's bottom edge";
  EXPECT_LE(at.y + NetNotice::kHeight, 480) << "and ends on the stage";
}

TEST_F(NetworkTest, StartingOfflineShowsTheNoticeAtTheFirstReport) {
  // Only boot() is called, so the report arrives while the intro is still on screen.
  boot();
  EXPECT_FALSE(shown("netcheck"));
  rt::fireServiceEvent(runtime->services(), "network", "down");
  EXPECT_TRUE(shown("netcheck"));
  advance(kIntroMs);
  EXPECT_TRUE(shown("netcheck")) << "the notice keeps its state across screens";
}

}  // namespace
}  // namespace shell::test
