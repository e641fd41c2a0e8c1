// Level 8's own rules: its nine drop rules (taken and refused) with the keys that set nothing,
// the checks `ss` and `ss1`, the two covered locks that share one clue, the light panel and its
// switch, the slide board behind its sockets and cover, the saved picture board, the rooms
// emptied of their views, the hint rules, and where a continue lands.
#include <algorithm>
#include <map>

#include "engine/kinds/tile_board.h"
#include "level08_route.h"
#include "levels/level08/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level08::codes;

// Shared fixture for this file: the plain cases use it directly, and the table-driven suites below
// derive from it so that each can be fed its own rows.
class Level8Rules : public LevelTest<level8Module> {
 protected:
  // The name must be a clip present in the current view, because the result of the search is
  // dereferenced at once; a clip that is not a tile board makes the reference cast throw
  // std::bad_cast. Tests ask for the board anew at each use instead of keeping the reference,
  // since leaving and entering a view deals or restores it.
  engine::TileBoard& board(const std::string& name) { return dynamic_cast<engine::TileBoard&>(*s->find(name)); }
};

// Both ends are included: range("obj_hit", 3, 6) gives obj_hit3, obj_hit4, obj_hit5 and obj_hit6.
// A last number below the first gives an empty list.
std::vector<std::string> range(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<DropRow> drops() {
  // In the first row the player stands in main1 with two of item 10 and drops one on zm1.s1;
  // obj_hit1 follows, one unit is left and zm1 is still on frame 1. An empty flag list marks a
  // refusal, so the unit count stays as it was. Rows for a last piece seed the flags of the others
  // first: obj_hit3 to obj_hit6 leave one star to place. Items 3 and 4 are dropped on zm17 as a
  // whole, and the item decides which socket fills.
  return {
      {"TheFirstStatueFillsASocket", {"main1", {}, {{10, 2}}}, 10, "zm1.s1", {"obj_hit1"}, 1, "zm1", 1},
      {"TheSecondStatueOpensTheStand", {"main1", {"obj_hit1"}, {{10, 1}}}, 10, "zm1.s2", {"obj_hit2"}, 0, "zm1", 7},
      {"AFilledSocketTakesNoStatue", {"main1", {"obj_hit1"}, {{10, 1}}}, 10, "zm1.s1", {}, 1, "zm1", 1},
      {"AKeyOnTheStandIsRefused", {"main1", {}, {{6, 1}}}, 6, "zm1.s1", {}, 1, "zm1.s1", 1},
      {"AStarFillsTheStarBoard", {"zoom15", {}, {{11, 5}}}, 11, "zm3.s3", {"obj_hit5"}, 4, "zm3", 1},
      {"TheFifthStarShowsAButton", {"zoom15", range("obj_hit", 3, 6), {{11, 1}}}, 11, "zm3.s5", {"obj_hit7"}, 0, "zm3", 2},
      {"AStatueIsNoStar", {"zoom15", {}, {{10, 1}}}, 10, "zm3.s1", {}, 1, "zm3.s1", 1},
      {"AButtonFillsTheButtonBoard", {"zoom19", {}, {{12, 5}}}, 12, "zm8.s1", {"obj_hit8"}, 4, "zm8", 1},
      {"TheFifthButtonShowsTheNote", {"zoom19", range("obj_hit", 8, 11), {{12, 1}}}, 12, "zm8.s5", {"obj_hit12"}, 0, "zm8", 2},
      {"AStarIsNoButton", {"zoom19", {}, {{11, 1}}}, 11, "zm8.s1", {}, 1, "zm8.s1", 1},
      {"TheRightKeyOpensTheWayOut", {"zoom24", {}, {{6, 1}}}, 6, "zm13.s1", {"obj_hit13"}, 0, "puzzlesolved20", 50},
      {"KeySevenTurnsInVainAndStays", {"zoom24", {}, {{7, 1}}}, 7, "zm13.s1", {}, 1, "zm13.s1", 1},
      {"KeyEightTurnsInVainAndStays", {"zoom24", {}, {{8, 1}}}, 8, "zm13.s1", {}, 1, "zm13.s1", 1},
      {"KeyNineTurnsInVainAndStays", {"zoom24", {}, {{9, 1}}}, 9, "zm13.s1", {}, 1, "zm13.s1", 1},
      {"ButtonThreeFillsTheLeftSocket", {"zoom23", {}, {{3, 1}}}, 3, "zm17", {"obj_hit17"}, 0, "zm17.s1", 3},
      {"ButtonFourFillsTheRightSocket", {"zoom23", {}, {{4, 1}}}, 4, "zm17", {"obj_hit18"}, 0, "zm17.s2", 3},
      {"TheSecondButtonBringsUpTheCover", {"zoom23", {"obj_hit17"}, {{4, 1}}}, 4, "zm17", {"obj_hit18"}, 0, "zm17", 2},
      {"AButtonTwelveFitsNoBoardSocket", {"zoom23", {}, {{12, 1}}}, 12, "zm17", {}, 1, "zm17.s1", 1},
  };
}

// Has no members of its own; a separate suite name keeps these rows away from the other
// parameterised tests.
class Level8Drops : public Level8Rules, public ::testing::WithParamInterface<DropRow> {};

TEST_P(Level8Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 20}); }

