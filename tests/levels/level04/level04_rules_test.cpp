// Level 4's own rules: its drop rules (taken and refused), the Crowbar's two uses, the Ball's and
// the Bottle's close-ups, the card reader's return to the office, the doll stand, the deal-and-
// place board, the small box that closes again, the wheel and the way out on a continue.
#include <map>

#include "engine/drag_drop.h"
#include "engine/inventory.h"
#include "levels/level04/codes.h"
#include "level04_module.h"

namespace levels::test {
namespace {

namespace codes = levels::level04::codes;

using Level4Rules = LevelTest<level4Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // Sockets 1 to 4 are marked filled by obj_hit6 to obj_hit9, so one more Button completes the
  // panel.
  const std::vector<std::string> fourSockets{"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  // After the start (place, flags, held items) come the dropped item, its target, the flags that
  // must follow, the units left, and a clip with its expected frame. A refused drop lists no flags
  // and leaves the count alone: two Buttons stay two on a filled socket, while three become two on
  // a free one. On the doll stand, frame 5 is an empty slot and frames 1 to 4 are the dolls.
  return {
      {"TheBladeCutsTheCord", {"zoom2", {}, {{6, 1}}}, 6, "zm1", {"obj_hit1"}, 0, "zm1", 21},
      {"TheToolOpensTheLatch", {"zoom4", {}, {{3, 1}}}, 3, "zm2", {"obj_hit2"}, 0, "zm2", 50},
      {"TheKeyOpensTheKeyhole", {"zoom4", {}, {{13, 1}}}, 13, "zm3", {"obj_hit3"}, 0, "zm3", 32},
      {"TheKeyOpensNoLatch", {"zoom4", {}, {{13, 1}}}, 13, "zm2", {}, 1, "zm2", 1},
      {"TheFirstCrowbarUseKeepsIt", {"main2", {}, {{8, 1}}}, 8, "zm4", {"obj_hit4"}, 1, "zm4", 21},
      {"TheSecondCrowbarUseTakesIt", {"main2", {"obj_hit5"}, {{8, 1}}}, 8, "zm4", {"obj_hit4"}, 0, "zm4", 21},
      {"TheHammerBreaksTheGlass", {"zoom14", {}, {{1, 1}}}, 1, "zm15", {"obj_hit15"}, 0, "zm15", 24},
      {"TheHammerCutsNoCord", {"zoom2", {}, {{1, 1}}}, 1, "zm1", {}, 1, "zm1", 1},
      {"TheWheelGoesOnTheAxle", {"zoom26", {}, {{12, 1}}}, 12, "zm17", {"obj_hit17"}, 0, "zm17", 2},
      {"TheWheelIsNoCard", {"zoom16", {}, {{12, 1}}}, 12, "zm16", {}, 1, "zm16", 1},
      {"AButtonFillsAFreeSocket", {"zoom15", {"obj_hit6"}, {{19, 3}}}, 19, "zm6.s2", {"obj_hit7"}, 2, "zm6", 1},
      {"AFilledSocketTakesNoButton", {"zoom15", {"obj_hit6"}, {{19, 2}}}, 19, "zm6.s1", {}, 2, "zm6.s1", 3},
      {"TheFifthButtonOpensThePanel", {"zoom15", fourSockets, {{19, 1}}}, 19, "zm6.s5", {"obj_hit10"}, 0, "zm6", 8},
      {"ADollFillsAnEmptySlot", {"zoom25", {"obj_taken15"}, {{15, 1}}}, 15, "zm11.s2", {"obj_hit12"}, 0, "zm11.s2", 1},
      {"AFilledSlotTakesNoDoll",
       {"zoom25", {"obj_taken15", "obj_taken16"}, {{16, 1}}, 0, {{"hitauto1", rt::Value(1)}}}, 16, "zm11.s1", {}, 1,
       "zm11.s1", 1},
      {"AButtonIsNoDoll", {"zoom25", {}, {{19, 1}}}, 19, "zm11.s1", {}, 1, "zm11.s1", 5},
  };
}

class Level4Drops : public Level4Rules, public ::testing::WithParamInterface<DropRow> {};

TEST_P(Level4Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 20}); }

