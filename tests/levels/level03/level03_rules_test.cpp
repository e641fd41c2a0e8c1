// Level 3's own rules: its thirteen drop rules (taken and refused, the two that send the player
// back to a scene), the stamp pad's and the box's close rules, the Pistols' stack, the passage
// that opens once, the book that takes the stamp only open, and where a continue lands.
#include "engine/inventory_bar.h"
#include "engine/inventory_slot.h"
#include "../level_rules.h"
#include "level03_route.h"
#include "levels/level03/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level03::codes;

using Level3Rules = LevelTest<level3Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  const std::vector<std::string> threePistols{"obj_hit6", "obj_hit7", "obj_hit8"};
  return {
      {"CrowbarOpensTheCrate", {"main2", {"obj_hit4"}, {{9, 1}}}, 9, "zm1", {"obj_hit1"}, 0, "zm1", 32, "main2"},
      {"WheelGoesOnTheMechanism", {"main4", {"obj_hit10"}, {{12, 1}}}, 12, "zm2", {"obj_hit2"}, 0, "zm2", 7, "main4"},
      {"KnifeCutsTheToolboxCord", {"zoom2", {}, {{4, 1}}}, 4, "zm3", {"obj_hit3"}, 0, "zm3", 26, "zoom2"},
      {"SpannerTakesThePanelOffAndSendsBack", {"zoom3", {}, {{1, 1}}}, 1, "zm4", {"obj_hit4"}, 0, "", 0, "main1"},
      {"ObjectFillsTheRingBoardsSocket", {"zoom6", {}, {{5, 1}}}, 5, "zm5", {"obj_hit5"}, 0, "zm5", 2, "zoom6"},
      {"KeyOpensTheGrateAndSendsBack", {"zoom8", {}, {{13, 1}}}, 13, "zm10", {"obj_hit10"}, 0, "open22", 8, "main2"},
      {"SealIntoTheStampPad", {"main4", {}, {{3, 1}, {11, 1}}, 3}, 11, "zm11", {"obj_hit11"}, 0, "zm11", 11, "iner1"},
      {"StampOnTheOpenBook", {"main4", {"open1"}, {{8, 1}, {14, 1}}, 8}, 14, "zm12", {"obj_hit12"}, 0, "zm12", 20, "iner2"},
      {"StampOnTheClosedBookIsRefused", {"main4", {}, {{8, 1}, {14, 1}}, 8}, 14, "zm12", {}, 1, "zm12", 1, "iner2"},
      {"TheOtherSealIsNoStamp", {"main4", {"open1"}, {{8, 1}, {11, 1}}, 8}, 11, "zm12", {}, 1, "zm12", 2, "iner2"},
      {"ClueLaidOnTheTornClue", {"main4", {}, {{6, 1}, {7, 1}}, 6}, 7, "zm13", {"obj_hit13"}, 0, "zm13", 2, "iner3"},
      {"HammerBreaksTheBox", {"main4", {}, {{16, 1}, {2, 1}}, 16}, 2, "zm14", {"obj_hit14"}, 0, "zm14", 21, "iner5"},
      {"ToolOpensTheLeftDoor", {"zoom23", {}, {{17, 1}}}, 17, "zm15", {"obj_hit15"}, 0, "zm15", 75, "zoom23"},
      {"ToolOpensTheRightDoor", {"zoom24", {}, {{17, 1}}}, 17, "zm16", {"obj_hit16"}, 0, "zm16", 74, "zoom24"},
      {"APistolFillsASocket", {"zoom20", {}, {{15, 3}}}, 15, "zm6.s2", {"obj_hit7"}, 2, "zm6", 1, "zoom20"},
      {"TheFourthPistolOpensTheRack", {"zoom20", threePistols, {{15, 1}}}, 15, "zm6.s4", {"obj_hit9"}, 0, "zm6", 9, "zoom20"},
      {"AFilledSocketTakesNoPistol", {"zoom20", {"obj_hit6"}, {{15, 2}}}, 15, "zm6.s1", {}, 2, "zm6", 1, "zoom20"},
      {"TheKnifeFitsNoPanel", {"zoom3", {}, {{4, 1}}}, 4, "zm4", {}, 1, "zm4", 1, "zoom3"},
      {"TheKeyOpensNoCrate", {"main2", {"obj_hit4"}, {{13, 1}}}, 13, "zm1", {}, 1, "zm1", 1, "main2"},
      {"TheObjectIsNoKnife", {"zoom2", {}, {{5, 1}}}, 5, "zm3", {}, 1, "zm3", 1, "zoom2"},
  };
}

