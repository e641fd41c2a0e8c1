// The coin economy: the earn panel's tabs and offers, the daily spin, the walkthrough offer, and
// the rewards of videos and shares through the service fakes.
#include <algorithm>
#include <functional>

#include "runtime/headless/layout_check.h"
#include "shell/earn_panel.h"
#include "shell/notice_panel.h"
#include "shell/spin_wheel.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// Builds the dotted paths of the earn panel's clips and drives them through ShellTest's tap and
// at. An offer is named by its number, so offer 3 is the clip purchasepanel.coinoption.mc3, and
// its current frame is the look the tests read.
class CoinsTest : public ShellTest {
 protected:
  // A failed ASSERT returns from this helper alone; the test that called it runs on with the
  // failure recorded.
  void openEarnPanel() {
    tap("earn_bt");
    ASSERT_TRUE(shown("purchasepanel"));
  }
  // Lets 600 ms pass so that the slide is over before the caller reads positions or taps an offer.
  // A test that wants the strip in mid-slide taps the tab itself and waits less.
  void chooseTab(int k) {
    tap("purchasepanel.bt" + std::to_string(k));
    advance(600);
  }
  void tapOffer(int n) { tap("purchasepanel.coinoption.mc" + std::to_string(n)); }
  int offerFrame(int n) { return at("purchasepanel.coinoption.mc" + std::to_string(n))->currentFrame(); }
  // Fires the event as the platform's service would. The result is asserted, so a misspelt event
  // name fails here rather than passing as an event that changed nothing.
  void event(const std::string& name, const std::string& arg = "") {
    ASSERT_TRUE(rt::fireServiceEvent(runtime->services(), name, arg)) << name;
  }
  int calls(const std::vector<std::string>& log, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 can match at the start of the entry alone, so "loadRewardedVideo"
    // counts the entry "loadRewardedVideo video-unit" but no entry that has the word further in.
    for (const auto& c : log) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

// ---- tabs

struct TabCase {
  int tab;
  // Where coinoption rests once the slide to this tab has ended.
  double stripX;
  std::vector<int> offers;  // the offers shown in the panel's window
};

class EarnTabTest : public CoinsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(EarnTabTest, TabSlidesTheStripToItsPairOfOffers) {
  bootToLevelSelect();
  openEarnPanel();
  chooseTab(GetParam().tab);
  EXPECT_EQ(at("purchasepanel.coinoption")->x, GetParam().stripX);
  // The chosen tab's button stands on frame 2 and the other two on frame 1.
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(at("purchasepanel.bt" + std::to_string(k))->currentFrame(), k == GetParam().tab ? 2 : 1);
  // Goes through every offer, not just the listed pair, so that an offer of another tab left in
  // view is caught too.
  for (int n : EarnPanel::kOffers) {
    rt::Rect box = at("purchasepanel.coinoption.mc" + std::to_string(n))->stageBounds();
    // The panel's window runs from x 140 to 660, and the whole offer must fit in it. An offer cut
    // by an edge is not in the window but still on the stage, so it fails one of the two checks
    // whether it is listed or not.
    bool inWindow = box.x >= 140 && box.x + box.w <= 660;
    // An offer that ends exactly at 0 or begins exactly at 800 counts as off the stage.
    bool onStage = box.x + box.w > 0 && box.x < 800;
    bool listed = std::find(GetParam().offers.begin(), GetParam().offers.end(), n) != GetParam().offers.end();
    EXPECT_EQ(inWindow, listed) << "mc" << n;
    EXPECT_EQ(onStage, listed) << "mc" << n << " of another tab must not lie on the stage";
  }
}

// The slides are not of equal length: 616 from the first tab to the second (430 to -186) and 614
// from there to the third (-186 to -800). That is why each position is listed and not worked out
// from the tab number.
INSTANTIATE_TEST_SUITE_P(Tabs, EarnTabTest,
                         ::testing::Values(TabCase{1, 430, {1, 2}}, TabCase{2, -186, {3, 4}},
                                           TabCase{3, -800, {10, 11}}),
                         [](const auto& info) { return "tab" + std::to_string(info.param.tab); });

TEST_F(CoinsTest, ReopeningThePanelPutsTheStripBackAtTheFirstTab) {
  bootToLevelSelect();
  openEarnPanel();
  // Leaves the strip at -800, so the 430 read below can come from the reopening alone.
  chooseTab(3);
  tap("purchasepanel.close_bt");
  openEarnPanel();
  EXPECT_EQ(at("purchasepanel.coinoption")->x, 430);
  // Reopening gives the first tab its pressed look but does not reset the others, so two buttons
  // are on frame 2 at once here.
  EXPECT_EQ(at("purchasepanel.bt1")->currentFrame(), 2);
  EXPECT_EQ(at("purchasepanel.bt3")->currentFrame(), 2) << "the third tab keeps its look until a tab is pressed";
}

TEST_F(CoinsTest, ReopeningMidSlideStopsTheSlide) {
  bootToLevelSelect();
  openEarnPanel();
  tap("purchasepanel.bt3");
  // Long enough for the slide to have begun and too short for it to end, as chooseTab allows 600
  // ms for it.
  advance(100);
  tap("purchasepanel.close_bt");
  openEarnPanel();
  // A slide still running would have carried the strip off to the third tab by now, so the wait is
  // what gives the check below its force.
  advance(600);
  EXPECT_EQ(at("purchasepanel.coinoption")->x, 430);
}

TEST_F(CoinsTest, EarnPanelShowsTheBalance) {
  seed("coinPoint", 145);
  bootToLevelSelect();
  openEarnPanel();
  EXPECT_EQ(text("purchasepanel.totalcoins"), "145");
}

// ---- daily spin

TEST_F(CoinsTest, SpinPaysOnceAndMarksTheDayWithOneSave) {
  // The argument is the day the shell believes it is: the spin below stores 7 as giftDay.
  bootToLevelSelect(7);
  openEarnPanel();
  EXPECT_EQ(offerFrame(1), 1);
  tapOffer(1);
  ASSERT_TRUE(shown("spinPanel"));
  tap("spinPanel.spinbt");
  tap("spinPanel.close_bt");
  EXPECT_TRUE(shown("spinPanel")) << "the panel cannot be closed while the wheel turns";
  // A second press during the spin must start nothing more. The balance checked below is 25, not
  // 50.
  tap("spinPanel.spinbt");
  // Counted after both presses, so the one flush expected below belongs to the payout.
  int before = flushes();
  advance(1000);
  EXPECT_EQ(at("spinPanel.spinbt")->currentFrame(), 11);
  EXPECT_EQ(main->coinPoint(), 25);
  EXPECT_EQ(main->progress.giftDay, 7);
  EXPECT_EQ(flushes(), before + 1) << "day and prize reach the disk together";
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("giftDay"), rt::Value(7));
  EXPECT_EQ(disk.get("coinPoint"), rt::Value(25));
  EXPECT_EQ(offerFrame(1), 2);
  const std::vector<std::string> said = rt::textsShown(runtime->stage());
  EXPECT_NE(std::find(said.begin(), said.end(), "You won 25 coins!"), said.end()) << "the prize shows before closing";
  // std::count compares whole strings, so the sentence "You won 25 coins!" is not counted among
  // the segments.
  EXPECT_EQ(std::count(said.begin(), said.end(), "25"), SpinWheel::kSegments) << "every segment carries its prize";
  tap("spinPanel.close_bt");
  EXPECT_FALSE(shown("spinPanel"));
  // On the same day the offer leads to the giftnotget message instead of a second spin.
  tapOffer(1);
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  EXPECT_FALSE(shown("spinPanel"));
  tap("purchasepanel.giftnotget.close_bt");
  EXPECT_FALSE(shown("purchasepanel.giftnotget"));
}

// Steps a wheel of its own through its frames with no shell or clock, so the check rests on the
// angle drawn at each frame and not on timing.
TEST_F(CoinsTest, TheWheelVisiblyTurnsAndSlowsToAStop) {
  SpinWheel wheel;
  // The huge first value of lastStep leaves the step from frame 1 to frame 2 without an upper
  // limit; each later step is held to the one before it.
  double last = -1, lastStep = 1e9;
  for (int frame = 1; frame <= SpinWheel::kLastFrame; ++frame) {
    wheel.gotoAndStop(frame);
    const double turn = wheel.turn();
    // Frame 1 has no earlier angle to compare with and only sets the starting point.
    if (frame > 1) {
      const double step = turn - last;
      EXPECT_GT(step, 0.05) << "frame " << frame << " turns on";
      // The margin of 1e-9 lets two equal steps pass although floating-point subtraction may make
      // them differ slightly.
      EXPECT_LE(step, lastStep + 1e-9) << "frame " << frame << " turns no faster than the one before";
      lastStep = step;
    }
    last = turn;
  }
  // The angle is in radians and keeps growing past a full turn, so two turns are 2 x 2 x 3.14159,
  // about 12.57. An angle wrapped back to 0 would also have failed the check on the steps.
  EXPECT_GT(last, 2 * 2 * 3.14159) << "more than two whole turns";
}

TEST_F(CoinsTest, SpinPanelClosesBeforeTheSpin) {
  bootToLevelSelect(7);
  openEarnPanel();
  tapOffer(1);
  tap("spinPanel.close_bt");
  EXPECT_FALSE(shown("spinPanel"));
  EXPECT_EQ(main->coinPoint(), 0);
}

// ---- walkthrough offer

struct WalkCase {
  const char* name;
  // The balance at the moment the walkthrough button is pressed, after the level has been paid
  // for.
  double balance;
  bool bought;
  bool allLevels;
  bool opensFree;  // else the panel shows
  int face;        // opt frame when the panel shows
};

class WalkthroughTest : public CoinsTest, public ::testing::WithParamInterface<WalkCase> {};

// Decides between two outcomes: a walkthrough already bought, or all levels completed, opens the
// page at once and free of charge; otherwise the panel shows a buy or an earn face according to
// the balance.
TEST_P(WalkthroughTest, OfferFaceFollowsPurchaseAndBalance) {
  const WalkCase& c = GetParam();
  setting("walkthrough.5", "https://example.org/walk?title=room-05");
  // The case with a balance of 25 starts with 450 coins and the one with 24 starts with 449.
  seed("coinPoint", c.balance + 425);  // level 5's price is charged at its start
  if (c.bought) seed("Walkthrough_5", true);
  if (c.allLevels) seed("alllevelCompleted", true);
  bootToLevelSelect();
  startLevel(5);
  // Stops the test if the level's price changes, since the face would then be judged against the
  // wrong balance.
  ASSERT_EQ(main->coinPoint(), c.balance);
  tap("walkthrough_bt");
  if (c.opensFree) {
    EXPECT_FALSE(shown("walkpanel"));
    // Comparing the whole list also proves that the page was opened once and not twice.
    EXPECT_EQ(fakes.urls->opened, (std::vector<std::string>{"https://example.org/walk?title=room-05"}));
    EXPECT_EQ(main->coinPoint(), c.balance);
  } else {
    EXPECT_TRUE(shown("walkpanel"));
    EXPECT_EQ(at("walkpanel.opt")->currentFrame(), c.face);
    EXPECT_EQ(text("walkpanel.totalcoins"), rt::formatNumber(c.balance));
    EXPECT_TRUE(fakes.urls->opened.empty());
  }
}

// The walkthrough costs 25, so the first two rows sit on either side of the limit: 25 coins show
// the buy face, frame 1, and 24 show the earn face, frame 2. In the last two rows face is not
// read, because no panel appears.
INSTANTIATE_TEST_SUITE_P(Offers, WalkthroughTest,
                         ::testing::Values(WalkCase{"enough_coins", 25, false, false, false, 1},
                                           WalkCase{"short_of_coins", 24, false, false, false, 2},
                                           WalkCase{"bought_before", 0, true, false, true, 0},
                                           WalkCase{"all_levels_open", 0, false, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinsTest, BuyingAWalkthroughChargesOnceSavesOnceAndOpensItFreeLater) {
  setting("walkthrough.1", "https://example.org/walk?title=room-01");
  seed("coinPoint", 60);
  bootToLevelSelect();
  startLevel(1);
  tap("walkthrough_bt");
  // Taken with the panel already open, so that just the purchase is counted.
  int before = flushes();
  tap("walkpanel.opt.btnok");
  EXPECT_EQ(flushes(), before + 1) << "the charge and the purchase reach the disk together";
  // The price of 25 comes off 60 once; the second press of the walkthrough button below leaves 35
  // as it is.
  EXPECT_EQ(main->coinPoint(), 35);
  EXPECT_FALSE(shown("walkpanel"));
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("coinPoint"), rt::Value(35));
  EXPECT_EQ(disk.get("Walkthrough_1"), rt::Value(true));
  tap("walkthrough_bt");
  EXPECT_EQ(main->coinPoint(), 35);
  // One opening came with the purchase and one with the later free press.
  EXPECT_EQ(fakes.urls->opened.size(), 2u);
}

// The handler has to test the balance when the button is pressed and not trust the face chosen
// when the panel opened. Without that test the purchase would leave 10 - 25 = -15 coins.
TEST_F(CoinsTest, StaleBuyButtonRetestsTheBalance) {
  setting("walkthrough.1", "https://example.org/walk?title=room-01");
  seed("coinPoint", 30);
  bootToLevelSelect();
  startLevel(1);
  tap("walkthrough_bt");
  main->coinPoint() = 10;  // spent meanwhile, with the buy face still showing
  tap("walkpanel.opt.btnok");
  EXPECT_EQ(main->coinPoint(), 10);
  EXPECT_FALSE(main->progress.Walkthrough_[1]);
}

TEST_F(CoinsTest, ShortOfCoinsTheEarnFaceOpensTheEarnPanel) {
  setting("walkthrough.1", "https://example.org/walk?title=room-01");
  // One coin short of the price of 25, which puts the panel on its earn face with btnearn.
  seed("coinPoint", 24);
  bootToLevelSelect();
  startLevel(1);
  tap("walkthrough_bt");
  tap("walkpanel.opt.btnearn");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_TRUE(shown("purchasepanel"));
}

TEST_F(CoinsTest, WalkthroughWithoutAConfiguredAddressOpensNothing) {
  // Marked as bought, so neither the price nor the balance can be what keeps the page shut.
  seed("Walkthrough_1", true);
  bootToLevelSelect();
  startLevel(1);
  tap("walkthrough_bt");
  EXPECT_TRUE(fakes.urls->opened.empty());
  // With no address set, nothing is even handed over to be opened. An address of the wrong kind is
  // different: it is counted as refused, as OnlyWebAddressesAreOpened shows.
  EXPECT_TRUE(fakes.urls->refused.empty());
  EXPECT_TRUE(shown("notice"));
}

// ---- buttons that can do nothing here: a notice says so, and nothing is charged

struct UnavailableCase {
  const char* name;
  std::function<void(rt::FakeServices&)> lack;  // takes the service away, after boot
  std::vector<std::string> taps;               // from level select
  // The exact text the notice must carry, which tells apart the reasons a button can do nothing.
  std::string says;
};

class UnavailableTest : public CoinsTest, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(UnavailableTest, SaysSoAndKeepsTheCoins) {
  const UnavailableCase& c = GetParam();
  // 280 coins would pay for both the level and the walkthrough, so a wrongly made sale would
  // succeed and show up in the balance.
  seed("coinPoint", 30 + 250);  // level 2 costs 250, the walkthrough 25
  bootToLevelSelect();
  // Rows that need no service removed pass {}, an empty std::function; calling one would throw
  // std::bad_function_call.
  if (c.lack) c.lack(fakes);
  for (const std::string& path : c.taps) {
    // "level2" is a marker and not the path of a clip: it starts the level through the fixture,
    // which also waits for it to load.
    if (path == "level2") {
      startLevel(2);
      continue;
    }
    tap(path);
    // Gives a pressed tab time to bring its offers into the window before the next path is tapped.
    advance(600);
  }
  ASSERT_TRUE(shown("notice")) << "silence";
  EXPECT_EQ(dynamic_cast<NoticePanel*>(at("notice"))->message, c.says);
  EXPECT_FALSE(shown("walkpanel"));
  // The row that starts level 2 has paid 250 for it and keeps 30. The others stay on level select
  // with all 280.
  EXPECT_EQ(main->coinPoint(), c.taps.front() == "level2" ? 30 : 280) << "nothing is charged";
  EXPECT_TRUE(fakes.urls->opened.empty());
  EXPECT_EQ(calls(fakes.adverts->calls, "loadRewardedVideo"), 0);
  tap("notice.close_bt");
  EXPECT_FALSE(shown("notice"));
}

// Support is switched off after the boot, so the shell must ask for it when the button is pressed
// and not remember an earlier answer.
auto noAdverts = [](rt::FakeServices& f) { f.adverts->isSupported = false; };
auto noSocial = [](rt::FakeServices& f) { f.social->isSupported = false; };

INSTANTIATE_TEST_SUITE_P(
    Buttons, UnavailableTest,
    ::testing::Values(
        UnavailableCase{"paid_walkthrough", {}, {"level2", "walkthrough_bt"}, Main::kWalkthroughUnavailable},
        UnavailableCase{"another_game", {}, {"ratelink.mc"}, Main::kPageUnavailable},
        UnavailableCase{"rate_this_game", {}, {"storelink"}, Main::kPageUnavailable},
        UnavailableCase{"video_without_adverts", noAdverts, {"earn_bt", "purchasepanel.coinoption.mc2"},
                        Main::kVideoUnavailable},
        UnavailableCase{"share_without_social", noSocial,
                        {"earn_bt", "purchasepanel.bt2", "purchasepanel.coinoption.mc3"}, Main::kShareUnavailable},
        UnavailableCase{"sign_in_without_social", noSocial,
                        {"earn_bt", "purchasepanel.bt2", "purchasepanel.coinoption.mc4"}, Main::kShareUnavailable},
        UnavailableCase{"follow_us", {}, {"earn_bt", "purchasepanel.bt3", "purchasepanel.coinoption.mc10"},
                        Main::kPageUnavailable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinsTest, MoreGamesWithoutAnAddressSaysSo) {
  bootToLevelSelect();
  main->gotoAndStop(5);
  tap("more_btn");
  EXPECT_TRUE(shown("notice"));
  EXPECT_TRUE(fakes.urls->opened.empty());
}

// The address is judged before the offer is made. 60 coins would cover the price of 25, so the
// address alone prevents the sale.
TEST_F(CoinsTest, AWalkthroughAddressThatCannotBeOpenedIsNotSold) {
  setting("walkthrough.1", "file:///etc/passwd");
  seed("coinPoint", 60);
  bootToLevelSelect();
  startLevel(1);
  tap("walkthrough_bt");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_TRUE(shown("notice"));
  EXPECT_EQ(main->coinPoint(), 60);
  EXPECT_FALSE(main->progress.Walkthrough_[1]);
}

// ---- rewarded video

TEST_F(CoinsTest, WatchedVideoPaysAndRestartsTheGameMusic) {
  // The unit name follows the call's name in the advert fake's log, which the count below looks
  // for.
  setting("advert.video", "video-unit");
  bootToLevelSelect();
  startLevel(1);
  tap("Menu_bt");
  tap("optionPanel.earn_bt");
  tapOffer(2);
  EXPECT_EQ(calls(fakes.adverts->calls, "loadRewardedVideo video-unit"), 1);
  // Taken once the video has been asked for, so a larger number afterwards means the music was
  // played anew and did not just carry on.
  std::size_t plays = sound().plays().size();
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 25);
  EXPECT_EQ(onDisk().get("coinPoint"), rt::Value(25));
  EXPECT_EQ(musicPlaying(), 1);
  EXPECT_GT(sound().plays().size(), plays) << "the track starts again from its start";
}

// The reward restarts the music only if the shell is not muted. The coins are paid either way, and
// the mute button keeps its muted face.
TEST_F(CoinsTest, VideoWatchedWhileMutedLeavesTheMusicOff) {
  bootToLevelSelect();
  startLevel(1);
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  tap("optionPanel.earn_bt");
  tapOffer(2);
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 25);
  EXPECT_EQ(musicPlaying(), 0);
  EXPECT_EQ(at("optionPanel.mute_mc")->currentFrame(), 2);
}

TEST_F(CoinsTest, VideoOnLevelSelectPaysWithoutMusic) {
  bootToLevelSelect();
  openEarnPanel();
  tapOffer(2);
  EXPECT_GT(offerFrame(2), 1) << "the offer plays its own animation";
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 25);
  // Level select has no music, so here the reward must not start the track that it restarts on the
  // game screen.
  EXPECT_EQ(musicPlaying(), 0);
  // Long enough for the offer's animation to run out and return to frame 1.
  advance(1000);
  EXPECT_EQ(offerFrame(2), 1);
}

// A request is used up by the first reward reported for it. A report with no request open, or a
// second one for the same request, pays nothing.
TEST_F(CoinsTest, OneRewardPerVideoAskedFor) {
  bootToLevelSelect();
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 0) << "no video was asked for";
  openEarnPanel();
  tapOffer(2);
  event("video-rewarded");
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 25);
}