INSTANTIATE_TEST_SUITE_P(Level4, Level4Drops, ::testing::ValuesIn(drops()), rowName);

// The Crowbar forces the Bottle's cap inside its close-up and the workshop's crate, in either
// order; the second use takes it. Closing the close-up takes the Bottle once its Clue is out.
TEST_F(Level4Rules, TheCrowbarGoesWithItsSecondUseInEitherOrder) {
  for (bool bottleFirst : {true, false}) {
    SCOPED_TRACE(bottleFirst ? "the Bottle first" : "the crate first");
    // Each pass starts anew in the room of its first use, because the office lies behind the crate
    // that the other order has yet to open.
    continueIn({bottleFirst ? "main3" : "main2", {}, {{8, 1}, {11, 1}}});
    auto crate = [&] {
      s->goTo("main2");
      s->drag(8, "zm4");
      EXPECT_TRUE(s->flag("obj_hit4"));
      s->wait(1000);  // the crate opens on the way to the office
    };
    auto bottle = [&] {
      s->goTo("main3");
      s->open(11);
      ASSERT_EQ(s->label(), "iner5");
      // Closing the close-up removes the Bottle only when its content is out, so this early close
      // must leave it held.
      s->tap("closeBtn1");
      EXPECT_EQ(s->units(11), 1) << "the Clue is still inside";
      s->open(11);
      s->drag(8, "zm5");
      EXPECT_TRUE(s->flag("obj_hit5"));
      s->wait(1200);
      s->take(14);
      s->tap("closeBtn1");
      EXPECT_EQ(s->units(11), 0) << "the emptied Bottle goes";
      EXPECT_EQ(s->label(), "main3");
    };
    if (bottleFirst) {
      bottle();
      EXPECT_EQ(s->units(8), 1) << "kept for the crate";
      crate();
    } else {
      crate();
      EXPECT_EQ(s->units(8), 1) << "kept for the Bottle";
      bottle();
    }
    EXPECT_EQ(s->units(8), 0);
  }
}

TEST_F(Level4Rules, TheBallGoesOnceItsKeyIsTakenAndItsLidClosesAgain) {
  continueIn({"zoom4", {"obj_hit2", "obj_taken5", "Clue5_saw"}, {{5, 1}}});
  s->open(5);
  ASSERT_EQ(s->label(), "iner2");
  EXPECT_EQ(frameOf("puzzlesolved10"), 1) << "the lid is shut";
  s->tap("puzzlesolved10.mc");
  s->wait(100);
  EXPECT_TRUE(s->flag("open21"));
  EXPECT_EQ(frameOf("puzzlesolved10"), 2);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(5), 1);
  // The flag open21 set by the first tap does not keep the lid up: each of the two openings starts
  // at frame 1, and the lid must be tapped again before the dials are set.
  s->open(5);
  EXPECT_EQ(frameOf("puzzlesolved10"), 1) << "closed again on the next visit";
  s->tap("puzzlesolved10.mc");
  s->wait(100);
  s->setDials("puzzlesolved10", codes::kLid);
  EXPECT_TRUE(s->flag("puzzlesolved10"));
  s->wait(600);
  EXPECT_EQ(frameOf("puzzlesolved10"), 8);
  s->take(13);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(5), 0);
  EXPECT_EQ(s->units(13), 1);
  EXPECT_EQ(s->label(), "zoom4");
}