class Level3Drops : public Level3Rules, public ::testing::WithParamInterface<DropRow> {};

TEST_P(Level3Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 16, .settleMs = 3500}); }

INSTANTIATE_TEST_SUITE_P(Level3, Level3Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level3Rules, TheOneToolOpensOneDoorOnly) {
  continueIn({"zoom23", {}, {{17, 1}}});
  s->drag(17, "zm15");
  EXPECT_EQ(s->units(17), 0);
  EXPECT_FALSE(s->flag("obj_hit16"));
  s->wait(3500);
  EXPECT_TRUE(s->shown("great")) << "the left door ends the level";
}

TEST_F(Level3Rules, TheRightDoorsLampLightsOnLaterVisitsAndEndsNothing) {
  continueIn({"zoom24", {"obj_hit16"}, {}});
  EXPECT_EQ(frameOf("droptarget1"), 39);
  EXPECT_EQ(frameOf("zm16"), 74);
}

TEST_F(Level3Rules, TheStampPadGoesOnlyOnceItsSealWasTaken) {
  continueIn({"main4", {}, {{3, 1}, {11, 1}}, 3});
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(3), 1) << "closed before the seal was taken";
  s->open(3);
  s->drag(11, "zm11");
  s->wait(600);
  s->take(14);
  EXPECT_EQ(s->units(3), 1) << "the pad goes only when the close-up closes";
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(3), 0);
  EXPECT_EQ(s->units(14), 1);
  EXPECT_EQ(s->label(), "main4");
}

TEST_F(Level3Rules, TheBoxGoesOnceItsKeyWasTaken) {
  continueIn({"main2", {"obj_hit4", "obj_hit14"}, {{16, 1}}, 16});
  EXPECT_EQ(frameOf("zm14"), 21) << "already broken";
  s->take(13);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(16), 0);
  EXPECT_EQ(s->units(13), 1);
}

TEST_F(Level3Rules, PressingTheStampPadInTheBoxsCloseUpOpensNothing) {
  continueIn({"main4", {}, {{16, 1}, {3, 1}}, 16});
  ASSERT_EQ(s->label(), "iner5");
  s->open(3);
  EXPECT_EQ(s->label(), "iner5");
  EXPECT_EQ(s->units(3), 1);
}

TEST_F(Level3Rules, ThePistolsShareOneSlotThatShowsItsCount) {
  // The held Pistol came from object 16, so object 15 is still there to take.
  continueIn({"zoom19", {"puzzlesolved9", "obj_taken16"}, {{15, 1}}});
  s->take(15);
  EXPECT_EQ(s->units(15), 2);
  EXPECT_EQ(s->inventory().getspace(15), 1) << "one slot";
  EXPECT_EQ(s->inventory().getfreespace(), 2);
}

TEST_F(Level3Rules, ThePassageOpensOnceAndThenStandsOpen) {
  continueIn({"main2", {"obj_hit4", "obj_hit10"}, {}});
  EXPECT_TRUE(s->flag("open22"));
  EXPECT_TRUE(s->store().getBool("open22"));
  EXPECT_LT(frameOf("open22"), 8) << "the opening plays";
  EXPECT_FALSE(s->shown("open22.main3"));
  s->wait(400);
  EXPECT_EQ(frameOf("open22"), 8);
  EXPECT_TRUE(s->tappable("open22.main3"));
  s->tap("main1");
  s->tap("main2");
  EXPECT_EQ(frameOf("open22"), 8) << "at once on later visits";
}

TEST_F(Level3Rules, ThePassageStaysShutUntilTheGrateIsOpen) {
  continueIn({"main2", {"obj_hit4", "open22"}, {}});
  EXPECT_EQ(frameOf("open22"), 1);
  EXPECT_FALSE(s->shown("open22.main3"));
}

TEST_F(Level3Rules, TheWorkshopShowsTheWayToTheHallOnceThePanelIsOff) {
  continueIn({"main1", {}, {}});
  EXPECT_FALSE(s->shown("main2"));
  continueIn({"main1", {"obj_hit4"}, {}});
  EXPECT_TRUE(s->tappable("main2"));
  EXPECT_FALSE(s->shown("zoom3")) << "the panel's view is done";
}

