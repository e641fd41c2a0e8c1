// Start-up: the first start on an empty store, the daily reset, the intro and the services wired
// at construction.
#include <cmath>
#include <fstream>

#include "shell_fixture.h"

namespace shell::test {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, FirstStartWritesEveryKeyWithItsDefault) {
  bootToLevelSelect(10);
  rt::Store disk = onDisk();
  // 103 is the 100 keys saved at boot plus the 3 coin keys added when level select appears. The
  // count catches extra keys, and the loops below check each value.
  EXPECT_EQ(disk.values().size(), 103u);
  Progress defaults;
  defaults.isFacebookAvaiable = false;  // no share day is stored, so the daily reset clears it
  for (const auto& e : ProgressStore::coinEntries(defaults)) EXPECT_EQ(disk.get(e.key), e.value) << e.key;
  for (const auto& e : ProgressStore::otherEntries(defaults)) EXPECT_EQ(disk.get(e.key), e.value) << e.key;
  EXPECT_EQ(text("totalcoins"), "0");
}

TEST_F(StartupTest, CoinKeysAreFirstWrittenWhenLevelSelectArmsItsButtons) {
  // Stops before the intro ends, because level select is what writes the coin keys.
  boot();
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.values().size(), 100u) << "the daily reset saves the other keys at once";
  EXPECT_FALSE(disk.has("coinPoint"));
  advance(kIntroMs);
  // Opens the file again to see what has been written since the first look.
  EXPECT_TRUE(onDisk().has("coinPoint"));
}

TEST_F(StartupTest, IntroPlaysOnTheMainPageThenLevelSelectFollows) {
  boot();
  EXPECT_EQ(main->screen(), "mainpage");
  EXPECT_EQ(main->currentFrame(), 1);
  ASSERT_TRUE(shown("intro"));
  // 107 frames at 24 per second last about 4458 ms, so 4000 ms falls just before the end and the
  // further 600 ms, 4600 in all, just after it.
  advance(4000);
  EXPECT_EQ(main->screen(), "mainpage") << "the intro runs 107 frames";
  advance(600);
  EXPECT_EQ(main->screen(), "level");
  EXPECT_FALSE(shown("intro"));
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(at("dragger.dragger.S" + std::to_string(n))->currentFrame(), 2);
}

TEST_F(StartupTest, SeededProgressIsShown) {
  seed("coinPoint", 730);
  seed("Index", 4);
  bootToLevelSelect();
  EXPECT_EQ(text("totalcoins"), "730");
  EXPECT_EQ(main->progress.Index, 4);
}

// Covers three kinds of damage: a number out of range, a number that is not a number, and a string
// where a flag belongs.
TEST_F(StartupTest, DamagedValuesTakeTheirDefaultsAndAreWrittenBackSound) {
  seed("coinPoint", -500);
  seed("Index", std::nan(""));
  seed("levelopen_3", "yes");
  // Boot alone would not do, since the repaired coinPoint reaches the disk only with level select.
  bootToLevelSelect();
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("coinPoint"), rt::Value(0));
  EXPECT_EQ(disk.get("Index"), rt::Value(1));
  EXPECT_EQ(disk.get("levelopen_3"), rt::Value(false));
}

TEST_F(StartupTest, UnreadableStoreIsKeptAsideAndTheGameStartsFresh) {
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream, so the broken text is on the disk before the shell opens
    // the store.
    std::ofstream bad(dir / "room1.json");
    bad << "{ not json";
  }
  bootToLevelSelect();
  bool keptAside = false;
  // rfind with position 0 tests for a prefix, so a name with more text after "damaged" is accepted
  // too.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().rfind("room1.json.damaged", 0) == 0) keptAside = true;
  EXPECT_TRUE(keptAside);
  EXPECT_EQ(onDisk().values().size(), 103u);
}

// ---- the daily reset against the start-up day

struct DailyCase {
  const char* name;
  int today;
  rt::Value storedDay;   // under each of the four "last..." keys
  bool usedFlagAfter;    // each used flag, stored true
};

class DailyResetTest : public ShellTest, public ::testing::WithParamInterface<DailyCase> {};

// Only the day of the month is compared. Stored 5 and today 5 keep the flags, even if a month lies
// between, which is why the first two cases hold the same numbers. Stored 5 and today 6 clear
// them, and so does an unset day, because NaN equals no day.
TEST_P(DailyResetTest, UsedFlagsSurviveOnlyOnTheirStoredDayOfTheMonth) {
  const DailyCase& c = GetParam();
  for (const char* day : {"lastFbShare", "lastFbInvite", "lastTwShare", "lastcommanShare"}) seed(day, c.storedDay);
  for (const char* flag : {"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable", "commanShare"})
    seed(flag, true);
  // No need to wait for level select: the daily reset saves these keys during boot.
  boot(c.today);
  rt::Store disk = onDisk();
  for (const char* flag : {"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable", "commanShare"})
    EXPECT_EQ(disk.get(flag), rt::Value(c.usedFlagAfter)) << c.name << ": " << flag;
}

