// Level 9's own rules: its drop rules (taken and refused), the socket targets and the note, the
// gauge lock's delayed test, the locks' prerequisites, the eight-place board's Clue, the power
// switch, the track's late win, the close-ups and the rooms emptied of their views.
#include <algorithm>

#include "../level_rules.h"
#include "level09_route.h"
#include "levels/level09/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level09::codes;

// Fixture for the tests below; `s` is the running session, and continueIn replaces its state with
// a given save of place, flags and items.
class Level9Rules : public LevelTest<level9Module> {
 protected:
  // Returns 400 ms after the last tap, so that much of the gauges' 1.8 s delay has already passed
  // when a test goes on.
  void turnGauges() {
    for (std::size_t k = 0; k < codes::kGaugeTargets.size(); ++k)
      for (int n = 0; n < codes::kGaugeTargets[k]; ++n) {
        s->tap("puzzlesolved2.s" + std::to_string(k + 1));
        s->wait(400);
      }
  }
};

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // These two lists fill all sockets but one, so a single drop in a row can show what completing
  // the box or the stand does.
  const std::vector<std::string> fourButtons{"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  const std::vector<std::string> threeBirds{"obj_hit11", "obj_hit12", "obj_hit13"};
  // A row holds its name, the save to start from (place, flags, items), the item dropped and its
  // target, the flags that must follow, the units left, and a clip with the frame it must show.
  // For the Button on zm6.s3: three held, obj_hit8 set, two left, zm6.s3 at frame 3. A refused
  // drop has an empty flag list and an unchanged count.
  return {
      {"TheCutterPlierCutsTheCage", {"zoom3", {}, {{5, 1}}}, 5, "zm1", {"obj_hit1"}, 0, "zm1", 23},
      {"TheFirstKeyOpensTheBox", {"zoom4", {}, {{1, 1}}}, 1, "zm2", {"obj_hit2"}, 0, "zm2", 26},
      {"TheOtherKeyFitsNotTheBox", {"zoom4", {}, {{2, 1}}}, 2, "zm2", {}, 1, "zm2", 1},
      {"TheOtherKeyOpensTheDoor", {"main1", {}, {{2, 1}}}, 2, "zm3", {"obj_hit3"}, 0, "zm3", 22},
      {"TheFirstKeyFitsNotTheDoor", {"main1", {}, {{1, 1}}}, 1, "zm3", {}, 1, "zm3", 1},
      {"TheToolOpensTheDevice", {"zoom10", {}, {{6, 1}}}, 6, "zm4", {"obj_hit4"}, 0, "zm4", 35},
      {"TheBatteryWaitsForTheTool", {"zoom10", {}, {{4, 1}}}, 4, "zm4", {}, 1, "zm4", 1},
      {"TheBatteryCompletesTheDevice", {"zoom10", {"obj_hit4"}, {{4, 1}}}, 4, "zm4", {"obj_hit5"}, 0, "zm4", 41},
      {"AButtonFillsTheSocketItIsDroppedOn", {"zoom24", {}, {{12, 3}}}, 12, "zm6.s3", {"obj_hit8"}, 2, "zm6.s3", 3},
      {"AFilledSocketTakesNoButton", {"zoom24", {"obj_hit6"}, {{12, 2}}}, 12, "zm6.s1", {}, 2, "zm6.s1", 3},
      {"TheFifthButtonOpensTheBox", {"zoom24", fourButtons, {{12, 1}}}, 12, "zm6.s5", {"obj_hit10"}, 0, "zm6", 2},
      {"ADiamondIsNoButton", {"zoom24", {}, {{14, 1}}}, 14, "zm6.s1", {}, 1, "zm6.s1", 1},
      {"TheFourthBirdOpensRoom3sPassage", {"zoom17", threeBirds, {{13, 1}}}, 13, "zm11.s4", {"obj_hit14", "open22"}, 0,
       "open22", 17},
      {"ABirdFitsNotTheDoor", {"main1", {}, {{13, 1}}}, 13, "zm3", {}, 1, "zm3", 1},
      {"OneDiamondLeavesTheExitWaiting", {"main4", {}, {{14, 2}}}, 14, "zm15.s1", {"obj_hit15"}, 1, "zm15", 1},
      {"TheSecondDiamondPlaysTheEscape", {"main4", {"obj_hit15"}, {{14, 1}}}, 14, "zm15.s2", {"obj_hit16"}, 0, "zm15", 49},
      {"APieceFillsItsOwnSocketWhereverItLies", {"iner2", {}, {{9, 1}}}, 9, "zm17.s1", {"obj_hit18"}, 0, "zm17.s2", 2},
      {"TheThirdPieceAssemblesTheNote", {"iner2", {"obj_hit17", "obj_hit18"}, {{8, 1}}}, 8, "zm17", {"obj_hit19"}, 0,
       "zm17", 2},
      {"APieceBesideTheNoteIsRefused", {"iner2", {}, {{11, 1}}}, 11, "closeBtn1", {}, 1, "zm17", 1},
  };
}

