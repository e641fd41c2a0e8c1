// Level 14's own rules: its drop rules (taken and refused), the socket groups, the belt's two
// sockets and their check, the first room in the dark, and the hall's open passage that lifts the
// input lock the second five dials leave on.
#include <gtest/gtest.h>

#include "../level_rules.h"
#include "level14_route.h"

namespace levels::test {
namespace {

using Level14Rules = LevelTest<level14Module>;

// A row reads: name, start (place, flags, items with their units), item dropped, target, flags it
// must set, units left, and last a clip with the frame expected on it. Three Buttons with one
// dropped on zm6.s3 set obj_hit8, leave 2 units and keep zm6 on frame 1. A refused drop has an
// empty flag list and keeps its units.
std::vector<DropRow> drops() {
  const std::vector<std::string> lit{"open6"};
  return {
      {"KeyOpensTheHallLock", {"main2", lit, {{4, 1}}}, 4, "zm1", {"obj_hit1"}, 0, "zm1", 0},
      {"LathiOpensTheWayToTheLibrary", {"main3", lit, {{6, 1}}}, 6, "zm2", {"obj_hit2"}, 0, "zm2", 21},
      {"CrowbarOnTheLedge", {"main5", lit, {{12, 1}}}, 12, "zm3", {"obj_hit3"}, 0, "zm3", 12},
      {"RopeAfterTheCrowbar", {"main5", {"obj_hit3"}, {{13, 1}}}, 13, "zm3", {"obj_hit26"}, 0, "zm3", 14},
      {"RopeBeforeTheCrowbarIsRefused", {"main5", {}, {{13, 1}}}, 13, "zm3", {}, 1, "zm3", 1},
      {"TheOtherRopeFitsNoLedge", {"main5", {"obj_hit3"}, {{15, 1}}}, 15, "zm3", {}, 1, "zm3", 12},
      {"ClothInTheOpenFixture", {"zoom4", {"open8"}, {{3, 1}}}, 3, "zm4", {"obj_hit4"}, 0, "zm4", 21},
      {"ClothInTheClosedFixtureIsRefused", {"zoom4", {}, {{3, 1}}}, 3, "zm4", {}, 1, "zm4", 1},
      {"WetclothWipesThePlate", {"zoom6", {}, {{21, 1}}}, 21, "zm5", {"obj_hit5"}, 0, "zm5", 20},
      {"WoodOnTheExitDoor", {"zoom27", {}, {{22, 1}}}, 22, "zm24", {"obj_hit24"}, 0, "zm24", 28},
      {"RopeBeforeTheWoodIsRefused", {"zoom27", {}, {{15, 1}}}, 15, "zm24", {}, 1, "zm24", 1},
      {"ClueNineJoinsClueEight", {"iner4", {}, {{9, 1}}}, 9, "zm27", {"obj_hit27"}, 0, "zm27", 2},
      {"AButtonFillsTheSocketItIsDroppedOn", {"zoom20", {}, {{17, 3}}}, 17, "zm6.s3", {"obj_hit8"}, 2, "zm6", 1},
      {"TheFifthButtonOpensTheBoard", {"zoom20", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, {{17, 1}}}, 17,
       "zm6.s5", {"obj_hit10"}, 0, "zm6", 2},
      {"TheOtherButtonsFitOnlyThePegBoard", {"zoom20", {}, {{19, 2}}}, 19, "zm6.s1", {}, 2, "zm6.s1", 1},
      {"AButtonBesideTheSocketsIsKept", {"zoom20", {}, {{17, 2}}}, 17, "zm6", {}, 2, "zm6", 1},
      {"TheFifthPistolShowsTheWood", {"zoom22", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, {{18, 1}}},
       18, "zm11.s5", {"obj_hit15"}, 0, "zm11", 2},
      {"TwoButtonsOpenThePegBoard", {"zoom23", {"obj_hit18"}, {{19, 1}}}, 19, "zm18.s2", {"obj_hit19"}, 0, "zm18", 2},
      {"TheSecondStoneOpensTheStoneSockets", {"zoom26", {"obj_hit20"}, {{20, 1}}}, 20, "zm20.s2", {"obj_hit21"}, 0,
       "zm20", 8},
      {"AnObjectFillsItsOwnBeltSocket", {"zoom3", {"open6"}, {{2, 1}}}, 2, "zm22", {"obj_hit23"}, 0, "zm22.s2", 2},
      {"TheSecondObjectTurnsTheBeltToItsPage", {"zoom3", {"obj_hit23"}, {{1, 1}}}, 1, "zm22", {"obj_hit22"}, 0,
       "zm22", 2},
  };
}

class Level14Drops : public Level14Rules, public ::testing::WithParamInterface<DropRow> {};

// The 27 is the highest obj_hit number of the level, the same bound as in level14Flags(), so a
// further drop flag would have to raise both.
TEST_P(Level14Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 27}); }

// Each row runs as a test of its own under its row name, so the names must be unique and hold no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Level14, Level14Drops, ::testing::ValuesIn(drops()), rowName);