TEST_F(CoinsTest, FailedVideoRequestPaysNothingAndPlayGoesOn) {
  bootToLevelSelect();
  // Set before the tap, so the request itself fails. A reward reported afterwards must find no
  // request open.
  fakes.adverts->failLoads = true;
  openEarnPanel();
  tapOffer(2);
  event("video-rewarded");
  EXPECT_EQ(main->coinPoint(), 0);
  EXPECT_EQ(main->screen(), "level");
}

// ---- advert cover

TEST_F(CoinsTest, AdvertEventsMoveTheCoverAwayAfterASecond) {
  for (const char* name : {"advert-failed", "advert-presented", "advert-dismissed", "advert-left-application"}) {
    SCOPED_TRACE(name);
    // Each event needs a cover that has not moved yet, so the loop builds the shell anew. Tearing
    // down first keeps the calls paired with the SetUp and TearDown that gtest makes around the
    // test.
    TearDown();
    SetUp();
    bootToLevelSelect();
    event(name);
    // The cover stays in place at first; the event only starts the delay.
    EXPECT_EQ(at("adblock")->y, 0);
    advance(1100);
    // The stage is 480 high, so a cover at 850 lies wholly below it.
    EXPECT_EQ(at("adblock")->y, 850);
  }
}

TEST_F(CoinsTest, ArrivingBannerLeavesTheCover) {
  bootToLevelSelect();
  event("advert-received");
  // The same wait as for the other events, so a delayed move would have happened by now.
  advance(1100);
  EXPECT_EQ(at("adblock")->y, 0);
}