class Level9Drops : public Level9Rules, public ::testing::WithParamInterface<DropRow> {};

// The note is the close-up of the Clue (10), opened from the room it lies in.
void reachNote(LevelSession& s, const Save& save) {
  // A close-up cannot be continued into, as a save made there resumes in main1. The save is
  // therefore moved to main4 with the note picked up and in the inventory, and the note is opened
  // from there. Rows for other places continue directly.
  if (save.place != "iner2") return continueIn(s, save);
  Save scene = save;
  scene.place = "main4";
  scene.flags.push_back("obj_taken10");
  scene.items.push_back({10, 1});
  continueIn(s, scene);
  // A fatal failure inside continueIn returns from that call alone, so it is checked here before
  // the session is used further.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  s.open(10);
  ASSERT_EQ(s.label(), "iner2");
}

TEST_P(Level9Drops, TakeOrRefuseAsTheTableSays) {
  // open22 is watched by name because the fourth Bird sets it besides its own obj_hit flag.
  playDrop(*s, GetParam(), {.hits = 22, .alsoWatched = {"open22"}, .arrive = reachNote});
}

// GoogleTest needs the names from rowName to be unique and made of letters, digits and
// underscores, which limits what a new row may be called.
INSTANTIATE_TEST_SUITE_P(Level9, Level9Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level9Rules, TheFourthBirdTakesThePlayerToRoom3) {
  continueIn({"zoom17", {"obj_hit11", "obj_hit12", "obj_hit13"}, {{13, 1}}});
  s->drag(13, "zm11.s4");
  EXPECT_EQ(s->label(), "main3");
  EXPECT_FALSE(s->shown("zoom17"));
  s->wait(1000);
  EXPECT_TRUE(s->tappable("open22.main4"));
  // The stand itself shows full on the next visit only.
  continueIn({"zoom17", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, {}});
  EXPECT_EQ(frameOf("zm11"), 2);
}

// The first half reaches the panel through the drop and its escape animation. The second starts
// from a save with both Diamonds in and checks without any wait, so the panel must come up on
// entering main4.
TEST_F(Level9Rules, TheSecondDiamondEndsTheLevelAndAContinueEndsItAgain) {
  continueIn({"main4", {"obj_hit15"}, {{14, 1}}});
  s->drag(14, "zm15.s2");
  s->wait(2500);
  EXPECT_TRUE(s->shown("great.con"));
  // Left during the panel: main4 with both Diamonds in ends the level at once.
  continueIn({"main4", {"obj_hit15", "obj_hit16"}, {}});
  EXPECT_EQ(frameOf("zm15"), 49);
  EXPECT_TRUE(s->shown("great.con"));
}

