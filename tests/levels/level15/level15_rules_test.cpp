// Level 15's own rules: its drop rules (taken and refused), the items used twice, the four
// Objects and their check, the close rules of the pots and the Handcuff, the key doors that
// rattle, and the two boards' kept layouts.
#include <gtest/gtest.h>

#include <map>

#include "../level_rules.h"
#include "engine/kinds/slide_board.h"
#include "level15_route.h"
#include "levels/level15/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level15::codes;

using Level15Rules = LevelTest<level15Module>;

// A row reads: name; place, flags and items to start from; item dragged; drop target; flags the
// drop must set; units left; then a clip and the frame it must rest on. Refused drops set no flag,
// spend nothing and leave the clip on frame 1. Flags follow the sockets in order: zm6.s1 to s5 are
// obj_hit6 to obj_hit10, so a drop on s3 sets obj_hit8. Items with two uses go with whichever
// comes second: zm5 leaves the Knife at 1 unit, but at 0 when obj_hit4 is already set.
std::vector<DropRow> drops() {
  const std::vector<std::string> none;
  return {
      {"KeyOpensTheCupboard", {"main5", none, {{12, 1}}}, 12, "zm1", {"obj_hit1"}, 0, "zm1", 45},
      {"TheVaultKeyFitsOnlyTheVaultDoor", {"main5", none, {{16, 1}}}, 16, "zm1", {}, 1, "zm1", 1},
      {"KeyOpensTheKeypadDoor", {"main7", none, {{16, 1}}}, 16, "zm2", {"obj_hit2"}, 0, "zm2", 43},
      {"KnifeCutsTheFirstRopeAndStays", {"zoom9", none, {{18, 1}}}, 18, "zm4", {"obj_hit4"}, 1, "zm4", 16},
      {"KnifeGoesWithItsSecondCut", {"zoom18", {"obj_hit4"}, {{18, 1}}}, 18, "zm5", {"obj_hit5"}, 0, "zm5", 14},
      {"KnifeCutsTheVaultRopeFirstToo", {"zoom18", none, {{18, 1}}}, 18, "zm5", {"obj_hit5"}, 1, "zm5", 14},
      {"HammerBreaksTheBrickWallAndStays", {"zoom11", none, {{7, 1}}}, 7, "zm26", {"obj_hit26"}, 1, "zm26", 25},
      {"HammerGoesWithThePlank", {"zoom29", {"obj_hit26"}, {{7, 1}}}, 7, "zm27", {"obj_hit27"}, 0, "zm27", 30},
      {"ToolTurnsTheLastBoltFirst", {"zoom36", none, {{15, 1}}}, 15, "zm30", {"obj_hit30"}, 1, "zm30", 25},
      {"ToolGoesWithTheVaultBolt", {"zoom27", {"obj_hit30"}, {{15, 1}}}, 15, "zm29", {"obj_hit29"}, 0, "zm29", 71},
      {"ObjectOpensThePipeLocksPage", {"zoom15", none, {{9, 1}}}, 9, "zm28", {"obj_hit28"}, 0, "zm28", 2},
      {"TheOtherObjectDoesNotFitThePipe", {"zoom15", none, {{20, 1}}}, 20, "zm28", {}, 1, "zm28", 1},
      {"CutterPlierCutsTheHandcuff", {"iner3", none, {{4, 1}, {5, 1}}}, 4, "zm31", {"obj_hit31"}, 0, "zm31", 18},
      {"ClueSixJoinsClueEight", {"iner6", none, {{6, 1}, {8, 1}}}, 6, "zm32", {"obj_hit32"}, 0, "zm32", 2},
      {"CardOpensTheCardLock", {"zoom39", none, {{14, 1}}}, 14, "zm33", {"obj_hit33"}, 0, "zm33", 6},
      {"TheKnifeDoesNotCutTheWall", {"zoom6", none, {{18, 1}}}, 18, "zm3", {}, 1, "zm3", 1},
      {"AButtonFillsTheSocketItIsDroppedOn", {"zoom23", none, {{24, 3}}}, 24, "zm6.s3", {"obj_hit8"}, 2, "zm6", 1},
      {"TheFifthButtonShowsTheHandcuffs", {"zoom23", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, {{24, 1}}}, 24,
       "zm6.s5", {"obj_hit10"}, 0, "zm6", 2},
      {"TheSixthHandcuffsShowTheCard",
       {"zoom30", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14", "obj_hit15"}, {{25, 1}}}, 25, "zm11.s6",
       {"obj_hit16"}, 0, "zm11", 2},
      {"TheSecondHandcuffPieceShowsAButton", {"zoom4", {"obj_hit17"}, {{26, 1}}}, 26, "zm17.s2", {"obj_hit18"}, 0,
       "zm17", 2},
      {"TheThirdCoinPlaysTheCoinSockets", {"zoom38", {"obj_hit19", "obj_hit20"}, {{27, 1}}}, 27, "zm19.s3",
       {"obj_hit21"}, 0, "zm19", 8},
      {"CoinsFitOnlyTheCoinSockets", {"zoom23", none, {{27, 1}}}, 27, "zm6.s1", {}, 1, "zm6.s1", 1},
      {"AnObjectFillsItsOwnSocketOfTheBox", {"zoom19", none, {{22, 1}}}, 22, "zm22", {"obj_hit24"}, 0, "zm22.s3", 2},
      {"TheFourthObjectOpensTheBox", {"zoom19", {"obj_hit22", "obj_hit23", "obj_hit25"}, {{22, 1}}}, 22, "zm22",
       {"obj_hit24"}, 0, "zm22", 8},
  };
}

class Level15Drops : public Level15Rules, public ::testing::WithParamInterface<DropRow> {};

// 33 is the highest obj_hit number of the level. The 4000 ms leave long clips time to finish, such
// as zm29, which rests on frame 71.
TEST_P(Level15Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 33, .settleMs = 4000}); }

