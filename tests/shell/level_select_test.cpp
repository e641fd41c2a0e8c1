// Level select: the price of a start against the balance, the open marks, and paging.
#include "shell/level_prices.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// One start attempt: the level, the balance seeded before boot, and whether that balance pays. The
// price is left out because the test looks it up itself.
struct StartCase {
  int level;
  double balance;
  bool charged;
};

class LevelStartTest : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

// Both outcomes must end in the game with the level marked open; only the money differs. Level 2
// costs 250: a balance of 250 leaves 0 and sets mycoinvar to 1, while 249 stays 249 with mycoinvar
// 0.
TEST_P(LevelStartTest, PriceIsChargedWhenTheBalanceCoversItAndTheLevelStartsEitherWay) {
  const StartCase& c = GetParam();
  seed("coinPoint", c.balance);
  bootToLevelSelect();
  // Cleared after booting, so a "level Opened" entry found below can only come from this start.
  rt::Log::clear();
  startLevel(c.level);
  int price = kLevelPrices[static_cast<std::size_t>(c.level)];
  double left = c.charged ? c.balance - price : c.balance;
  EXPECT_EQ(main->screen(), "game");
  EXPECT_EQ(main->lev, c.level);
  // Must be an ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(hosted(), nullptr);
  EXPECT_EQ(hosted()->level(), c.level);
  EXPECT_EQ(main->coinPoint(), left);
  EXPECT_EQ(text("totalcoins"), rt::formatNumber(left));
  EXPECT_EQ(rt::Log::contains("level Opened"), c.charged);
  rt::Store disk = onDisk();
  EXPECT_EQ(disk.get("coinPoint"), rt::Value(left));
  EXPECT_EQ(disk.get("mycoinvar"), rt::Value(c.charged ? 1 : 0));
  EXPECT_EQ(disk.get("levelopen_" + std::to_string(c.level)), rt::Value(true));
}

// Each level gets a balance of exactly its price, and each priced level also one coin less. Level
// 1 is free and has no second case, since one less would be a balance of -1. With the extra case
// that makes 15 + 14 + 1 = 30.
std::vector<StartCase> startCases() {
  std::vector<StartCase> cases;
  for (int n = 1; n <= 15; ++n) {
    int price = kLevelPrices[static_cast<std::size_t>(n)];
    cases.push_back({n, static_cast<double>(price), true});  // exactly enough
    if (price > 0) cases.push_back({n, price - 1.0, false});
  }
  // More than enough: 300 - 250 must leave 50, which the exact balances cannot show.
  cases.push_back({2, 300, true});
  return cases;
}

// The names must be unique and free of dots, so the balance is cast to int; std::to_string of the
// double 250 would give "250.000000".
INSTANTIATE_TEST_SUITE_P(Prices, LevelStartTest, ::testing::ValuesIn(startCases()), [](const auto& info) {
  return "level" + std::to_string(info.param.level) + "_balance" +
         std::to_string(static_cast<int>(info.param.balance));
});

// The prices are repeated by hand so that an accidental edit of the table fails here. Levels count
// from 1 and the array from 0, so level 7 is expected[6], 550. Outside 1 to 15 the answer is -1,
// distinct from the 0 of a free level.
TEST(LevelPrices, TableOfTheFifteenLevels) {
  const int expected[] = {0, 250, 300, 400, 425, 450, 550, 500, 450, 425, 550, 530, 560, 570, 450};
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(levelPrice(n), expected[n - 1]) << n;
  EXPECT_EQ(levelPrice(0), -1);
  EXPECT_EQ(levelPrice(16), -1);
}

using LevelSelectTest = ShellTest;

TEST_F(LevelSelectTest, TapOnALevelSavesOnceForTheWholeAction) {
  seed("coinPoint", 600);
  bootToLevelSelect();
  // Booting may save too, so only the difference is checked.
  int before = flushes();
  tap("dragger.dragger.S2");
  EXPECT_EQ(flushes(), before + 1) << "charge, open mark and the move reach the disk together";
}

// An open mark does not make the next start free: 600 - 250 - 250 = 100.
TEST_F(LevelSelectTest, PriceIsChargedAgainOnEveryStart) {
  seed("coinPoint", 600);
  bootToLevelSelect();
  startLevel(2);
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  advance(50);
  startLevel(2);
  EXPECT_EQ(main->coinPoint(), 100);
}

TEST_F(LevelSelectTest, LevelNumberComesFromTheButtonNotItsParts) {
  bootToLevelSelect();
  // A part inside a button (its art, a label) must not decide which level starts.
  auto part = std::make_shared<rt::Clip>();
  // Named like the button of level 9, so taking the level from the innermost object hit would
  // start the wrong one.
  part->setName("S9");
  part->setBox({10, 10, 40, 40});
  at("dragger.dragger.S1")->addChild(part);
  tap("dragger.dragger.S1.S9");
  EXPECT_EQ(main->lev, 1);
}