// ---- social share

TEST_F(CoinsTest, SocialShareSignsInFirstThenSharesAndPaysOnce) {
  setting("store.page", "https://example.org/store?id=game");
  setting("share.image", "https://example.org/icon.png");
  bootToLevelSelect(12);
  openEarnPanel();
  chooseTab(2);
  tapOffer(3);
  EXPECT_EQ(fakes.social->calls.back(), "signIn public_profile");
  EXPECT_EQ(calls(fakes.social->calls, "shareDialog"), 0) << "the share does not follow the sign-in by itself";
  event("signed-in");
  tapOffer(3);
  EXPECT_EQ(fakes.social->calls.back(),
            "shareDialog Quindaris | Congrats...If you feel excited in playing our games share this game. | "
            "https://example.org/store?id=game | https://example.org/icon.png");
  // The coins, the flag and the day are all covered by the one flush expected below.
  int before = flushes();
  event("share-finished");
  EXPECT_EQ(flushes(), before + 1);
  EXPECT_EQ(main->coinPoint(), 25);
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("isFacebookAvaiable"), rt::Value(true));
  EXPECT_EQ(disk.get("lastFbShare"), rt::Value(12));
  // The offer looks used at once, unlike the device share, whose look waits for the next opening.
  EXPECT_EQ(offerFrame(3), 2);
  event("share-finished");
  EXPECT_EQ(main->coinPoint(), 25) << "a repeated report pays nothing";
  tapOffer(3);
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
}

