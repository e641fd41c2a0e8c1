/*
 * Plays level 11 from its first room to its way out as a list of named steps, and gives the tests
 * the level's module, the moves that solve its slide board, the flags of a full play and the rooms
 * opened so far. Progress is kept in the LevelSession alone: items won in one step are spent in
 * later ones, so the steps must run in order. Several items come from inside another item's
 * close-up, and two kinds are collected as stacks over many steps before they are used together.
 */
#include "level11_route.h"

#include "levels/level11/codes.h"
#include "levels/level11/level11.h"

namespace levels::test {

namespace codes = levels::level11::codes;

// The ways are not all two-way: main3 leads straight to main2, but main2 leads back only to main1.
// The way to main6 lies inside zm6, the hatch that the four Objects open.
LevelModule level11Module() {
  LevelModule m;
  m.store = "escape11";
  // Builds a new root on each call, so plays do not share one.
  m.make = [] { return levels::level11::level().makeRoot(); };
  m.ways = {
      {"main1", {{"main2", {{"passage2.main2"}}}, {"main3", {{"passage3.main3"}}}, {"main4", {{"main4"}}},
                 {"main5", {{"main5"}}}}},
      {"main2", {{"main1", {{"main1"}}}}},
      {"main3", {{"main1", {{"main1"}}}, {"main2", {{"main2"}}}}},
      {"main4", {{"main1", {{"main1"}}}, {"main5", {{"main5"}}}}},
      {"main5", {{"main1", {{"main1"}}}, {"main4", {{"main4"}}}, {"main6", {{"zm6.main6"}}}}},
      {"main6", {{"main5", {{"main5"}}}}},
  };
  return m;
}

// Pairs of the cell to pick up and the hole to fill, on cells 1 to 36. Numbers in a pair differ by
// 1 or 6, a step sideways or up and down on a grid six cells wide. The order is fixed: {5, 4}
// empties cell 5, which {11, 5} then fills, and {12, 11}, {11, 10}, {10, 9} carry one piece three
// cells along.
const std::vector<std::pair<int, int>>& boardMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {5, 4}, {11, 5}, {9, 8}, {12, 11}, {11, 10}, {10, 9}, {18, 12}, {12, 11}, {11, 10}, {29, 23},
      {26, 25}, {32, 26}, {35, 29}, {29, 30}, {9, 15}, {10, 9}, {4, 10}, {3, 4}, {9, 3}, {10, 9},
      {4, 10}, {17, 11}, {23, 17}, {24, 23}, {30, 24}, {24, 18}, {18, 12}, {17, 18}, {16, 17}, {22, 16},
      {23, 22}, {17, 23}, {23, 24}, {24, 30}, {16, 17}, {10, 16}, {11, 10}, {17, 11}, {33, 32}, {27, 33},
      {33, 34}, {34, 35}, {26, 27}, {20, 26}, {32, 33}, {26, 32}, {19, 20}, {13, 19}, {7, 13}, {20, 26},
      {19, 20}, {25, 19}, {8, 7}, {9, 8}, {26, 25}, {20, 26}, {19, 20}, {13, 19}, {15, 9}, {14, 15},
      {20, 14}, {19, 20}, {25, 19}, {26, 25}, {20, 26}, {14, 13}, {8, 14}, {9, 8}, {14, 20}, {8, 14},
      {7, 8}, {13, 7}, {19, 13}, {20, 19}, {14, 20}, {22, 23}, {21, 22}, {27, 21}, {26, 27}, {20, 26},
      {33, 34}, {27, 33}, {28, 27}, {22, 28}, {23, 22}, {28, 29}, {34, 28}, {33, 34}, {5, 4}, {6, 5},
      {12, 6}, {18, 12}, {30, 24}, {36, 30}, {35, 36}, {34, 35}, {24, 23}, {30, 24}, {29, 30}, {23, 29},
      {19, 20}, {25, 19}, {26, 25}, {20, 26}, {8, 9}, {2, 8}, {3, 2}, {8, 14}, {9, 8}, {11, 17},
      {5, 11}, {4, 5}, {10, 4}, {11, 10}, {17, 11},
  };
  return moves;
}

namespace {

// Looks at an item and leaves again, for the items whose writing belongs to the lock that follows.
// Steps that use something inside a close-up open and close it themselves.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

}  // namespace

