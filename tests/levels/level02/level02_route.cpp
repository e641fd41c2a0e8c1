/*
 * Supplies what level 2's tests share: the graph of ways between rooms, move lists that solve four
 * boards, the flag names, and a road that plays the level as named steps on one LevelSession.
 * Steps hand state on through the session's flags and item stacks, so their order matters: one may
 * spend a note, key or stack that an earlier one took. The steps feed the move lists to boardMoves
 * and wait where a result shows up later. Move lists and road are built on first call and returned
 * by const reference.
 */
#include "level02_route.h"

#include "levels/level02/codes.h"
#include "levels/level02/level02.h"

namespace levels::test {

namespace codes = levels::level02::codes;

// Each room lists its neighbours, and each neighbour the ways to it, a way being clip names in
// order: main2 reaches main6 by main6 itself, or by zoom29 and then zm5.main6. Links are entered
// from both ends.
LevelModule level2Module() {
  return LevelModule::of(levels::level02::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2",
       {{"main1", {{"main1"}}},
        {"main3", {{"main3"}}},
        {"main4", {{"main4"}}},
        {"main5", {{"main5"}}},
        {"main6", {{"main6"}, {"zoom29", "zm5.main6"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main2", {{"main2"}}}, {"main3", {{"main3"}}}, {"main5", {{"main5"}}}}},
      {"main5", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main6", {{"main2", {{"main2"}}}}},
  });
}

// The order matters because {5, 6} comes both before and after {6, 7}. Read as trades between two
// cells, the list exchanges cells 1 and 8 and sends the tile of 3 to 5, of 5 to 7 and of 7 to 3,
// while 2, 4 and 6 end as they began.
const std::vector<std::pair<int, int>>& ringSwaps() {
  static const std::vector<std::pair<int, int>> moves{{1, 8}, {3, 4}, {5, 6}, {6, 7}, {5, 6}, {4, 5}, {3, 4}};
  return moves;
}

// Each pair names neighbouring cells. Read as trades, the first six reverse cells 2 to 5, and the
// whole list turns 1 2 3 4 5 6 into 5 6 1 4 3 2.
const std::vector<std::pair<int, int>>& rowSwaps() {
  static const std::vector<std::pair<int, int>> moves{{2, 3}, {3, 4}, {2, 3}, {4, 5}, {3, 4}, {2, 3},
                                                      {1, 2}, {5, 6}, {4, 5}, {3, 4}, {2, 3}};
  return moves;
}

// A tile goes from the first cell to the second, which must be empty by then. The list fits two
// gaps that start at cells 5 and 10 and end at 13 and 14: {6, 5} moves the gap from 5 to 6, which
// lets {2, 6} follow. Dropping or reordering one pair leaves later ones aimed at filled cells.
const std::vector<std::pair<int, int>>& sliderMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {6, 5},   {2, 6},   {3, 2},   {4, 3},  {6, 10}, {2, 6},  {3, 2},  {8, 4},   {4, 3},  {14, 8},  {8, 4},
      {12, 8},  {11, 12}, {10, 11}, {6, 10}, {5, 6},  {1, 5},  {2, 1},  {3, 2},   {4, 3},  {8, 4},   {12, 8},
      {11, 12}, {7, 11},  {6, 7},   {5, 6},  {1, 5},  {2, 1},  {3, 2},  {4, 3},   {8, 4},  {7, 8},   {6, 7},
      {8, 14},  {7, 8},   {11, 7},  {5, 6},  {13, 5}, {10, 11}, {6, 10}, {5, 6},  {9, 5},  {10, 9},  {11, 10},
      {12, 11}, {8, 12},  {14, 8},  {5, 13}, {1, 5},  {2, 1},  {6, 2},  {5, 6},   {13, 5}};
  return moves;
}

// Four tiles travel one after another: 24 to 1, 25 to 5, 26 to 6 and 27 to 10. The third passes
// through cells 25 and 24, so the first two must have left, and it stops at 6 because 1 is taken.
const std::vector<std::pair<int, int>>& cornerMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {24, 19}, {19, 15}, {15, 11}, {11, 6},  {6, 1},   {25, 20}, {20, 21}, {21, 22},
      {22, 23}, {23, 18}, {18, 14}, {14, 10}, {10, 5},  {26, 25}, {25, 24}, {24, 19},
      {19, 15}, {15, 11}, {11, 6},  {27, 28}, {28, 23}, {23, 18}, {18, 14}, {14, 10}};
  return moves;
}

namespace {

// Drops one unit on each of target.s1 to target.s<count>, so the stack must hold at least count
// units. With "zm6" and 5 it fills zm6.s1 to zm6.s5.
void sockets(LevelSession& s, int item, const std::string& target, int count) {
  for (int k = 1; k <= count; ++k) s.drag(item, target + ".s" + std::to_string(k));
}

}  // namespace

const Road& level2Route() {
  static const Road steps{
      {"the cellar's reveal button, the shelf, the chest and the small lock",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom31");
         s.take(15);
         EXPECT_EQ(s.units(15), 1);
         s.goTo("zoom4");
         s.tap("open4.mc");
         s.wait(200);
         s.take(17);
         s.take(19);
         // take gets a pickup's number, while units gets a stack's: pickups 17 and 19 raised stack
         // 15 from 1 to 3. Pickups 16 and 18 bring it to the five that the panel needs.
         EXPECT_EQ(s.units(15), 3);
         s.goTo("zoom1");
         s.setDials("puzzlesolved1", codes::kCellarLock);
         s.wait(600);
         s.take(16);
       }},
      {"the sketch and the ring of tiles",
       [](LevelSession& s) {
         s.goTo("zoom2");
         s.goTo("zoom3");
         boardMoves(s, "puzzlesolved2", ringSwaps());
         s.wait(1200);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.take(18);
       }},
      {"five Objects into the stone panel: a wheel and a key",
       [](LevelSession& s) {
         s.goTo("zoom5");
         sockets(s, 15, "zm6", 5);
         EXPECT_EQ(s.units(15), 0);
         s.wait(600);
         s.take(1);
         s.take(13);
       }},
      {"the wheel opens the cellar door",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(1, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         EXPECT_EQ(s.units(1), 0);
         s.wait(1000);
         s.goTo("main2");
       }},
      {"the hall's reveal button, the side table's note, the chart, the tally and the poster",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         s.goTo("zoom32");
         s.take(3);
         s.goTo("main2");
         s.open(3);
         EXPECT_EQ(s.label(), "iner1");
         s.tap("closeBtn1");
         // Reading the note does not spend it; the sun and moon box does that later.
         EXPECT_EQ(s.units(3), 1);
         s.goTo("zoom17");
         s.goTo("zoom22");
         s.goTo("zoom8");
       }},
      {"the row of tiles",
       [](LevelSession& s) {
         s.goTo("zoom12");
         boardMoves(s, "puzzlesolved8", rowSwaps());
         s.wait(1000);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.take(22);
       }},
      {"the key in the iron gate",
       [](LevelSession& s) {
         s.goTo("zoom29");
         s.drag(13, "zm5");
         EXPECT_TRUE(s.flag("obj_hit5"));
         s.wait(1000);
         // Frame 23 is the gate with its key in, waiting for a wheel that is not found until the
         // colour box opens.
         EXPECT_EQ(s.find("zm5")->currentFrame(), 23);
       }},
      {"the library: its reveal button, the carving, the arrows and the button panel",
       [](LevelSession& s) {
         s.goTo("main4");
         s.tap("open39.mc");
         s.wait(300);
         s.goTo("zoom6");
         s.goTo("zoom26");
         s.goTo("zoom18");
         // kPresses counts from 0 and the buttons from 1, so kPresses[0] belongs to s1.
         for (int k = 0; k < 5; ++k) s.tap("puzzlesolved12.s" + std::to_string(k + 1), codes::kPresses[k]);
         s.wait(500);
         EXPECT_TRUE(s.flag("puzzlesolved12"));
         s.take(24);
       }},
      {"the number slider",
       [](LevelSession& s) {
         s.goTo("zoom10");
         boardMoves(s, "puzzlesolved7", sliderMoves());
         s.wait(600);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(21);
       }},
      {"the study: its reveal button, the gauges and the sun and moon box",
       [](LevelSession& s) {
         s.goTo("main3");
         s.tap("open38.mc");
         s.wait(300);
         // Touches a gauge in passing. It sets no puzzlesolved11, which is why level2Flags leaves
         // that name out.
         s.tap("puzzlesolved11.s3");
         s.wait(500);
         s.goTo("zoom7");
         s.press("puzzlesolved3", codes::kSunMoon);
         s.wait(800);
         EXPECT_EQ(s.units(3), 0);
         s.take(8);
       }},
      {"the letter board, three words",
       [](LevelSession& s) {
         s.goTo("main3");
         s.open(8);
         EXPECT_EQ(s.label(), "iner2");
         s.tap("closeBtn1");
         s.goTo("zoom9");
         // All three stages are played on the clip puzzlesolved4, though they set puzzlesolved4, 5
         // and 6 in turn. Each starts again from s1, and the wait outlasts the input lock between
         // stages.
         for (int length : codes::kStageLengths) {
           for (int k = 1; k <= length; ++k) s.tap("puzzlesolved4.s" + std::to_string(k));
           s.wait(300);
         }
         s.wait(500);
         EXPECT_TRUE(s.flag("puzzlesolved6"));
         EXPECT_EQ(s.units(8), 0);
         s.take(20);
       }},
      {"the kitchen: its reveal button, the cupboard, the bottle and what is in it",
       [](LevelSession& s) {
         s.goTo("main5");
         s.tap("open40.mc");
         s.wait(300);
         s.tap("open1.mc");
         s.wait(400);
         s.goTo("zoom11");
         s.tap("open5.mc");
         s.wait(400);
         s.take(9);
         s.goTo("main5");
         s.open(9);
         EXPECT_EQ(s.label(), "iner4");
         s.tap("open3.mc");
         s.wait(800);
         s.take(12);
         // Closing the close-up is what removes the bottle, and it does so because item 12 has
         // been taken out first.
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(9), 0) << "the emptied bottle goes";
       }},
      {"the sink, the towel hook and the drawing",
       [](LevelSession& s) {
         s.goTo("zoom33");
         s.take(5);
         s.goTo("zoom34");
         s.take(11);
         s.goTo("zoom15");
       }},
      {"the desk",
       [](LevelSession& s) {
         s.goTo("zoom16");
         s.setDials("puzzlesolved10", codes::kDesk);
         s.wait(600);
         s.take(23);
       }},
      {"five chess pieces on the chess board: a button and the colour note",
       [](LevelSession& s) {
         s.goTo("zoom19");
         // The five pieces in stack 16 came from pickups 20 to 24, so each step that took one must
         // come before this.
         sockets(s, 16, "zm11", 5);
         EXPECT_EQ(s.units(16), 0);
         s.wait(600);
         s.take(6);
         s.take(10);
       }},
      {"the basin: the liquid, then the cloth",
       [](LevelSession& s) {
         s.goTo("zoom13");
         // The liquid must go first, as the basin refuses the cloth until obj_hit3 is set. The
         // finished basin, obj_hit4, is in turn what the strongbox needs.
         s.drag(12, "zm3");
         s.wait(700);
         EXPECT_EQ(s.find("zm3")->currentFrame(), 14);
         s.drag(11, "zm3");
         s.wait(800);
         EXPECT_TRUE(s.flag("obj_hit4"));
         EXPECT_TRUE(s.shown("zm3.basincode"));
       }},
      {"the colour box",
       [](LevelSession& s) {
         s.goTo("main2");
         s.open(10);
         EXPECT_EQ(s.label(), "iner3");
         s.tap("closeBtn1");
         s.goTo("zoom20");
         s.press("puzzlesolved13", codes::kColours);
         s.wait(800);
         EXPECT_EQ(s.units(10), 0);
         s.take(2);
         s.take(4);
       }},
      {"the wheel and three turns open the gate to the vault",
       [](LevelSession& s) {
         s.goTo("zoom29");
         s.drag(2, "zm5");
         EXPECT_TRUE(s.flag("obj_hit25"));
         s.wait(400);
         // Each tap turns the gate one stage, and the wait lets that stage finish before the next
         // tap. The third sets open8.
         for (int turn = 0; turn < 3; ++turn) {
           s.tap("zm5.mc");
           s.wait(400);
         }
         EXPECT_TRUE(s.flag("open8"));
         s.tap("zm5.main6");
         EXPECT_EQ(s.label(), "main6");
       }},
      {"the vault's reveal button and the strongbox",
       [](LevelSession& s) {
         s.goTo("main6");
         s.tap("open35.mc");
         s.wait(300);
         s.goTo("zoom14");
         s.setDials("puzzlesolved9", codes::kStrongbox);
         s.wait(400);
         s.take(7);
       }},
      {"four buttons into the frame, then the corner slider",
       [](LevelSession& s) {
         s.goTo("zoom21");
         // The item picks its socket, so this order fills s1, s2, s3 and s4. The page changes 100
         // ms after the fourth, which the 150 ms wait covers.
         for (int item : {5, 7, 6, 4}) {
           s.drag(item, "zm20");
           s.wait(150);
         }
         // The corner moves need the second page. A failure here returns from this step's lambda
         // before they are tried.
         ASSERT_EQ(s.find("zm20")->currentFrame(), 2) << "the board's page";
         boardMoves(s, "zm20", cornerMoves());
         s.wait(600);
         EXPECT_TRUE(s.flag("puzzlesolved14"));
         s.take(25);
       }},
      {"the vault lock",
       [](LevelSession& s) {
         s.goTo("zoom23");
         s.setDials("puzzlesolved15", codes::kVaultLock);
         s.wait(600);
         s.take(26);
       }},
      {"the bookmark and the book lock",
       [](LevelSession& s) {
         s.goTo("zoom24");
         s.goTo("zoom25");
         s.setDials("puzzlesolved16", codes::kBookLock);
         s.wait(600);
         s.take(27);
       }},
      {"the two-way box",
       [](LevelSession& s) {
         s.goTo("zoom27");
         s.press("puzzlesolved17", codes::kLeftRight);
         s.wait(800);
         s.take(28);
       }},
      {"four handcuffs on the shackles: the last key",
       [](LevelSession& s) {
         s.goTo("zoom28");
         // Stack 17 is made up of pickups 25 to 28. The shackles open at once, so the key can be
         // taken without a wait.
         sockets(s, 17, "zm16", 4);
         EXPECT_EQ(s.units(17), 0);
         s.take(14);
       }},
      {"the last key opens the way out",
       [](LevelSession& s) {
         s.goTo("main6");
         s.drag(14, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(3000);
       }},
  };
  return steps;
}

// Derives the rooms from the session's present flags: obj_hit1 opens four rooms together, and
// open8 adds the vault. With neither set, the result is main1 alone.
std::set<std::string> level2Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert({"main2", "main3", "main4", "main5"});
  if (s.flag("open8")) opened.insert("main6");
  return opened;
}

// The gaps are deliberate parts of the numbering: puzzlesolved11 is never set, obj_hit jumps from
// 23 to 25, and Clue12_saw is absent. The open numbers 6 to 8 are the gate's stages and 35 to 40
// the rooms' reveal buttons.
std::vector<std::string> level2Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 17; ++n)
    if (n != 11) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 28; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 23; ++n) f.push_back("obj_hit" + std::to_string(n));
  f.push_back("obj_hit25");
  for (int n = 1; n <= 26; ++n)
    if (n != 12) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {1, 3, 4, 5, 6, 7, 8, 35, 36, 37, 38, 39, 40}) f.push_back("open" + std::to_string(n));
  for (int n : {2, 3, 4}) f.push_back("swapvar" + std::to_string(n));
  return f;
}

}  // namespace levels::test
