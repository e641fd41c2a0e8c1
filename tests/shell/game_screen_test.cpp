// The game screen: hosting a module, the end of a level with its advance and reward, failed loads,
// leaving early, and the option panel.
#include "runtime/level_host.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// ---- the end of a level

struct EndCase {
  const char* name;
  int level;
  // A double, as the stored progress holds numbers; formatNumber turns 2.0 into the "2" needed in
  // a key such as levelopen_2.
  double index;               // "Index" before
  std::vector<int> open;      // levels marked open before (besides level 1)
  bool paidBefore;            // the level's first-completion reward was paid before
  double indexAfter;
  // Whether finishing the level pays the 20 coins of a first completion.
  bool reward;
  bool allLevels;
};

class LevelEndTest : public ShellTest, public ::testing::WithParamInterface<EndCase> {};

// Compares memory, disk, log and number of flushes after one level end, so the rules for advance,
// reward and all-levels-open are tested together where they meet.
TEST_P(LevelEndTest, EndAdvancesTheFurthestLevelAndPaysTheFirstCompletion) {
  const EndCase& c = GetParam();
  seed("Index", c.index);
  for (int n : c.open) seed("levelopen_" + std::to_string(n), true);
  if (c.paidBefore) seed("levelCompletedPoints_" + std::to_string(c.level), true);
  bootToLevelSelect();
  startLevel(c.level);
  double coins = main->coinPoint();  // after the start's charge (nothing, with no coins)
  // Clears the messages of the boot and the start, as the checks below also require that some
  // messages are absent.
  rt::Log::clear();
  int before = flushes();
  finishLevel();
  EXPECT_EQ(main->screen(), "level");
  EXPECT_EQ(hosted(), nullptr);
  EXPECT_FALSE(main->watching());
  EXPECT_EQ(main->progress.Index, c.indexAfter);
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("Index"), rt::Value(c.indexAfter));
  // The next level is marked open only when the furthest level moves on; replaying an earlier
  // level opens nothing.
  if (c.indexAfter != c.index) {
    EXPECT_EQ(disk.get("levelopen_" + rt::formatNumber(c.indexAfter)), rt::Value(true));
  }
  EXPECT_EQ(main->coinPoint(), coins + (c.reward ? 20 : 0));
  EXPECT_EQ(disk.get("coinPoint"), rt::Value(coins + (c.reward ? 20 : 0)));
  // The mark goes with the payment and not with the completion: a level that ended without a
  // reward stays unmarked.
  EXPECT_EQ(disk.get("levelCompletedPoints_" + std::to_string(c.level)), rt::Value(c.paidBefore || c.reward));
  EXPECT_EQ(disk.get("alllevelCompleted"), rt::Value(c.allLevels));
  EXPECT_EQ(rt::Log::contains("level is Completed"), !c.allLevels);
  // The logged score is 100 for each level number, so level 3 gives "levelscore--->300", and it
  // appears only when the reward is paid.
  EXPECT_EQ(rt::Log::contains("levelscore--->" + std::to_string(100 * c.level)), c.reward);
  EXPECT_EQ(shown("levelCompletedPlay"), c.reward);
  // For example, the second end of level 3 changes nothing and leaves just level select's own
  // flush, 1 in all. The first end of level 1 saves as well, which makes 2.
  bool saves = c.indexAfter != c.index || c.reward || c.allLevels;
  EXPECT_EQ(flushes() - before, (saves ? 1 : 0) + 1)
      << "the end's saves reach the disk in one flush, then level select arms its buttons";
}

// Both ends are included: range(2, 14) holds 13 levels.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