TEST_F(CoinsTest, CancelledOrFailedShareLeavesTheOfferAvailable) {
  for (const char* outcome : {"share-cancelled", "share-failed"}) {
    SCOPED_TRACE(outcome);
    TearDown();
    SetUp();
    bootToLevelSelect();
    // Skips the sign-in, so the first press opens the share dialog.
    fakes.social->isSignedIn = true;
    openEarnPanel();
    chooseTab(2);
    tapOffer(3);
    event(outcome);
    EXPECT_EQ(main->coinPoint(), 0);
    EXPECT_EQ(offerFrame(3), 1);
    tapOffer(3);
    // One dialog for each press: the second shows that a share which did not finish leaves the
    // day's reward still to be earned.
    EXPECT_EQ(calls(fakes.social->calls, "shareDialog"), 2);
  }
}

TEST_F(CoinsTest, SignInOfferOnlySignsIn) {
  bootToLevelSelect();
  openEarnPanel();
  chooseTab(2);
  tapOffer(4);
  EXPECT_EQ(fakes.social->calls.back(), "signIn public_profile");
  event("signed-in");
  std::size_t n = fakes.social->calls.size();
  tapOffer(4);
  // Once signed in, the offer makes no further call to the service, not even to share.
  EXPECT_EQ(fakes.social->calls.size(), n);
  EXPECT_EQ(main->coinPoint(), 0);
}