INSTANTIATE_TEST_SUITE_P(Level8, Level8Drops, ::testing::ValuesIn(drops()), rowName);

// A wrong key plays the lock's move and stays; while the move runs no key is taken; then the
// right key sets the lock, and 100 ms later the other keys go and the workshop shows.
TEST_F(Level8Rules, TheRightKeyAfterAWrongOneAndTheOthersGo) {
  // All four keys are carried from the start, so the test can tell the key used up by the lock
  // from those removed later by the check.
  continueIn({"zoom24", {}, {{6, 1}, {7, 1}, {8, 1}, {9, 1}}});
  s->drag(7, "zm13.s1");
  EXPECT_GT(frameOf("zm13.s1"), 1);
  // This drop comes while key 7's move is still running, so it must change nothing: no flag is set
  // and key 6 stays in hand.
  s->drag(6, "zm13.s1");
  EXPECT_FALSE(s->flag("obj_hit13")) << "the keyhole is still turning";
  EXPECT_EQ(s->units(6), 1);
  s->wait(1300);
  // Frame 1 means that the lock is at rest again. Asserted, because the drop that follows is only
  // taken in that state.
  ASSERT_EQ(frameOf("zm13.s1"), 1);
  s->drag(6, "zm13.s1");
  EXPECT_TRUE(s->flag("obj_hit13"));
  // The two waits straddle the 100 ms delay: at 90 ms the view and key 7 are still there, at 110
  // ms both are gone.
  s->wait(90);
  EXPECT_EQ(s->label(), "zoom24") << "`ss` waits 100 ms";
  EXPECT_EQ(s->units(7), 1);
  s->wait(20);
  EXPECT_EQ(s->label(), "main4");
  // Key 6 was spent by the drop itself, while 7, 8 and 9 go with the delayed check.
  for (int key : {6, 7, 8, 9}) EXPECT_EQ(s->units(key), 0) << "key " << key;
  EXPECT_FALSE(s->shown("zoom24"));
  for (const auto& f : range("obj_hit", 14, 16)) EXPECT_FALSE(s->flag(f)) << f;
}

// The two Buttons in either order: the cover comes up 100 ms after the second, not after the first.
TEST_F(Level8Rules, TwoButtonsInEitherOrderBringUpTheCover) {
  // Each pass continues from a fresh save, so nothing of the first order is left when the second
  // is tried.
  for (auto order : {std::pair{3, 4}, std::pair{4, 3}}) {
    SCOPED_TRACE(order.first);
    continueIn({"zoom23", {}, {{3, 1}, {4, 1}}});
    s->drag(order.first, "zm17");
    // Twice the delay of the check, so a cover wrongly triggered by the first button alone would
    // have come up by now.
    s->wait(200);
    EXPECT_EQ(frameOf("zm17"), 1);
    s->drag(order.second, "zm17");
    s->wait(90);
    EXPECT_EQ(frameOf("zm17"), 1) << "not yet";
    s->wait(20);
    EXPECT_EQ(frameOf("zm17"), 2) << "the cover";
    EXPECT_FALSE(s->data().locked());
  }
  // Leaving before the check: the board takes its stage from the flags on the next visit.
  continueIn({"zoom23", {"obj_hit17"}, {{4, 1}}});
  // The back button is tapped with no wait in between, so the view is left before the 100 ms have
  // passed. The 300 ms spent in main4 then show that the pending check does not move the player
  // elsewhere, and the next visit has to find frame 2 from obj_hit17 and obj_hit18.
  s->drag(4, "zm17");
  s->tap("backbtn");
  s->wait(300);
  EXPECT_EQ(s->label(), "main4");
  s->tap("zoom23");
  EXPECT_EQ(frameOf("zm17"), 2);
}

