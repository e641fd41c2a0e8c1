/*
 * Plays level 9 from the first room to the exit as an ordered table of labelled lambdas, which
 * drive a LevelSession through taps, drags and timed waits and check flags and item counts on the
 * way. The steps hand each other nothing directly: what one picks up, opens or solves stays in the
 * session, and later steps rely on it, so their order matters. The move lists, the token walk and
 * the number square are functions of their own and can be replayed outside the road. Two more
 * functions give the flags set along the road and the rooms opened so far.
 */
#include "level09_route.h"

#include "levels/level09/codes.h"
#include "levels/level09/level09.h"
#include "levels/level09/latin_square.h"

namespace levels::test {

namespace codes = levels::level09::codes;

// Maps each room to its neighbours and the clip that leads there. The forward clips are the ones
// the road later finds tappable: zm3.main2 after the Key drop, open21.main3 after the power
// switch, open22.main4 after the fourth Bird.
LevelModule level9Module() {
  return LevelModule::of(levels::level09::level(), {
      {"main1", {{"main2", {{"zm3.main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"open21.main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"open22.main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}}},
  });
}

// The cells form rows of five, so a move changes the number by 1 or by 5. One token may travel
// over several pairs: {4, 9}, {9, 8}, {8, 7} carry the same token from 4 to 7. The static local
// keeps the returned reference valid for callers that store it.
const std::vector<std::pair<int, int>>& level9GridMoves() {
  static const std::vector<std::pair<int, int>> moves{{4, 9},   {9, 8},   {8, 7},   {11, 16}, {14, 9},
                                                      {17, 12}, {12, 13}, {16, 17}, {17, 18}, {18, 19},
                                                      {25, 24}, {24, 23}, {23, 18}, {18, 17}};
  return moves;
}

// Neighbouring cells on the track do not follow from their numbers (5 touches 7, 13 touches 16). A
// move often fills the hole the one before it left: {5, 7} empties 5, then {2, 5} fills it.
// Swapping or dropping a pair therefore breaks the moves after it.
const std::vector<std::pair<int, int>>& level9TrackMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {5, 7},   {2, 5},   {7, 9},   {5, 7},   {9, 10},  {7, 9},   {9, 8},   {13, 11}, {11, 9},  {9, 7},
      {7, 5},   {5, 2},   {4, 5},   {3, 4},   {2, 3},   {12, 13}, {13, 11}, {11, 9},  {9, 7},   {8, 9},
      {9, 11},  {11, 13}, {13, 12}, {14, 13}, {13, 11}, {11, 9},  {9, 8},   {10, 9},  {9, 11},  {7, 9},
      {5, 7},   {11, 13}, {9, 11},  {7, 9},   {9, 10},  {8, 9},   {9, 7},   {7, 5},   {5, 2},   {4, 5},
      {5, 7},   {7, 9},   {9, 8},   {11, 9},  {9, 7},   {7, 5},   {5, 4},   {6, 5},   {1, 6},   {2, 1},
      {13, 14}, {16, 13}, {13, 11}, {11, 9},  {9, 7},   {8, 9},   {9, 11},  {11, 13}, {15, 16}, {14, 15},
      {13, 14}, {16, 13}, {13, 11}, {11, 9},  {9, 8},   {10, 9},  {9, 11},  {7, 9},   {5, 7},   {11, 13},
      {9, 11},  {7, 9},   {9, 10},  {8, 9},   {9, 7},   {7, 5},   {5, 2},   {6, 5},   {5, 7},   {7, 9},
      {9, 8},   {11, 9},  {9, 7},   {7, 5},   {5, 6},   {17, 16}, {12, 17}, {13, 12}, {16, 13}, {13, 11},
      {11, 9},  {9, 7},   {7, 5},   {8, 9},   {9, 11},  {10, 9},  {11, 13}, {9, 11},  {13, 16}, {11, 13}};
  return moves;
}

// Two of the eight cells are empty at a time. The list starts with holes at 5 and 3: {2, 5} and
// {1, 2} shift the hole from 5 to 1, {6, 3} fills the other. After the last pair the holes are 3
// and 7.
const std::vector<std::pair<int, int>>& level9EightMoves() {
  static const std::vector<std::pair<int, int>> moves{{2, 5}, {1, 2}, {6, 3}, {3, 1}, {7, 6}, {4, 7}, {8, 4},
                                                      {4, 3}, {2, 4}, {1, 2}, {3, 1}, {4, 8}, {7, 4}};
  return moves;
}

// A step along a walk is two taps, the cell the token stands on and then the cell it goes to, so a
// walk a, b, c taps a, b, b, c. With `waitForWin` off the function returns right after the last
// tap, while the win is still pending.
void walkTokens(LevelSession& s, bool waitForWin) {
  s.wait(150);  // the first release
  // The loop variable has to stay a reference: the last walk is recognised by its address, and a
  // copy would never match back().
  for (const auto& walk : codes::kTrackWalks) {
    for (std::size_t k = 1; k < walk.size(); ++k) {
      s.tap("puzzlesolved5.mc.q" + std::to_string(walk[k - 1]));
      s.tap("puzzlesolved5.mc.q" + std::to_string(walk[k]));
    }
    // Home: the next token comes a second later; the last one's win 0.8 s later.
    if (waitForWin || &walk != &codes::kTrackWalks.back()) s.wait(1100);
  }
}

void fillLatinSquare(LevelSession& s) {
  // Clip names count from 1 and the code arrays from 0, hence k - 1. A zero in kLatinStart marks a
  // free cell; given cells are skipped.
  for (int k = 1; k <= levels::level09::LatinSquare::kCells; ++k)
    if (codes::kLatinStart[k - 1] == 0)
      s.tap("puzzlesolved8.s" + std::to_string(k), codes::kLatinAnswer[k - 1]);
}

namespace {

// A tap on each button `notches` times, each tap once the display rests again.
void turnGauges(LevelSession& s) {
  for (std::size_t k = 0; k < codes::kGaugeTargets.size(); ++k)
    for (int n = 0; n < codes::kGaugeTargets[k]; ++n) {
      s.tap("puzzlesolved2.s" + std::to_string(k + 1));
      s.wait(400);
    }
}

// Each button's presses in one go, s1 first.
std::vector<int> pressRun() {
  std::vector<int> run;
  // Appends kPresses[k] copies of the button number k + 1. Counts of 2, 0, 1 would give the run 1,
  // 1, 3; a zero adds nothing.
  for (std::size_t k = 0; k < codes::kPresses.size(); ++k) run.insert(run.end(), codes::kPresses[k], static_cast<int>(k) + 1);
  return run;
}

// Plays the moves from index `from` up to but not including `to`, so 0 to 7 and 7 to size() join
// without a gap. The second part needs the layout that the first part left on the board.
void playBoard(LevelSession& s, const std::string& view, const std::string& board,
               const std::vector<std::pair<int, int>>& moves, std::size_t from, std::size_t to) {
  s.goTo(view);
  boardMoves(s, board, moves, from, to);
}

// `object` numbers the thing lying in the view, which can differ from the item it becomes. Objects
// 12 to 16 all count as item 12 (Button), 17 to 20 as item 13 (Bird), 21 and 22 as item 14
// (Diamond).
void takeFrom(LevelSession& s, const std::string& view, int object) {
  s.goTo(view);
  s.take(object);
}

void reveal(LevelSession& s, const std::string& scene, const std::string& flag) {
  s.goTo(scene);
  s.tap(flag + ".mc");
  s.wait(300);
}

}  // namespace

const Road& level9Route() {
  static const Road steps{
      {"room 1: the Button on the shelf, the board sketch and the slide board's first half",
       [](LevelSession& s) {
         reveal(s, "main1", "open36");
         takeFrom(s, "zoom26", 12);
         s.goTo("zoom1");
         playBoard(s, "zoom2", "puzzlesolved1", level9GridMoves(), 0, 7);
       }},
      {"the slide board's second half: the Cutter plier",
       [](LevelSession& s) {
         playBoard(s, "zoom2", "puzzlesolved1", level9GridMoves(), 7, level9GridMoves().size());
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.take(5);
       }},
      {"the Cutter plier cuts the cage: a Key",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.drag(5, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(1100);
         s.take(1);
       }},
      {"the Key opens the box: the Clue of the gauges",
       [](LevelSession& s) {
         s.goTo("zoom4");
         s.drag(1, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(1200);
         s.take(3);
         s.open(3);
         EXPECT_EQ(s.label(), "iner1");
         s.tap("closeBtn1");
       }},
      {"the gauges: the other Key",
       [](LevelSession& s) {
         s.goTo("zoom5");
         turnGauges(s);
         // The gauges are tested 1.8 s after the last tap. turnGauges has already waited 400 ms
         // after it, so 1500 more makes 1900 and the win has just happened. The Clue is used up by
         // it, and the reward shows about 2 s later.
         s.wait(1500);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         EXPECT_EQ(s.units(3), 0);
         s.wait(2100);
         s.take(2);
       }},
      {"the other Key opens the door on room 2",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(2, "zm3");
         EXPECT_TRUE(s.flag("obj_hit3"));
         s.wait(1000);
         EXPECT_TRUE(s.tappable("zm3.main2"));
       }},
      {"the note in room 2 and the four buttons in room 1: the Battery",
       [](LevelSession& s) {
         reveal(s, "main2", "open37");
         s.goTo("zoom6");
         s.goTo("zoom7");
         s.press("puzzlesolved3", pressRun());
         EXPECT_TRUE(s.flag("puzzlesolved3"));
         s.wait(300);
         s.take(4);
       }},
      {"the track board's first half",
       [](LevelSession& s) { playBoard(s, "zoom9", "puzzlesolved4", level9TrackMoves(), 0, 50); }},
      {"the track board's second half: the Tool",
       [](LevelSession& s) {
         playBoard(s, "zoom9", "puzzlesolved4", level9TrackMoves(), 50, level9TrackMoves().size());
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.take(6);
       }},
      {"the Tool and the Battery in the device; the power opens room 2's passage",
       [](LevelSession& s) {
         s.goTo("zoom10");
         s.drag(6, "zm4");
         EXPECT_TRUE(s.flag("obj_hit4"));
         s.wait(1600);
         // The Battery goes on the same clip as the Tool and is refused until the Tool's drop has
         // set obj_hit4, so these two drags cannot change places.
         s.drag(4, "zm4");
         EXPECT_TRUE(s.flag("obj_hit5"));
         s.wait(400);
         s.goTo("zoom11");
         s.tap("open1.mc");
         EXPECT_TRUE(s.flag("open1"));
         // The switch itself moves the player from zoom11 to main2, where the passage then plays
         // its opening; no goTo is needed.
         EXPECT_EQ(s.label(), "main2");
         s.wait(900);
         EXPECT_TRUE(s.tappable("open21.main3"));
       }},
      {"the token track: a Bird",
       [](LevelSession& s) {
         s.goTo("zoom12");
         walkTokens(s);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.take(17);
       }},
      {"the tile sketch and the tile grid: a Bird",
       [](LevelSession& s) {
         s.goTo("zoom13");
         s.goTo("zoom14");
         // The tiles to tap are numbered 1 to kGridRight, and one tap on each solves the grid.
         for (int k = 1; k <= codes::kGridRight; ++k) s.tap("puzz.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved6"));
         s.wait(300);
         s.take(18);
       }},
      {"room 3: the jigsaw behind its cover: a Bird",
       [](LevelSession& s) {
         reveal(s, "main3", "open38");
         s.goTo("zoom15");
         s.tap("puzzlesolved7.mc");
         s.wait(100);
         for (int k = 1; k <= static_cast<int>(codes::kJigsawFaces.size()); ++k)
           s.dragFrom("puzzlesolved7.s" + std::to_string(k), "puzzlesolved7.ss" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(19);
       }},
      {"the number square: a Bird",
       [](LevelSession& s) {
         s.goTo("zoom16");
         fillLatinSquare(s);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.wait(300);
         s.take(20);
         EXPECT_EQ(s.units(13), 4);
       }},
      {"four Birds on the stand open room 3's passage",
       [](LevelSession& s) {
         s.goTo("zoom17");
         // The fourth drop leaves the stand and puts the player in main3, which is why the label
         // is checked without walking there.
         for (int k = 1; k <= 4; ++k) s.drag(13, "zm11.s" + std::to_string(k));
         EXPECT_EQ(s.units(13), 0);
         EXPECT_EQ(s.label(), "main3");
         s.wait(900);
         EXPECT_TRUE(s.tappable("open22.main4"));
       }},
      {"the torn note and its three pieces from rooms 2, 3 and 4",
       [](LevelSession& s) {
         takeFrom(s, "zoom27", 8);
         takeFrom(s, "zoom28", 9);
         reveal(s, "main4", "open39");
         takeFrom(s, "zoom29", 10);
         takeFrom(s, "zoom30", 11);
         s.open(10);
         EXPECT_EQ(s.label(), "iner2");
         // The pieces are dropped on the whole note, not on a socket, because a piece finds its
         // own place wherever on the note it lands.
         for (int item : {11, 9, 8}) s.drag(item, "zm17");
         // Outlasts the 100 ms check that follows the last piece and turns the note to its
         // assembled frame.
         s.wait(150);
         EXPECT_EQ(s.find("zm17")->currentFrame(), 2);
         s.tap("closeBtn1");
       }},
      {"the dial sketch and the two dials: the Clue of the eight places",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.goTo("zoom19");
         s.setDials("puzzlesolved9", codes::kNoteDials);
         EXPECT_TRUE(s.flag("puzzlesolved9"));
         EXPECT_EQ(s.units(10), 0);
         s.wait(300);
         s.take(7);
         s.open(7);
         EXPECT_EQ(s.label(), "iner3");
         s.tap("closeBtn1");
       }},
      {"the eight places: a Diamond",
       [](LevelSession& s) {
         playBoard(s, "zoom20", "puzzlesolved10", level9EightMoves(), 0, level9EightMoves().size());
         s.wait(500);
         EXPECT_TRUE(s.flag("puzzlesolved10"));
         EXPECT_EQ(s.units(7), 0);
         s.take(21);
       }},
      {"four more Buttons from rooms 2 to 4",
       [](LevelSession& s) {
         takeFrom(s, "zoom31", 13);
         takeFrom(s, "zoom32", 14);
         s.goTo("zoom22");
         s.goTo("zoom23");
         s.setDials("puzzlesolved11", codes::kFiveDials);
         EXPECT_TRUE(s.flag("puzzlesolved11"));
         s.wait(300);
         s.take(15);
         s.goTo("zoom21");
         s.tap("open4.mc");
         s.wait(300);
         s.take(16);
         // Four Buttons from this step and the one taken from zoom26 in the first step.
         EXPECT_EQ(s.units(12), 5);
       }},
      {"five Buttons in the box: the second Diamond",
       [](LevelSession& s) {
         s.goTo("zoom24");
         for (int k = 1; k <= 5; ++k) s.drag(12, "zm6.s" + std::to_string(k));
         EXPECT_EQ(s.units(12), 0);
         s.wait(100);
         s.take(22);
       }},
      {"two Diamonds in the exit",
       [](LevelSession& s) {
         s.goTo("main4");
         s.drag(14, "zm15.s1");
         s.drag(14, "zm15.s2");
         EXPECT_EQ(s.units(14), 0);
         s.wait(2500);
       }},
  };
  return steps;
}

// Lists 86 flag names. The ranges include both ends; the Clue and open flags are spelled out
// because their numbers have gaps, such as no Clue8 or Clue12.
std::vector<std::string> level9Flags() {
  std::vector<std::string> flags;
  auto range = [&flags](const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) flags.push_back(prefix + std::to_string(n));
  };
  range("puzzlesolved", 1, 11);
  range("obj_taken", 1, 22);
  range("obj_hit", 1, 19);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
    flags.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {1, 2, 4, 21, 22, 36, 37, 38, 39}) flags.push_back("open" + std::to_string(n));
  range("swapvar", 1, 3);
  return flags;
}

std::set<std::string> level9Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit3")) opened.insert("main2");
  if (s.flag("open1")) opened.insert("main3");
  // Room 4 is derived from the four Bird drops, so three Birds on the stand do not count it as
  // opened.
  if (s.flag("obj_hit11") && s.flag("obj_hit12") && s.flag("obj_hit13") && s.flag("obj_hit14")) opened.insert("main4");
  return opened;
}

}  // namespace levels::test
