// Level 5's own rules: its thirteen drop rules (taken and refused) with the two socket groups and
// the check `s`, the coin door, the hatch in its stages, the shutter, the sliding board's catch,
// the clues that open close-ups, hint buttons and pages, and where a continue lands.
#include "../level_rules.h"
#include "level05_route.h"
#include "levels/level05/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level05::codes;

using Level5Rules = LevelTest<level5Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // Starting flags shared by several rows. `tower` opens the three rooms beyond the entrance,
  // `oneCoin` adds the filled first slot, `roped` adds the rope that readies the hatch, and
  // `fourCuffs` leaves just the fifth hook empty.
  const std::vector<std::string> tower{"obj_hit1", "obj_hit2", "obj_hit7"};
  std::vector<std::string> fourCuffs{"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"};
  std::vector<std::string> oneCoin = tower;
  oneCoin.push_back("obj_hit9");
  std::vector<std::string> roped = tower;
  roped.push_back("obj_hit3");
  // A row reads: name, start (place, flags, items held), item dropped, target, flags that follow,
  // units left, then a clip and the frame it rests on. AHandcuffFillsTheHookUnderIt starts with
  // three of item 18, drops one on zm11.s2, and expects obj_hit12, two left and the rack still on
  // frame 1. A refused drop lists no flag and keeps its units.
  return {
      {"KeyOpensTheHallDoor", {"main1", {}, {{1, 1}}}, 1, "zm1", {"obj_hit1"}, 0, "zm1", 12},
      {"SecondKeyOpensTheStudyDoor", {"main1", {}, {{5, 1}}}, 5, "zm2", {"obj_hit2"}, 0, "zm2", 15},
      {"TheHallKeyOpensNoStudyDoor", {"main1", {}, {{1, 1}}}, 1, "zm2", {}, 1, "zm2", 1},
      {"RopeOnTheHook", {"main4", tower, {{14, 1}}}, 14, "zm3", {"obj_hit3"}, 0, "zm3", 12},
      {"ButtonIntoThePanel", {"zoom3", {}, {{2, 1}}}, 2, "zm4", {"obj_hit4"}, 0, "zm4", 10},
      {"KnifeOpensTheSack", {"zoom5", {}, {{6, 1}}}, 6, "zm5", {"obj_hit5"}, 0, "zm5", 13},
      {"TheKeyCutsNoSack", {"zoom5", {}, {{5, 1}}}, 5, "zm5", {}, 1, "zm5", 1},
      {"ButtonIntoTheSocket", {"zoom8", {}, {{11, 1}}}, 11, "zm6", {"obj_hit6"}, 0, "zm6", 2},
      {"ThePanelsButtonFitsNoSocket", {"zoom8", {}, {{2, 1}}}, 2, "zm6", {}, 1, "zm6", 1},
      {"BladeFreesTheLadder", {"zoom21", {}, {{10, 1}}}, 10, "zm7", {"obj_hit7"}, 0, "zm7", 80},
      {"CutterBeforeTheRopeIsRefused", {"zoom27", tower, {{13, 1}}}, 13, "zm8", {}, 1, "zm8", 1},
      {"CutterOnTheReadyHatchEndsTheLevel", {"zoom27", roped, {{13, 1}}}, 13, "zm8", {"obj_hit8"}, 0, "zm8", 72},
      {"AHandcuffFillsTheHookUnderIt", {"zoom20", {}, {{18, 3}}}, 18, "zm11.s2", {"obj_hit12"}, 2, "zm11", 1},
      {"TheFifthHandcuffOpensTheRack", {"zoom20", fourCuffs, {{18, 1}}}, 18, "zm11.s5", {"obj_hit15"}, 0, "zm11", 8},
      {"AFilledHookTakesNoHandcuff", {"zoom20", {"obj_hit11"}, {{18, 2}}}, 18, "zm11.s1", {}, 2, "zm11.s1", 3},
      {"AHandcuffOutsideTheRackIsKept", {"zoom5", {}, {{18, 2}}}, 18, "zm5", {}, 2, "zm5", 1},
      {"TheFirstCoinFillsTheFirstSlot", {"main4", tower, {{19, 2}}}, 19, "zm9.s1", {"obj_hit9"}, 1, "zm9", 1},
      {"TheSecondCoinOpensTheDoor", {"main4", oneCoin, {{19, 1}}}, 19, "zm9.s2", {"obj_hit10"}, 0, "door", 6},
      {"ObjectFifteenFillsTheFirstSocket", {"zoom12", {}, {{15, 1}}}, 15, "zm19", {"obj_hit19"}, 0, "zm19.s1", 4},
      {"ObjectSixteenFillsTheSecondSocket", {"zoom12", {}, {{16, 1}}}, 16, "zm19", {"obj_hit20"}, 0, "zm19.s2", 4},
      {"AFilledSocketTakesNoObject", {"zoom12", {}, {{15, 1}}}, 15, "zm19", {}, 1, "zm19", 1, nullptr, {"obj_hit19"}},
      {"TheThirdObjectTurnsThePanelToItsDials", {"zoom12", {"obj_hit19", "obj_hit20"}, {{17, 1}}}, 17, "zm19",
       {"obj_hit21"}, 0, "zm19", 2},
  };
}