// ---- puzzles

TEST_F(Level8Rules, TheCoveredLocksOpenOnlyWithClueOneAndTheSecondWinTakesIt) {
  // Maps each view to its lock and combination. The lock's clip name is also the name of the flag
  // that its win sets, so one string serves both checks.
  const std::map<std::string, std::pair<std::string, std::vector<int>>> locks{
      {"zoom6", {"puzzlesolved2", codes::kCoveredLeft}}, {"zoom7", {"puzzlesolved3", codes::kCoveredRight}}};
  // Opens the cover and dials the right combination, but leaves the verdict to the caller, because
  // the same steps must fail without the clue and win with it.
  auto solve = [&](const std::string& view) {
    const auto& [lock, code] = locks.at(view);
    s->goTo(view);
    EXPECT_EQ(frameOf(lock), 1) << "the cover is closed again";
    s->tap(lock + ".mc");
    // The open flag is set by the tap itself; the dials only appear on frame 2, which is checked
    // 100 ms later.
    EXPECT_TRUE(s->flag(lock == "puzzlesolved2" ? "open7" : "open8"));
    s->wait(100);
    // A failed assertion here returns from the lambda only, and the test goes on with the caller's
    // checks. The combination is not dialled in that case.
    ASSERT_EQ(frameOf(lock), 2);
    s->setDials(lock, code);
  };
  // Either lock may be solved first, so both orders are played. What counts is whether the other
  // lock is already won: with zoom6 first, its win leaves one unit of item 1 and the win in zoom7
  // brings it to 0, and the reverse order gives the same.
  for (const auto& [first, second] : {std::pair{"zoom6", "zoom7"}, std::pair{"zoom7", "zoom6"}}) {
    SCOPED_TRACE(first);
    continueIn({first, {}, {}});
    solve(first);
    EXPECT_FALSE(s->flag(locks.at(first).first)) << "no clue carried";
    continueIn({first, {"obj_taken1"}, {{1, 1}}});
    solve(first);
    EXPECT_TRUE(s->flag(locks.at(first).first));
    // The wait gives a delayed removal time to show itself before the clue is counted.
    s->wait(600);
    EXPECT_EQ(s->units(1), 1) << "the first win leaves the clue";
    solve(second);
    EXPECT_TRUE(s->flag(locks.at(second).first));
    EXPECT_EQ(s->units(1), 0) << "the second takes it";
    s->wait(600);
    EXPECT_EQ(frameOf(locks.at(second).first), 8);
  }
}