// ---- paging

TEST_F(LevelSelectTest, PagingButtonsShowByPage) {
  bootToLevelSelect();
  EXPECT_FALSE(shown("prevlevel"));
  EXPECT_TRUE(shown("nextlevel"));
  // Page n puts the strip at -(n - 1) page widths, so page 3 is at -2 widths. The 600 ms let each
  // slide finish before the next tap.
  for (int page = 2; page <= 5; ++page) {
    tap("nextlevel");
    advance(600);
    EXPECT_EQ(main->aa, page);
    EXPECT_EQ(at("dragger.dragger")->x, -Main::kPageWidth * (page - 1));
    EXPECT_TRUE(shown("prevlevel"));
    EXPECT_EQ(shown("nextlevel"), page < 5);
  }
  tap("prevlevel");
  advance(600);
  EXPECT_EQ(main->aa, 4);
}

TEST_F(LevelSelectTest, OnlyTheCurrentPagesButtonsLieOnTheStage) {
  bootToLevelSelect();
  tap("nextlevel");
  advance(600);
  for (int n = 1; n <= 15; ++n) {
    rt::Rect box = at("dragger.dragger.S" + std::to_string(n))->stageBounds();
    // A box that only touches the edge, ending at 0 or starting at 800, counts as off the stage.
    bool onStage = box.x + box.w > 0 && box.x < 800;
    EXPECT_EQ(onStage, n >= 4 && n <= 6) << "S" << n;
  }
}

TEST_F(LevelSelectTest, PagingButtonsDoNotReactDuringTheSlide) {
  bootToLevelSelect();
  tap("nextlevel");
  advance(200);
  // Arrives 200 ms into the slide and must be dropped, not queued: after another 600 ms the strip
  // is still one width along.
  tap("nextlevel");
  advance(600);
  EXPECT_EQ(main->aa, 2);
  EXPECT_EQ(at("dragger.dragger")->x, -Main::kPageWidth);
}

// Leaving for a level cuts the slide short. On return the strip must sit at the full offset of
// page 3, not where it stopped, and the last tap proves that paging was not left locked.
TEST_F(LevelSelectTest, LevelTapDuringTheSlideKeepsPageAndPositionInStep) {
  bootToLevelSelect();
  tap("nextlevel");
  advance(600);
  tap("nextlevel");  // to page 3
  advance(100);      // mid-slide
  EXPECT_EQ(main->aa, 3);
  // A fatal failure inside a helper only returns from that helper; the wrapper ends this test too.
  ASSERT_NO_FATAL_FAILURE(tap("dragger.dragger.S5"));  // still partly on the stage
  EXPECT_EQ(main->screen(), "game");
  advance(600);
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  advance(50);
  EXPECT_EQ(main->aa, 3);
  EXPECT_EQ(at("dragger.dragger")->x, -Main::kPageWidth * 2) << "the strip shows the page the index names";
  EXPECT_TRUE(shown("prevlevel"));
  EXPECT_TRUE(shown("nextlevel"));
  tap("nextlevel");
  advance(600);
  EXPECT_EQ(main->aa, 4);
  EXPECT_EQ(at("dragger.dragger")->x, -Main::kPageWidth * 3);
}

TEST_F(LevelSelectTest, ReturningFromALevelShowsThePageThatWasLeft) {
  bootToLevelSelect();
  tap("nextlevel");
  advance(600);
  tap("nextlevel");
  advance(600);
  startLevel(8);
  finishLevel();
  EXPECT_EQ(main->screen(), "level");
  EXPECT_EQ(main->aa, 3);
  EXPECT_EQ(at("dragger.dragger")->x, -Main::kPageWidth * 2);
}

TEST_F(LevelSelectTest, ClosingTheEarnPanelReArmsTheButtonsAndSavesTheCoins) {
  bootToLevelSelect();
  tap("earn_bt");
  ASSERT_TRUE(shown("purchasepanel"));
  // Set directly, so nothing has saved the 40 yet and the single flush counted below must come
  // from closing the panel.
  main->progress.coinPoint = 40;  // as a reward paid while the panel was open would leave it
  int before = flushes();
  tap("purchasepanel.close_bt");
  EXPECT_FALSE(shown("purchasepanel"));
  EXPECT_EQ(flushes(), before + 1);
  EXPECT_EQ(onDisk().get("coinPoint"), rt::Value(40));
  EXPECT_EQ(text("totalcoins"), "40");
}

}  // namespace
}  // namespace shell::test