INSTANTIATE_TEST_SUITE_P(Level15, Level15Drops, ::testing::ValuesIn(drops()), rowName);

// A save to start from, the item whose close-up is opened and closed, and the units of it that
// must remain afterwards.
struct Close {
  const char* name;
  Save save;
  int item;
  int unitsLeft;
};

class Level15Closes : public Level15Rules, public ::testing::WithParamInterface<Close> {};

// The place must be the saved one again after closing, so the test also covers the way back.
TEST_P(Level15Closes, ClosingTheCloseUpKeepsOrRemovesItsItem) {
  const Close& c = GetParam();
  continueIn(c.save);
  // A fatal failure inside a helper ends only the helper, so the test has to stop itself here.
  ASSERT_FALSE(HasFatalFailure());
  s->open(c.item);
  // rfind with position 0 can match only at the very start, so this asks whether the label begins
  // with "iner", the close-up views.
  ASSERT_EQ(s->label().rfind("iner", 0), 0u);
  s->tap("closeBtn1");
  EXPECT_EQ(s->label(), c.save.place);
  EXPECT_EQ(s->units(c.item), c.unitsLeft);
}

// The obj_taken flags stand for what has been lifted out of the item. The Handcuff needs both 35
// and 36 before it goes, and the map has no condition that removes it. The names become test
// names, so they must be unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(Level15, Level15Closes,
                         ::testing::Values(Close{"ThePotStaysWhileItHoldsTheSecondPot", {"main1", {}, {{1, 1}}}, 1, 1},
                                           Close{"ThePotGoesOnceTheSecondPotIsOut", {"main1", {"obj_taken19"}, {{1, 1}}}, 1, 0},
                                           Close{"TheSmallPotGoesOnceItsButtonIsOut", {"main1", {"obj_taken28"}, {{19, 1}}}, 19, 0},
                                           Close{"TheHandcuffStaysWithOnePieceTaken", {"main1", {"obj_taken35"}, {{5, 1}}}, 5, 1},
                                           Close{"TheHandcuffGoesWithBothPiecesTaken",
                                                 {"main1", {"obj_taken35", "obj_taken36"}, {{5, 1}}}, 5, 0},
                                           Close{"TheMapIsNeverUsedUp", {"main2", {"obj_hit3"}, {{2, 1}}}, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three stages on one door: a tap without the key rattles and settles on frame 1, a key dropped
// during a second rattle still opens it, and a reload keeps it open.
TEST_F(Level15Rules, ALockedDoorRattlesBackAndAKeyOpensItMidRattle) {
  continueIn({"main7", {}, {{16, 1}}});
  s->tap("zm2.mc");
  s->wait(200);
  EXPECT_GT(frameOf("zm2"), 1) << "it rattles";
  EXPECT_FALSE(s->flag("obj_hit2"));
  s->wait(1500);
  EXPECT_EQ(frameOf("zm2"), 1) << "and rests again, still locked";
  EXPECT_FALSE(s->shown("zm2.zoom35"));
  s->tap("zm2.mc");
  s->wait(200);
  // Only 200 ms into the rattle, so the clip is still moving when the key arrives; the opening
  // must win over the rattle's return to frame 1.
  s->drag(16, "zm2");
  s->wait(1000);
  EXPECT_EQ(frameOf("zm2"), 43);
  EXPECT_TRUE(s->tappable("zm2.zoom35"));
  s->reload();
  s->continueGame();
  EXPECT_EQ(frameOf("zm2"), 43) << "an opened door stays open";
}

// The Objects go in out of order on purpose: it is the count that opens the box and not a certain
// last item. Item 20 fills s1, whose frame 2 shows it in place.
TEST_F(Level15Rules, TheFourObjectsOpenTheBoxOnlyWithTheLastOneIn) {
  continueIn({"zoom19", {}, {{20, 1}, {21, 1}, {22, 1}, {23, 1}}});
  for (int item : {23, 21, 20}) s->drag(item, "zm22");
  s->wait(300);
  EXPECT_EQ(frameOf("zm22"), 1);
  EXPECT_EQ(frameOf("zm22.s1"), 2);
  s->drag(22, "zm22");
  s->wait(60);
  // 60 ms is inside the 100 ms delay, so an opening that starts at once with the drop would be
  // caught here.
  EXPECT_EQ(frameOf("zm22"), 1) << "the box opens 100 ms after the drop";
  s->wait(800);
  EXPECT_EQ(frameOf("zm22"), 8);
  EXPECT_TRUE(s->shown("object15"));
  EXPECT_TRUE(s->shown("object16"));
}

TEST_F(Level15Rules, ABoardMovedAndLeftIsContinuedWithItsLayout) {
  // open7 is the flag of the yard's gate, behind which this board lies.
  continueIn({"zoom28", {"open7"}, {}});
  // Three moves, {4, 7}, {5, 4} and {10, 9}, turn 1 1 1 1 1 1 3 3 3 2 2 2 2 2 2 into 1 1 1 1 3 1 1
  // 3 2 3 2 2 2 2 2, where 3 is a hole.
  boardMoves(*s, "puzzlesolved12", colourBoardMoves(), 0, 3);
  const auto moved = boardCells(*s, "puzzlesolved12", 15);
  // The reload comes without leaving the view first, so the layout must have been saved by the
  // moves themselves.
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom28");
  EXPECT_EQ(boardCells(*s, "puzzlesolved12", 15), moved);
  // RESET lays out the start again and saves nothing: the next visit shows the moved layout.
  s->tap("puzzlesolved12.RESET");
  EXPECT_EQ(boardCells(*s, "puzzlesolved12", 15),
            (std::vector<int>{1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2}));
  // Leaving and coming back builds the board from the saved layout again, which RESET must not
  // have overwritten.
  s->goTo("main6");
  s->goTo("zoom28");
  EXPECT_EQ(boardCells(*s, "puzzlesolved12", 15), moved);
}

// A move swaps a piece with a hole in two cells. Were one cell written before the tween and the
// other after it, leaving early would save a piece twice or lose it.
TEST_F(Level15Rules, AMoveLeftBeforeItEndsIsSavedWholeInTheStateAndTheStore) {
  continueIn({"zoom28", {"open7"}, {}});
  s->tap("puzzlesolved12.mc.a4");
  s->tap("puzzlesolved12.mc.a7");
  s->tap("backbtn");  // the move's tween is still running
  s->wait(1000);
  const auto stored = s->store().get("storearr12");
  // Has to be fatal, since the next line reads the stored value as a list.
  ASSERT_TRUE(stored && stored->isList());
  const rt::List& saved = stored->asList();
  const rt::List& data = s->data().layout("storearr12");
  for (int cell = 1; cell <= 15; ++cell) {
    // The start layout with cells 4 and 7 exchanged: cell 4 gives 3 (now a hole), cell 7 gives 1
    // (the moved piece), cell 5 gives 1, cell 8 gives 3 and cell 12 gives 2. Cells count from 1 in
    // both lists.
    const int want = cell == 4 ? 3 : cell == 7 ? 1 : cell <= 6 ? 1 : cell <= 9 ? 3 : 2;
    EXPECT_EQ(saved.at(static_cast<std::size_t>(cell)).asNumber(), want) << "stored cell " << cell;
    EXPECT_EQ(data.at(static_cast<std::size_t>(cell)).asNumber(), want) << "state cell " << cell;
  }
}

// Cell 7 is a hole that cell 4 can move to, so a selection that outlived RESET would turn the last
// tap into the move 4 to 7 and change the layout.
TEST_F(Level15Rules, RESETWithASelectionPendingClearsIt) {
  continueIn({"zoom28", {"open7"}, {}});
  s->tap("puzzlesolved12.mc.a4");
  auto* board = dynamic_cast<engine::SlideBoard*>(s->find("puzzlesolved12"));
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->selecting());
  s->tap("puzzlesolved12.RESET");
  EXPECT_FALSE(board->selecting());
  s->tap("puzzlesolved12.mc.a7");
  s->wait(600);
  EXPECT_EQ(boardCells(*s, "puzzlesolved12", 15),
            (std::vector<int>{1, 1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 2}))
      << "a tap on a hole after RESET moves nothing";
}

// Object 5 is marked as taken and object 18 is not, so the solved view must hide the one and still
// offer the other.
TEST_F(Level15Rules, ASolvedBoardShowsItsSolvedViewAtOnceWithNoLiveCells) {
  continueIn({"zoom1", {"puzzlesolved1", "obj_taken5"}, {}});
  EXPECT_EQ(frameOf("puzzlesolved1"), 2);
  EXPECT_FALSE(s->shown("puzzlesolved1.mc.a1"));
  EXPECT_FALSE(s->shown("object5"));
  EXPECT_TRUE(s->tappable("object18"));
}

// Starts in the close-up of the wall and ends in the room, where the button to zoom6 has to be
// gone because the wall it showed is cut.
TEST_F(Level15Rules, TheBladeCutsTheWallAndTheCellOpensOnTheCorridor) {
  continueIn({"zoom6", {}, {{29, 1}}});
  s->drag(29, "zm3");
  s->wait(4500);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_TRUE(s->tappable("passage2.main2"));
  EXPECT_FALSE(s->shown("zoom6"));
  s->reload();
  s->continueGame();
  EXPECT_TRUE(s->tappable("passage2.main2")) << "the way stays open";
}

struct Cover {
  const char* name;
  const char* clip;
  const char* place;   // where it stands
  const char* away;    // a place to leave to and come back from
  const char* solved;  // the puzzle's flag that keeps it open
  int openStop;        // where a tap's opening rests
  const char* way;     // the scene button of its open state ("" for none)
};

class Level15Covers : public Level15Rules, public ::testing::WithParamInterface<Cover> {};

// Runs twice, first without the puzzle's flag and then with it. The open state after a tap is
// passing, while the one after the puzzle is read from the flag on each visit.
TEST_P(Level15Covers, ATapOpensItForThisVisitOnlyAndItsPuzzleKeepsItOpen) {
  const Cover& c = GetParam();
  // For a cover without a way this gives a name ending in a dot; the checks on the first character
  // of c.way keep it from being looked up.
  const std::string clip = c.clip, way = clip + "." + c.way;
  continueIn({c.place, {}, {}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(frameOf(clip), 1);
  s->tap(clip + ".mc");
  s->wait(1000);
  EXPECT_EQ(frameOf(clip), c.openStop) << "a tap lifts it and it rests open";
  EXPECT_FALSE(s->data().locked());
  if (*c.way) {
    EXPECT_FALSE(s->shown(way)) << "the way on needs the puzzle";
  }
  EXPECT_FALSE(s->flag(c.solved));
  s->goTo(c.away);
  s->goTo(c.place);
  // Both leaving the place and reloading the game must close it, since a tap writes nothing to the
  // save.
  EXPECT_EQ(frameOf(clip), 1) << "it keeps nothing: closed again on the next visit";
  s->reload();
  s->continueGame();
  EXPECT_EQ(frameOf(clip), 1);

  continueIn({c.place, {c.solved}, {}});
  // Frame 13 is the solved state for both covers and differs from where a tap rests, 12 for cover9
  // and 2 for the lid.
  EXPECT_EQ(frameOf(clip), 13) << "open at once once its puzzle is solved";
  EXPECT_FALSE(s->shown(clip + ".mc"));
  if (*c.way) {
    EXPECT_TRUE(s->tappable(way));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level15, Level15Covers,
    ::testing::Values(Cover{"TheCoverOfTheFiveDials", "cover9", "zoom8", "main2", "puzzlesolved4", 12, ""},
                      Cover{"TheLidOfTheKeypadDoor", "keypadlid", "main7", "zoom26", "puzzlesolved15", 2, "main8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level15Rules, TheOpenedKeypadHoldsItsOwnWayToTheLastRoom) {
  continueIn({"zoom35", {"puzzlesolved15"}, {}});
  EXPECT_EQ(frameOf("puzzlesolved15"), 13);
  ASSERT_TRUE(s->tappable("puzzlesolved15.main8"));
  s->tap("puzzlesolved15.main8");
  EXPECT_EQ(s->label(), "main8");
  // The same place without the flag, to show that the button comes from the solved state.
  continueIn({"zoom35", {}, {}});
  EXPECT_FALSE(s->shown("puzzlesolved15.main8")) << "only the opened keypad shows it";
}

// The pump's movement and the counting of presses are separate: without item 10 the pipe still
// moves on all four presses, but the puzzle stays unsolved and zm28 stays on frame 2.
TEST_F(Level15Rules, ThePipePumpsOnEveryPressCountedOrNot) {
  for (const bool withClue : {false, true}) {
    SCOPED_TRACE(withClue ? "with its Clue" : "without its Clue");
    Save save{"zoom15", {"obj_hit28"}, {}};
    if (withClue) save.items = {{10, 1}};
    continueIn(save);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(frameOf("zm28"), 2);
    for (int press = 1; press <= 4; ++press) {
      // The pipe must be back on frame 1 each time, or the check after the tap could pass on the
      // movement of the press before.
      ASSERT_EQ(frameOf("zm28.pipe_1"), 1) << "at rest before press " << press;
      s->tap("zm28.s1");
      s->wait(60);
      EXPECT_GT(frameOf("zm28.pipe_1"), 1) << "press " << press << " pumps";
      // The fourth press with the Clue solves the puzzle, so the input lock is not checked here
      // for it but after the wait below.
      if (press < 4 || !withClue) {
        s->wait(600);
        EXPECT_FALSE(s->data().locked()) << "the pipe leaves input alone";
      }
    }
    s->wait(600);
    EXPECT_EQ(s->flag("puzzlesolved18"), withClue);
    EXPECT_EQ(frameOf("zm28"), withClue ? 3 : 2);
    EXPECT_FALSE(s->data().locked());
  }
}

// Samples the frame and the lock once for each frame at 24 frames a second. The limit of 20 ticks
// ends the loop if the clip never reaches frame 13.
TEST_F(Level15Rules, TheOldLockLocksInputFromItsThirdFrameToItsLast) {
  continueIn({"zoom33", {}, {}});
  s->tap("plainbutton1");
  std::map<int, bool> lockedAt;
  for (int tick = 0; tick < 20 && frameOf("lockanim") != 13; ++tick) {
    lockedAt[frameOf("lockanim")] = s->data().locked();
    s->wait(1000.0 / 24);
  }
  ASSERT_EQ(frameOf("lockanim"), 13);
  EXPECT_FALSE(s->data().locked()) << "its last frame lifts the lock";
  EXPECT_FALSE(lockedAt[2]);
  // A frame that was never sampled reads as false from the map, so a skipped frame fails here too.
  for (int f = 3; f <= 12; ++f) EXPECT_TRUE(lockedAt[f]) << "frame " << f;
}

// The lock is set by hand and must survive the jump to main5, which shows that entering zoom22 is
// what lifts it. The jumps use gotoAndStop because they have to work while input is locked.
// Solving the two buttons then proves that taps get through again.
TEST_F(Level15Rules, TheTwoButtonLockLiftsALeftoverInputLock) {
  continueIn({"zoom22", {"obj_hit32"}, {{8, 1}}});
  s->data().enablefalse();
  s->game().gotoAndStop("main5");
  ASSERT_TRUE(s->data().locked());
  s->game().gotoAndStop("zoom22");
  EXPECT_FALSE(s->data().locked());
  s->press("puzzlesolved9", codes::kTwoButtons);
  s->wait(800);
  EXPECT_TRUE(s->flag("puzzlesolved9"));
  EXPECT_EQ(s->units(8), 0);
}

}  // namespace
}  // namespace levels::test