// `ss`: 200 ms after the card, the game clip goes to the office, also after the back button, and
// an inner view opened in between is closed first: its item shows in its slot again.
TEST_F(Level4Rules, TheCardReaderReturnsToTheOfficeWhereverThePlayerIs) {
  continueIn({"zoom16", {}, {{10, 1}}});
  s->drag(10, "zm16");
  s->tap("backbtn");
  EXPECT_EQ(s->label(), "main3");
  s->tap("zoom11");
  // The 250 ms run past the 200 ms delay counted from the card, so the move strikes while the
  // player is in another close-up, zoom11.
  s->wait(250);
  EXPECT_EQ(s->label(), "main3");
  EXPECT_FALSE(s->shown("zoom16"));
  s->wait(400);
  EXPECT_TRUE(s->flag("open17")) << "the playroom's door opens as the player arrives";

  // A second start for the other case: item 2's inner view is open when the delayed move comes.
  continueIn({"zoom16", {}, {{10, 1}, {2, 1}}});
  s->drag(10, "zm16");
  s->open(2);
  ASSERT_EQ(s->label(), "iner1");
  s->wait(250);
  EXPECT_EQ(s->label(), "main3");
  EXPECT_EQ(s->game().dragDrop().lastobj, 0) << "no inner view is left open";
  // A slot number above 0 shows that the item is back in the inventory; opening it again then
  // proves that the slot still answers.
  const int slot = s->inventory().getspace(2);
  ASSERT_GT(slot, 0);
  s->open(2);
  EXPECT_EQ(s->label(), "iner1") << "the close-up opens again";
  s->tap("closeBtn1");
  EXPECT_EQ(s->label(), "main3");
}

// ---- the doll stand
const std::vector<std::string> kDollsTaken{"obj_taken15", "obj_taken16", "obj_taken17", "obj_taken18"};
// Each pair is an item and its units. Items 15 to 18 are dolls 1 to 4, the numbers that the slots
// show as frames and that `hitauto1` to `hitauto4` store.
const std::vector<std::pair<int, int>> kDolls{{15, 1}, {16, 1}, {17, 1}, {18, 1}};

// Slot k + 1 gets the doll named by entry k, dragged as item 14 plus the doll's number: doll 3 is
// item 17. All four dolls must be held.
void placeInOrder(LevelSession& s) {
  for (std::size_t k = 0; k < codes::kDollOrder.size(); ++k)
    s.drag(14 + codes::kDollOrder[k], "zm11.s" + std::to_string(k + 1));
}

TEST_F(Level4Rules, TheStandOpensAHundredMillisecondsAfterTheLastDollOnceThePhotoWasSeen) {
  // `auto` makes a copy, so adding the photo's flag leaves the list shared by the other tests
  // unchanged.
  auto flags = kDollsTaken;
  flags.push_back("Clue24_saw");
  continueIn({"zoom25", flags, kDolls});
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameOf("zm11.s" + std::to_string(k)), 5) << "empty";
  placeInOrder(*s);
  for (int k = 1; k <= 4; ++k) {
    // Two records are kept for a slot: which doll stands there, and that it has been played. Slots
    // 1 to 4 use obj_hit11 to obj_hit14 for the second.
    EXPECT_EQ(s->store().getNumber("hitauto" + std::to_string(k), 0), codes::kDollOrder[k - 1]);
    EXPECT_TRUE(s->flag("obj_hit" + std::to_string(10 + k)));
  }
  // The two waits close in on the delay: at 90 ms the stand is still shut, at 110 ms it is open.
  s->wait(90);
  EXPECT_EQ(frameOf("zm11"), 1);
  s->wait(20);
  EXPECT_EQ(frameOf("zm11"), 2);
  EXPECT_TRUE(s->tappable("object12"));
  // On an open stand a tap must not hand the doll back, or the solved order could be broken up
  // before the Wheel is taken.
  s->tap("zm11.s1");
  s->wait(600);
  EXPECT_EQ(frameOf("zm11.s1"), codes::kDollOrder[0]) << "the open stand keeps its dolls";
  EXPECT_EQ(s->units(14 + codes::kDollOrder[0]), 0);
  s->take(12);
  s->tap("backbtn");
  EXPECT_FALSE(s->shown("zoom25")) << "the way into the stand goes with the Wheel";
  s->goTo("main3");
  EXPECT_FALSE(s->shown("zoom24"));
}

TEST_F(Level4Rules, TheRightOrderBeforeThePhotoOpensTheStandOnTheNextVisitAfterIt) {
  auto flags = kDollsTaken;
  flags.insert(flags.end(), {"obj_hit16", "open17"});  // the way between office and playroom
  continueIn({"zoom25", flags, kDolls});
  placeInOrder(*s);
  s->wait(300);
  EXPECT_EQ(frameOf("zm11"), 1) << "the photo is not seen yet";
  // Seeing the photo meets the missing condition, but the stand opens only on arrival at zoom25,
  // with no doll moved again.
  s->goTo("zoom24");
  s->goTo("zoom25");
  EXPECT_EQ(frameOf("zm11"), 2) << "open at once";
  EXPECT_TRUE(s->shown("object12"));
}

