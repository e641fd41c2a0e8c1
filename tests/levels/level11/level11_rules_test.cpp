// Level 11's own rules: its drop rules (taken and refused), the two socket boards, the Hammer's
// two uses, the chains' close rules, the machine that always comes back to rest, the tap grid's
// prerequisite, the box of three locks, the passages and the rooms emptied of their views.
#include <algorithm>

#include "../level_rules.h"
#include "level11_route.h"
#include "levels/level11/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level11::codes;

using Level11Rules = LevelTest<level11Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  const std::vector<std::string> threeObjects{"obj_hit6", "obj_hit7", "obj_hit8"};
  return {
      {"TheKeyOpensTheLeftDoor", {"zoom3", {}, {{2, 1}}}, 2, "zm1", {"obj_hit1"}, 0, "passage2", 21},
      {"TheSecondKeyFitsNotTheLeftDoor", {"zoom3", {}, {{3, 1}}}, 3, "zm1", {}, 1, "zm1", 1},
      {"TheKeyOpensTheRightDoor", {"zoom8", {}, {{3, 1}}}, 3, "zm3", {"obj_hit3"}, 0, "passage3", 7},
      {"TheChainWaitsForTheCover", {"zoom4", {}, {{14, 1}}}, 14, "zm2", {}, 1, "zm2", 1},
      {"TheChainOnTheOpenBox", {"zoom4", {"open4"}, {{14, 1}}}, 14, "zm2", {"obj_hit2"}, 0, "zm2", 30},
      {"TheClothWipesThePlate", {"zoom10", {}, {{8, 1}}}, 8, "zm4", {"obj_hit4"}, 0, "zm4", 19},
      {"TheKeyOpensTheSmallSafe", {"zoom16", {}, {{11, 1}}}, 11, "zm5", {"obj_hit5"}, 0, "zm5", 15},
      {"TheHammerBreaksTheCrateAndStays", {"zoom22", {}, {{5, 1}}}, 5, "zm15", {"obj_hit15"}, 1, "zm15", 19},
      {"TheHammerGoesAfterItsSecondUse", {"zoom22", {"obj_hit17", "obj_hit18"}, {{5, 1}}}, 5, "zm15", {"obj_hit15"}, 0, "zm15", 19},
      {"TheToolLoosensTheBicycle", {"iner4", {}, {{4, 1}}}, 4, "zm17", {"obj_hit17"}, 0, "zm17", 8},
      {"TheHammerBeforeTheToolIsRefused", {"iner4", {}, {{5, 1}}}, 5, "zm17", {}, 1, "zm17", 1},
      {"TheHammerAfterTheTool", {"iner4", {"obj_hit17"}, {{5, 1}}}, 5, "zm17", {"obj_hit18"}, 1, "zm17", 29},
      {"TheMagnetPullsTheLastChain", {"iner5", {}, {{6, 1}}}, 6, "zm19", {"obj_hit19"}, 0, "zm19", 2},
      {"AnObjectFillsTheSocketItIsDroppedOn", {"main5", {}, {{15, 3}}}, 15, "zm6.s3", {"obj_hit8"}, 2, "zm6.s3", 2},
      {"TheFourthObjectOpensTheHatch", {"main5", threeObjects, {{15, 1}}}, 15, "zm6.s4", {"obj_hit9"}, 0, "zm6", 13},
      {"AFilledSocketTakesNoObject", {"main5", {"obj_hit6"}, {{15, 2}}}, 15, "zm6.s1", {}, 2, "zm6.s1", 2},
      {"AButtonFillsTheButtonBoard", {"zoom25", {"obj_hit11", "obj_hit12"}, {{16, 1}}}, 16, "zm11.s3", {"obj_hit13"}, 0, "zm11", 12},
      {"AnObjectIsNoButton", {"zoom25", {}, {{15, 1}}}, 15, "zm11.s1", {}, 1, "zm11.s1", 1},
  };
}

class Level11Drops : public Level11Rules, public ::testing::WithParamInterface<DropRow> {};

// A close-up is opened from its item, from the scene it belongs to.
void reachCloseUp(LevelSession& s, const Save& save) {
  if (save.place.rfind("iner", 0) != 0) return continueIn(s, save);
  Save scene = save;
  scene.place = "main2";
  const int opener = save.place == "iner4" ? 7 : 13;
  scene.items.push_back({opener, 1});
  continueIn(s, scene);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  s.open(opener);
  ASSERT_EQ(s.label(), save.place);
}

TEST_P(Level11Drops, TakeOrRefuseAsTheTableSays) {
  playDrop(*s, GetParam(), {.hits = 22, .arrive = reachCloseUp});
}

