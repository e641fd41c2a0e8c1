/*
 * Plays level 6 from start to finish as a list of named steps, and gives the tests the level's
 * module, map of rooms, expected flags and open rooms. Each step is a lambda that captures nothing
 * and works on the session passed in, so items, flags and the clock carry over from step to step
 * only through that session. The steps depend on their order, since a later one drops items that
 * an earlier one took. Lock codes come from codes.h, while the card order, the eight tiles of the
 * box and the peg jumps are written out here.
 */
#include "level06_route.h"

#include "levels/level06/codes.h"
#include "levels/level06/level06.h"

namespace levels::test {

namespace codes = levels::level06::codes;

LevelModule level6Module() {
  LevelModule m;
  m.store = "escape06";
  m.make = [] { return levels::level06::level().makeRoot(); };
  // For each room, the rooms it leads to, each with one or more chains of taps that get there. The
  // cellar needs two chains to main2: its own main2 button is hidden until obj_hit9 is set, and
  // once it shows, the zoom7 button is gone.
  m.ways = {
      {"main1", {{"main2", {{"main2"}, {"zoom7", "zm9.main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"open17.main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"zm2.main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}, {"main5", {{"open18.main5"}}}}},
      {"main5", {{"main4", {{"main4"}}}}},
  };
  return m;
}

// The order is fixed, because a jump may need a hole that an earlier one left. {1, 9} empties hole
// 1, {3, 1} then lands there, and that is why {1, 9} can come a second time. Swapping or dropping
// one pair breaks those after it.
const std::vector<std::pair<int, int>>& pegJumps() {
  static const std::vector<std::pair<int, int>> jumps{
      {5, 17},  {8, 10},  {1, 9},   {3, 1},   {10, 8},  {7, 9},   {11, 3},  {13, 11}, {16, 4},  {1, 9},  {14, 16},
      {16, 4},  {18, 6},  {3, 11},  {20, 18}, {18, 6},  {28, 16}, {21, 23}, {23, 9},  {4, 16},  {16, 18}, {25, 11},
      {6, 18},  {27, 25}, {24, 26}, {33, 25}, {18, 30}, {31, 33}, {33, 25}, {26, 24}, {24, 32}};
  return jumps;
}

namespace {

// Taps one key for each element and then ENTERR, so every element must be a single digit: {4, 0}
// would tap N4, N0 and ENTERR. The pad is the clip that owns the keys, which lets the card reader
// and the exit keypad share this.
void keys(LevelSession& s, const std::string& pad, const std::vector<int>& code) {
  for (int digit : code) s.tap(pad + ".N" + std::to_string(digit));
  s.tap(pad + ".ENTERR");
}

// Works only for an item already held whose close-up has closeBtn1. The session is back outside
// the close-up afterwards, so the step can walk on.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. Tests find a
// step by its title through stepsBefore, so a changed title must be changed there too.
const Road& level6Route() {
  static const Road steps{
      {"the cellar's drawer, the plaster and the press panel",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom1");
         s.tap("open6.mc");
         s.wait(100);
         s.take(3);
         s.goTo("zoom2");
         s.drag(3, "zm4");
         s.wait(800);
         s.goTo("zoom3");
         // Buttons are named from s1 while the array counts from 0, so kPresses[0] belongs to s1.
         for (std::size_t k = 0; k < codes::kPresses.size(); ++k)
           s.tap("puzzlesolved1.s" + std::to_string(k + 1), codes::kPresses[k]);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.wait(500);
         s.take(4);
       }},
      {"the chest: the Object, then three turns",
       [](LevelSession& s) {
         s.goTo("zoom4");
         s.drag(4, "zm5");
         for (int turn = 0; turn < 3; ++turn) {
           s.tap("zm5.mc");
           s.wait(300);
         }
         s.take(5);
         s.take(27);
         // Object 27 is counted as a unit of item 23. The road collects five such units, from
         // objects 27, 26, 25, 23 and 24 in that order, and the socket board later uses them all.
         EXPECT_EQ(s.units(23), 1);
       }},
      {"the magnet, the key, the note and the four dials; the shelf's button",
       [](LevelSession& s) {
         s.goTo("zoom5");
         s.drag(5, "zm7");
         s.wait(600);
         s.take(6);
         s.goTo("zoom6");
         s.drag(6, "zm8");
         s.wait(1100);
         s.take(7);
         closeUp(s, 7);
         s.goTo("zoom35");
         s.setDials("puzzlesolved14", codes::kFourDials);
         s.wait(300);
         s.take(2);
         s.goTo("zoom29");
         s.take(26);
       }},
      {"the spoon opens the door to the hall",
       [](LevelSession& s) {
         s.goTo("zoom7");
         s.drag(2, "zm9");
         EXPECT_TRUE(s.flag("obj_hit9"));
         // The flag is set at the drop, but the door still has to swing open before its way to
         // main2 can be tapped.
         s.wait(2400);
         s.goTo("main2");
       }},
      {"the ladder against the cellar's high wall, and the writing there",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         s.take(1);
         s.goTo("main1");
         s.drag(1, "zm12");
         s.wait(300);
         s.goTo("zoom8");
       }},
      {"the covered lock gives the four cards",
       [](LevelSession& s) {
         s.goTo("zoom9");
         // The cover has to be tapped open first, as the dials lie beneath it.
         s.tap("puzzlesolved2.mc");
         s.wait(200);
         s.setDials("puzzlesolved2", codes::kCoverLock);
         s.wait(700);
         for (int card = 8; card <= 11; ++card) s.take(card);
         // Cards 8 to 11 share one close-up, so opening any one of them is enough.
         closeUp(s, 9);
       }},
      {"the cabinet's note and the sketch for the tile box",
       [](LevelSession& s) {
         s.goTo("zoom21");
         s.tap("open11.mc");
         s.wait(400);
         s.take(16);
         s.goTo("zoom16");
       }},
      {"the order lock takes the cards and opens the door to the workshop",
       [](LevelSession& s) {
         s.goTo("zoom10");
         s.press("puzzlesolved3", {1, 2, 3, 4});
         EXPECT_EQ(s.units(8), 0);
         // Input is locked while the door to the workshop opens, so walking on sooner would fail.
         s.wait(800);
         s.goTo("main3");
       }},
      {"the tile sketch and the tile grid",
       [](LevelSession& s) {
         s.goTo("zoom12");
         s.goTo("zoom13");
         for (int k = 1; k <= codes::kGridRight; ++k) s.tap("puzz.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.wait(500);
         s.take(13);
         s.take(14);
       }},
      {"the hatch's note joined with the cabinet's opens the two dials",
       [](LevelSession& s) {
         s.goTo("main3");
         s.drag(14, "zm1");
         s.wait(1500);
         s.goTo("zoom30");
         s.take(17);
         s.open(17);
         // The second note is taken only by zm11 inside the open close-up of item 17, so this drop
         // must come between open and closeBtn1.
         s.drag(16, "zm11");
         s.wait(200);
         s.tap("closeBtn1");
         s.goTo("zoom22");
         s.setDials("puzzlesolved8", codes::kTwoDials);
         s.wait(400);
         s.take(18);
         closeUp(s, 18);
       }},
      {"the small cover's numbers and its lock",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.goTo("zoom19");
         s.tap("puzzlesolved7.mc");
         s.wait(200);
         s.setDials("puzzlesolved7", codes::kButtonLock);
         s.wait(700);
         s.take(25);
       }},
      {"the rope, then the crowbar and the rope open the trapdoor to the lab",
       [](LevelSession& s) {
         s.goTo("zoom11");
         s.tap("open8.mc");
         s.wait(100);
         s.take(12);
         s.goTo("main3");
         // The crowbar goes first: the trapdoor refuses the rope until obj_hit2 is set. The rope
         // then sets obj_hit3, which opens the way to main4.
         s.drag(13, "zm2");
         s.wait(900);
         s.drag(12, "zm2");
         s.wait(300);
         EXPECT_TRUE(s.flag("obj_hit3"));
         s.goTo("main4");
       }},
      {"the colour chart and the colour grid",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.goTo("zoom15");
         // Picks a colour, then paints a cell with it. Swatches have odd numbers, so colour 6 is
         // a9 (2 * 6 - 3), and painting with it leaves the cell on frame 6. Cells count up from
         // a13, so the entry at index 7 paints a20.
         for (std::size_t i = 0; i < codes::kPattern.size(); ++i) {
           s.tap("puzzlesolved5.mc.a" + std::to_string(2 * codes::kPattern[i] - 3));  // a swatch of that colour
           s.tap("puzzlesolved5.mc.a" + std::to_string(13 + i));
         }
         s.wait(800);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.take(23);
       }},
      {"the tile box",
       [](LevelSession& s) {
         s.goTo("zoom17");
         s.tap("box.mc");
         s.wait(100);
         for (int k = 1; k <= 8; ++k) s.tap("box.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved6"));
         s.wait(600);
         s.take(24);
         EXPECT_EQ(s.units(23), 5);
       }},
      {"five buttons free the access card",
       [](LevelSession& s) {
         s.goTo("zoom20");
         // One button for each socket, as a filled socket refuses another. The fifth uses up the
         // stack and brings out the access card.
         for (int k = 1; k <= 5; ++k) s.drag(23, "zm15.s" + std::to_string(k));
         EXPECT_EQ(s.units(23), 0);
         s.take(15);
       }},
      {"the card reader's keypad opens the door to the exit hall",
       [](LevelSession& s) {
         s.goTo("zoom23");
         s.drag(15, "zm10");
         s.wait(500);
         keys(s, "zm10", codes::kCardReader);
         EXPECT_TRUE(s.flag("puzzlesolved9"));
         s.wait(800);
         s.goTo("main5");
       }},
      {"the peg board",
       [](LevelSession& s) {
         s.goTo("zoom24");
         for (auto [from, to] : pegJumps()) {
           s.tap("puzzlesolved10.mc.q" + std::to_string(from));
           s.tap("puzzlesolved10.mc.q" + std::to_string(to));
           s.wait(550);  // the peg travels under the blocker
         }
         s.wait(800);
         EXPECT_TRUE(s.flag("puzzlesolved10"));
         s.take(19);
         closeUp(s, 19);
       }},
      {"the five dials give the bag, the bag the laptop",
       [](LevelSession& s) {
         s.goTo("zoom25");
         s.setDials("puzzlesolved11", codes::kBagLock);
         s.wait(500);
         s.take(20);
         s.open(20);
         // The laptop must be out before the close-up is shut, because the bag leaves the
         // inventory only when it is closed empty.
         s.take(22);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(20), 0);
         closeUp(s, 22);
       }},
      {"the last note and the exit keypad: the way out",
       [](LevelSession& s) {
         s.goTo("zoom26");
         s.tap("open12.mc");
         s.wait(100);
         s.take(21);
         closeUp(s, 21);
         s.goTo("zoom27");
         keys(s, "puzzlesolved12", codes::kExitKeypad);
         EXPECT_TRUE(s.flag("puzzlesolved12"));
         s.wait(300);
         // The keypad's flag comes at once, but the level ends only when the way out, open19, has
         // reached its last frame and the panel shows.
         s.wait(2100);
       }},
  };
  return steps;
}

// Numbers left out of the lists, such as puzzlesolved13, Clue7_saw and obj_hit6, are flags this
// road is not expected to set. A new flag in the level has to be added here as well.
std::vector<std::string> level6Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 14; ++n)
    if (n != 13) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 27; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19}) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n)
    if (n != 7) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 22, 23, 24, 36, 37}) f.push_back("open" + std::to_string(n));
  return f;
}

// Reads the flag that unlocks each door, not the one its opening animation saves, so a room counts
// as opened from the moment its puzzle is won. Each flag is looked at alone: obj_hit3 without the
// others gives main1 and main4.
std::set<std::string> level6Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit9")) opened.insert("main2");
  if (s.flag("puzzlesolved3")) opened.insert("main3");
  if (s.flag("obj_hit3")) opened.insert("main4");
  if (s.flag("puzzlesolved9")) opened.insert("main5");
  return opened;
}

}  // namespace levels::test
