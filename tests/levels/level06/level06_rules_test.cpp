// Level 6's own rules: its twelve drop rules (taken and refused), the Buttons' socket board, the
// Bag's close rule, the cards' close-up, the notes that never drag, the rooms emptied of their
// views, the two doors and the way out.
#include <algorithm>

#include "../level_rules.h"
#include "level06_route.h"

namespace levels::test {
namespace {

using Level6Rules = LevelTest<level6Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // Socket k of the board is recorded as obj_hit(14 + k), so these four flags fill s1 to s4 and
  // leave only s5, whose flag is obj_hit19.
  const std::vector<std::string> fourSockets{"obj_hit15", "obj_hit16", "obj_hit17", "obj_hit18"};
  // A row reads: name, starting place with its flags and held items, item dropped, target, flags
  // that follow, units left, then a clip and the frame it ends on. The crowbar row starts in main3
  // with one unit of 13, drops it on zm2, expects obj_hit2 and no unit left, and finds zm2 on
  // frame 21. A refused drop has no flags to follow and keeps its units.
  return {
      {"IronSpringOpensTheHatch", {"main3", {}, {{14, 1}}}, 14, "zm1", {"obj_hit1"}, 0, "zm1", 34},
      {"CrowbarOpensTheTrapdoorHalfway", {"main3", {}, {{13, 1}}}, 13, "zm2", {"obj_hit2"}, 0, "zm2", 21},
      {"RopeAfterTheCrowbar", {"main3", {"obj_hit2"}, {{12, 1}}}, 12, "zm2", {"obj_hit3"}, 0, "zm2", 24},
      {"RopeBeforeTheCrowbarIsRefused", {"main3", {}, {{12, 1}}}, 12, "zm2", {}, 1, "zm2", 1},
      {"TheCrowbarOnlyOnce", {"main3", {}, {{13, 1}}}, 13, "zm2", {}, 1, "zm2", 1, nullptr, {"obj_hit2"}},
      {"ChiselChipsThePlaster", {"zoom2", {}, {{3, 1}}}, 3, "zm4", {"obj_hit4"}, 0, "zm4", 17},
      {"ObjectOpensTheChestAtOnce", {"zoom4", {}, {{4, 1}}}, 4, "zm5", {"obj_hit5"}, 0, "zm5", 2},
      {"MagnetFreesTheKey", {"zoom5", {}, {{5, 1}}}, 5, "zm7", {"obj_hit7"}, 0, "zm7", 12},
      {"KeyOpensTheKeyBox", {"zoom6", {}, {{6, 1}}}, 6, "zm8", {"obj_hit8"}, 0, "zm8", 25},
      {"TheKeyFitsNoMetalBox", {"zoom5", {}, {{6, 1}}}, 6, "zm7", {}, 1, "zm7", 1},
      {"SpoonOpensTheDoorToTheHall", {"zoom7", {}, {{2, 1}}}, 2, "zm9", {"obj_hit9"}, 0, "zm9", 54},
      {"AccessCardOpensTheReader", {"zoom23", {}, {{15, 1}}}, 15, "zm10", {"obj_hit10"}, 0, "zm10", 12},
      {"LadderAgainstTheHighWall", {"main1", {}, {{1, 1}}}, 1, "zm12", {"obj_hit12"}, 0, "zm12", 6},
      {"TheIronSpringFitsNoWall", {"main1", {}, {{14, 1}}}, 14, "zm12", {}, 1, "zm12", 1},
      {"AButtonFillsTheSocketItIsDroppedOn", {"zoom20", {}, {{23, 3}}}, 23, "zm15.s2", {"obj_hit16"}, 2, "zm15", 1},
      {"TheFifthButtonShowsTheAccessCard", {"zoom20", fourSockets, {{23, 1}}}, 23, "zm15.s5", {"obj_hit19"}, 0, "zm15", 2},
      {"AFilledSocketTakesNoButton", {"zoom20", {"obj_hit15"}, {{23, 2}}}, 23, "zm15.s1", {}, 2, "zm15.s1", 3},
      {"AButtonBesideTheSocketsIsKept", {"zoom20", {}, {{23, 2}}}, 23, "zm15", {}, 2, "zm15", 1},
      {"TheSpoonIsNoButton", {"zoom20", {}, {{2, 1}}}, 2, "zm15.s1", {}, 1, "zm15.s1", 1},
  };
}

class Level6Drops : public Level6Rules, public ::testing::WithParamInterface<DropRow> {};

TEST_P(Level6Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 20}); }