// The light panel's win sends the game to the hall with input locked; the hall's solved panel
// lifts the lock and carries the switch, which sets `open5` and plays the lamp at every tap.
TEST_F(Level8Rules, TheLightPanelLeadsBackToTheHallWhereItsSwitchLightsTheLamp) {
  // The hall and the close view both use the clip name puzzlesolved4, so what a lookup finds
  // depends on the current place. That is why the hall is checked for its absence before the win.
  continueIn({"main2", {}, {}});
  EXPECT_FALSE(s->shown("puzzlesolved4")) << "no panel in the hall before the win";
  s->tap("zoom8");
  s->setDials("puzzlesolved4", codes::kLightPanel);
  EXPECT_TRUE(s->flag("puzzlesolved4"));
  // Input is locked from the win until the hall is shown, which keeps taps out of the change of
  // place.
  EXPECT_TRUE(s->data().locked());
  s->wait(250);
  EXPECT_EQ(s->label(), "main2");
  EXPECT_FALSE(s->shown("zoom8"));
  EXPECT_EQ(frameOf("puzzlesolved4"), 3);
  EXPECT_FALSE(s->data().locked());
  EXPECT_FALSE(s->find("lampwriting1") == nullptr);
  // The second pass starts with open5 already set and shows that the switch plays the lamp again
  // all the same.
  for (int run = 0; run < 2; ++run) {
    s->tap("puzzlesolved4.mc");
    EXPECT_TRUE(s->flag("open5"));
    EXPECT_TRUE(s->store().getBool("open5"));
    // The lamp is sampled twice: at 100 ms it has left frame 1, and at 700 ms it is back there, so
    // its run has ended before the next tap.
    s->wait(100);
    EXPECT_GT(frameOf("light"), 1) << "the lamp lights";
    EXPECT_EQ(frameOf("puzzlesolved4"), 3);
    s->wait(600);
    EXPECT_EQ(frameOf("light"), 1);
  }
  EXPECT_FALSE(s->tappable("light")) << "the lamp takes no taps";
  // A continue in the panel's view after the win shows its switch there too.
  continueIn({"zoom8", {"puzzlesolved4"}, {}});
  // Frame 3 is the same solved state that the hall showed, here reached from the saved flag
  // without playing the win.
  EXPECT_EQ(frameOf("puzzlesolved4"), 3);
  EXPECT_TRUE(s->tappable("puzzlesolved4.mc"));
}

// The locks that need something first reject their right combination without it.
TEST_F(Level8Rules, LocksWithAPrerequisiteOpenOnlyWithIt) {
  // One row per lock: the view, the lock and its right code, the flag it needs, the clue carried
  // and the number of the object its win uncovers.
  struct Case {
    const char* view;
    const char* lock;
    std::vector<int> code;
    const char* needs;
    int item;      // the clue carried (0: none)
    int reward;
  };
  for (const Case& c : {Case{"zoom9", "puzzlesolved5", codes::kLampLock, "open5", 0, 15},
                        Case{"zoom18", "puzzlesolved10", codes::kBoxLock, "obj_taken5", 5, 22},
                        Case{"zoom20", "puzzlesolved11", codes::kButtonSafe, "obj_taken2", 2, 3}}) {
    // The first pass dials the right code with nothing in place, the second with the prerequisite
    // met, so the prerequisite is the one difference between them.
    for (bool met : {false, true}) {
      SCOPED_TRACE(std::string(c.view) + (met ? " with " : " without ") + c.needs);
      Save save{c.view, {}, {}};
      // Flag and item are added together, as they would be after a real pick-up. The lamp lock has
      // item 0 and gets the flag alone.
      if (met) save.flags.push_back(c.needs);
      if (met && c.item) save.items.push_back({c.item, 1});
      continueIn(save);
      s->setDials(c.lock, c.code);
      // Read before any wait: a win sets the flag with the last dial, while the reward object is
      // given 400 ms to appear.
      EXPECT_EQ(s->flag(c.lock), met);
      s->wait(400);
      EXPECT_EQ(s->shown("object" + std::to_string(c.reward)), met);
      if (c.item) {
        // Only the pass with the clue says something here, since the other one starts with 0
        // units.
        EXPECT_EQ(s->units(c.item), 0) << "the win takes the clue";
      }
    }
  }
}

// The four clues open their close-ups and are never dragged; closing one keeps the clue.
TEST_F(Level8Rules, EachClueOpensItsCloseUpAndStays) {
  // Each pair is an item and the close-up it opens, such as item 2 and iner3.
  expectCloseUps(*s, {{1, "iner1"}, {5, "iner2"}, {2, "iner3"}, {13, "iner4"}});
}