const Road& level11Route() {
  static const Road steps{
      {"the hall's drawer gives the Clue, the four dials the Key",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom1");
         s.tap("open3.mc");
         s.wait(800);
         s.take(1);
         closeUp(s, 1);
         s.goTo("zoom2");
         s.setDials("puzzlesolved1", codes::kDoorLock);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         // The lock uses up the Clue, so its close-up has to come before the dials.
         EXPECT_EQ(s.units(1), 0);
         s.wait(400);
         s.take(2);
       }},
      {"the Key opens the left door: back in the hall, the way to the store room",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.drag(2, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         // The door sends the player back to the hall, so the next step walks on from main1.
         s.wait(1500);
         EXPECT_EQ(s.label(), "main1");
       }},
      {"the store room: the first Cycle chain, the drawer's Tool and Hammer",
       [](LevelSession& s) {
         s.goTo("main2");
         s.take(7);
         s.goTo("zoom5");
         s.tap("open5.mc");
         s.wait(900);
         s.take(4);
         s.take(5);
       }},
      {"the Hammer breaks the crate: the Magnet and an Object",
       [](LevelSession& s) {
         s.goTo("zoom22");
         s.drag(5, "zm15");
         s.wait(1200);
         // The Hammer must survive the crate, since the bicycle in the next step needs it.
         EXPECT_EQ(s.units(5), 1);
         s.take(6);
         s.take(18);
       }},
      {"the bicycle in the first chain's close-up gives the second chain",
       [](LevelSession& s) {
         s.goTo("main2");
         s.open(7);
         // The Hammer is tried too early on purpose: zm17 refuses it until the Tool has been used,
         // and obj_hit18 stays unset. The second try works and uses the Hammer up.
         s.drag(5, "zm17");
         EXPECT_FALSE(s.flag("obj_hit18"));
         s.drag(4, "zm17");
         s.wait(600);
         s.drag(5, "zm17");
         s.wait(1500);
         EXPECT_EQ(s.units(5), 0);
         // The second chain lies inside the first one's close-up, so it is taken before that
         // closes.
         s.take(13);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(7), 0);
       }},
      {"the Magnet in the second chain's close-up frees the third",
       [](LevelSession& s) {
         s.goTo("main2");
         s.open(13);
         s.drag(6, "zm19");
         s.wait(200);
         s.take(14);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(13), 0);
       }},
      {"the chain box gives the second Key, which opens the right door",
       [](LevelSession& s) {
         s.goTo("zoom4");
         // The box is opened first; the chain is dragged onto it only after the wait.
         s.tap("zm2.mc");
         s.wait(800);
         s.drag(14, "zm2");
         s.wait(1200);
         s.take(3);
         s.goTo("zoom8");
         s.drag(3, "zm3");
         s.wait(1500);
         EXPECT_EQ(s.label(), "main1");
       }},
      {"the library's note; the study's two notes and the five dials give the Cloth",
       [](LevelSession& s) {
         s.goTo("main3");
         // Tapped only while it shows, so the step also goes through when it is already gone.
         if (s.shown("open20.btn")) s.tap("open20.btn");
         s.goTo("zoom6");
         s.goTo("zoom7");
         s.goTo("zoom9");
         s.setDials("puzzlesolved2", codes::kClothLock);
         s.wait(400);
         s.take(8);
       }},
      {"the Cloth wipes the plate; the shelf lock gives an Object",
       [](LevelSession& s) {
         s.goTo("zoom10");
         // The shelf lock comes after the wipe because the plate shows its code only once the
         // Cloth has been used.
         s.drag(8, "zm4");
         s.wait(1200);
         s.goTo("zoom11");
         s.setDials("puzzlesolved3", codes::kShelfLock);
         s.wait(400);
         s.take(15);
       }},
      {"the board sketch and the slide board",
       [](LevelSession& s) {
         s.goTo("zoom12");
         s.goTo("zoom13");
         for (auto [from, to] : boardMoves()) {
           s.tap("puzzlesolved4.mc.a" + std::to_string(from));
           s.tap("puzzlesolved4.mc.a" + std::to_string(to));
           // Without the wait the next tap would come while the piece is still moving.
           s.wait(550);  // the piece travels under the blocker
         }
         s.wait(1000);
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.take(16);
       }},
      {"the press panel's Key opens the small safe; its Clue opens the tool case",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.goTo("zoom15");
         // The index starts at 0 and the buttons at s1; each button gets its own entry from
         // kPresses before the next one is touched.
         for (std::size_t k = 0; k < codes::kPresses.size(); ++k)
           s.tap("puzzlesolved5.s" + std::to_string(k + 1), codes::kPresses[k]);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.wait(600);
         s.take(11);
         s.goTo("zoom16");
         s.drag(11, "zm5");
         s.wait(1000);
         s.take(10);
         // The safe's Clue is read before the case, whose dials it belongs to.
         closeUp(s, 10);
         s.goTo("zoom17");
         s.setDials("puzzlesolved6", codes::kCaseLock);
         s.wait(800);
         s.take(17);
         // Objects 18, 15, 16 and 17 are all held as item 15, so object 16 is not a unit of item
         // 16.
         EXPECT_EQ(s.units(15), 4);
       }},
      {"the workshop's drawer gives the Button; the machine gives another",
       [](LevelSession& s) {
         s.goTo("zoom23");
         s.tap("open6.mc");
         s.wait(500);
         s.take(12);
         s.goTo("zoom24");
         s.drag(12, "zm16");
         EXPECT_TRUE(s.flag("obj_hit22"));
         s.wait(2500);
         s.take(20);
         // The machine leaves the Button in the inventory; the tile grid in the next step is what
         // takes it.
         EXPECT_EQ(s.units(12), 1);
       }},
      {"the tile grid gives a Button and takes the first",
       [](LevelSession& s) {
         s.goTo("zoom27");
         // The tiles to tap are the first kGridRight ones, each tapped once.
         for (int k = 1; k <= codes::kGridRight; ++k) s.tap("puzz.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved10"));
         EXPECT_EQ(s.units(12), 0);
         s.wait(400);
         s.take(21);
       }},
      {"four Objects open the hatch to the attic",
       [](LevelSession& s) {
         s.goTo("main5");
         // One Object for each corner clip s1 to s4, which empties the stack and clears the way to
         // main6.
         for (int k = 1; k <= 4; ++k) s.drag(15, "zm6.s" + std::to_string(k));
         EXPECT_EQ(s.units(15), 0);
         s.wait(800);
         s.goTo("main6");
       }},
      {"the three notes and the three locks open the box",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.goTo("zoom19");
         s.goTo("zoom20");
         s.goTo("zoom21");
         // The three locks sit on one view, and the reward is taken only after the last of them.
         s.setDials("puzzlesolved7", codes::kFiveDials);
         s.wait(300);
         s.setDials("puzzlesolved8", codes::kThreeDials);
         s.wait(300);
         s.setDials("puzzlesolved9", codes::kFourDials);
         s.wait(300);
         s.take(19);
         // Objects 20, 21 and 19, won in three different steps, are held together as item 16.
         EXPECT_EQ(s.units(16), 3);
       }},
      {"three Buttons give the Book",
       [](LevelSession& s) {
         s.goTo("zoom25");
         for (int k = 1; k <= 3; ++k) s.drag(16, "zm11.s" + std::to_string(k));
         s.wait(800);
         s.take(9);
         closeUp(s, 9);
       }},
      {"the cabinet behind its cover: the way out",
       [](LevelSession& s) {
         s.goTo("zoom26");
         // The cover goes first, then the dials behind it are set.
         s.tap("puzzlesolved11.mc");
         s.wait(300);
         s.setDials("puzzlesolved11", codes::kCabinetLock);
         EXPECT_TRUE(s.flag("puzzlesolved11"));
         EXPECT_EQ(s.units(9), 0);
         s.wait(3000);
       }},
  };
  return steps;
}

std::vector<std::string> level11Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 11; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 21; ++n) f.push_back("obj_taken" + std::to_string(n));
  // The numbers have gaps, so this is a list and not a range; a number added by mistake would be a
  // flag the play is not known to set.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 22}) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {3, 4, 5, 6, 7, 20, 36}) f.push_back("open" + std::to_string(n));
  f.push_back("swapvar1");
  return f;
}

// main4 and main5 are open from the start, as their ways from main1 need nothing else.
std::set<std::string> level11Opened(LevelSession& s) {
  std::set<std::string> opened{"main1", "main4", "main5"};
  if (s.flag("obj_hit1")) opened.insert("main2");
  if (s.flag("obj_hit3")) opened.insert("main3");
  // The hatch counts as open only with all four flags obj_hit6 to obj_hit9; three filled places do
  // not add main6.
  bool hatch = true;
  for (int n = 6; n <= 9; ++n) hatch = hatch && s.flag("obj_hit" + std::to_string(n));
  if (hatch) opened.insert("main6");
  return opened;
}

}  // namespace levels::test