// Each row runs as a test of its own with a fresh fixture. Its name becomes part of the test's
// name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Level6, Level6Drops, ::testing::ValuesIn(drops()), rowName);

// Both notes are held from the start, so the only thing that decides is where the second is
// dropped. The flag is read from the store, which shows that the join is saved and not just drawn.
TEST_F(Level6Rules, TheSecondClueJoinsTheFirstInsideItsCloseUp) {
  continueIn({"main3", {}, {{17, 1}, {16, 1}}});
  s->drag(16, "zm1");  // beside the close-up nothing takes it
  EXPECT_EQ(s->units(16), 1);
  s->open(17);
  ASSERT_EQ(s->label(), "iner4");
  s->drag(16, "zm11");
  s->wait(300);
  EXPECT_TRUE(s->store().getBool("obj_hit11"));
  EXPECT_EQ(s->units(16), 0);
  EXPECT_EQ(frameOf("zm11"), 2);
}

TEST_F(Level6Rules, TheBagGoesOnlyOnceTheLaptopIsOut) {
  continueIn({"main3", {}, {{20, 1}}});
  ASSERT_NO_FATAL_FAILURE(expectGoesOnceEmptied(*s, "main3", 20, "iner6", 22));  // the bag, then the laptop
  EXPECT_EQ(s->units(22), 1);
  // The laptop has a close-up too, but unlike the bag it must survive being closed.
  s->open(22);
  EXPECT_EQ(s->label(), "iner7");
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(22), 1) << "the laptop stays for good";
}

// Card n is drawn as s(n - 7), so holding 8 and 10 must show s1 and s3 and leave s2 and s4 hidden.
// Opening card 10 shows card 8 as well, since the close-up is shared.
TEST_F(Level6Rules, TheCardsCloseUpShowsOnlyTheCardsTaken) {
  continueIn({"main2", {"obj_taken8", "obj_taken10"}, {{8, 1}, {10, 1}}});
  s->open(10);
  ASSERT_EQ(s->label(), "iner2");
  EXPECT_TRUE(s->shown("s1"));
  EXPECT_FALSE(s->shown("s2"));
  EXPECT_TRUE(s->shown("s3"));
  EXPECT_FALSE(s->shown("s4"));
}

TEST_F(Level6Rules, NotesCardsBagAndLaptopOpenTheirCloseUpsAndNeverDrag) {
  const std::vector<std::pair<int, std::string>> closeUps{{7, "iner1"},  {8, "iner2"},  {9, "iner2"},  {10, "iner2"},
                                                          {11, "iner2"}, {19, "iner3"}, {17, "iner4"}, {18, "iner5"},
                                                          {20, "iner6"}, {22, "iner7"}, {21, "iner8"}};
  expectCloseUps(*s, closeUps);
}

// Objects 27 and 26 lie in different places but both count as item 23. The three open flags stand
// for the chest's three turns, without which 27 could not be taken.
TEST_F(Level6Rules, ButtonsFromEveryPlaceStackInOneSlot) {
  continueIn({"zoom4", {"obj_hit5", "open22", "open23", "open24"}, {}});
  s->take(27);
  // Noted before the second pickup, to prove that it raises the count in the same slot and does
  // not claim another.
  const int slot = s->inventory().getspace(23);
  s->goTo("zoom29");
  s->take(26);
  EXPECT_EQ(s->units(23), 2);
  EXPECT_EQ(s->inventory().getspace(23), slot);
  // The saved entry must agree with the inventory: it carries the slot number, item 23 and a count
  // of 2.
  EXPECT_EQ(s->store().get("inv" + std::to_string(slot)), rt::Value(rt::List{true, slot, 23, 2}));
}