// The slide board: sockets, then the cover, then the board dealt afresh on every entry.
TEST_F(Level8Rules, TheSlideBoardDealsItsStartOnEveryEntryAndMovesOnlyIntoANeighbouringHole) {
  // Both socket flags are in the save, so the board is entered on frame 2, its cover, with no
  // button to place.
  continueIn({"zoom23", {"obj_hit17", "obj_hit18", "obj_taken22"}, {{13, 1}}});
  ASSERT_EQ(frameOf("zm17"), 2);
  s->tap("zm17.mc");
  EXPECT_TRUE(s->flag("open11"));
  s->wait(100);
  ASSERT_EQ(frameOf("zm17"), 3);
  EXPECT_EQ(board("zm17").layout(), codes::kSlideStart);
  s->tap("zm17.mc.a1");
  EXPECT_FALSE(board("zm17").selecting()) << "a hole selects nothing";
  // Cells count from 1 in rows of four, and cells 1 and 2 are holes at the start. From 5, cell 2
  // is a hole but lies diagonally, and 6 is beside it but holds a tile, so both are refused. Cell
  // 1 is a hole directly above 5, and 2 directly above 6, so both moves are made.
  const struct {
    int from, to;
    bool moves;
  } moves[] = {{5, 2, false}, {5, 6, false}, {5, 1, true}, {6, 2, true}};
  for (const auto& m : moves) {
    // Read again for each row, because the moves already made stay on the board.
    auto before = board("zm17").layout();
    s->tap("zm17.mc.a" + std::to_string(m.from));
    s->tap("zm17.mc.a" + std::to_string(m.to));
    s->wait(550);
    // A move exchanges a tile with a hole, so 5 to 1 swaps entries 4 and 0 of the layout. For a
    // refused move the layout must stay as it was.
    if (m.moves) std::swap(before[m.from - 1], before[m.to - 1]);
    EXPECT_EQ(board("zm17").layout(), before) << m.from << " to " << m.to;
  }
  s->tap("backbtn");
  s->tap("zoom23");
  // The flag open11 is already set, yet each entry starts at the cover, so it has to be tapped
  // again before the board can be read.
  EXPECT_EQ(frameOf("zm17"), 2) << "the cover again";
  s->tap("zm17.mc");
  s->wait(100);
  EXPECT_EQ(board("zm17").layout(), codes::kSlideStart) << "nothing of the board is kept";
}

TEST_F(Level8Rules, TheSlideBoardWinsOnlyWhileTheLastClueIsCarried) {
  // Twenty-four slides of one cell each, so the two numbers of a pair differ by 1 or 4. The order
  // is binding: 2 to 1 carries on the tile that 6 to 2 has just brought, and each slide needs the
  // hole left by earlier ones.
  const std::vector<std::pair<int, int>> solution{{6, 2},   {2, 1},   {8, 4},   {4, 3},   {3, 2},   {7, 3},
                                                  {11, 7},  {15, 11}, {16, 15}, {12, 16}, {11, 12}, {12, 8},
                                                  {8, 4},   {10, 6},  {9, 10},  {13, 9},  {14, 13}, {15, 14},
                                                  {10, 11}, {11, 12}, {7, 11},  {11, 15}, {6, 7},   {7, 8}};
  // The pass with the clue must come last, because the checks after the loop read the state it
  // leaves.
  for (bool carried : {false, true}) {
    SCOPED_TRACE(carried);
    Save save{"zoom23", {"obj_hit17", "obj_hit18"}, {}};
    if (carried) {
      save.flags.push_back("obj_taken22");
      save.items = {{13, 1}};
    }
    continueIn(save);
    s->tap("zm17.mc");
    s->wait(100);
    for (auto [from, to] : solution) {
      s->tap("zm17.mc.a" + std::to_string(from));
      s->tap("zm17.mc.a" + std::to_string(to));
      s->wait(550);
    }
    // The goal is met in both passes, which shows that a missing win is due to the clue and not to
    // the tiles.
    EXPECT_TRUE(engine::TileBoard::goalMet(board("zm17").params(), board("zm17").layout()));
    s->wait(1000);
    EXPECT_EQ(s->flag("puzzlesolved13"), carried);
    // Without the clue the board stays open on frame 3 with its tiles in place; with it the solved
    // frame 6 is reached.
    EXPECT_EQ(frameOf("zm17"), carried ? 6 : 3);
  }
  EXPECT_EQ(s->units(13), 0) << "the win takes the clue";
  for (int key : {6, 7, 8, 9}) EXPECT_TRUE(s->shown("object" + std::to_string(key)));
}

