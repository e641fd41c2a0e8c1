// Level 2's own rules: its thirteen drop rules (taken and refused), the socket groups, the button
// sockets with their check `ss`, the bottle's close-up, the gates in stages, the prerequisites of
// its puzzles, the letter board's stages, the rooms emptied of their views, the way between the
// rooms at every step, and where a continue lands.
#include <set>

#include "../level_rules.h"
#include "level02_route.h"
#include "levels/level02/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level02::codes;

using Level2Rules = LevelTest<level2Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // These lists leave a group one socket short, so that the next drop completes it. Flags run on
  // from socket numbers: zm6.s1 to s5 set obj_hit6 to 10, zm11.s1 to s5 set obj_hit11 to 15, and
  // zm16.s1 to s4 set obj_hit16 to 19.
  const std::vector<std::string> fourObjects{"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  const std::vector<std::string> fourPieces{"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"};
  const std::vector<std::string> threeCuffs{"obj_hit16", "obj_hit17", "obj_hit18"};
  // A row reads: test name, start (view, flags held, item units), item dropped, target, flags that
  // follow, units left, then a clip and the frame it must show. In the first row, one unit of item
  // 1 dropped on zm1 in main1 sets obj_hit1, leaves 0 units and puts zm1 on frame 21. A refused
  // drop has an empty flag list and keeps its units, as the cloth does with 1 before and 1 after.
  return {
      {"WheelOpensTheCellarDoor", {"main1", {}, {{1, 1}}}, 1, "zm1", {"obj_hit1"}, 0, "zm1", 21},
      {"KeyOpensTheWayOut", {"main6", {}, {{14, 1}}}, 14, "zm2", {"obj_hit2"}, 0, "zm2", 61},
      {"LiquidIntoTheBasin", {"zoom13", {}, {{12, 1}}}, 12, "zm3", {"obj_hit3"}, 0, "zm3", 14},
      {"ClothAfterTheLiquid", {"zoom13", {"obj_hit3"}, {{11, 1}}}, 11, "zm3", {"obj_hit4"}, 0, "zm3", 30},
      {"ClothBeforeTheLiquidIsRefused", {"zoom13", {}, {{11, 1}}}, 11, "zm3", {}, 1, "zm3", 1},
      {"KeyIntoTheGate", {"zoom29", {}, {{13, 1}}}, 13, "zm5", {"obj_hit5"}, 0, "zm5", 23},
      {"WheelAfterTheKey", {"zoom29", {"obj_hit5"}, {{2, 1}}}, 2, "zm5", {"obj_hit25"}, 0, "zm5", 29},
      {"WheelBeforeTheKeyIsRefused", {"zoom29", {}, {{2, 1}}}, 2, "zm5", {}, 1, "zm5", 1},
      {"TheCellarWheelFitsNoGate", {"zoom29", {"obj_hit5"}, {{1, 1}}}, 1, "zm5", {}, 1, "zm5", 23},
      {"TheGateKeyOpensNoDoor", {"main1", {}, {{13, 1}}}, 13, "zm1", {}, 1, "zm1", 1},
      {"TheLastKeyOnlyOpensTheWayOut", {"main1", {}, {{14, 1}}}, 14, "zm1", {}, 1, "zm1", 1},
      {"AnObjectFillsASocket", {"zoom5", {}, {{15, 3}}}, 15, "zm6.s2", {"obj_hit7"}, 2, "zm6", 1},
      {"TheFifthObjectOpensThePanel", {"zoom5", fourObjects, {{15, 1}}}, 15, "zm6.s5", {"obj_hit10"}, 0, "zm6", 8},
      {"AFilledSocketTakesNoObject", {"zoom5", {"obj_hit6"}, {{15, 2}}}, 15, "zm6.s1", {}, 2, "zm6.s1", 3},
      {"AChessPieceFillsASquare", {"zoom19", {}, {{16, 5}}}, 16, "zm11.s4", {"obj_hit14"}, 4, "zm11", 1},
      {"TheFifthPieceOpensTheBoard", {"zoom19", fourPieces, {{16, 1}}}, 16, "zm11.s5", {"obj_hit15"}, 0, "zm11", 8},
      {"AHandcuffFillsACuff", {"zoom28", {}, {{17, 4}}}, 17, "zm16.s1", {"obj_hit16"}, 3, "zm16", 1},
      {"TheFourthHandcuffOpensTheShackles", {"zoom28", threeCuffs, {{17, 1}}}, 17, "zm16.s4", {"obj_hit19"}, 0, "zm16", 2},
      {"ButtonFiveFillsTheFirstSocket", {"zoom21", {}, {{5, 1}}}, 5, "zm20", {"obj_hit20"}, 0, "zm20.s1", 2},
      {"ButtonSevenFillsTheSecondSocket", {"zoom21", {}, {{7, 1}}}, 7, "zm20", {"obj_hit21"}, 0, "zm20.s2", 2},
      {"ButtonSixFillsTheThirdSocket", {"zoom21", {}, {{6, 1}}}, 6, "zm20", {"obj_hit22"}, 0, "zm20.s3", 2},
      {"ButtonFourFillsTheFourthSocket", {"zoom21", {}, {{4, 1}}}, 4, "zm20", {"obj_hit23"}, 0, "zm20.s4", 2},
      {"AButtonWhoseSocketIsFilledIsRefused", {"zoom21", {}, {{5, 1}}}, 5, "zm20", {}, 1, "zm20", 1, nullptr,
       {"obj_hit20"}},
      {"AnObjectIsNoButton", {"zoom21", {}, {{15, 1}}}, 15, "zm20", {}, 1, "zm20.s1", 1},
  };
}