// A filled socket shows its frame 2 with what it holds, right after the drop and on every later
// entry alike.
TEST_F(Level14Rules, AFilledSocketLooksTheSameOnEveryVisit) {
  // One drop never completes a group here: zm6 and zm11 have five sockets, zm16 and zm18 two. So
  // it is the single socket that is compared, not the page that follows a full group.
  expectFilledSocket(*s, {"zoom20", {"open6"}, {{17, 3}}}, 17, "zm6.s2", 2);
  expectFilledSocket(*s, {"zoom22", {"open6"}, {{18, 3}}}, 18, "zm11.s4", 2);
  expectFilledSocket(*s, {"zoom8", {"open6"}, {{16, 2}}}, 16, "zm16.s1", 2);
  expectFilledSocket(*s, {"zoom23", {"open6"}, {{19, 2}}}, 19, "zm18.s2", 2);
}

// The Key's lock plays and is gone 1000 ms after the drop, not on its last frame.
TEST_F(Level14Rules, TheKeysLockGoesOneSecondAfterTheDrop) {
  continueIn({"main2", {"open6"}, {{4, 1}}});
  s->drag(4, "zm1");
  // Checks at 950 and 1050 ms enclose the 1000 ms at which the lock goes.
  s->wait(950);
  EXPECT_TRUE(s->shown("zm1"));
  s->wait(100);
  EXPECT_FALSE(s->shown("zm1"));
}

// The hall's reveal button flashes only the lock until the Key has opened it; the library's, the
// cupboard while the Book and the Crowbar both lie in it.
TEST_F(Level14Rules, TheRevealButtonsFlashWhatIsStillToDo) {
  // These flash in the hall once the lock is open. zom119 is kept apart because it belongs to the
  // Button, object 19, and drops out when that is taken.
  const std::vector<std::string> hall{"zom9", "zom10", "zom11", "zom12", "zom15"};
  std::vector<std::string> hallAndButton = hall;
  hallAndButton.push_back("zom119");
  // The last two lists are what must flash and what must not. Before the Key the lock stands alone
  // in the first, and all the rest is in the second.
  expectReveal(*s, {"HallBeforeTheKey", {"main2", {"open6"}, {}}, "open13", {"zomhit1"}, hallAndButton});
  std::vector<std::string> afterKey = hallAndButton;
  expectReveal(*s, {"HallAfterTheKey", {"main2", {"open6", "obj_hit1"}, {}}, "open13", afterKey, {"zomhit1"}});
  expectReveal(*s, {"HallButtonTaken", {"main2", {"open6", "obj_hit1", "obj_taken19"}, {}}, "open13", hall,
                    {"zomhit1", "zom119"}});
  expectReveal(*s, {"CupboardFull", {"main4", {"open6"}, {}}, "open15", {"zom111", "zom13"}, {}});
  // With the Book gone the cupboard no longer flashes, though the Crowbar still lies in it.
  expectReveal(*s, {"CupboardBookTaken", {"main4", {"open6", "obj_taken11"}, {}}, "open15", {"zom13"}, {"zom111"}});
}

TEST_F(Level14Rules, TheFirstRoomShowsOnlyTheWayToTheLightInTheDark) {
  s->newGame();
  EXPECT_TRUE(s->shown("dark"));
  EXPECT_TRUE(s->tappable("zoom1"));
  for (const char* hidden : {"zoom2", "zoom8", "object17", "main2"}) EXPECT_FALSE(s->shown(hidden)) << hidden;
  s->goTo("zoom1");
  s->tap("open6.mc");
  // Looked at before any wait, to prove that the tap alone does not change the place yet.
  EXPECT_EQ(s->label(), "zoom1") << "the switch turns before the room changes";
  s->wait(300);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->shown("dark"));
  // The way to the switch goes once the light is on, and the others take its place.
  EXPECT_FALSE(s->shown("zoom1"));
  EXPECT_TRUE(s->tappable("zoom2"));
}

TEST_F(Level14Rules, TheSecondFiveDialsLeaveNoLockOnInTheHall) {
  continueIn({"zoom15", {"open6", "puzzlesolved8"}, {}});
  // The dials are written out here, so they have to follow any change to the code for zoom15.
  s->setDials("puzzlesolved9", {4, 2, 5, 1, 3});
  s->wait(300);
  ASSERT_EQ(s->label(), "main2");
  // A lock left on would stop all input, so the test tries the new passage and also a way that has
  // nothing to do with the dials.
  EXPECT_TRUE(s->tappable("passage5.main5"));
  EXPECT_TRUE(s->tappable("zoom9"));
}

TEST_F(Level14Rules, TheWoodWaitsBehindTheFivePistolsAndTheViewStaysUntilBothAreTaken) {
  // Four Pistols are already in and one is held, so a single drop completes the group and brings
  // out the Wood.
  continueIn({"zoom22", {"open6", "obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, {{18, 1}}});
  EXPECT_FALSE(s->shown("object33"));
  s->drag(18, "zm11.s5");
  s->wait(200);
  ASSERT_TRUE(s->shown("object33"));
  s->take(29);
  s->tap("backbtn");
  // After the back button, zoom22 names the way into the view from the room. It must stay while
  // something is left to take, or the Wood would be out of reach and the exit door could not be
  // opened.
  EXPECT_TRUE(s->shown("zoom22")) << "the Wood is still there";
  s->goTo("zoom22");
  s->take(33);
  s->tap("backbtn");
  // With objects 29 and 33 both taken, the way in disappears.
  EXPECT_FALSE(s->shown("zoom22"));
}

}  // namespace
}  // namespace levels::test