// The picture board deals once, keeps its layout in `storearr8` and shows it as it was left.
TEST_F(Level8Rules, ThePictureBoardKeepsItsLayout) {
  continueIn({"main3", {}, {}});
  s->tap("zoom14");
  // Set by the first visit, this flag marks the board as dealt, so later visits show the kept
  // layout.
  EXPECT_TRUE(s->store().getBool("swapvar1"));
  EXPECT_EQ(board("puzzlesolved8").layout(), codes::swapStart());
  s->tap("puzzlesolved8.mc.a3");
  // The second tap drops the selection. Were cell 3 still selected, the tap on cell 1 below would
  // swap those two and the final layout would differ.
  s->tap("puzzlesolved8.mc.a3");  // the same cell: nothing changes
  s->wait(550);
  s->tap("puzzlesolved8.mc.a1");
  s->tap("puzzlesolved8.mc.a16");  // far apart: they swap
  s->wait(550);
  auto left = codes::swapStart();
  // Cells 1 and 16 are entries 0 and 15. Unlike the slide board, this one swaps cells that are not
  // neighbours.
  std::swap(left[0], left[15]);
  EXPECT_EQ(board("puzzlesolved8").layout(), left);
  s->tap("backbtn");
  s->tap("zoom14");
  EXPECT_EQ(board("puzzlesolved8").layout(), left);
  // Leaving the view kept the layout within the session; reloading shows that it also survives in
  // the save.
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom14");
  EXPECT_EQ(board("puzzlesolved8").layout(), left);
  s->reload();
  s->newGame();
  EXPECT_FALSE(s->flag("swapvar1")) << "\"play\" over the save deals it again on the next visit";
  EXPECT_FALSE(s->store().has("swapvar1"));
}

// ---- the rooms

struct Shows {
  // One row for the rooms and hints tables: continue in the save, then compare whether the clip is
  // shown. The name becomes part of the test's name, so it must be unique in its table and hold
  // only letters, digits or underscores.
  const char* name;
  Save save;
  const char* clip;
  bool shown;
};

// Many rules have a row on each side of their limit. The slide board, for instance, stays with
// obj_taken6 to obj_taken8 set and goes once obj_taken9 joins them, so a rule that counted one key
// too few would fail.
std::vector<Shows> rooms() {
  return {
      {"ThePanelStaysWithOnePickUpLeft", {"main1", {"puzzlesolved1", "obj_taken1"}}, "zoom4", true},
      {"ThePanelGoesWithBothPickUps", {"main1", {"puzzlesolved1", "obj_taken1", "obj_taken12"}}, "zoom4", false},
      {"TheShelfNoteGoesWithThePanel", {"main1", {"puzzlesolved1"}}, "zoom3", false},
      {"TheStandFlashesUntilTheFirstStatue", {"main1", {"obj_hit2"}}, "zomhit1", false},
      {"TheSlideBoardStaysWithThreeKeysTaken",
       {"main4", {"puzzlesolved13", "obj_taken6", "obj_taken7", "obj_taken8"}}, "zoom23", true},
      {"TheSlideBoardGoesWithAllFourKeys",
       {"main4", {"puzzlesolved13", "obj_taken6", "obj_taken7", "obj_taken8", "obj_taken9"}}, "zoom23", false},
      {"TheDoorLockGoesOnceTheKeyTurned", {"main4", {"obj_hit13", "puzzlesolved20"}}, "zoom24", false},
      {"TheFloorNoteLiesUntilTaken", {"main4", {}}, "object5", true},
      {"TheFloorNoteGoesOnceTaken", {"main4", {"obj_taken5"}}, "object5", false},
      {"TheLightPanelGoesOnceSolved", {"main2", {"puzzlesolved4"}}, "zoom8", false},
      {"TheHallShowsTheSolvedPanel", {"main2", {"puzzlesolved4"}}, "puzzlesolved4", true},
      {"TheStudyDoorOpensOnTheWorkshop", {"main3", {"open4"}}, "main4", true},
      {"TheStudyDoorClosedHidesTheWay", {"main3", {}}, "main4", false},
  };
}