TEST_F(Level4Rules, ATapHandsADollBackAndAnyDollMayTakeItsPlace) {
  auto flags = kDollsTaken;
  flags.push_back("obj_hit11");
  // Slot 1 starts with doll 2, which is item 16 and so is not among the held items. The tap below
  // has to add it to the inventory.
  continueIn({"zoom25", flags, {{15, 1}, {17, 1}}, 0, {{"hitauto1", rt::Value(2)}}});
  EXPECT_EQ(frameOf("zm11.s1"), 2) << "the blue doll stands in slot 1";
  s->tap("zm11.s2");
  EXPECT_EQ(frameOf("zm11.s2"), 5) << "an empty slot stays empty";
  // Tapping an empty slot must write nothing: no `hitauto2` entry appears in the store.
  EXPECT_FALSE(s->store().has("hitauto2"));
  s->tap("zm11.s1");
  s->wait(600);
  EXPECT_EQ(frameOf("zm11.s1"), 5);
  // A slot that was emptied stores 5, while one that was not used has no entry at all. Both show
  // as empty, so code reading these values has to accept either.
  EXPECT_EQ(s->store().getNumber("hitauto1", 0), 5);
  EXPECT_EQ(s->units(16), 1) << "the doll is back in the inventory";
  EXPECT_TRUE(s->flag("obj_hit11")) << "the slot's played flag stays";
  s->drag(17, "zm11.s1");
  EXPECT_EQ(frameOf("zm11.s1"), 3);
  EXPECT_EQ(s->units(17), 0);
}

TEST_F(Level4Rules, PlacedDollsComeBackOnAContinueAndGoWithPlayOverTheSave) {
  // The doll shown follows from the stored number alone: slot 4 shows doll 3 although its played
  // flag, obj_hit14, is not seeded.
  continueIn({"zoom25", kDollsTaken, {{15, 1}, {18, 1}}, 0,
              {{"hitauto2", rt::Value(2)}, {"hitauto4", rt::Value(3)}, {"obj_hit12", rt::Value(true)}}});
  EXPECT_EQ(frameOf("zm11.s1"), 5);
  EXPECT_EQ(frameOf("zm11.s2"), 2);
  EXPECT_EQ(frameOf("zm11.s4"), 3);
  s->reload();
  s->tap("play_btn");
  s->wait(50);
  // The game clip is sent straight to the stand, since a new game has not yet opened the doors on
  // the way.
  s->game().gotoAndStop("zoom25");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(frameOf("zm11.s" + std::to_string(k)), 5);
    // A new game sets the slots to 5 in the live data as well as on screen, so no doll of the old
    // save can count towards the order.
    EXPECT_EQ(s->data().number("hitauto" + std::to_string(k)), 5);
  }
  for (int item = 15; item <= 18; ++item) EXPECT_EQ(s->units(item), 0);
}

// ---- the deal-and-place board
class Level4DealBoard : public Level4Rules {
 protected:
  // The base set-up runs first because `continueIn` needs its session. The deal board's note, item
  // 9, is held here, since the board deals only with it.
  void SetUp() override {
    Level4Rules::SetUp();
    continueIn({"zoom17", {"obj_taken9"}, {{9, 1}}});
  }
  // Cells 1 to 8 are the places and cell 9 is the dealer. The frame of a cell is the number of the
  // piece on it, and frame 9 means empty.
  void tapCell(int k) { s->tap("puzzlesolved6.mc.s" + std::to_string(k)); }
  int cell(int k) { return frameOf("puzzlesolved6.mc.s" + std::to_string(k)); }
  auto* board() { return s->find("puzzlesolved6"); }
};