class Level5Drops : public Level5Rules, public ::testing::WithParamInterface<DropRow> {};

// The settling time has to cover the longest run in the table, the ladder's 80 frames; the road
// waits as long for it.
TEST_P(Level5Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 25, .settleMs = 3600}); }

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Level5, Level5Drops, ::testing::ValuesIn(drops()), rowName);

// The targets are opened by seeded flags and not by a drop, so this checks that a continue
// rebuilds them with their contents in place.
TEST_F(Level5Rules, WhatTheOpenedTargetsHold) {
  struct Case {
    const char* place;
    std::vector<std::string> flags;
    const char* holds;
  } cases[] = {{"main1", {"obj_hit1"}, "zm1.main2"},   {"main1", {"obj_hit2"}, "zm2.main3"},
               {"zoom3", {"obj_hit4"}, "zm4.object1"}, {"zoom3", {"obj_hit4"}, "zm4.chestcode"},
               {"zoom5", {"obj_hit5"}, "zm5.object15"}, {"zoom8", {"obj_hit6"}, "zm6.cabinetcode"},
               {"zoom21", {"obj_hit7"}, "zm7.main4"},  {"zoom20", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14", "obj_hit15"}, "zm11.object10"},
               {"main4", {"obj_hit7", "obj_hit9", "obj_hit10"}, "door.object12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holds);
    continueIn({c.place, c.flags, {}});
    const std::string path = c.holds;
    // The choice rests on the path's text: zm4.chestcode and zm6.cabinetcode count as cards, so a
    // tappable thing with "code" in its path would be checked only for being shown.
    const bool card = path.find("code") != std::string::npos;  // a card is read, not tapped
    EXPECT_TRUE(card ? s->shown(path) : s->tappable(path));
  }
}

// obj_hit10 is seeded without obj_hit9, an order the drop table does not cover. With both flags
// the door goes on to frame 6.
TEST_F(Level5Rules, OneCoinOpensNoDoorAndTheDoorNeedsBothSlots) {
  continueIn({"main4", {"obj_hit7", "obj_hit10"}, {}});
  EXPECT_EQ(frameOf("door"), 1) << "the second slot alone opens nothing";
  EXPECT_FALSE(s->shown("object12"));
}

// The view is left straight after the third drop, before the panel has had time to turn. The 200
// ms then let a check that is still due come up with its view gone.
TEST_F(Level5Rules, TheSocketCheckDoesNothingOnceTheViewIsLeft) {
  continueIn({"zoom12", {"obj_hit19", "obj_hit20"}, {{17, 1}}});
  s->drag(17, "zm19");
  s->tap("backbtn");
  s->wait(200);
  EXPECT_EQ(s->label(), "main1");
  // Coming back builds the panel anew from obj_hit19, 20 and 21, so it stands on frame 2 at once,
  // with its first dial still on face 1.
  s->tap("zoom12");
  EXPECT_EQ(frameOf("zm19"), 2) << "the next visit shows the dials from the three flags";
  EXPECT_EQ(frameOf("zm19.v1"), 1);
}

// A tap on the ready hatch plays past frame 8 and returns there. Both readings are needed: the one
// at 600 ms proves that something moved, the one at 1600 ms that it did not run on into the final.
TEST_F(Level5Rules, TheChainRattlesAndTheHatchWaitsForTheCutter) {
  continueIn({"zoom27", {"obj_hit3"}, {}});
  ASSERT_EQ(frameOf("zm8"), 8);
  s->tap("zm8.mc");
  EXPECT_TRUE(s->store().getBool("open8"));
  s->wait(600);
  EXPECT_GT(frameOf("zm8"), 8);
  s->wait(1000);
  EXPECT_EQ(frameOf("zm8"), 8) << "back on its ready frame";
  EXPECT_FALSE(s->shown("great")) << "the level does not end";
}

// Input must be locked from the drop itself, not just once the final is running, or the player
// could leave halfway. The two waits add up to 3000 ms, the time the road allows for the same run.
TEST_F(Level5Rules, TheFinalLocksInputUntilTheLevelIsComplete) {
  continueIn({"zoom27", {"obj_hit3"}, {{13, 1}}});
  s->drag(13, "zm8");
  EXPECT_TRUE(s->data().locked()) << "no way out of the view during the cutter and the final";
  s->wait(1500);
  EXPECT_TRUE(s->data().locked());
  EXPECT_EQ(s->label(), "zoom27");
  s->wait(1500);
  EXPECT_EQ(frameOf("zm8"), 72);
  EXPECT_TRUE(s->shown("great"));
  EXPECT_FALSE(s->store().getBool("open17")) << "the final started from the ready frame";
}

// The stored open17 tells the two continues apart. Without it the final starts at once, from frame
// 39 or later, and the flag is written so that it does not play again. With it the hatch stands on
// frame 72 and the end panel shows without any wait.
TEST_F(Level5Rules, AContinueWithTheCutterUsedStartsTheFinalOnceThenShowsTheEnd) {
  continueIn({"zoom27", {"obj_hit3", "obj_hit8"}, {}});
  EXPECT_TRUE(s->store().getBool("open17"));
  EXPECT_GE(frameOf("zm8"), 39);
  s->wait(2000);
  EXPECT_TRUE(s->shown("great"));
  continueIn({"zoom27", {"obj_hit3", "obj_hit8", "open17"}, {}});
  EXPECT_EQ(frameOf("zm8"), 72);
  EXPECT_TRUE(s->shown("great"));
  s->tap("great.con");
  EXPECT_EQ(s->label(), "end");
  // Leaving through the end panel empties the store, so no finished game is left to continue.
  EXPECT_TRUE(s->store().empty());
}

// Three resting frames are told apart: 1 shut, 8 opened by a tap and kept by a continue, 48 once
// obj_hit8 is set.
TEST_F(Level5Rules, TheShutterFoldsAwayOnceTheCutterIsUsed) {
  continueIn({"zoom27", {}, {}});
  EXPECT_EQ(frameOf("open6"), 1);
  s->tap("open6");
  s->wait(500);
  EXPECT_EQ(frameOf("open6"), 8);
  EXPECT_TRUE(s->store().getBool("open6"));
  continueIn({"zoom27", {"open6"}, {}});
  EXPECT_EQ(frameOf("open6"), 8);
  continueIn({"zoom27", {"obj_hit3", "obj_hit8", "open17"}, {}});
  EXPECT_EQ(frameOf("open6"), 48);
}

TEST_F(Level5Rules, TheSlidingBoardOpensOnlyWithItsCatchOpen) {
  continueIn({"zoom17", {"obj_hit2"}, {{4, 1}}});
  const auto& moves = slidingBoardMoves();
  // Plays the road's full solution, so that the shut catch is the one thing still missing.
  slideBoardMoves(*s, 0, moves.size());
  s->wait(1500);
  EXPECT_FALSE(s->flag("puzzlesolved11")) << "the goal is met, but the catch is shut";
  EXPECT_EQ(slidingBoardCells(*s)[0], 1);
  s->tap("open4.mc");
  s->wait(600);
  // The next move tests again: the last piece out and back.
  s->tap("puzzlesolved11.mc.a9");
  s->tap("puzzlesolved11.mc.a5");
  s->wait(550);
  // Neither opening the catch nor moving a piece away from the goal finishes the board; the goal
  // is tested on a move and has to be met by it.
  EXPECT_FALSE(s->flag("puzzlesolved11"));
  // Plays the road's last move, {5, 9}, again after the taps above undid it. Now the goal and the
  // open catch hold together.
  s->tap("puzzlesolved11.mc.a5");
  s->tap("puzzlesolved11.mc.a9");
  s->wait(1500);
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  EXPECT_EQ(s->units(4), 0) << "the board's note is used up";
  EXPECT_TRUE(s->tappable("object19"));
}

// Dragging a clue acts like opening it: the close-up comes up and the item stays in hand. The flag
// check makes sure the gesture did not also count as a drop in zoom3, where obj_hit4 is set by
// one.
TEST_F(Level5Rules, AClueOpensItsCloseUpAndIsNeverDragged) {
  for (auto [item, inner] : {std::pair{8, "iner1"}, {7, "iner2"}, {9, "iner3"}, {3, "iner4"}, {4, "iner5"},
                             {12, "iner6"}}) {
    SCOPED_TRACE(inner);
    continueIn({"zoom3", {}, {{item, 1}}});
    s->drag(item, "backdrop");
    EXPECT_EQ(s->label(), inner);
    EXPECT_EQ(s->units(item), 1);
    EXPECT_FALSE(s->flag("obj_hit4"));
    s->open(item);  // a second press while a close-up is open opens nothing
    EXPECT_EQ(s->label(), inner);
    s->tap("closeBtn1");
    EXPECT_EQ(s->label(), "zoom3");
  }
}

// The game is reloaded with the close-up still open, so what continues is the view beneath it,
// with the newspaper still held.
TEST_F(Level5Rules, AContinueFromACloseUpLandsInTheViewItWasOpenedFrom) {
  continueIn({"zoom10", {"obj_hit2"}, {{7, 1}}});
  s->open(7);
  ASSERT_EQ(s->label(), "iner2");
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom10");
  EXPECT_EQ(s->units(7), 1);
}

// One thing taken is not enough, since the other would be out of reach without the way into the
// chest. After both, zoom4 and zom4 must be gone alike.
TEST_F(Level5Rules, TheHallKeepsTheChestUntilBothThingsAreTaken) {
  continueIn({"main2", {"obj_hit1", "obj_taken5"}, {}});
  EXPECT_TRUE(s->shown("zoom4"));
  continueIn({"main2", {"obj_hit1", "obj_taken5", "obj_taken6"}, {}});
  EXPECT_FALSE(s->shown("zoom4"));
  EXPECT_FALSE(s->shown("zom4"));
}

// The study offers one way up at a time: zoom21 until obj_hit7 is set, the main4 button
// afterwards. Losing the view without gaining the button would cut off the tower.
TEST_F(Level5Rules, TheTowerStaysReachableFromTheStudyOnceTheLadderViewIsGone) {
  continueIn({"main3", {"obj_hit1", "obj_hit2"}, {}});
  EXPECT_TRUE(s->shown("zoom21"));
  EXPECT_FALSE(s->shown("main4"));
  continueIn({"main3", {"obj_hit1", "obj_hit2", "obj_hit7"}, {}});
  EXPECT_FALSE(s->shown("zoom21"));
  EXPECT_TRUE(s->tappable("main4"));
}

TEST_F(Level5Rules, TheHookStopsFlashingOnceTheRopeHangs) {
  continueIn({"main4", {"obj_hit7"}, {}});
  s->tap("open39.mc");
  // The frame is read soon after the tap, while the flash is still running; a long wait could find
  // it back on frame 1. The second half waits equally long, so its frame 1 means that no flash
  // began.
  s->wait(150);
  EXPECT_GT(frameOf("zomhit3"), 1) << "flashing";
  continueIn({"main4", {"obj_hit7", "obj_hit3"}, {}});
  s->tap("open39.mc");
  s->wait(150);
  EXPECT_EQ(frameOf("zomhit3"), 1);
}

// ---- hints
TEST_F(Level5Rules, HintButtonsFollowTheirViewsRules) {
  // A row gives a view, the flags set, and whether its hint button shows. Some views offer it from
  // the start, such as zoom1, while others wait for a clue: zoom2 has none at first, gains it with
  // Clue15_saw and loses it with puzzlesolved2. On the rack four handcuffs keep the hint and the
  // fifth removes it.
  const std::vector<HintRow> cases{
      {"zoom1", {}, true},
      {"zoom1", {"puzzlesolved1"}, false},
      {"zoom2", {}, false},
      {"zoom2", {"Clue15_saw"}, true},
      {"zoom2", {"Clue15_saw", "puzzlesolved2"}, false},
      {"zoom4", {}, false},
      {"zoom4", {"obj_hit4"}, true},
      {"zoom7", {"obj_taken8"}, true},
      {"zoom7", {"obj_taken8", "puzzlesolved5"}, false},
      {"zoom20", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, true},
      {"zoom20", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14", "obj_hit15"}, false},
      {"zoom26", {}, false},
      {"zoom26", {"obj_taken12"}, true},
      {"zoom27", {}, true},
      {"zoom6", {}, false},
      {"zoom17", {}, false},
  };
  expectHintButtons(*s, cases, false);
}

}  // namespace
}  // namespace levels::test
