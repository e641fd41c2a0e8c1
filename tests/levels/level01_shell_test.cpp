// Level 1 inside a shell: the paid skips of its three skip copies and its hints, against a fake
// shell that counts the coins; alone, neither is offered.
#include "level01_session.h"
#include "levels/level01/codes.h"

namespace levels::test {
namespace {

struct SkipCopy {
  const char* puzzle;
  const char* view;
  std::vector<const char*> condition;  // what the skip needs besides the shell
  int reward;                          // the pick-up the solved view shows
};

// Each puzzle with a skip runs through the tests below, starting from a save written by hand
// instead of a played road.
class Skips : public Level1Test, public ::testing::WithParamInterface<SkipCopy> {
 protected:
  void continueIn(const SkipCopy& p, bool withShell, bool withCondition, double coins = 30) {
    // The level is unloaded before the store is cleared, so that its flush cannot put old values
    // back over the seeded ones.
    s->unload();
    s->store().clear();
    for (const char* f : {"obj_hit1", "open6", "open20"}) s->seed(f, rt::Value(true));
    if (withCondition)
      for (const char* f : p.condition) s->seed(f, rt::Value(true));
    // These two keys make the store a save to continue: "saved" marks it as one, and
    // "currentlabel" names the view in which continueGame must end.
    s->seed("saved", rt::Value("saved"));
    s->seed("currentlabel", rt::Value(p.view));
    s->load(withShell);
    // Each load with a shell makes a new FakeShell, so the coins can be set no earlier than here.
    if (withShell) s->shell()->coins = coins;
    s->continueGame();
    ASSERT_EQ(s->label(), p.view);
  }
  std::string skip() const { return std::string(GetParam().puzzle) + ".skip"; }
};

// The default purse of 30 less the price of 25 leaves the 5 coins expected below. The flag is
// checked both in the running game and in the level store, so a skip that was not saved would
// fail.
TEST_P(Skips, TwentyFiveCoinsSolveThePuzzleAtOnce) {
  const SkipCopy& p = GetParam();
  continueIn(p, true, true);
  ASSERT_TRUE(s->shown(skip()));
  s->tap(skip());
  ASSERT_TRUE(s->shown("skippanel"));
  s->tap("skippanel.opt.btnok");
  EXPECT_TRUE(s->flag(p.puzzle));
  EXPECT_TRUE(s->store().getBool(p.puzzle));
  EXPECT_EQ(s->shell()->coins, 5);
  // Compares the whole list, so an extra, missing or reordered call to the shell fails the test.
  EXPECT_EQ(s->shell()->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
  EXPECT_FALSE(s->shown("skippanel"));
  s->wait(300);
  EXPECT_TRUE(s->shown("object" + std::to_string(p.reward))) << "the solved view with its reward";
  EXPECT_FALSE(s->shown(skip()));
}

// With 24 coins the purse is one short of the price, the closest case that must be refused.
// Pressing the earn button takes no coins and leaves the puzzle unsolved.
TEST_P(Skips, TooFewCoinsOfferTheEarnPanel) {
  const SkipCopy& p = GetParam();
  continueIn(p, true, true, 24);
  s->tap(skip());
  ASSERT_TRUE(s->shown("skippanel.opt.btnearn"));
  EXPECT_FALSE(s->shown("skippanel.opt.btnok"));
  s->tap("skippanel.opt.btnearn");
  EXPECT_EQ(s->shell()->calls, std::vector<std::string>{"purchaseEarn"});
  EXPECT_EQ(s->shell()->coins, 24);
  EXPECT_FALSE(s->flag(p.puzzle));
}

// Checks the two requirements one at a time: first the condition without a shell, then a shell
// without the condition. A copy with an empty condition list, such as puzzlesolved8, has just the
// first half to check.
TEST_P(Skips, NoSkipAloneOrBeforeItsCondition) {
  const SkipCopy& p = GetParam();
  continueIn(p, false, true);
  EXPECT_FALSE(s->shown(skip())) << "alone";
  if (p.condition.empty()) return;
  continueIn(p, true, false);
  EXPECT_FALSE(s->shown(skip())) << "without " << p.condition.front();
}

// The puzzle's name becomes the test's name, so it must be unique in this list and hold nothing
// but characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Level1, Skips,
                         ::testing::Values(SkipCopy{"puzzlesolved4", "zoom6", {"Clue4_saw"}, 11},
                                           SkipCopy{"puzzlesolved5", "zoom12", {"open3"}, 18},
                                           SkipCopy{"puzzlesolved8", "zoom16", {}, 21}),
                         [](const auto& info) { return std::string(info.param.puzzle); });

using Hints = Level1Test;

// The big lock's hint shows once the switch is on, is bought for 15 coins and is free afterwards,
// also in its room; it goes once the lock is open.
TEST_F(Hints, TheBigLocksHintIsBoughtOnceAndShownUntilTheLockOpens) {
  s->newGame(true);
  s->shell()->coins = 40;
  s->tap("open20.btn");
  s->tap("zoom3");
  EXPECT_FALSE(s->shown("hint_btn")) << "not before the power switch";
  s->tap("backbtn");
  s->tap("zoom1");
  s->tap("puzzlesolved1.s1");
  s->tap("backbtn");
  s->tap("zoom3");
  ASSERT_TRUE(s->shown("hint_btn"));
  s->tap("hint_btn.mc");
  ASSERT_TRUE(s->shown("hintpanel"));
  s->tap("hintpanel.opt.btnok");
  // The purse of 40 less the price of 15; the second opening further down must leave it at 25.
  EXPECT_EQ(s->shell()->coins, 25);
  EXPECT_TRUE(s->flag("zoomhint3"));
  EXPECT_TRUE(s->store().getBool("zoomhint3"));
  EXPECT_TRUE(s->shown("hintbox"));
  EXPECT_EQ(s->find("hintbox")->currentLabel(), "zoom3");
  s->tap("hintbox.clo");
  EXPECT_FALSE(s->shown("hintbox"));
  s->tap("hint_btn.mc");
  EXPECT_TRUE(s->shown("hintbox")) << "bought: shown again for nothing";
  EXPECT_EQ(s->shell()->coins, 25);
  s->tap("hintbox.clo");
  // The box is closed before the dials are turned, as tap fails on a control that something else
  // covers.
  s->setDials("puzzlesolved2", levels::level01::codes::kBigLock);
  s->wait(300);
  s->tap("backbtn");
  s->tap("zoom3");
  EXPECT_FALSE(s->shown("hint_btn")) << "the lock is open";
}

// Unlike a skip, the hint button does show without a shell, but pressing it opens neither the
// offer nor the hint.
TEST_F(Hints, AloneTheHintButtonSellsNothing) {
  s->newGame(false);
  s->tap("open20.btn");
  s->tap("zoom7");
  ASSERT_TRUE(s->shown("hint_btn"));
  s->tap("hint_btn.mc");
  EXPECT_FALSE(s->shown("hintpanel"));
  EXPECT_FALSE(s->shown("hintbox"));
}

}  // namespace
}  // namespace levels::test