INSTANTIATE_TEST_SUITE_P(Days, DailyResetTest,
                         ::testing::Values(DailyCase{"same day", 5, 5, true},
                                           DailyCase{"same day of a later month", 5, 5, true},
                                           DailyCase{"another day", 6, 5, false},
                                           DailyCase{"unset day", 5, std::nan(""), false},
                                           DailyCase{"last day of the month", 31, 31, true}),
                         [](const auto& info) {
                           // GoogleTest does not allow spaces in test names, so "same day" becomes
                           // "same_day".
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(StartupTest, SpinCountsAsUsedOnItsStoredDayOnly) {
  for (int day : {1, 2}) {
    SCOPED_TRACE(day);
    // Both days run inside one test, so the fixture is taken down and set up by hand to give each
    // day an empty store and a new runtime. The framework's own TearDown then cleans up after the
    // second day.
    TearDown();
    SetUp();
    bootToLevelSelect(day);  // giftDay defaults to 1
    tap("earn_bt");
    tap("purchasepanel.coinoption.mc1");
    // With giftDay at 1, day 1 counts as already used and shows the refusal, while day 2 opens the
    // spin panel.
    EXPECT_EQ(shown("purchasepanel.giftnotget"), day == 1);
    EXPECT_EQ(shown("spinPanel"), day != 1);
  }
}

// ---- services at construction

TEST_F(StartupTest, SupportedServicesAreStartedWithTheirSettings) {
  setting("advert.banner", "banner-unit");
  setting("push.app", "push-app");
  setting("push.sender", "123456789012");
  setting("social.app", "social-app");
  boot();
  // The whole list is compared, so the order of the calls matters as well as their text.
  EXPECT_EQ(fakes.adverts->calls,
            (std::vector<std::string>{"start banner-unit", "setBannerUnit banner-unit", "showSmartBanner"}));
  EXPECT_EQ(fakes.push->calls, (std::vector<std::string>{"registerApp push-app 123456789012 true"}));
  // The space at the end of the second entry is part of the expected text.
  EXPECT_EQ(fakes.social->calls, (std::vector<std::string>{"start", "startNetwork social-app "}));
  // Two refresh periods and 10 ms more, so the second refresh is surely due and the third is not.
  advance(Main::kBannerRefreshMs * 2 + 10);
  int refreshes = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& call : fakes.adverts->calls) refreshes += call == "refreshBanner";
  EXPECT_EQ(refreshes, 2);
}

TEST_F(StartupTest, ServicesTheDeviceLacksAreSkipped) {
  // Built by hand because boot() makes the fakes and constructs Main in one go, leaving no moment
  // to switch support off. No test levels are registered on this path, so a level must not be
  // started here.
  rt::RuntimeOptions options;
  options.saveDir = dir;
  options.dayOfMonth = 3;
  options.services = rt::Services::fakes();
  // Taken before the options are moved into the runtime, and still used afterwards to read the
  // recorded calls.
  auto f = rt::fakesOf(options.services);
  f.adverts->isSupported = false;
  f.push->isAvailable = false;
  f.social->isSupported = false;
  runtime = std::make_unique<rt::Runtime>(std::move(options));
  main = std::make_shared<Main>();
  runtime->stage().addChild(main);
  EXPECT_TRUE(f.adverts->calls.empty());
  EXPECT_TRUE(f.push->calls.empty());
  EXPECT_TRUE(f.social->calls.empty());
  advance(kIntroMs);
  EXPECT_EQ(main->screen(), "level");
}

TEST_F(StartupTest, ShellRunsWithNoServicesAtAll) {
  // The services field is left as it is, so the runtime gets no fakes at all.
  rt::RuntimeOptions options;
  options.saveDir = dir;
  options.dayOfMonth = 3;
  runtime = std::make_unique<rt::Runtime>(std::move(options));
  main = std::make_shared<Main>();
  runtime->stage().addChild(main);
  advance(kIntroMs);
  EXPECT_EQ(main->screen(), "level");
  tap("earn_bt");
  tap("purchasepanel.coinoption.mc2");
  EXPECT_TRUE(shown("notice")) << "no adverts: the video offer says so";
  tap("notice.close_bt");
  tap("purchasepanel.bt3");
  advance(600);
  tap("purchasepanel.coinoption.mc11");
  EXPECT_TRUE(shown("purchasepanel.notsup"));
  // Neither offer may pay out coins when no service stands behind it.
  EXPECT_EQ(main->coinPoint(), 0);
}

}  // namespace
}  // namespace shell::test