TEST_F(Level4DealBoard, WithoutItsNoteTheBoardDealsNothing) {
  // This second continue replaces the one made in the set-up, this time without the note.
  continueIn({"zoom17", {}, {}});
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(cell(k), 9);
  EXPECT_FALSE(s->shown("puzzlesolved6.reset"));
  tapCell(9);
  tapCell(1);
  EXPECT_EQ(cell(1), 9);
}

TEST_F(Level4DealBoard, OnlyTheOfferedPieceMovesAndOnlyOntoAnEmptyPlace) {
  EXPECT_EQ(cell(9), codes::kDeal[0]);
  EXPECT_TRUE(s->shown("puzzlesolved6.reset"));
  tapCell(8);  // a place selects nothing
  tapCell(3);
  EXPECT_EQ(cell(3), 9);
  EXPECT_EQ(cell(9), 8);
  tapCell(9);
  tapCell(9);  // the dealer on itself: the selection drops
  tapCell(8);
  EXPECT_EQ(cell(8), 9);
  tapCell(9);
  tapCell(8);
  EXPECT_EQ(cell(8), 8);
  EXPECT_EQ(cell(9), 9) << "empty until the next deal";
  // The placement was just made and the next deal takes 300 ms, so the dealer is still empty here
  // and the tap on place 1 has nothing to move.
  tapCell(9);  // an empty dealer selects nothing
  tapCell(1);
  EXPECT_EQ(cell(1), 9);
  s->wait(310);
  EXPECT_EQ(cell(9), codes::kDeal[1]);
  tapCell(9);
  tapCell(8);  // an occupied place
  EXPECT_EQ(cell(8), 8);
  EXPECT_EQ(cell(9), 1);
  // The refused move onto place 8 also ended the selection. Were it still on, this tap would put
  // piece 1 on its own place.
  tapCell(1);  // the selection dropped with it
  EXPECT_EQ(cell(1), 9);
}

TEST_F(Level4DealBoard, AResetDropsTheSelectionAndADealStillDue) {
  tapCell(9);
  tapCell(8);
  s->tap("puzzlesolved6.reset");  // within 300 ms of the placement
  // The wait is longer than the 300 ms deal. If the deal from before the reset were still due, the
  // dealer would now show the second piece, 1, instead of the first, 8.
  s->wait(400);
  EXPECT_EQ(cell(8), 9);
  EXPECT_EQ(cell(9), codes::kDeal[0]) << "the new deal starts with its first piece";
  tapCell(9);
  s->tap("puzzlesolved6.reset");  // with the dealer selected
  tapCell(5);
  EXPECT_EQ(cell(5), 9) << "the selection went with the reset";
  EXPECT_EQ(cell(9), codes::kDeal[0]);
}