// ---- device share

TEST_F(CoinsTest, DeviceSharePaysOncePerDayWhateverTheOutcome) {
  setting("store.page", "https://example.org/store?id=game");
  bootToLevelSelect(9);
  openEarnPanel();
  chooseTab(3);
  tapOffer(11);
  EXPECT_EQ(fakes.social->calls.back(),
            "deviceShare Quindaris Intersting Game | https://example.org/store?id=game | false | 0 bytes 800x800");
  // Clears what the boot and the press logged, so the message must come from the event.
  rt::Log::clear();
  event("device-share-done");
  EXPECT_TRUE(rt::Log::contains("Generic share completed."));
  EXPECT_EQ(main->coinPoint(), 25);
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("commanShare"), rt::Value(true));
  EXPECT_EQ(disk.get("lastcommanShare"), rt::Value(9));
  EXPECT_EQ(offerFrame(11), 1) << "the offer shows as used from the next opening";
  // The offer still stands on frame 1, so the refusal comes from the stored day and not from the
  // look.
  tapOffer(11);
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  event("device-share-done");
  EXPECT_EQ(main->coinPoint(), 25);
}

TEST_F(CoinsTest, DeviceWithoutAShareSheetShowsTheNotice) {
  bootToLevelSelect();
  // The service as a whole stays supported and just the share sheet is missing. That shows notsup
  // inside the earn panel, where a service without support raises the general notice.
  fakes.social->isDeviceShareAvailable = false;
  openEarnPanel();
  chooseTab(3);
  tapOffer(11);
  EXPECT_TRUE(shown("purchasepanel.notsup"));
  tap("purchasepanel.notsup.close_bt");
  EXPECT_FALSE(shown("purchasepanel.notsup"));
}