// ---- what the rooms still show: a view button goes once what it holds is done.
std::vector<ShownRow> rooms() {
  // A row reads: name, starting state, what must be shown, what must be hidden. With only
  // obj_taken5 the chest's zoom4 stays, because 27 is still inside; with obj_taken27 added, both
  // zoom4 and zom4 must be gone.
  return {
      {"TheChestStaysUntilBothItsThingsAreTaken", {"main1", {"obj_taken5"}, {}}, {"zoom4"}, {}},
      {"TheChestGoesWithBoth", {"main1", {"obj_taken5", "obj_taken27"}, {}}, {}, {"zoom4", "zom4"}},
      {"ThePlasterGoesOnceThePanelIsWonItsObjectStays", {"main1", {"puzzlesolved1"}, {}}, {"zoom3"}, {"zoom2"}},
      {"TheHallStaysShutUntilTheSpoon", {"main1", {}, {}}, {"zoom7"}, {"main2"}},
      {"TheCellarShowsTheHallOnceTheDoorIsOpen", {"main1", {"obj_hit9"}, {}}, {"main2"}, {"zoom7"}},
      {"TheWallWritingStaysUntilTheCoveredLockIsWon", {"main1", {"obj_hit12"}, {}}, {"zm12.zoom8"}, {}},
      {"TheWallWritingGoesWithTheLock", {"main1", {"obj_hit12", "puzzlesolved2"}, {}}, {}, {"zm12.zoom8"}},
      {"ThreeCardsLeaveTheCoveredLock", {"main2", {"obj_taken8", "obj_taken9", "obj_taken10"}, {}}, {"zoom9"}, {}},
      {"FourCardsTakeIt", {"main2", {"obj_taken8", "obj_taken9", "obj_taken10", "obj_taken11"}, {}}, {}, {"zoom9"}},
      {"TheLadderNeverShowsAgain", {"main2", {"obj_taken1"}, {}}, {}, {"object1", "zom100"}},
      {"TheHatchsClueViewGoesWithItsClue", {"main3", {"obj_hit1", "obj_taken17"}, {}}, {}, {"zm1.zoom30"}},
      {"TheExitKeypadAndTheWallPicturesGo",
       {"main5", {"puzzlesolved12", "open19"}, {}}, {}, {"zoom27", "zoom31", "zoom32", "zoom33", "zoom34"}},
  };
}

class Level6Rooms : public Level6Rules, public ::testing::WithParamInterface<ShownRow> {};

// The state is seeded before the room is entered, so this checks what a room shows on arrival, not
// how it changes while the player stands in it.
TEST_P(Level6Rooms, ShowWhatIsStillToDo) { expectShown(*s, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level6, Level6Rooms, ::testing::ValuesIn(rooms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the door through time. After 250 ms the player is already back in main2 with open17
// saved, yet input is locked; at 750 ms the door rests on frame 6 and can be used. Coming back
// later must find it on that frame without any wait.
TEST_F(Level6Rules, TheHallDoorOpensOnceOnTheOrderLocksWinAndStaysOpen) {
  continueIn({"zoom10", {"obj_hit9", "obj_taken8", "obj_taken9", "obj_taken10", "obj_taken11"},
                  {{8, 1}, {9, 1}, {10, 1}, {11, 1}}});
  s->press("puzzlesolved3", {1, 2, 3, 4});
  EXPECT_EQ(s->units(8), 0);
  s->wait(250);
  EXPECT_EQ(s->label(), "main2");
  EXPECT_TRUE(s->store().getBool("open17"));
  EXPECT_FALSE(s->tappable("main1")) << "input stays locked while the door opens";
  s->wait(500);
  EXPECT_EQ(frameOf("open17"), 6);
  EXPECT_TRUE(s->tappable("open17.main3"));
  s->goTo("main1");
  s->goTo("main2");
  EXPECT_EQ(frameOf("open17"), 6) << "open at once on later visits";
}

TEST_F(Level6Rules, LeavingTheExitHallWhileTheWayOutOpensEndsTheLevelOnReturn) {
  // puzzlesolved12 without open19 is the state just after the keypad is won, so entering main5
  // starts the way out. open18 keeps the lab's door open for the walk back.
  continueIn({"main5", {"obj_hit3", "puzzlesolved9", "open18", "puzzlesolved12"}, {}});
  EXPECT_TRUE(s->store().getBool("open19")) << "played once: its flag is saved as it starts";
  s->wait(500);
  // Guards the test itself: had the animation already finished, leaving now would prove nothing
  // about an interrupted one.
  ASSERT_LT(frameOf("open19"), 47);
  EXPECT_TRUE(s->tappable("main4")) << "nothing locks input while the way out opens";
  s->goTo("main4");
  s->goTo("main5");
  // Because open19 was saved at the start, the return counts the opening as done and jumps to the
  // last frame, so a player who walks off midway still gets the final panel.
  EXPECT_EQ(frameOf("open19"), 47);
  EXPECT_TRUE(s->shown("great"));
}

// Here open19 is in the save from the outset, so the last frame and the panel must be there on
// arrival, with no time passing.
TEST_F(Level6Rules, TheWayOutPlaysOnceAndEndsTheLevel) {
  continueIn({"main5", {"puzzlesolved12", "open19"}, {}});
  EXPECT_EQ(frameOf("open19"), 47);
  EXPECT_TRUE(s->shown("great"));
}

}  // namespace
}  // namespace levels::test