TEST_F(Level4DealBoard, EachPieceOnItsOwnPlaceWinsAndUsesTheNote) {
  for (int piece : codes::kDeal) {
    tapCell(9);
    tapCell(piece);
    s->wait(310);
  }
  // The loop's last wait puts this check 310 ms after the final placement; the next 500 ms make it
  // 810, just past the delay.
  EXPECT_FALSE(s->flag("puzzlesolved6")) << "the win waits 800 ms";
  s->wait(500);
  EXPECT_TRUE(s->flag("puzzlesolved6"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved6"));
  EXPECT_EQ(s->units(9), 0);
  s->wait(400);
  EXPECT_EQ(frameOf("puzzlesolved6"), 8);
  s->take(16);
  s->tap("backbtn");
  EXPECT_FALSE(s->shown("zoom17"));
}

TEST_F(Level4DealBoard, AWrongPlacementIsUndoneOnlyByTheReset) {
  tapCell(9);
  tapCell(1);  // piece 8 on place 1
  s->wait(310);
  for (int k = 1; k < static_cast<int>(codes::kDeal.size()); ++k) {
    tapCell(9);
    // Piece 8 already stands on place 1, so piece 1 has to go to place 8 and the others go home.
    // The board ends up full with just these two exchanged, which must not win.
    tapCell(codes::kDeal[k] == 1 ? 8 : codes::kDeal[k]);
    s->wait(310);
  }
  s->wait(900);
  EXPECT_FALSE(s->flag("puzzlesolved6"));
  s->tap("puzzlesolved6.reset");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(cell(k), 9);
}

// ---- props
TEST_F(Level4Rules, TheSmallBoxClosesAgainWhileItsToolIsInside) {
  continueIn({"zoom3", {}, {}});
  s->tap("open4.mc");
  s->wait(400);
  EXPECT_EQ(frameOf("open4"), 8);
  EXPECT_TRUE(s->tappable("object3"));
  s->tap("backbtn");
  s->tap("zoom3");
  EXPECT_EQ(frameOf("open4"), 1) << "closed again";
  s->tap("open4.mc");
  s->wait(400);
  s->take(3);
  s->tap("backbtn");
  EXPECT_FALSE(s->shown("zoom3"));
  // Frame 9, open and empty, differs from frame 8, open with the Tool inside. Once the Tool is
  // taken, the box no longer falls back to frame 1.
  continueIn({"zoom3", {"obj_taken3", "open4"}, {{3, 1}}});
  EXPECT_EQ(frameOf("open4"), 9) << "open and empty";
}

TEST_F(Level4Rules, TheWheelResumesAtItsFirstTurnNotMade) {
  // Three of the five turns are recorded, and the wheel stands at frame 22. The first tap plays
  // the fourth turn up to frame 30, and the second plays the last one.
  continueIn({"zoom26", {"obj_hit17", "open11", "open12", "open13"}, {}});
  EXPECT_EQ(frameOf("zm17"), 22);
  s->tap("zm17.mc");
  s->wait(400);
  EXPECT_EQ(frameOf("zm17"), 30);
  s->tap("zm17.mc");
  s->wait(500);
  EXPECT_EQ(s->label(), "main4") << "the turned wheel leads to the way out";
  EXPECT_FALSE(s->shown("zoom26"));
}

TEST_F(Level4Rules, AContinueAfterTheLastTurnEndsTheLevelAtOnce) {
  continueIn({"main4", {"obj_hit17", "open11", "open12", "open13", "open14", "open15", "obj_hit45"}, {}});
  ASSERT_TRUE(s->shown("great"));
  EXPECT_EQ(frameOf("great"), 2);
}

TEST_F(Level4Rules, TheSwitchShowsThrownOnAContinueAndTheStudyWaysFollowItsFlag) {
  continueIn({"main1", {"puzzlesolved1"}, {}});
  // On a continue with the tile lock solved, the panel opens only after the arrival, so zoom27
  // cannot be tapped at once.
  s->wait(800);
  EXPECT_TRUE(s->tappable("zoom27")) << "the panel opened as the player arrived";
  EXPECT_FALSE(s->shown("main2"));
  s->tap("zoom27");
  s->tap("open7.mc");
  EXPECT_EQ(s->label(), "main1");
  s->wait(600);
  EXPECT_FALSE(s->shown("zoom27"));
  EXPECT_TRUE(s->tappable("main2"));
  continueIn({"zoom27", {"puzzlesolved1", "obj_hit43", "open7"}, {}});
  EXPECT_EQ(frameOf("open7"), 2);
}

TEST_F(Level4Rules, TheTileLockSolvedSendsThePlayerToTheStudy) {
  continueIn({"zoom6", {"obj_taken4"}, {{4, 1}}});
  // One tap ahead of `setDials` leaves this tile a step beyond its symbol, as the dials are set by
  // counting from their starting position. Leaving and coming back puts the tiles at the start
  // again, so the same call then solves the lock.
  s->tap("puzzlesolved1.s4");
  s->setDials("puzzlesolved1", codes::kTiles);
  EXPECT_FALSE(s->flag("puzzlesolved1")) << "a tile turned past its symbol";
  s->tap("backbtn");
  s->tap("zoom6");
  s->setDials("puzzlesolved1", codes::kTiles);
  EXPECT_TRUE(s->flag("puzzlesolved1"));
  // Solving the lock uses up the Book, item 4, which holds the page for it.
  EXPECT_EQ(s->units(4), 0);
  s->wait(250);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->shown("zoom6"));
}

}  // namespace
}  // namespace levels::test
