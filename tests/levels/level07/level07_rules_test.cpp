// Level 7's own rules: its twelve drop rules (taken and refused) with the two socket groups, the
// three close rules of the fingerprint close-ups, and the exit's handle, which rattles only the
// locked door.
#include "../level_rules.h"
#include "level07_route.h"

namespace levels::test {
namespace {

using Level7Rules = LevelTest<level7Module>;

// A row reads: test name, save (place, flags, items and, for a close-up, the item held open), item
// dragged, target, flags expected, units left, then a clip and the frame it should rest on. In
// AButtonFillsTheHoleUnderIt three units of item 16 are held; one goes into s2 and sets obj_hit12,
// 2 remain, and zm11 stays on frame 1.
std::vector<DropRow> drops() {
  // With three sockets seeded as filled, a single drop into s4 is the one that completes the plate
  // and moves its clip off frame 1.
  const std::vector<std::string> three{"obj_hit11", "obj_hit12", "obj_hit13"};
  const std::vector<std::string> vaultThree{"obj_hit15", "obj_hit16", "obj_hit17"};
  // Refused rows expect no flag, the unit kept and the clip still on frame 1. The rows for item 2
  // come in pairs because its count depends on whether its other use is already done.
  return {
      {"KeyOpensTheWorkroomDoor", {"main1", {}, {{5, 1}}}, 5, "zm1", {"obj_hit1"}, 0, "zm1", 12},
      {"TheRodBeforeTheWireIsCutIsRefused", {"main3", {"obj_hit6"}, {{8, 1}}}, 8, "zm2", {}, 1, "zm2", 1},
      {"TheRodPriesTheExitToItsRest", {"main3", {"obj_hit7"}, {{8, 1}}}, 8, "zm2", {"obj_hit2"}, 0, "zm2", 70},
      {"TheBladeOnTheLockedExitIsRefused", {"main3", {"obj_hit7"}, {{2, 1}}}, 2, "zm2", {}, 1, "zm2", 1},
      {"TheBladeEndsTheLevelAndStaysForTheBox", {"main3", {"obj_hit7", "obj_hit2"}, {{2, 1}}}, 2, "zm2",
       {"obj_hit3"}, 1, "zm2", 128},
      {"TheBladeEndsTheLevelAndGoesOnceTheBoxIsCut", {"main3", {"obj_hit7", "obj_hit2", "obj_hit5"}, {{2, 1}}}, 2,
       "zm2", {"obj_hit3"}, 0, "zm2", 128},
      {"ClothWipesTheFrame", {"zoom2", {}, {{6, 1}}}, 6, "zm4", {"obj_hit4"}, 0, "zm4", 21},
      {"TheKeyWipesNoFrame", {"zoom2", {}, {{5, 1}}}, 5, "zm4", {}, 1, "zm4", 1},
      {"BladeCutsTheBoxAndStaysForTheExit", {"zoom6", {}, {{2, 1}}}, 2, "zm5", {"obj_hit5"}, 1, "zm5", 83},
      {"BladeCutsTheBoxAndGoesOnceTheExitIsOpen", {"zoom6", {"obj_hit3"}, {{2, 1}}}, 2, "zm5", {"obj_hit5"}, 0, "zm5",
       83},
      {"TapeRollOnTheSealSendsBackToTheWorkroom", {"zoom11", {"obj_hit1"}, {{15, 1}}}, 15, "zm6", {"obj_hit6"}, 0,
       "puzzlesolved20", 14},
      {"TheOtherTapeRollFitsNoSeal", {"zoom11", {}, {{3, 1}}}, 3, "zm6", {}, 1, "zm6", 1},
      {"CutterplierCutsTheWire", {"zoom20", {}, {{10, 1}}}, 10, "zm7", {"obj_hit7"}, 0, "zm7", 15},
      {"TheFirstBrushOnThePowder", {"main1", {}, {{13, 1}, {4, 1}}, 13}, 4, "zm8", {"obj_hit8"}, 0, "zm8", 9},
      {"TheSecondBrushFitsNoPowder", {"main1", {}, {{13, 1}, {14, 1}}, 13}, 14, "zm8", {}, 1, "zm8", 1},
      {"TheTapeRollBeforeTheBrushIsRefused", {"main1", {}, {{12, 1}, {3, 1}}, 12}, 3, "zm9", {}, 1, "zm9", 1},
      {"TheSecondBrushOnThePrint", {"main1", {}, {{12, 1}, {14, 1}}, 12}, 14, "zm9", {"obj_hit9"}, 0, "zm9", 33},
      {"TheTapeRollLiftsTheBrushedPrint", {"main1", {"obj_hit9"}, {{12, 1}, {3, 1}}, 12}, 3, "zm9", {"obj_hit10"}, 0,
       "zm9", 39},
      {"AButtonFillsTheHoleUnderIt", {"zoom10", {}, {{16, 3}}}, 16, "zm11.s2", {"obj_hit12"}, 2, "zm11", 1},
      {"TheFourthButtonOpensThePlate", {"zoom10", three, {{16, 1}}}, 16, "zm11.s4", {"obj_hit14"}, 0, "zm11", 6},
      {"TheVaultsButtonsFitNoCellarHole", {"zoom10", {}, {{17, 1}}}, 17, "zm11.s1", {}, 1, "zm11", 1},
      {"TheFourthVaultButtonOpensItsPlate", {"zoom19", vaultThree, {{17, 1}}}, 17, "zm15.s4", {"obj_hit18"}, 0,
       "zm15", 7},
  };
}

class Level7Drops : public Level7Rules, public ::testing::WithParamInterface<DropRow> {};

// The 18 covers obj_hit1 to obj_hit18, the same range level7Flags lists.
TEST_P(Level7Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 18, .settleMs = 4000}); }