INSTANTIATE_TEST_SUITE_P(Level11, Level11Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level11Rules, TheMachinePlaysForTheButtonAndComesBackToRest) {
  continueIn({"zoom24", {"obj_taken12"}, {{12, 1}}});
  EXPECT_FALSE(s->shown("zm16.object20"));
  s->drag(12, "zm16");
  EXPECT_TRUE(s->store().getBool("obj_hit22"));
  s->wait(2500);
  EXPECT_EQ(frameOf("zm16"), 45);
  EXPECT_TRUE(s->shown("zm16.object20"));
  EXPECT_EQ(s->units(12), 1) << "the Button stays";
  // Left before the Button was taken: the machine rests again, its Button still there to take.
  s->goTo("main4");
  s->goTo("zoom24");
  EXPECT_EQ(frameOf("zm16"), 1);
  ASSERT_TRUE(s->shown("zm16.object20"));
  s->take(20);
  EXPECT_EQ(frameOf("zm16"), 1);
  EXPECT_EQ(s->units(16), 1);
  // Once taken, every further drop replays the machine, which comes back to rest with nothing.
  s->drag(12, "zm16");
  s->wait(2500);
  EXPECT_EQ(frameOf("zm16"), 1);
  EXPECT_FALSE(s->shown("zm16.object20"));
  EXPECT_EQ(s->units(12), 1);
}

TEST_F(Level11Rules, TheMachinesButtonStaysReachableAfterTheGridIsWon) {
  // The grid took item 12 before the machine's Button was picked up.
  continueIn({"main4", {"obj_taken12", "obj_hit22", "puzzlesolved10"}, {}});
  ASSERT_TRUE(s->shown("zoom24"));
  s->goTo("zoom24");
  s->take(20);
  EXPECT_EQ(s->units(16), 1);
  s->goTo("main4");
  EXPECT_FALSE(s->shown("zoom24"));
}

TEST_F(Level11Rules, TheTileGridCountsOnlyOnceTheMachineHasRun) {
  continueIn({"zoom27", {"obj_taken12"}, {{12, 1}}});
  for (int k = 1; k <= codes::kGridRight; ++k) s->tap("puzz.s" + std::to_string(k));
  EXPECT_FALSE(s->flag("puzzlesolved10"));
  continueIn({"zoom27", {"obj_taken12", "obj_hit22"}, {{12, 1}}});
  s->tap("puzz.s9");  // a wrong tile darkens the grid
  s->wait(200);
  for (int k = codes::kGridRight; k >= 1; --k) s->tap("puzz.s" + std::to_string(k));
  EXPECT_TRUE(s->store().getBool("puzzlesolved10"));
  EXPECT_EQ(s->units(12), 0) << "the win takes the first Button";
  s->wait(400);
  s->take(21);
  EXPECT_EQ(s->units(16), 1);
}

TEST_F(Level11Rules, TheBoxOpensOnTheLastOfItsThreeLocksInAnyOrder) {
  continueIn({"zoom21", {}, {}});
  s->setDials("puzzlesolved9", codes::kFourDials);
  s->wait(300);
  s->setDials("puzzlesolved7", codes::kFiveDials);
  s->wait(300);
  EXPECT_EQ(frameOf("puz"), 1);
  s->setDials("puzzlesolved8", codes::kThreeDials);
  s->wait(300);
  EXPECT_EQ(frameOf("puz"), 2);
  s->goTo("main6");
  s->goTo("zoom21");
  EXPECT_EQ(frameOf("puz"), 2);
  EXPECT_TRUE(s->shown("puz.object19"));
}

TEST_F(Level11Rules, TheFirstDialsNeedTheClue) {
  continueIn({"zoom2", {}, {}});
  s->setDials("puzzlesolved1", codes::kDoorLock);
  EXPECT_FALSE(s->flag("puzzlesolved1"));
  continueIn({"zoom2", {"obj_taken1"}, {{1, 1}}});
  s->setDials("puzzlesolved1", codes::kDoorLock);
  EXPECT_TRUE(s->flag("puzzlesolved1"));
  EXPECT_EQ(s->units(1), 0);
}

TEST_F(Level11Rules, EachChainGoesOnceTheNextIsTakenOutOfItsCloseUp) {
  continueIn({"main2", {"obj_hit17", "obj_hit18"}, {{7, 1}}});
  ASSERT_NO_FATAL_FAILURE(expectGoesOnceEmptied(*s, "main2", 7, "iner4", 13));  // the first chain, then the second
  s->open(13);
  ASSERT_EQ(s->label(), "iner5");
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(13), 1);
}

TEST_F(Level11Rules, CluesBookAndChainsOpenTheirCloseUpsAndNeverDrag) {
  const std::vector<std::pair<int, std::string>> closeUps{
      {1, "iner1"}, {10, "iner2"}, {9, "iner3"}, {7, "iner4"}, {13, "iner5"}};
  expectCloseUps(*s, closeUps);
}