// Separate from the hints suite although both take the same row type, because an instantiation
// feeds its rows to every parameterised test of its suite.
class Level8Rooms : public Level8Rules, public ::testing::WithParamInterface<Shows> {};

TEST_P(Level8Rooms, ShowWhatIsLeftToDo) {
  const Shows& r = GetParam();
  continueIn(r.save);
  EXPECT_EQ(s->shown(r.clip), r.shown);
}

INSTANTIATE_TEST_SUITE_P(Level8, Level8Rooms, ::testing::ValuesIn(rooms()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows step through a rule's states: the lamp lock offers no hint in the dark, offers one once
// open5 is set, and none after its win. The star board still offers it with four stars placed and
// stops at the fifth.
std::vector<Shows> hints() {
  return {
      {"ButtonPanelAfterItsNote", {"zoom4", {}}, "hint_btn", false},
      {"ButtonPanelOnceTheNoteWasSeen", {"zoom4", {"Clue3_saw"}}, "hint_btn", true},
      {"ButtonPanelSolved", {"zoom4", {"Clue3_saw", "puzzlesolved1"}}, "hint_btn", false},
      {"LampLockInTheDark", {"zoom9", {}}, "hint_btn", false},
      {"LampLockOnceLit", {"zoom9", {"open5"}}, "hint_btn", true},
      {"LampLockSolved", {"zoom9", {"open5", "puzzlesolved5"}}, "hint_btn", false},
      {"BoxLockWithoutItsNote", {"zoom18", {}}, "hint_btn", false},
      {"BoxLockWithItsNote", {"zoom18", {"obj_taken5"}}, "hint_btn", true},
      {"StarBoardUntilFull", {"zoom15", range("obj_hit", 3, 6)}, "hint_btn", true},
      {"StarBoardFull", {"zoom15", range("obj_hit", 3, 7)}, "hint_btn", false},
      {"TheDoorLockAlways", {"zoom24", {}}, "hint_btn", true},
      {"AClueViewNever", {"zoom21", {}}, "hint_btn", false},
  };
}

class Level8Hints : public Level8Rules, public ::testing::WithParamInterface<Shows> {};

TEST_P(Level8Hints, ShowTheHintButtonAsTheRuleSays) {
  const Shows& r = GetParam();
  continueIn(r.save);
  EXPECT_EQ(s->shown(r.clip), r.shown);
}

INSTANTIATE_TEST_SUITE_P(Level8, Level8Hints, ::testing::ValuesIn(hints()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level8Rules, ViewsSetTheirSeenFlagsButTheRightCoverNone) {
  continueIn({"main2", {}, {}});
  s->tap("zoom7");
  // Asks whether the key exists at all, so even a stored false would fail.
  EXPECT_FALSE(s->store().has("Clue7_saw"));
  s->tap("backbtn");
  s->tap("zoom6");
  EXPECT_TRUE(s->store().getBool("Clue6_saw"));
}

TEST_F(Level8Rules, AContinueAfterTheExitStartedShowsTheCompletePanelAtOnce) {
  // This save has the last lock turned and the exit begun but the level not finished. No wait
  // follows, so both clips must reach these frames on entry.
  continueIn({"main4", {"obj_hit13", "puzzlesolved20"}, {}});
  EXPECT_EQ(frameOf("puzzlesolved20"), 50);
  EXPECT_EQ(frameOf("great"), 2);
}

TEST_F(Level8Rules, ContinuingInACloseUpLandsInTheViewItWasOpenedFrom) {
  continueIn({"zoom20", {"obj_taken2"}, {{2, 1}}});
  s->open(2);
  ASSERT_EQ(s->label(), "iner3");
  // The session is reloaded with the close-up still open. The continue must come back to zoom20
  // with the clue still in hand, not to iner3.
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom20");
  EXPECT_EQ(s->units(2), 1);
}

}  // namespace
}  // namespace levels::test