// Levels 1 to 3 pay in these rows and level 4 does not, though it still advances. Level 15 need
// not be listed as open in furthest_level15, because starting a level marks it open. Finishing it
// moves Index to 16, one past the last level. With every level open the reward is withheld, even
// for a first completion of level 1.
INSTANTIATE_TEST_SUITE_P(
    Ends, LevelEndTest,
    ::testing::Values(EndCase{"first_of_level1", 1, 1, {}, false, 2, true, false},
                      EndCase{"first_of_level3", 3, 3, {2, 3}, false, 4, true, false},
                      EndCase{"second_of_level3", 3, 4, {2, 3, 4}, true, 4, false, false},
                      EndCase{"first_of_level4_pays_nothing", 4, 4, {2, 3, 4}, false, 5, false, false},
                      EndCase{"below_the_furthest_level", 2, 6, {2, 3, 4, 5, 6}, false, 6, true, false},
                      EndCase{"furthest_level15", 15, 15, range(2, 14), false, 16, false, true},
                      EndCase{"all_open_pays_no_reward", 1, 3, range(2, 15), false, 3, false, true},
                      EndCase{"level15_some_closed", 15, 15, {2, 3}, false, 16, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, OnceAllLevelsAreOpenNoFirstCompletionIsEverPaid) {
  bootToLevelSelect();
  // Each level is left through the menu before its end, so all become open while none has been
  // completed.
  for (int n = 15; n >= 1; --n) {  // tapping every button marks every level open
    startLevel(n);
    tap("Menu_bt");
    tap("optionPanel.levelSelect");
    advance(50);
  }
  startLevel(2);
  finishLevel();
  EXPECT_TRUE(main->progress.alllevelCompleted);
  // In the table above, levels 2 and 1 each pay 20 for a first completion; here neither does,
  // since every level is already open.
  EXPECT_EQ(main->coinPoint(), 0);
  startLevel(1);
  finishLevel();
  EXPECT_EQ(main->coinPoint(), 0);
}

TEST_F(ShellTest, CompletionAnimationEndsHiddenAndRefreshesTheOffers) {
  bootToLevelSelect();
  startLevel(1);
  finishLevel();
  ASSERT_TRUE(shown("levelCompletedPlay"));
  // Time enough for the animation to play through to frame 46, where it stays, hidden.
  advance(3000);
  EXPECT_FALSE(shown("levelCompletedPlay"));
  EXPECT_EQ(at("levelCompletedPlay")->currentFrame(), 46);
}

// ---- hosting

using HostingTest = ShellTest;

TEST_F(HostingTest, ModuleLoadsIntoTheHolderAndHidesTheLoadingAnimation) {
  bootToLevelSelect();
  // Taps the button directly, because startLevel also waits for the load and would skip the state
  // in between.
  tap("dragger.dragger.S1");
  EXPECT_TRUE(shown("LoaderAnim"));
  EXPECT_EQ(hosted(), nullptr) << "the load completes on a later turn";
  advance(50);
  ASSERT_NE(hosted(), nullptr);
  EXPECT_FALSE(shown("LoaderAnim"));
  EXPECT_TRUE(main->watching());
  // A level reaches the shell this way: starting from its own clip, the search must arrive at this
  // very Main.
  EXPECT_EQ(rt::findLevelHost(*hosted()), main.get());
}

TEST_F(HostingTest, EveryLoadBuildsAFreshModule) {
  bootToLevelSelect();
  startLevel(1);
  // A weak reference, so the test itself does not keep the first module alive.
  rt::ClipWeak first = hosted()->self();
  finishLevel();
  startLevel(1);
  EXPECT_EQ(levels.built, 2);
  // The old module may be freed already or still be held somewhere; in the second case it must at
  // least have been destroyed. lock() is reached only when the reference has not expired.
  EXPECT_TRUE(first.expired() || first.lock()->destroyed());
}

TEST_F(HostingTest, UnloadStopsTheModulesSoundsAndSteps) {
  bootToLevelSelect();
  startLevel(1);
  advance(1000);
  int ticks = levels.stepTicks;
  // The module must have been stepping before the unload, or an unchanged count afterwards would
  // prove nothing.
  EXPECT_GT(ticks, 0);
  finishLevel();
  advance(1000);
  EXPECT_EQ(levels.stepTicks, ticks);
  // active() yields channels without names, so each is looked up in the list of plays to learn
  // which sound it carries. "but1" is the sound the module itself plays.
  for (rt::Channel c : sound().active()) {
    for (const auto& p : sound().plays()) {
      if (p.channel == c) {
        EXPECT_NE(p.id, "but1") << "the module's sound outlived it";
      }
    }
  }
}

TEST_F(HostingTest, ModuleWithoutAGameClipIsWatchedThroughItsRoot) {
  bootToLevelSelect();
  // Registered after the boot: the path is looked up when the level starts.
  runtime->modules().add("swf/level2", [] {
    auto root = std::make_shared<rt::Clip>("Bare");
    root->setFrames(2);
    root->addLabel(2, "end");
    // Keeps the clip on frame 1. Left to play, it would reach "end" by itself and finish the level
    // before the test asks it to.
    root->autoPlay = false;
    return root;
  });
  startLevel(2);
  // A plain pointer, good only while the level is hosted; the test's last use of it is the jump to
  // "end" that finishes the level.
  rt::Clip* root = main->child("mc")->children().front().get();
  // Resting on frame 1 for half a second must not be taken for the end of the level.
  advance(500);
  EXPECT_EQ(main->screen(), "game");
  root->gotoAndStop("end");
  advance(100);
  EXPECT_EQ(main->screen(), "level");
}

TEST_F(HostingTest, LevelSpendsThroughTheHostAndTheSpendIsSaved) {
  seed("coinPoint", 100);
  bootToLevelSelect();
  startLevel(1);
  rt::LevelHost* host = rt::findLevelHost(*hosted());
  ASSERT_NE(host, nullptr);
  // Writes through the host's reference into the shell's own balance: 100 - 25 = 75. The label and
  // the disk are read after Updatefun and storeobject1 have both been called.
  host->coinPoint() -= 25;
  host->Updatefun();
  host->storeobject1();
  EXPECT_EQ(text("totalcoins"), "75");
  EXPECT_EQ(onDisk().get("coinPoint"), rt::Value(75));
  EXPECT_EQ(host->langvar(), 1);
  EXPECT_EQ(host->hintPoint(), 0);
  host->purchaseEarn();
  EXPECT_TRUE(shown("purchasepanel"));
  EXPECT_EQ(text("purchasepanel.totalcoins"), "75");
}

struct FailCase {
  const char* name;
  bool registered;  // false: no module at the path; true: its loads fail
};

class FailedLoadTest : public ShellTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailedLoadTest, FailedLoadLogsAndKeepsTheLoadingScreenUntilThePlayerLeaves) {
  // The boot comes first, with the modules intact; the failure is arranged just before the level
  // starts.
  bootToLevelSelect();
  if (GetParam().registered)
    runtime->modules().failLoads("swf/level1");
  else
    runtime->modules() = rt::ModuleRegistry();
  rt::Log::clear();
  startLevel(1);
  EXPECT_TRUE(rt::Log::contains("In IO ErrorEvent Handler"));
  EXPECT_EQ(main->screen(), "game");
  EXPECT_TRUE(shown("LoaderAnim"));
  // The failure leads to no automatic return, so even after two seconds the player is still on the
  // loading screen.
  advance(2000);
  EXPECT_EQ(main->screen(), "game");
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  EXPECT_EQ(main->screen(), "level");
  // Leaving must clear away the failed loader too, and no watch may remain for a level that never
  // came.
  EXPECT_EQ(main->loader(), nullptr);
  EXPECT_FALSE(main->watching());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedLoadTest,
                         ::testing::Values(FailCase{"missing_module", false}, FailCase{"failing_module", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  bool byBackKey;  // else the option panel's level-select button
};

class LeaveWhileLoadingTest : public ShellTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveWhileLoadingTest, LeavingWhileLoadingAbandonsTheLoad) {
  bootToLevelSelect();
  tap("dragger.dragger.S1");  // the load is pending until the next turn
  // Makes sure the load really is under way; otherwise the test would show nothing about
  // abandoning one.
  ASSERT_TRUE(main->loader() && main->loader()->loading());
  if (GetParam().byBackKey) {
    // The back key asks first, so this way out needs the yes button as well.
    backKey();
    tap("gamesClose_mc.yes_btn");
  } else {
    tap("Menu_bt");
    tap("optionPanel.levelSelect");
  }
  EXPECT_EQ(main->screen(), "level");
  // A normal load is done within 50 ms in the tests above, so an abandoned one would have shown
  // itself by now.
  advance(500);
  EXPECT_EQ(levels.built, 0) << "the abandoned load never completes";
  EXPECT_EQ(main->loader(), nullptr);
  startLevel(1);
  EXPECT_EQ(levels.built, 1);
  // The holder has the new module alone, with nothing left behind by the abandoned load.
  EXPECT_EQ(main->child("mc")->numChildren(), 1);
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeaveWhileLoadingTest,
                         ::testing::Values(LeaveCase{"option_panel", false}, LeaveCase{"back_key", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostingTest, OnlyTheFifteenModulePathsAreBuilt) {
  bootToLevelSelect();
  rt::Log::clear();
  // Sets the level number directly, since the fifteen level buttons cannot ask for a sixteenth.
  main->lev = 16;
  main->gotoAndStop("game");
  EXPECT_TRUE(rt::Log::contains("Error ID : "));
  EXPECT_TRUE(rt::Log::contains("Error Message : "));
  advance(100);
  EXPECT_EQ(levels.built, 0);
}

TEST_F(HostingTest, LeavingEarlySavesNothingAndAdvancesNothing) {
  bootToLevelSelect();
  startLevel(1);
  int before = flushes();
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  // Gives level select the turn in which it arms its buttons, so that its flush falls within the
  // count below.
  advance(10);
  EXPECT_EQ(main->progress.Index, 1);
  EXPECT_FALSE(main->progress.levelCompletedPoints_[1]);
  EXPECT_EQ(main->child("mc"), nullptr);
  // Level select's own arming saves the coin keys once; the leave itself saves nothing.
  EXPECT_EQ(flushes(), before + 1);
}

// ---- option panel

using OptionPanelTest = ShellTest;

TEST_F(OptionPanelTest, MenuButtonOpensThePanelAndCloseHidesIt) {
  bootToLevelSelect();
  startLevel(1);
  EXPECT_FALSE(shown("optionPanel"));
  tap("Menu_bt");
  EXPECT_TRUE(shown("optionPanel"));
  tap("optionPanel.closebt");
  EXPECT_FALSE(shown("optionPanel"));
  EXPECT_NE(hosted(), nullptr) << "closing the panel leaves the level running";
}

TEST_F(OptionPanelTest, MuteStopsTheMusicAndUnmuteStartsItAgain) {
  bootToLevelSelect();
  startLevel(1);
  EXPECT_EQ(musicPlaying(), 1);
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  EXPECT_TRUE(main->muteVar);
  EXPECT_EQ(musicPlaying(), 0);
  // Frame 2 is the muted face and frame 1 the sounding one.
  EXPECT_EQ(at("optionPanel.mute_mc")->currentFrame(), 2);
  tap("optionPanel.mute_mc");
  EXPECT_FALSE(main->muteVar);
  EXPECT_EQ(musicPlaying(), 1);
  EXPECT_EQ(at("optionPanel.mute_mc")->currentFrame(), 1);
}

// The mute belongs to the shell and not to the level, so it outlasts the unload and is applied
// when the next level starts.
TEST_F(OptionPanelTest, MutedShellStartsTheNextLevelSilentWithTheMutedFace) {
  bootToLevelSelect();
  startLevel(1);
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  tap("optionPanel.levelSelect");
  advance(10);
  startLevel(1);
  EXPECT_EQ(musicPlaying(), 0);
  EXPECT_EQ(at("optionPanel.mute_mc")->currentFrame(), 2);
}

TEST_F(OptionPanelTest, MainMenuReplaysTheIntroAndReachesLevelSelect) {
  bootToLevelSelect();
  startLevel(1);
  // The replayed intro makes a monitor of its own, so the number is noted beforehand to tell the
  // new one from those of the boot.
  int monitors = fakes.monitors->made();
  tap("Menu_bt");
  tap("optionPanel.menubt");
  EXPECT_EQ(main->screen(), "mainpage");
  EXPECT_TRUE(shown("intro"));
  EXPECT_EQ(hosted(), nullptr);
  EXPECT_EQ(fakes.monitors->made(), monitors + 1);
  EXPECT_EQ(fakes.monitors->live().size(), 1u) << "the newest monitor replaces the old one";
  advance(kIntroMs);
  EXPECT_EQ(main->screen(), "level");
}

TEST_F(OptionPanelTest, EarnButtonClosesThePanelAndOpensTheEarnPanel) {
  bootToLevelSelect();
  startLevel(1);
  tap("Menu_bt");
  tap("optionPanel.earn_bt");
  EXPECT_FALSE(shown("optionPanel"));
  EXPECT_TRUE(shown("purchasepanel"));
}

// ---- music by screen

TEST_F(ShellTest, LevelsMusicButtonGovernsTheShellsMusic) {
  bootToLevelSelect();
  main->levelMusic(true);
  EXPECT_EQ(musicPlaying(), 0) << "no music off the game screen";
  startLevel(1);
  rt::LevelHost* host = rt::findLevelHost(*hosted());
  host->levelMusic(false);
  EXPECT_EQ(musicPlaying(), 0);
  host->levelMusic(true);
  // A repeated "on" must not start a second copy of the track.
  host->levelMusic(true);
  EXPECT_EQ(musicPlaying(), 1);
  // Set directly and not by the panel's button, so the silence below comes from levelMusic
  // respecting the mute.
  main->muteVar = true;
  host->levelMusic(false);
  host->levelMusic(true);
  EXPECT_EQ(musicPlaying(), 0) << "the shell's mute wins";
}

// One music state: switched off by the level's own button, the options panel says "off" too, and
// the level sees the options' choice.
TEST_F(ShellTest, TheLevelsMusicButtonAndTheOptionsShowOneMusicState) {
  bootToLevelSelect();
  startLevel(1);
  rt::LevelHost* host = rt::findLevelHost(*hosted());
  // Compared with an optional that holds a value, so a host giving no answer would fail here too.
  ASSERT_EQ(host->musicOn(), std::optional<bool>(true));
  host->musicSwitched(false);
  EXPECT_EQ(musicPlaying(), 0);
  EXPECT_EQ(host->musicOn(), std::optional<bool>(false));
  EXPECT_EQ(at("optionPanel.mute_mc")->currentFrame(), 2) << "the options say the music is off";
  tap("Menu_bt");
  // The button switches the one shared state, so pressing it after the level turned the music off
  // turns it on again.
  tap("optionPanel.mute_mc");
  EXPECT_EQ(host->musicOn(), std::optional<bool>(true));
  EXPECT_EQ(musicPlaying(), 1);
  host->musicSwitched(true);
  EXPECT_EQ(musicPlaying(), 1) << "never two copies";
}

TEST_F(ShellTest, MusicPlaysOnlyOnTheGameScreenAsOneEndlessCopy) {
  bootToLevelSelect();
  EXPECT_EQ(musicPlaying(), 0);
  startLevel(1);
  ASSERT_EQ(musicPlaying(), 1);
  // The module plays a sound of its own, so the last play need not be the music; if it is not, the
  // first one is taken.
  const auto& last = sound().plays().back().id == "bgSound" ? sound().plays().back() : sound().plays().front();
  // The largest 32-bit signed integer serves as the loop count, which makes the track endless in
  // practice.
  EXPECT_EQ(last.loops, 2147483647);
  EXPECT_EQ(last.volume, 1.0);
  finishLevel();
  EXPECT_EQ(musicPlaying(), 0);
}

}  // namespace
}  // namespace shell::test