// Offer 10 leads to a page and is no part of the reward scheme: it pays nothing, calls no social
// service and is not held to once a day.
TEST_F(CoinsTest, OfferThatGrantsNothing) {
  bootToLevelSelect();
  openEarnPanel();
  chooseTab(3);
  std::size_t social = fakes.social->calls.size();
  tapOffer(10);
  EXPECT_EQ(main->coinPoint(), 0);
  EXPECT_EQ(fakes.social->calls.size(), social);
  EXPECT_FALSE(shown("purchasepanel.giftnotget"));
}

// The part bears the name of the device-share offer. If the number were read from the clip under
// the finger, the tap would share as offer 11; it must be read from the offer that holds the
// handler, which is offer 1.
TEST_F(CoinsTest, OfferNumberComesFromTheOfferNotItsParts) {
  bootToLevelSelect(20);
  openEarnPanel();
  auto part = std::make_shared<rt::Clip>();
  part->setName("mc11");
  part->setBox({20, 20, 60, 60});
  at("purchasepanel.coinoption.mc1")->addChild(part);
  tap("purchasepanel.coinoption.mc1.mc11");
  EXPECT_TRUE(shown("spinPanel")) << "the daily spin, the offer hooked";
  EXPECT_EQ(calls(fakes.social->calls, "deviceShare"), 0);
}

// ---- link buttons

TEST_F(CoinsTest, LinkButtonsOpenTheirPages) {
  setting("store.page", "https://example.org/store?id=game");
  setting("other.game.page", "https://example.org/store?id=other");
  bootToLevelSelect();
  tap("ratelink.mc");
  tap("storelink");
  // The other game's address is opened just as it was set, while the store page gains "&hl=en".
  EXPECT_EQ(fakes.urls->opened, (std::vector<std::string>{"https://example.org/store?id=other",
                                                          "https://example.org/store?id=game&hl=en"}));
  EXPECT_TRUE(at("ratelink.mc")->buttonMode);
  EXPECT_FALSE(at("storelink")->buttonMode);
}

TEST_F(CoinsTest, OnlyWebAddressesAreOpened) {
  setting("other.game.page", "file:///etc/passwd");
  bootToLevelSelect();
  tap("ratelink.mc");
  EXPECT_TRUE(fakes.urls->opened.empty());
  // The address was set and tried, and then turned away because it is not a web address.
  EXPECT_EQ(fakes.urls->refused.size(), 1u);
}

}  // namespace
}  // namespace shell::test