TEST_F(Level3Rules, TheBookRestoresToTheStageItReached) {
  const std::vector<std::pair<std::vector<std::string>, int>> rows{
      {{}, 1}, {{"open1"}, 2}, {{"open1", "obj_hit12"}, 20}, {{"open1", "obj_hit12", "open10"}, 21}};
  for (const auto& [flags, frame] : rows) {
    SCOPED_TRACE(frame);
    continueIn({"main4", flags, {{8, 1}}, 8});
    EXPECT_EQ(frameOf("zm12"), frame);
  }
  EXPECT_TRUE(s->shown("zm12.bookcode")) << "the last page gives the book lock's numbers";
}

TEST_F(Level3Rules, TheMechanismRestoresToItsLastTurn) {
  const std::vector<std::pair<std::vector<std::string>, int>> rows{
      {{}, 1}, {{"obj_hit2"}, 7}, {{"obj_hit2", "open4"}, 12}, {{"obj_hit2", "open4", "open5"}, 17},
      {{"obj_hit2", "open4", "open5", "open6"}, 27}};
  for (const auto& [flags, frame] : rows) {
    SCOPED_TRACE(frame);
    std::vector<std::string> all = flags;
    all.push_back("obj_hit10");
    continueIn({"main4", all, {}});
    EXPECT_EQ(frameOf("zm2"), frame);
  }
  EXPECT_TRUE(s->tappable("zm2.main5"));
}

TEST_F(Level3Rules, TheCoverIsClosedAgainUntilThePanelIsSolved) {
  continueIn({"zoom19", {"open8"}, {}});
  EXPECT_EQ(frameOf("puzzlesolved9"), 1);
  s->tap("puzzlesolved9.mc");
  s->tap("puzzlesolved9.mc");  // a second tap while the cover opens
  s->wait(200);
  EXPECT_EQ(frameOf("puzzlesolved9"), 2);
  EXPECT_FALSE(s->flag("puzzlesolved9"));
  // Four presses on button 4 are one too many: everything starts again.
  s->tap("puzzlesolved9.s4", 4);
  for (int k = 0; k < 5; ++k) s->tap("puzzlesolved9.s" + std::to_string(k + 1), codes::kPresses[k]);
  EXPECT_TRUE(s->flag("puzzlesolved9"));
}

// Continuing after leaving inside a close-up: iner1..iner4 write labels that are no places of
// the level, so play goes on in the workshop; iner5 writes zoom3.
TEST_F(Level3Rules, AContinueFromACloseUpLandsInTheWorkshopOrOnThePanel) {
  for (const char* resume : {"zoom46", "zoom47", "zoom48", "zoom49"}) {
    SCOPED_TRACE(resume);
    s->unload();
    s->store().clear();
    s->seed("saved", rt::Value("saved"));
    s->seed("currentlabel", rt::Value(resume));
    s->load();
    s->continueGame();
    EXPECT_EQ(s->label(), "main1");
  }
  continueIn({"main4", {}, {{16, 1}}, 16});
  EXPECT_EQ(s->store().getText("currentlabel"), "zoom3");
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom3");
}

// A clip that sends the game clip to a scene while a close-up is open closes the close-up first:
// the slot shows its item again and the close rule applies.
TEST_F(Level3Rules, AJumpWhileACloseUpIsOpenClosesItFirst) {
  continueIn({"main4", {"obj_hit14", "obj_taken13"}, {{16, 1}}, 16});
  ASSERT_EQ(s->label(), "iner5");
  ASSERT_TRUE(s->game().bar()->slot(1)->lifted);
  s->game().gotoLabel("main2");
  EXPECT_EQ(s->label(), "main2");
  EXPECT_EQ(s->units(16), 0) << "the box's close rule";
  continueIn({"main4", {}, {{16, 1}}, 16});
  s->game().gotoLabel("main2");
  EXPECT_EQ(s->units(16), 1);
  EXPECT_FALSE(s->game().bar()->slot(1)->lifted) << "the slot shows its item again";
  s->open(16);
  EXPECT_EQ(s->label(), "iner5") << "and opens its close-up again";
}

// Taps on the book while it opens do not carry it past the stamp's stage.
TEST_F(Level3Rules, TapsOnTheOpeningBookDoNotSkipTheStamp) {
  continueIn({"main4", {}, {{8, 1}, {14, 1}}, 8});
  s->tap("zm12.mc");
  if (s->shown("zm12.mc")) s->tap("zm12.mc", 3);
  s->wait(500);
  EXPECT_EQ(frameOf("zm12"), 2);
  EXPECT_FALSE(s->flag("open10"));
  s->drag(14, "zm12");
  s->wait(900);
  EXPECT_EQ(frameOf("zm12"), 20) << "the stamp is taken on the open book";
}

}  // namespace
}  // namespace levels::test