// Piece 8 is the last one missing. Closing the note at once leaves the check pending: the piece
// still counts, but the note stays in the inventory and shows whole when it is opened again.
TEST_F(Level9Rules, TheNoteShowsAssembledOnlyWhileItsCloseUpIsOpen) {
  continueIn({"main4", {"obj_taken10", "obj_hit17", "obj_hit18"}, {{10, 1}, {8, 1}}});
  s->open(10);
  s->drag(8, "zm17");
  s->tap("closeBtn1");  // within the check's 100 ms
  s->wait(200);
  EXPECT_EQ(s->label(), "main4");
  EXPECT_TRUE(s->flag("obj_hit19"));
  EXPECT_EQ(s->units(10), 1) << "the note stays in the inventory";
  s->open(10);
  EXPECT_EQ(frameOf("zm17"), 2) << "entered whole";
}

TEST_F(Level9Rules, TheGaugesOpenOnlyWithTheClueAndOnlyAfterTheirWait) {
  continueIn({"zoom5", {}, {}});
  turnGauges();
  // With the 400 ms from turnGauges this makes 2.4 s, well past the 1.8 s delay, so the missing
  // win is due to the Clue and not to the timing.
  s->wait(2000);
  EXPECT_FALSE(s->flag("puzzlesolved2")) << "the Clue (3) has not been picked up";

  continueIn({"zoom5", {"obj_taken3"}, {{3, 1}}});
  turnGauges();
  EXPECT_FALSE(s->flag("puzzlesolved2")) << "the test waits 1.8 s after the tap";
  // Now 1.9 s after the last tap: the win is about 100 ms old, and the view still shows frame 1.
  // The 2100 ms further down carry it past the 2 s change to the solved frame.
  s->wait(1500);
  EXPECT_TRUE(s->store().getBool("puzzlesolved2"));
  EXPECT_EQ(s->units(3), 0);
  EXPECT_EQ(frameOf("puzzlesolved2"), 1) << "the solved view comes 2 s after the win";
  s->wait(2100);
  EXPECT_EQ(frameOf("puzzlesolved2"), 2);
  EXPECT_TRUE(s->shown("puzzlesolved2.object2"));
}

// The view is left 400 ms into the delay, and the wait then runs past its end. The pending test
// must neither set the flag nor use up the Clue.
TEST_F(Level9Rules, AGaugeTestPendingWhenTheViewIsLeftChangesNothing) {
  continueIn({"zoom5", {"obj_taken3"}, {{3, 1}}});
  turnGauges();
  s->goTo("main1");
  s->wait(2500);
  EXPECT_FALSE(s->flag("puzzlesolved2"));
  EXPECT_EQ(s->units(3), 1);
}

// Both halves set the same right dials and differ in obj_hit19 alone, so it is the assembled note
// that decides.
TEST_F(Level9Rules, TheTwoDialsNeedTheWholeNote) {
  continueIn({"zoom19", {"obj_hit17", "obj_hit18"}, {{10, 1}}});
  s->setDials("puzzlesolved9", codes::kNoteDials);
  EXPECT_FALSE(s->flag("puzzlesolved9"));
  continueIn({"zoom19", {"obj_hit17", "obj_hit18", "obj_hit19"}, {{10, 1}}});
  s->setDials("puzzlesolved9", codes::kNoteDials);
  EXPECT_TRUE(s->flag("puzzlesolved9"));
  EXPECT_EQ(s->units(10), 0);
}

TEST_F(Level9Rules, TheEightPlacesWinOnlyForTheOneWhoCarriesTheClue) {
  continueIn({"zoom20", {}, {}});
  boardMoves(*s, "puzzlesolved10", level9EightMoves());
  s->wait(1000);
  EXPECT_FALSE(s->flag("puzzlesolved10"));
  // Shows that the moves did reach the goal layout and only the Clue was lacking. The two 7s stand
  // at cells 3 and 7, the cells the move list leaves empty.
  EXPECT_EQ(boardCells(*s, "puzzlesolved10", 8), std::vector<int>({1, 2, 7, 3, 4, 5, 7, 6}));

  continueIn({"zoom20", {"obj_taken7"}, {{7, 1}}});
  boardMoves(*s, "puzzlesolved10", level9EightMoves());
  s->wait(200);
  EXPECT_TRUE(s->flag("puzzlesolved10"));
  EXPECT_EQ(s->units(7), 0);
  s->wait(500);
  EXPECT_TRUE(s->shown("puzzlesolved10.object21"));
}