// ---- what the rooms still show: a view button goes once what it holds is done.
std::vector<ShownRow> rooms() {
  return {
      {"TheHallStaysShutAtFirst", {"main1", {}, {}}, {"zoom3", "zoom8", "main4", "main5"}, {"passage2.main2", "passage3.main3"}},
      {"TheLeftDoorOpensTheStoreRoom", {"main1", {"obj_hit1"}, {}}, {"passage2.main2"}, {"zoom3", "zom3"}},
      {"TheRightDoorOpensTheLibrary", {"main1", {"obj_hit3"}, {}}, {"passage3.main3"}, {"zoom8", "zom8"}},
      {"TwoOfTheThreeLocksKeepTheirNotes", {"main2", {"puzzlesolved7", "puzzlesolved8"}, {}}, {"zoom18", "zoom19", "zoom20"}, {}},
      {"AllThreeTakeThem", {"main2", {"puzzlesolved7", "puzzlesolved8", "puzzlesolved9"}, {}}, {}, {"zoom18", "zoom19", "zoom20"}},
      {"TheFirstChainNeverShowsAgain", {"main2", {"obj_taken7"}, {}}, {}, {"object7", "zom107"}},
      {"TheLibraryNoteCoversItsDoor", {"main3", {}, {}}, {"open20"}, {"main2"}},
      {"TheNoteReadShowsTheDoor", {"main3", {"open20"}, {}}, {"main2"}, {"open20"}},
      {"TheMachineStaysUntilItsButtonIsTaken", {"main4", {"puzzlesolved10"}, {}}, {"zoom24"}, {}},
      {"TheMachineGoesWithItsButton", {"main4", {"puzzlesolved10", "obj_taken20"}, {}}, {}, {"zoom24", "zom24"}},
      {"TheHatchOpensWithFourObjects",
       {"main5", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, {}}, {"zm6.main6"}, {}},
      {"TheCabinetIsNeverHidden", {"main6", {"obj_taken19", "puzzlesolved11"}, {}}, {"zoom26"}, {"zoom21"}},
  };
}

class Level11Rooms : public Level11Rules, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(Level11Rooms, ShowWhatIsStillToDo) { expectShown(*s, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level11, Level11Rooms, ::testing::ValuesIn(rooms()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a filled socket goes to frame 2 and stops there, and shows frame 2 on every later entry
TEST_F(Level11Rules, AFilledSocketStopsOnItsFrame2) {
  expectFilledSocket(*s, {"main5", {}, {{15, 2}}}, 15, "zm6.s2", 2);
  expectFilledSocket(*s, {"zoom25", {"open20"}, {{16, 2}}}, 16, "zm11.s1", 2);
}

// ---- the workshop's reveal button flashes the socket board only while none of its sockets is filled
TEST_F(Level11Rules, TheRevealButtonFlashesTheHatchOnlyWhileItIsEmpty) {
  const std::vector<std::string> views{"zom15", "zom17", "zom23", "zom27"};
  expectReveal(*s, {"EmptyHatch", {"main5", {}, {}}, "open40", {"zom15", "zom17", "zom23", "zom27", "zomhit6"}, {}});
  for (const char* filled : {"obj_hit6", "obj_hit9"})
    expectReveal(*s, {filled, {"main5", {filled}, {}}, "open40", views, {"zomhit6"}});
}

// ---- the slide board: the plain twin keeps its layout, the skip copy needs the sketch seen.
TEST_F(Level11Rules, TheBoardKeepsItsLayoutAcrossAContinue) {
  continueIn({"zoom13", {}, {}});
  const auto [from, to] = boardMoves().front();
  s->tap("puzzlesolved4.mc.a" + std::to_string(from));
  s->tap("puzzlesolved4.mc.a" + std::to_string(to));
  s->wait(600);
  EXPECT_EQ(frameOf("puzzlesolved4.mc.a" + std::to_string(from)), codes::kBoardHole);
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom13");
  EXPECT_EQ(frameOf("puzzlesolved4.mc.a" + std::to_string(to)), codes::kBoardStart[from - 1]);
}

// The board is its plain twin: it keeps its layout, so it offers no paid skip, in the shell and
// with its sketch seen.
TEST_F(Level11Rules, TheBoardOffersNoSkip) {
  continueIn({"zoom13", {"Clue12_saw"}, {}}, true, 30);
  ASSERT_TRUE(s->shown("puzzlesolved4"));
  EXPECT_FALSE(s->shown("puzzlesolved4.skip"));
}

TEST_F(Level11Rules, TheCabinetEndsTheLevelOnlyWithTheBook) {
  continueIn({"zoom26", {}, {}});
  s->tap("puzzlesolved11.mc");
  s->wait(300);
  s->setDials("puzzlesolved11", codes::kCabinetLock);
  EXPECT_FALSE(s->flag("puzzlesolved11"));
  continueIn({"zoom26", {"obj_taken9"}, {{9, 1}}});
  s->tap("puzzlesolved11.mc");
  s->wait(300);
  s->setDials("puzzlesolved11", codes::kCabinetLock);
  EXPECT_TRUE(s->store().getBool("puzzlesolved11"));
  EXPECT_EQ(s->units(9), 0);
  s->wait(3000);
  ASSERT_TRUE(s->shown("great"));
  EXPECT_EQ(s->find("great")->currentFrame(), 2);
}

}  // namespace
}  // namespace levels::test
