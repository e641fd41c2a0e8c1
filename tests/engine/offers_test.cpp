// The paid skip and the hint offer against a fake shell; both absent standalone.
#include "engine_fixture.h"

#include "engine/coin_offer_panel.h"
#include "engine/hints.h"
#include "runtime/headless/layout_check.h"

namespace engine::test {
namespace {

class Offers : public EngineTest {
 protected:
  void toPuzzle(EngineTest&) { game().gotoAndStop("zoom4"); }
};

TEST_F(Offers, StandaloneOffersNoSkipAndNoHint) {
  start();
  toPuzzle(*this);
  EXPECT_FALSE(shown("puzzlesolved1.skip"));
  game().gotoAndStop("zoom2");
  ASSERT_TRUE(shown("hint_btn"));
  tap("hint_btn.mc");
  EXPECT_FALSE(shown("hintbox"));
  EXPECT_FALSE(shown("hintpanel"));
}

TEST_F(Offers, TheFaceFollowsTheBalance) {
  const std::pair<double, int> cases[] = {{25, 1}, {24, 2}, {100, 1}, {0, 2}};
  for (const auto& [coins, face] : cases) {
    start(true);
    shell->coins = coins;
    toPuzzle(*this);
    ASSERT_TRUE(shown("puzzlesolved1.skip"));
    tap("puzzlesolved1.skip");
    EXPECT_TRUE(shown("skippanel"));
    EXPECT_EQ(text("skippanel.totalcoins"), rt::formatNumber(coins));
    EXPECT_EQ(at("skippanel.opt")->currentFrame(), face) << coins;
  }
}

TEST_F(Offers, ASkipChargesInOrderSolvesAndSaves) {
  start(true);
  shell->coins = 25;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  tap("skippanel.opt.btnok");
  EXPECT_EQ(shell->coins, 0);
  EXPECT_EQ(shell->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
  EXPECT_EQ(shell->coinsAtUpdate, std::vector<double>{0});
  EXPECT_TRUE(data().flag("puzzlesolved1"));
  EXPECT_EQ(store().get("puzzlesolved1"), rt::Value(true));
  EXPECT_EQ(store().getText("saved"), "saved") << "paid progress is kept";
  EXPECT_FALSE(shown("skippanel"));
  EXPECT_EQ(at("puzzlesolved1")->currentFrame(), 2);
  game().gotoAndStop("zoom2");
  toPuzzle(*this);
  EXPECT_FALSE(shown("puzzlesolved1.skip")) << "no skip on a solved puzzle";
}

TEST_F(Offers, CloseAndEarnChargeNothingAndAStaleConfirmChargesOnce) {
  start(true);
  shell->coins = 30;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  tap("skippanel.close_bt");
  EXPECT_FALSE(shown("skippanel"));
  EXPECT_TRUE(shell->calls.empty());
  tap("puzzlesolved1.skip");
  tap("skippanel.opt.btnok");
  EXPECT_EQ(at("puzzlesolved1.skip"), nullptr) << "gone: the puzzle is solved";
  ASSERT_NE(at("skippanel.opt.btnok"), nullptr);
  at("skippanel")->visible = true;  // a second press on the old confirm button
  tap("skippanel.opt.btnok");
  EXPECT_EQ(shell->coins, 5) << "charged once";
  EXPECT_EQ(shell->calls.size(), 2u);

  start(true);
  shell->coins = 10;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  tap("skippanel.opt.btnearn");
  EXPECT_FALSE(shown("skippanel"));
  EXPECT_EQ(shell->calls, std::vector<std::string>{"purchaseEarn"});
  EXPECT_EQ(shell->coins, 10);
}

TEST_F(Offers, AConfirmRetestsTheBalance) {
  start(true);
  shell->coins = 25;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  shell->coins = 20;  // spent elsewhere while the offer was open
  tap("skippanel.opt.btnok");
  EXPECT_EQ(shell->coins, 20);
  EXPECT_FALSE(data().flag("puzzlesolved1"));
  EXPECT_EQ(at("skippanel.opt")->currentFrame(), 2);
}

TEST_F(Offers, APuzzleSolvedWhileItsOfferIsOpenIsNotCharged) {
  start(true);
  shell->coins = 25;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  data().setFlag("puzzlesolved1");  // solved by hand while the offer stood open
  tap("skippanel.opt.btnok");
  EXPECT_EQ(shell->coins, 25);
  EXPECT_TRUE(shell->calls.empty());
}

TEST_F(Offers, ASkipConfirmedAfterLeavingThePuzzleStillSolvesIt) {
  start(true);
  shell->coins = 40;
  toPuzzle(*this);
  tap("puzzlesolved1.skip");
  tap("backbtn");  // the offer lies outside the game: the player can still move
  tap("skippanel.opt.btnok");
  EXPECT_TRUE(data().flag("puzzlesolved1"));
  EXPECT_EQ(shell->coins, 15);
}

TEST_F(Offers, AHintIsPaidOnceAndSharedByItsNumber) {
  start(true);
  shell->coins = 15;
  game().gotoAndStop("zoom2");
  tap("hint_btn.mc");
  EXPECT_TRUE(shown("hintpanel"));
  EXPECT_EQ(at("hintpanel.opt")->currentFrame(), 1);
  tap("hintpanel.opt.btnok");
  EXPECT_EQ(shell->coins, 0);
  EXPECT_EQ(shell->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
  EXPECT_TRUE(data().flag("zoomhint2"));
  EXPECT_EQ(store().get("zoomhint2"), rt::Value(true));
  EXPECT_TRUE(shown("hintbox"));
  EXPECT_EQ(at("hintbox")->currentLabel(), "zoom2");
  tap("hintbox.clo");
  EXPECT_FALSE(shown("hintbox"));
  tap("hint_btn.mc");  // bought: shown at once, no offer
  EXPECT_TRUE(shown("hintbox"));
  EXPECT_FALSE(shown("hintpanel"));
  EXPECT_EQ(shell->coins, 0);
}

TEST_F(Offers, TooFewCoinsShowTheEarnFaceAndAFreeHintIsSpentOnlyOnce) {
  start(true);
  shell->coins = 14;
  game().gotoAndStop("zoom3");
  data().setFlag("obj_taken7");
  game().gotoAndStop("zoom2");
  tap("hint_btn.mc");
  EXPECT_EQ(at("hintpanel.opt")->currentFrame(), 2);
  EXPECT_FALSE(shown("hintbox"));
  tap("hintpanel.close_bt");
  shell->hints = 1;
  tap("hint_btn.mc");
  EXPECT_TRUE(shown("hintbox"));
  EXPECT_EQ(shell->hints, 0);
  EXPECT_TRUE(data().flag("zoomhint2"));
  shell->hints = 1;
  tap("hintbox.clo");
  tap("hint_btn.mc");
  EXPECT_EQ(shell->hints, 1) << "a bought hint spends no free hint";
  EXPECT_EQ(shell->coins, 14);
}

TEST_F(Offers, EveryOfferSaysItsPriceAndWithTooFewCoinsHowManyAreNeeded) {
  struct Case {
    const char* what;
    double coins;
    const char* tap;
    const char* panel;
    std::vector<std::string> said;
  } cases[] = {
      {"a hint with enough coins", 40, "hint_btn.mc", "hintpanel", {"Buy this hint?", "Costs 15 coins.", "Buy (15)"}},
      {"a hint with too few", 14, "hint_btn.mc", "hintpanel", {"Buy this hint?", "Not enough coins: 15 needed.", "Earn coins"}},
      {"a skip with enough coins", 40, "puzzlesolved1.skip", "skippanel", {"Skip this puzzle?", "Costs 25 coins.", "Buy (25)"}},
      {"a skip with too few", 3, "puzzlesolved1.skip", "skippanel", {"Skip this puzzle?", "Not enough coins: 25 needed."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(true);
    shell->coins = c.coins;
    game().gotoAndStop(std::string(c.tap) == "hint_btn.mc" ? "zoom2" : "zoom4");
    tap(c.tap);
    ASSERT_TRUE(shown(c.panel));
    const std::vector<std::string> seen = rt::textsShown(runtime->stage());
    for (const std::string& text : c.said)
      EXPECT_NE(std::find(seen.begin(), seen.end(), text), seen.end()) << "\"" << text << "\" is not shown";
  }
}

TEST_F(Offers, NoChargeWhereThereIsNoHintPage) {
  start(true);
  shell->coins = 100;
  game().gotoAndStop("zoom1");
  EXPECT_FALSE(shown("hint_btn"));
  game().hints().hintviewfun();
  EXPECT_FALSE(shown("hintpanel"));
  EXPECT_EQ(shell->coins, 100);
}

}  // namespace
}  // namespace engine::test