TEST_F(Level9Rules, EachBoardIsSolvedOnlyByTheLastMoveOfItsSolution) {
  const struct {
    const char* view;
    const char* board;
    const std::vector<std::pair<int, int>>& moves;
  } boards[] = {{"zoom2", "puzzlesolved1", level9GridMoves()},
                {"zoom9", "puzzlesolved4", level9TrackMoves()},
                {"zoom20", "puzzlesolved10", level9EightMoves()}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.board);
    // Clue 7 is in every save because the eight-place board cannot be won without it.
    continueIn({b.view, {"obj_taken7"}, {{7, 1}}});
    // Plays all moves but the last, 13 of 14 on the grid, and waits a second so that a win
    // arriving late would still be caught. The remaining move is then played on the same board.
    boardMoves(*s, b.board, b.moves, 0, b.moves.size() - 1);
    s->wait(1000);
    EXPECT_FALSE(s->flag(b.board));
    boardMoves(*s, b.board, b.moves, b.moves.size() - 1, b.moves.size());
    s->wait(1000);
    EXPECT_TRUE(s->store().getBool(b.board));
  }
}

// With the Tool in but no Battery the tap changes nothing and the player stays in zoom11. With
// both in, it sets open1, leads to main2 and removes the two views that are done with.
TEST_F(Level9Rules, ThePowerSwitchWaitsForTheBattery) {
  continueIn({"zoom11", {"obj_hit4"}, {}});
  s->tap("open1.mc");
  EXPECT_FALSE(s->flag("open1"));
  EXPECT_EQ(s->label(), "zoom11");
  continueIn({"zoom11", {"obj_hit4", "obj_hit5"}, {}});
  s->tap("open1.mc");
  EXPECT_TRUE(s->store().getBool("open1"));
  EXPECT_EQ(s->label(), "main2");
  EXPECT_TRUE(s->store().getBool("open21")) << "the passage plays its opening as main2 shows";
  EXPECT_FALSE(s->shown("zoom10"));
  EXPECT_FALSE(s->shown("zoom11"));
}

TEST_F(Level9Rules, TheTrackWinCountsWhenTheViewIsLeftBeforeIt) {
  continueIn({"zoom12", {}, {}});
  // Returns with the last token's win still 0.8 s away. Unlike the gauges' test, this win survives
  // leaving the view, and the 1000 ms spent in main2 cover it.
  walkTokens(*s, false);
  EXPECT_FALSE(s->flag("puzzlesolved5"));
  s->goTo("main2");
  s->wait(1000);
  EXPECT_TRUE(s->flag("puzzlesolved5"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved5")) << "the flag and its saved copy agree";
  EXPECT_TRUE(s->shown("zoom12")) << "main2 still offers the reward until it is taken";
}

TEST_F(Level9Rules, TheCloseUpsOpenFromTheirCluesAndContinueInRoom1) {
  // Each row gives the item, the close-up it opens and the label saved while it is open. That
  // label is not the close-up's own name, and continuing from it lands in main1 with the item
  // kept.
  const std::vector<std::tuple<int, std::string, std::string>> closeUps{
      {3, "iner1", "zoom46"}, {10, "iner2", "zoom47"}, {7, "iner3", "zoom48"}};
  for (const auto& [item, closeUp, resume] : closeUps) {
    SCOPED_TRACE(item);
    continueIn({"zoom24", {}, {{item, 1}}});
    EXPECT_TRUE(s->shown("hint_btn"));
    s->open(item);
    EXPECT_EQ(s->label(), closeUp);
    EXPECT_FALSE(s->shown("dragMc"));
    EXPECT_FALSE(s->shown("hint_btn")) << "no hint page for a close-up";
    EXPECT_EQ(s->store().getText("currentlabel"), resume);
    s->reload();
    s->continueGame();
    EXPECT_EQ(s->label(), "main1");
    EXPECT_EQ(s->units(item), 1);
  }
}

}  // namespace
}  // namespace levels::test
