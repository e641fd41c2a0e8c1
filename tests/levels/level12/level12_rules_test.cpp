// Level 12's own rules: its nine drop rules (taken and refused), the Tool's two uses, the winch
// with its chain and box, the two-button lock's locked face and the door it opens, the covers'
// hotspots and the way out.
#include <algorithm>

#include "../level_rules.h"
#include "level12_route.h"
#include "levels/level12/level12.h"

namespace levels::test {
namespace {

using Level12Rules = LevelTest<level12Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  const std::vector<std::string> fourCoins{"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  const std::vector<std::string> threeDiamonds{"obj_hit11", "obj_hit12", "obj_hit13"};
  return {
      {"KeyOpensTheDoorOfRoom1", {"main1", {}, {{2, 1}}}, 2, "zm1", {"obj_hit1"}, 0, "zm1", 16},
      {"TheKeyOnlyInRoom1", {"zoom2", {}, {{2, 1}}}, 2, "zm3", {}, 1, "zm3", 1},
      {"WheelOnTheWinchAtOnce", {"main2", {"obj_hit1"}, {{7, 1}}}, 7, "zm2", {"obj_hit2"}, 0, "zm2", 2},
      {"ASmallWheelFitsNoWinch", {"main2", {"obj_hit1"}, {{11, 1}}}, 11, "zm2", {}, 1, "zm2", 1},
      {"HammerBreaksThePlaster", {"zoom2", {}, {{1, 1}}}, 1, "zm3", {"obj_hit3"}, 0, "zm3", 22},
      {"ToolOpensTheLockedBoxAndStays", {"zoom6", {}, {{8, 1}}}, 8, "zm4", {"obj_hit4"}, 1, "zm4", 18},
      {"ToolOpensTheToolBoxAndStays", {"zoom23", {}, {{8, 1}}}, 8, "zm19", {"obj_hit19"}, 1, "zm19", 15},
      {"TheSecondToolUseTakesTheTool", {"zoom23", {"obj_hit4"}, {{8, 1}}}, 8, "zm19", {"obj_hit19"}, 0, "zm19", 15},
      {"TheOtherOrderAlike", {"zoom6", {"obj_hit19"}, {{8, 1}}}, 8, "zm4", {"obj_hit4"}, 0, "zm4", 18},
      {"ACoinFillsTheSocketItIsDroppedOn", {"zoom15", {}, {{9, 3}}}, 9, "zm6.s2", {"obj_hit7"}, 2, "zm6", 1},
      {"TheFifthCoinOpensTheStand", {"zoom15", fourCoins, {{9, 1}}}, 9, "zm6.s5", {"obj_hit10"}, 0, "zm6", 7},
      {"AFilledSocketTakesNoCoin", {"zoom15", {"obj_hit6"}, {{9, 2}}}, 9, "zm6.s1", {}, 2, "zm6.s1", 3},
      {"AWheelFillsAnAxle", {"zoom14", {}, {{11, 4}}}, 11, "zm15.s1", {"obj_hit15"}, 3, "zm15", 1},
      {"TheBigWheelFitsNoAxle", {"zoom14", {}, {{7, 1}}}, 7, "zm15.s1", {}, 1, "zm15.s1", 1},
      {"ADiamondFillsASlot", {"zoom22", {}, {{10, 2}}}, 10, "zm11.s3", {"obj_hit13"}, 1, "zm11", 1},
      {"TheFourthDiamondOpensTheExit", {"zoom22", threeDiamonds, {{10, 1}}}, 10, "zm11.s4", {"obj_hit14"}, 0, "zm11", 45},
  };
}

class Level12Drops : public Level12Rules, public ::testing::WithParamInterface<DropRow> {};

// Of the diamond stand only its resting frame is looked at.
bool diamondsAtRest(const DropRow& d) { return std::string(d.clip) != "zm11" || d.frame == 1; }

TEST_P(Level12Drops, TakeOrRefuseAsTheTableSays) {
  playDrop(*s, GetParam(), {.hits = 19, .framed = diamondsAtRest});
}

INSTANTIATE_TEST_SUITE_P(Level12, Level12Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level12Rules, TheFourthDiamondEndsTheLevel) {
  continueIn({"zoom22", {"obj_hit11", "obj_hit12", "obj_hit13"}, {{10, 1}}});
  s->drag(10, "zm11.s4");
  s->wait(3000);
  EXPECT_TRUE(s->shown("great"));
}

TEST_F(Level12Rules, TheClue3CloseUpOpensOnlyFromAViewOrScene) {
  continueIn({"main2", {"obj_hit1"}, {{6, 1}, {3, 1}}});
  s->open(6);
  ASSERT_EQ(s->label(), "iner1");
  s->open(3);
  EXPECT_EQ(s->label(), "iner1") << "one close-up at a time";
  s->tap("closeBtn1");
  EXPECT_EQ(s->label(), "main2");
}

TEST_F(Level12Rules, TheWinchTurnsOnlyWithItsWheelAndCarriesTheChainAndTheBox) {
  continueIn({"main2", {"obj_hit1"}, {{7, 1}}});
  if (s->shown("zm2.mc")) s->tap("zm2.mc");
  s->wait(500);
  EXPECT_FALSE(s->flag("open6")) << "no wheel, no turn";
  s->drag(7, "zm2");
  for (int k = 0; k < 3; ++k) {
    s->tap("zm2.mc");
    s->wait(500);
  }
  EXPECT_EQ(frameOf("zm2"), 14);
  EXPECT_EQ(frameOf("chain"), 15);
  EXPECT_EQ(frameOf("box"), 15);
  // Left after the third turn: everything rests where it was; the next turn goes on.
  s->goTo("main1");
  s->goTo("main2");
  EXPECT_EQ(frameOf("zm2"), 14);
  EXPECT_EQ(frameOf("chain"), 15);
  EXPECT_EQ(frameOf("box"), 15);
  s->tap("zm2.mc");
  s->wait(500);
  EXPECT_TRUE(s->flag("open9"));
  EXPECT_EQ(frameOf("box"), 20);
}

TEST_F(Level12Rules, TheOpenBoxShowsTheRingGridUntilItsCoinIsTaken) {
  const std::vector<std::string> turned{"obj_hit1", "obj_hit2", "open6", "open7", "open8", "open9", "open10", "open11"};
  continueIn({"main2", turned, {}});
  EXPECT_EQ(frameOf("box"), 30);
  EXPECT_TRUE(s->shown("box.zoom7"));
  auto taken = turned;
  taken.push_back("obj_taken10");
  continueIn({"main2", taken, {}});
  EXPECT_EQ(frameOf("box"), 31) << "emptied, the box rests on its own frame";
  EXPECT_FALSE(s->shown("box.zoom7"));
}

TEST_F(Level12Rules, TheTwoButtonLockIsLockedUntilTheRingGridAndNeedsItsCoin) {
  continueIn({"main2", {"obj_hit1"}, {}});
  EXPECT_EQ(frameOf("puzzlesolved11"), 1) << "the locked face";
  continueIn({"main2", {"obj_hit1", "puzzlesolved3"}, {}});
  ASSERT_EQ(frameOf("puzzlesolved11"), 8);
  s->tap("puzzlesolved11.s1", 4);
  s->tap("puzzlesolved11.s2", 3);
  EXPECT_FALSE(s->flag("puzzlesolved11")) << "the coin is not taken";
  continueIn({"main2", {"obj_hit1", "puzzlesolved3", "obj_taken10"}, {}});
  EXPECT_FALSE(s->shown("door.main3"));
  s->tap("puzzlesolved11.s1", 4);
  s->tap("puzzlesolved11.s2", 3);
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  s->wait(1000);
  EXPECT_EQ(frameOf("door"), 10) << "the lock's solved view opens the door";
  EXPECT_TRUE(s->tappable("door.main3"));
  continueIn({"main2", {"obj_hit1", "puzzlesolved3", "obj_taken10", "puzzlesolved11"}, {}});
  EXPECT_EQ(frameOf("door"), 10);
  EXPECT_EQ(frameOf("puzzlesolved11"), 12);
}

TEST_F(Level12Rules, TheCoversShowTheirViewsUntilTheirBusinessIsDone) {
  continueIn({"main1", {"open2"}, {}});
  EXPECT_TRUE(s->tappable("open2.zoom3"));
  continueIn({"main1", {"open2", "obj_taken2"}, {}});
  EXPECT_FALSE(s->tappable("open2.zoom3"));
  continueIn({"main3", {"obj_hit1", "puzzlesolved11", "open3", "puzzlesolved5"}, {}});
  EXPECT_FALSE(s->tappable("open3.zoom10"));
  EXPECT_FALSE(s->shown("zom10"));
}

// ---- the rooms hide the views whose business is done
TEST_F(Level12Rules, RoomsHideFinishedViews) {
  continueIn({"main1", {"obj_taken1", "puzzlesolved1", "obj_taken9"}, {}});
  for (const char* gone : {"zoom1", "zom1", "zoom2", "zoom6"}) EXPECT_FALSE(s->shown(gone)) << gone;
  EXPECT_TRUE(s->shown("zoom9"));
  continueIn({"main3", {"obj_hit1", "puzzlesolved11", "obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, {}});
  EXPECT_FALSE(s->shown("zoom22"));
}

TEST_F(Level12Rules, TheHintOfTheFiveDialsWaitsForTheirCard) {
  continueIn({"zoom9", {}, {}});
  EXPECT_FALSE(s->shown("hint_btn"));
  continueIn({"zoom9", {"Clue8_saw"}, {}});
  EXPECT_TRUE(s->shown("hint_btn"));
}

// The empty lower drawer opens over six frames; the item table names the Button no pick-up gives.
TEST_F(Level12Rules, TheLowerDrawerOpensOverSixFramesAndTheTableNamesTheButton) {
  continueIn({"main1", {}, {}});
  s->goTo("zoom1");
  s->tap("open1");
  s->wait(100);
  EXPECT_GT(frameOf("open1"), 1);
  EXPECT_LT(frameOf("open1"), 6) << "still opening";
  s->wait(400);
  EXPECT_EQ(frameOf("open1"), 6);
  EXPECT_TRUE(s->store().getBool("open1"));
  const auto& names = levels::level12::level().spec()->str_name;
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[12], "Button");
  EXPECT_EQ(names[13], "");
}

}  // namespace
}  // namespace levels::test