// gtest wants the names from rowName to be unique and made of letters, digits and underscores, so
// a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Level7, Level7Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level7Rules, ACloseUpLeavesTheInventoryOnClosingOnlyOnceItsContentIsTaken) {
  struct Case {
    int item;
    const char* content;  // its content's taken flag
  } cases[] = {{9, "obj_taken13"}, {13, "obj_taken14"}, {12, "obj_taken15"}};
  // Each close-up is closed twice from a fresh save. The saves differ only in the content's taken
  // flag, so the change from 1 unit to 0 can come from nothing else.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    continueIn({"main2", {}, {{c.item, 1}}, c.item});
    s->tap("closeBtn1");
    EXPECT_EQ(s->label(), "main2");
    EXPECT_EQ(s->units(c.item), 1) << "kept while its content is inside";
    continueIn({"main2", {c.content}, {{c.item, 1}}, c.item});
    s->tap("closeBtn1");
    EXPECT_EQ(s->units(c.item), 0);
  }
}

TEST_F(Level7Rules, TheExitsHandleRattlesOnlyTheLockedDoor) {
  // obj_hit7 is left out, so the wire is uncut and the door still locked.
  continueIn({"main3", {"obj_hit6"}, {}});
  s->tap("zm2.mc");
  EXPECT_TRUE(s->store().getBool("open19"));
  s->wait(200);
  // The frame is read 200 ms after the tap, in mid-rattle, and again at 1700 ms, when the rattle
  // must be over.
  EXPECT_GT(frameOf("zm2"), 1);
  s->wait(1500);
  EXPECT_EQ(frameOf("zm2"), 1) << "back to the locked door";

  // Pried loose and at rest, the door offers no handle: nothing but the Blade carries it on.
  continueIn({"main3", {"obj_hit6", "obj_hit7", "obj_hit2"}, {}});
  EXPECT_EQ(frameOf("zm2"), 70);
  EXPECT_FALSE(s->shown("zm2.mc"));
  // Two idle seconds would show a timeline that runs on by itself: the frame would leave 70 or
  // obj_hit3 would come on.
  s->wait(2000);
  EXPECT_EQ(frameOf("zm2"), 70);
  EXPECT_FALSE(s->flag("obj_hit3"));
}

// Here obj_hit7 is set, so the rod is accepted; the drop at 300 ms must win over the running
// rattle and still bring the door to frame 70.
TEST_F(Level7Rules, TheRodIsTakenWhileTheDoorRattles) {
  continueIn({"main3", {"obj_hit6", "obj_hit7"}, {{8, 1}}});
  s->tap("zm2.mc");
  s->wait(300);
  s->drag(8, "zm2");
  EXPECT_TRUE(s->flag("obj_hit2"));
  s->wait(2000);
  EXPECT_EQ(frameOf("zm2"), 70);
}

}  // namespace
}  // namespace levels::test