// Joins the level's fixture, which supplies the session s, with one table row per test.
class Level2Drops : public Level2Rules, public ::testing::WithParamInterface<DropRow> {};

// The 25 is the highest obj_hit number in the table, not the number of flags, since 24 is not
// used. A drop with a higher number would need it raised.
TEST_P(Level2Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 25}); }

// GoogleTest needs parameter names that are unique and made of letters, digits or underscores, so
// a new row should be named in the same style.
INSTANTIATE_TEST_SUITE_P(Level2, Level2Drops, ::testing::ValuesIn(drops()), rowName);

// Nothing is dropped here. Each continue starts from saved flags, so the views must rebuild their
// opened state from those alone, without the animation that a drop would play.
TEST_F(Level2Rules, WhatTheOpenedTargetsHold) {
  continueIn({"zoom5", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9", "obj_hit10"}, {}});
  EXPECT_TRUE(s->shown("object1"));
  EXPECT_TRUE(s->shown("object13"));
  // With obj_taken6 set and obj_taken10 not, the two finds behind the same board must be judged
  // one by one.
  continueIn({"zoom19", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14", "obj_hit15", "obj_taken6"}, {}});
  EXPECT_FALSE(s->shown("object6")) << "taken already";
  EXPECT_TRUE(s->shown("object10"));
  continueIn({"zoom28", {"obj_hit16", "obj_hit17", "obj_hit18", "obj_hit19"}, {}});
  EXPECT_EQ(frameOf("zm16"), 2) << "open at once";
  EXPECT_TRUE(s->shown("object14"));
  continueIn({"main1", {"obj_hit1"}, {}});
  EXPECT_EQ(frameOf("zm1"), 21);
  EXPECT_TRUE(s->tappable("main2"));
  continueIn({"zoom13", {"obj_hit3"}, {}});
  EXPECT_EQ(frameOf("zm3"), 14) << "ready for the cloth";
  continueIn({"zoom13", {"obj_hit3", "obj_hit4"}, {}});
  EXPECT_EQ(frameOf("zm3"), 30);
  EXPECT_TRUE(s->shown("zm3.basincode")) << "the strongbox's numbers";
}

TEST_F(Level2Rules, AStackUnitOverTwoFreeSocketsFillsTheLowerOne) {
  continueIn({"zoom5", {}, {{15, 2}}});
  // The point halfway between the centres of s2 and s3 favours neither socket by distance, so the
  // choice rests on their order. s2 sets obj_hit7 and s3 would set obj_hit8; one drop spends one
  // unit, from 2 to 1.
  const rt::Point a = s->find("zm6.s2")->stageBounds().centre(), b = s->find("zm6.s3")->stageBounds().centre();
  s->dropAt(15, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  EXPECT_TRUE(s->flag("obj_hit7"));
  EXPECT_FALSE(s->flag("obj_hit8"));
  EXPECT_EQ(s->units(15), 1);
}

// The four Buttons in any order: each fills its own socket; 100 ms after the fourth the stage
// shows the board's page, and not before.
TEST_F(Level2Rules, FourButtonsInAnyOrderOpenTheBoardAfterTheFourth) {
  const std::vector<std::vector<int>> orders{{5, 7, 6, 4}, {4, 6, 7, 5}, {6, 4, 5, 7}};
  const std::map<int, std::string> socketOf{{5, "s1"}, {7, "s2"}, {6, "s3"}, {4, "s4"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    // Each order starts from a new continue with empty sockets and all four buttons, so nothing
    // carries over from the order before.
    continueIn({"zoom21", {}, {{5, 1}, {7, 1}, {6, 1}, {4, 1}}});
    for (std::size_t i = 0; i < order.size(); ++i) {
      // The drop is on the whole board, not on a socket: the item alone must decide that 5 goes to
      // s1, 7 to s2, 6 to s3 and 4 to s4.
      s->drag(order[i], "zm20");
      EXPECT_EQ(frameOf("zm20." + socketOf.at(order[i])), 2);
      if (i + 1 < order.size()) {
        // Waiting 200 ms is longer than the 100 ms check takes, so a page that opened after one,
        // two or three buttons would show here.
        s->wait(200);
        EXPECT_EQ(frameOf("zm20"), 1) << "after " << i + 1 << " buttons";
      }
    }
    // 90 ms and then 20 ms put the two looks at 90 and 110 ms, on either side of the 100 ms delay.
    s->wait(90);
    EXPECT_EQ(frameOf("zm20"), 1) << "not yet";
    s->wait(20);
    EXPECT_EQ(frameOf("zm20"), 2) << "the board's page";
    EXPECT_TRUE(s->shown("zm20.mc.a24"));
    // Later visits show the page at once.
    s->tap("backbtn");
    s->tap("zoom21");
    EXPECT_EQ(frameOf("zm20"), 2);
  }
}

TEST_F(Level2Rules, TheCheckDoesNothingOnceTheViewIsLeft) {
  continueIn({"zoom21", {"obj_hit20", "obj_hit21", "obj_hit22"}, {{4, 1}}});
  s->drag(4, "zm20");
  // Leaves before the 100 ms check has run. The following wait lets its time pass in main6, where
  // it must neither change the room nor fail on a view that is gone.
  s->tap("backbtn");
  s->wait(300);
  EXPECT_EQ(s->label(), "main6");
  s->tap("zoom21");
  EXPECT_EQ(frameOf("zm20"), 2) << "its own first frame shows the page";
}

TEST_F(Level2Rules, TheBottleGoesOnlyOnceWhatItHeldIsTaken) {
  // Starts with the bottle already held and its cap closed, so that opening it, emptying it and
  // closing the close-up can be told apart.
  continueIn({"zoom11", {"open5", "obj_taken9"}, {{9, 1}}});
  s->open(9);
  ASSERT_EQ(s->label(), "iner4");
  s->tap("open3.mc");
  s->wait(800);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(9), 1) << "the liquid inside is not taken";
  EXPECT_EQ(s->label(), "zoom11");
  s->open(9);
  // The second visit shows the cap at its open frame without another tap, so item 12 can be taken
  // straight away.
  EXPECT_EQ(frameOf("open3"), 17) << "the cap stays open";
  s->take(12);
  EXPECT_EQ(s->units(9), 1) << "the bottle goes only when the close-up closes";
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(9), 0);
  EXPECT_EQ(s->units(12), 1);
}

TEST_F(Level2Rules, ANoteOpensItsCloseUpAndIsNeverDragged) {
  // The first element names std::pair and so fixes the list's type; the others can then be plain
  // braces.
  for (auto [item, inner] : {std::pair{3, "iner1"}, {8, "iner2"}, {10, "iner3"}}) {
    SCOPED_TRACE(inner);
    continueIn({"zoom7", {}, {{item, 1}}});
    // A drag acts as opening the note: its label appears whatever lies under the pointer, and the
    // unit stays.
    s->drag(item, "backdrop");
    EXPECT_EQ(s->label(), inner);
    EXPECT_EQ(s->units(item), 1);
  }
}

// ---- the gates in stages
TEST_F(Level2Rules, TheGateTurnsOneStageATap) {
  continueIn({"zoom29", {"obj_hit5", "obj_hit25"}, {}});
  EXPECT_EQ(frameOf("zm5"), 29) << "the handle is next";
  s->tap("zm5.mc");
  // The stage is both set and stored at the tap, before the turn has played. That is what lets the
  // next lines leave at 100 ms and come back to frame 35, the resting frame of the first stage.
  EXPECT_TRUE(s->flag("open6"));
  EXPECT_TRUE(s->store().getBool("open6"));
  s->wait(100);
  s->tap("backbtn");  // left while the gate turns
  s->tap("zoom29");
  EXPECT_EQ(frameOf("zm5"), 35);
  // The second and third taps rest on frames 42 and 48. Each needs its wait, since the frame is
  // read after the turn.
  s->tap("zm5.mc");
  s->wait(400);
  EXPECT_EQ(frameOf("zm5"), 42);
  s->tap("zm5.mc");
  s->wait(400);
  EXPECT_EQ(frameOf("zm5"), 48);
  EXPECT_TRUE(s->flag("open8"));
  EXPECT_FALSE(s->data().locked());
  s->tap("zm5.main6");
  EXPECT_EQ(s->label(), "main6");
}

// ---- prerequisites: the play is right, the thing it needs is missing, and then it is there.
struct Needs {
  // Names the flag to check and also the test, so each puzzle can have one row.
  const char* puzzle;
  const char* view;
  // The one flag seeded for the second run. It can be a pickup, such as obj_taken3, or finished
  // work, such as obj_hit4 for the strongbox.
  const char* missing;
  // Plays a right solution, so a closed puzzle can be put down to the missing flag and not to
  // wrong input.
  std::function<void(LevelSession&)> play;
};

// The letter board's row plays its first stage, as that is the one that sets puzzlesolved4.
std::vector<Needs> needs() {
  return {
      {"puzzlesolved3", "zoom7", "obj_taken3", [](LevelSession& s) { s.press("puzzlesolved3", codes::kSunMoon); }},
      {"puzzlesolved4", "zoom9", "obj_taken8", [](LevelSession& s) { s.press("puzzlesolved4", {1, 2, 3, 4, 5}); }},
      {"puzzlesolved9", "zoom14", "obj_hit4", [](LevelSession& s) { s.setDials("puzzlesolved9", codes::kStrongbox); }},
      {"puzzlesolved13", "zoom20", "obj_taken10", [](LevelSession& s) { s.press("puzzlesolved13", codes::kColours); }},
  };
}

class Level2Needs : public Level2Rules, public ::testing::WithParamInterface<Needs> {};

TEST_P(Level2Needs, APuzzleOpensOnlyWithWhatItNeeds) {
  const Needs& n = GetParam();
  continueIn({n.view, {}, {}});
  n.play(*s);
  // A full second is given before the flag is read, so one set late would still be caught.
  s->wait(1000);
  EXPECT_FALSE(s->flag(n.puzzle)) << "without " << n.missing;
  // Only the flag is seeded, with no units of the item: the puzzle goes by what was once taken,
  // not by what is held now.
  continueIn({n.view, {n.missing}, {}});
  n.play(*s);
  s->wait(1000);
  EXPECT_TRUE(s->flag(n.puzzle)) << "with " << n.missing;
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Needs, ::testing::ValuesIn(needs()),
                         [](const auto& info) { return std::string(info.param.puzzle); });

TEST_F(Level2Rules, TheSunAndMoonBoxStartsAgainOnAWrongPress) {
  continueIn({"zoom7", {"obj_taken3"}, {{3, 1}}});
  s->press("puzzlesolved3", {1, 1});  // s1 at step 2: the sequence starts again, needing s1
  // Had the second 1 counted as a new first press, these five would make six in all. Instead the
  // three 2s are wrong, the next 1 is right and the last 1 is wrong again, which leaves the box at
  // step 1 for the full code below.
  s->press("puzzlesolved3", {2, 2, 2, 1, 1});
  s->wait(1000);
  EXPECT_FALSE(s->flag("puzzlesolved3"));
  s->press("puzzlesolved3", codes::kSunMoon);
  EXPECT_TRUE(s->flag("puzzlesolved3")) << "saved at the sixth press";
  EXPECT_EQ(s->units(3), 0) << "the note is used up";
  // The flag is set at once but the box follows later: 450 ms is before the 500 ms mark, and 850
  // ms in all is past it and the opening.
  s->wait(450);
  EXPECT_FALSE(s->shown("object8")) << "the box opens 500 ms after the press";
  s->wait(400);
  EXPECT_TRUE(s->shown("object8"));
}

TEST_F(Level2Rules, TheTwoWayBoxCountsFromItsFirstPress) {
  continueIn({"zoom27", {}, {}});
  s->press("puzzlesolved17", {1, 1, 1});  // a third Left at the start: back to step 1
  s->press("puzzlesolved17", {2, 1, 2, 1, 2, 2, 1});  // the rest of the order counts for nothing
  s->wait(1000);
  EXPECT_FALSE(s->flag("puzzlesolved17"));
  // The seven presses above end in a 1, which is a right first press and leaves the box at step 2.
  // Without this reset, the full order would start one step too far on and fail.
  s->press("puzzlesolved17", {2});  // a wrong press: step 1 again
  s->press("puzzlesolved17", codes::kLeftRight);
  s->wait(1000);
  EXPECT_TRUE(s->flag("puzzlesolved17"));
  EXPECT_TRUE(s->shown("object28"));
}

// ---- the letter board's three stages
TEST_F(Level2Rules, TheLetterBoardKeepsItsSolvedStagesOnly) {
  continueIn({"zoom9", {"obj_taken8"}, {{8, 1}}});
  auto& board = *s->find("puzzlesolved4");
  EXPECT_EQ(board.currentFrame(), 1);
  s->press("puzzlesolved4", {1, 2, 3, 4, 5});
  EXPECT_TRUE(s->flag("puzzlesolved4"));
  // The solved stage is saved at its fifth letter, while input stays locked until the next page
  // shows. Letters pressed before the wait would not fall on stage 2.
  EXPECT_TRUE(s->data().locked()) << "between the stages";
  s->wait(250);
  EXPECT_EQ(frameOf("puzzlesolved4"), 2);
  EXPECT_FALSE(s->data().locked());
  // Three right letters, then the view is left. If they were remembered, the 4 and 5 pressed after
  // the return would complete the stage, so puzzlesolved5 staying false shows that they are not.
  s->press("puzzlesolved4", {1, 2, 3});
  s->tap("backbtn");
  s->tap("zoom9");
  EXPECT_EQ(frameOf("puzzlesolved4"), 2) << "stage 2 again, from its first letter";
  s->press("puzzlesolved4", {4, 5});
  EXPECT_FALSE(s->flag("puzzlesolved5"));
  // Decoys and the knob never count; a wrong press means starting from the first letter.
  s->press("puzzlesolved4", {1, 2, 6, 3, 4, 5});
  // The board already stands at its first letter here, because the 6 broke the run and 3, 4 and 5
  // are no first letters.
  s->tap("puzzlesolved4.s");
  EXPECT_FALSE(s->flag("puzzlesolved5"));
  s->press("puzzlesolved4", {1, 2, 3, 4, 5});
  s->wait(250);
  EXPECT_EQ(frameOf("puzzlesolved4"), 3);
  EXPECT_EQ(s->units(8), 1);
  // The third stage has four letters, unlike the five of the others. Until its last one the note
  // is still held.
  s->press("puzzlesolved4", {1, 2, 3, 4});
  EXPECT_TRUE(s->flag("puzzlesolved6"));
  EXPECT_EQ(s->units(8), 0) << "the last stage takes the note";
  s->wait(700);
  EXPECT_EQ(frameOf("puzzlesolved4"), 11);
  EXPECT_TRUE(s->shown("object20"));
  EXPECT_FALSE(s->data().locked());
}

TEST_F(Level2Rules, TheBlankKnobLiesOnNoLetterAndInsideTheBoard) {
  continueIn({"zoom9", {}, {}});
  rt::Clip* knob = s->find("puzzlesolved4.s");
  rt::Clip* board = s->find("puzzlesolved4");
  // Both pointers must be present before their bounds are read below, so a missing clip ends the
  // test here.
  ASSERT_TRUE(knob && board);
  const rt::Rect k = knob->stageBounds(), b = board->stageBounds();
  // Touching the board's edge counts as inside. The loop then checks all twelve letters, decoys
  // included, so that a tap on the knob cannot land on one.
  EXPECT_TRUE(k.x >= b.x && k.y >= b.y && k.x + k.w <= b.x + b.w && k.y + k.h <= b.y + b.h);
  for (int n = 1; n <= 12; ++n) {
    rt::Clip* letter = s->find("puzzlesolved4.s" + std::to_string(n));
    ASSERT_NE(letter, nullptr) << n;
    EXPECT_FALSE(k.intersects(letter->stageBounds())) << "the knob lies on s" << n;
  }
}

TEST_F(Level2Rules, TheFirstStageNeedsTheNoteAtEveryPress) {
  continueIn({"zoom9", {}, {}});
  s->press("puzzlesolved4", {1, 2, 3, 4, 5});
  EXPECT_FALSE(s->flag("puzzlesolved4"));
  // Seeding puzzlesolved4 without obj_taken8 starts the board at its second stage with the note
  // never taken, which no road would give but which isolates the rule.
  continueIn({"zoom9", {"puzzlesolved4"}, {}});
  s->press("puzzlesolved4", {1, 2, 3, 4, 5});
  EXPECT_TRUE(s->flag("puzzlesolved5")) << "the later stages need no note";
}

TEST_F(Level2Rules, TheGaugesNeverOpen) {
  continueIn({"main3", {}, {}});
  // Three rounds over five gauges, with pauses growing from 100 to 500 ms, try different timings
  // as well as repeats.
  for (int round = 0; round < 3; ++round)
    for (int k = 1; k <= 5; ++k) {
      s->tap("puzzlesolved11.s" + std::to_string(k));
      s->wait(100 * k);
    }
  s->wait(1000);
  EXPECT_FALSE(s->flag("puzzlesolved11"));
  // The store is checked besides the live flag, so a value that was saved but not shown would be
  // caught too.
  EXPECT_FALSE(s->store().getBool("puzzlesolved11"));
  EXPECT_EQ(frameOf("puzzlesolved11"), 1);
}

// ---- rooms and views
TEST_F(Level2Rules, AViewButtonWithTwoThingsToTakeStaysUntilBothAreTaken) {
  // A room, one of its views and the two pickups found in that view.
  struct Case {
    const char* room;
    const char* view;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{"main1", "zoom5", "obj_taken1", "obj_taken13"}, Case{"main1", "zoom4", "obj_taken17", "obj_taken19"},
                        Case{"main2", "zoom20", "obj_taken2", "obj_taken4"}, Case{"main5", "zoom19", "obj_taken6", "obj_taken10"}}) {
    SCOPED_TRACE(c.view);
    // With the first pickup gone the button must stay, as the second would otherwise be out of
    // reach.
    continueIn({c.room, {"obj_hit1", c.first}, {}});
    EXPECT_TRUE(s->shown(c.view));
    continueIn({c.room, {"obj_hit1", c.first, c.second}, {}});
    EXPECT_FALSE(s->shown(c.view));
    // Adding 4 skips the letters "zoom", so "zoom20" leaves "20" and gives "zom20", the clip that
    // must go along with the button.
    EXPECT_FALSE(s->shown(std::string("zom") + (c.view + 4)));
  }
}

TEST_F(Level2Rules, TheBasinStaysUntilTheStrongboxIsOpen) {
  // The basin has nothing more to receive here, but it still shows the numbers for the strongbox,
  // so its button waits for puzzlesolved9.
  continueIn({"main4", {"obj_hit1", "obj_hit3", "obj_hit4"}, {}});
  EXPECT_TRUE(s->shown("zoom13"));
  continueIn({"main4", {"obj_hit1", "obj_hit3", "obj_hit4", "puzzlesolved9"}, {}});
  EXPECT_FALSE(s->shown("zoom13"));
}

TEST_F(Level2Rules, TheHallShowsTheWayToTheVaultOnceTheGateIsOpen) {
  continueIn({"main2", {"obj_hit1"}, {}});
  EXPECT_TRUE(s->shown("zoom29"));
  EXPECT_FALSE(s->shown("main6"));
  // The hall swaps one button for the other: zoom29 goes and main6 comes. All of the gate's flags
  // are seeded, as they would be after a real play.
  continueIn({"main2", {"obj_hit1", "obj_hit5", "obj_hit25", "open6", "open7", "open8"}, {}});
  EXPECT_FALSE(s->shown("zoom29"));
  ASSERT_TRUE(s->tappable("main6"));
  s->tap("main6");
  EXPECT_EQ(s->label(), "main6");
  continueIn({"main2", {"obj_hit1", "puzzlesolved15"}, {}});
  EXPECT_FALSE(s->shown("zoom22"));
}

TEST_F(Level2Rules, TheDoorAndTheWayOutStopFlashingOnceUsed) {
  continueIn({"main1", {}, {}});
  EXPECT_TRUE(s->shown("zomhit1"));
  continueIn({"main1", {"obj_hit1"}, {}});
  EXPECT_FALSE(s->shown("zomhit1"));
  // The reveal button is tapped after the door has been used, to show that it does not start the
  // flashing again.
  s->tap("open36.mc");
  s->wait(200);
  EXPECT_FALSE(s->shown("zomhit1")) << "the reveal button leaves it alone";
  continueIn({"main6", {}, {}});
  s->tap("open35.mc");
  s->wait(150);
  EXPECT_GT(frameOf("zomhit2"), 1) << "flashing";
}

TEST_F(Level2Rules, RoomsShowNoViewButtonOnceTheirWorkIsDone) {
  s->newGame();
  playRoad(*s, level2Route(), 0, stepsBefore(level2Route(), "the last key"));
  // A fatal failure inside playRoad returns from that function alone, so it has to be asked for
  // here before the rooms are judged.
  ASSERT_FALSE(HasFatalFailure());
  for (const char* room : {"main1", "main2", "main3", "main4", "main5", "main6"}) {
    s->goTo(room);
    std::vector<std::string> left;
    // Collects the names still shown instead of checking one at a time, so a failure lists every
    // leftover button in the room.
    for (int n = 1; n <= 45; ++n)
      for (std::string name : {"zoom" + std::to_string(n), "zom" + std::to_string(n)})
        if (s->shown(name)) left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{}) << room;
  }
  EXPECT_TRUE(s->shown("zomhit2")) << "the way out is still to open";
}

// ---- hints
TEST_F(Level2Rules, HintButtonsFollowTheirViewsRules) {
  // A row holds a view, the flags it starts with and whether its hint button shows. For zoom22 the
  // button comes with Clue21_saw and goes with puzzlesolved9, so seeing the clue and solving what
  // it serves are the two ends.
  const std::vector<HintRow> cases{
      {"zoom22", {}, false},
      {"zoom22", {"Clue21_saw"}, true},
      {"zoom22", {"Clue21_saw", "puzzlesolved9"}, false},
      {"zoom27", {}, false},
      {"zoom27", {"Clue26_saw"}, true},
      {"zoom27", {"Clue26_saw", "puzzlesolved17"}, false},
      {"zoom7", {"obj_taken3"}, false},
      {"zoom7", {"obj_taken3", "Clue6_saw"}, true},
      {"zoom29", {}, true},
      {"zoom29", {"open8"}, false},
      {"zoom2", {}, false},
      {"zoom21", {}, false},
  };
  expectHintButtons(*s, cases, false);
}

TEST_F(Level2Rules, TheThirtySeenFlagsAreKeptAndReset) {
  continueIn({"zoom26", {}, {}});
  EXPECT_TRUE(s->flag("Clue26_saw"));
  EXPECT_TRUE(s->store().getBool("Clue26_saw"));
  // Seeding the highest number shows that the whole range is read back, not just the flags that
  // views set.
  s->seed("Clue30_saw", rt::Value(true));  // a value no view of the level writes
  s->reload();
  s->continueGame();
  EXPECT_TRUE(s->flag("Clue26_saw"));
  EXPECT_TRUE(s->flag("Clue30_saw"));
  // A flag that was neither set nor seeded stays false, so the reload does not turn on the whole
  // range.
  EXPECT_FALSE(s->flag("Clue27_saw"));
  // Jumps straight to the view: its hint button depends on Clue26_saw, which here comes from the
  // store.
  s->game().gotoAndStop("zoom27");
  EXPECT_TRUE(s->shown("hint_btn"));
  s->reload();
  // Play starts a new game where continue would resume, and so must clear both the flag set by a
  // view and the seeded one.
  s->tap("play_btn");
  s->wait(50);
  EXPECT_FALSE(s->flag("Clue26_saw"));
  EXPECT_FALSE(s->flag("Clue30_saw"));
}

// ---- continues
// A close-up writes a resume label that is no place of level 2; a continue goes to the cellar.
TEST_F(Level2Rules, AContinueFromACloseUpLandsInTheCellar) {
  for (auto [item, inner] : {std::pair{3, "iner1"}, {8, "iner2"}, {10, "iner3"}, {9, "iner4"}}) {
    SCOPED_TRACE(inner);
    // Starts in main5, so ending in main1 shows the fallback and not a return to the room the
    // player was in.
    continueIn({"main5", {"obj_hit1"}, {{item, 1}}});
    s->open(item);
    ASSERT_EQ(s->label(), inner);
    s->reload();
    s->continueGame();
    EXPECT_EQ(s->label(), "main1");
    EXPECT_EQ(s->units(item), 1);
  }
}

TEST_F(Level2Rules, AContinueAfterTheWayOutShowsTheCompletePanelAtOnce) {
  // obj_hit2 alone stands for a finished level: no item is held and no drop is made, yet the door
  // is on its last frame.
  continueIn({"main6", {"obj_hit2"}, {}});
  ASSERT_TRUE(s->shown("great"));
  EXPECT_EQ(frameOf("zm2"), 61);
  s->tap("great.con");
  EXPECT_EQ(s->label(), "end");
  // Going on from the panel empties the store, so no finished game is left to continue.
  EXPECT_TRUE(s->store().empty());
}

TEST_F(Level2Rules, LeavingDuringTheWayOutStillEndsTheLevel) {
  continueIn({"main6", {"open8"}, {{14, 1}}});
  s->drag(14, "zm2");
  EXPECT_FALSE(s->data().locked()) << "the way out takes no input lock";
  // 500 ms is well short of the 3000 ms the road allows for the way out, so the room is left
  // midway. obj_hit2 was set by the drop, and the return must show the last frame and the panel
  // from that flag.
  s->wait(500);
  s->tap("main2");
  s->tap("main6");
  EXPECT_EQ(frameOf("zm2"), 61);
  EXPECT_TRUE(s->shown("great"));
}

}  // namespace
}  // namespace levels::test
