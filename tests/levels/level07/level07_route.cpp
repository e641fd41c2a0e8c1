/*
 * Plays level 7 from its first room to its exit as an ordered table of named steps, each a lambda
 * that drives a LevelSession by walking, tapping, dragging and taking. The lambdas share no
 * variables: what a step gains lives in the session's inventory and flags, so a later step works
 * only after the ones that give its items. Lock answers come from the level's own codes, and small
 * helpers turn them into taps. Beside the table stand the room graph, the rooms a set of flags
 * opens, and the list of flags.
 */
#include "level07_route.h"

#include "levels/level07/codes.h"
#include "levels/level07/level07.h"

namespace levels::test {

namespace codes = levels::level07::codes;

LevelModule level7Module() {
  LevelModule m;
  m.store = "escape07";
  m.make = [] { return levels::level07::level().makeRoot(); };
  // An entry names a room, then each room reachable from it with the control that leads there:
  // main1 reaches main2 through zm1.main2, the button inside the door clip.
  m.ways = {
      {"main1", {{"main2", {{"zm1.main2"}}}, {"main3", {{"main3"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"puzzlesolved20.main3"}}}}},
      {"main3", {{"main1", {{"main1"}}}, {"main2", {{"main2"}}}}},
  };
  return m;
}

// Pairs cell k with its mirror, cells + 1 - k: 8 cells give 1-8, 2-7, 3-6 and 4-5. No cell occurs
// in two pairs, so each exchange brings two pieces home for good. With an odd count the middle
// cell is left out, as reversing does not move it.
std::vector<std::pair<int, int>> reversedBoardSwaps(int cells) {
  std::vector<std::pair<int, int>> swaps;
  for (int k = 1; k <= cells / 2; ++k) swaps.push_back({k, cells + 1 - k});
  return swaps;
}

namespace {

// Counts on every dial still showing 1 and on a tap adding one: a code number of 4 takes 3 taps, a
// 1 takes none. Dials already turned would end up past their number. The clips are named from s1
// while the vector starts at 0, hence i + 1.
void dials(LevelSession& s, const std::string& lock, const std::vector<int>& code) {
  for (std::size_t i = 0; i < code.size(); ++i)
    if (code[i] > 1) s.tap(lock + ".s" + std::to_string(i + 1), code[i] - 1);
}

// Opens a held item and shuts it again. rfind from position 0 can match only at the front of the
// label, so iner1 gives 0 and a label without that prefix gives npos.
void read(LevelSession& s, int item) {
  s.open(item);
  EXPECT_EQ(s.label().rfind("iner", 0), 0u) << "item " << item << " has a close-up";
  s.tap("closeBtn1");
}

// Two taps make one exchange, and the wait outlasts its movement by 100 ms so that the next pair
// meets a board at rest. For 8 cells at 1000 ms that is 4 x 1100 + 1000 = 5400 ms in all.
void swaps(LevelSession& s, const std::string& board, int cells, double moveMs) {
  for (auto [a, b] : reversedBoardSwaps(cells)) {
    s.tap(board + ".mc.a" + std::to_string(a));
    s.tap(board + ".mc.a" + std::to_string(b));
    s.wait(moveMs + 100);
  }
  s.wait(1000);  // the blocker, then the win step
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so callers may hold on to
// the reference.
const Road& level7Route() {
  static const Road steps{
      {"the cloth cleans the dusty frame",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom1");
         s.take(6);
         s.goTo("zoom2");
         s.drag(6, "zm4");
         EXPECT_TRUE(s.flag("obj_hit4"));
         s.wait(1000);
       }},
      {"the covered lock: a key",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.tap("puzzlesolved1.mc");
         s.wait(200);
         dials(s, "puzzlesolved1", codes::kCoverLock);
         s.wait(800);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.take(5);
       }},
      {"the key opens the workroom",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(5, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(700);
       }},
      {"the number board: a blade",
       [](LevelSession& s) {
         s.goTo("zoom5");
         s.tap("puzzlesolved2.mc");
         s.wait(200);
         swaps(s, "puzzlesolved2", 8, 1000);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.wait(400);
         s.take(2);
       }},
      {"the crate's note and the two buttons: a brush",
       [](LevelSession& s) {
         s.goTo("zoom22");
         s.take(1);
         read(s, 1);
         s.goTo("zoom8");
         s.press("puzzlesolved4", codes::kTwoButtons);
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.take(4);
       }},
      {"two buttons on the hook and the floor",
       [](LevelSession& s) {
         s.goTo("zoom23");
         s.take(16);
         s.goTo("zoom24");
         s.take(17);
       }},
      {"the workroom's notice and its tool box: an iron rod",
       [](LevelSession& s) {
         s.goTo("zoom21");
         s.goTo("zoom4");
         s.tap("open5.mc");
         s.wait(500);
         s.take(8);
       }},
      {"the blade opens the strapped box",
       [](LevelSession& s) {
         s.goTo("zoom6");
         s.drag(2, "zm5");
         EXPECT_TRUE(s.flag("obj_hit5"));
         EXPECT_EQ(s.units(2), 1) << "the blade is still needed at the exit";
         s.wait(4000);
         s.take(7);
       }},
      {"the drawer lock, with its note: a powder",
       [](LevelSession& s) {
         s.goTo("main2");
         read(s, 7);
         s.goTo("zoom7");
         dials(s, "puzzlesolved3", codes::kDrawerLock);
         s.wait(700);
         EXPECT_TRUE(s.flag("puzzlesolved3"));
         s.take(9);
       }},
      {"the cabinet and the bench",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.tap("open7.mc");
         s.wait(400);
         s.take(12);
         s.take(19);
         s.goTo("zoom25");
         s.take(18);
       }},
      {"four buttons on the cellar's plate: a tape roll",
       [](LevelSession& s) {
         s.goTo("zoom10");
         // Item 16 was taken once, in zoom23, and that take has to supply all four sockets; the
         // count of 0 afterwards shows that each drop used up one unit.
         for (int k = 1; k <= 4; ++k) s.drag(16, "zm11.s" + std::to_string(k));
         EXPECT_EQ(s.units(16), 0);
         s.wait(600);
         s.take(3);
       }},
      {"the powder tin: a second powder",
       [](LevelSession& s) {
         s.goTo("main1");
         s.open(9);
         s.tap("open2.mc");
         s.wait(500);
         // Item 13 must come out before the close-up is shut: closing removes item 9 only once
         // obj_taken13 is set, and would otherwise leave it in the inventory.
         s.take(13);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(9), 0);
       }},
      {"the brush on the powder: a second brush",
       [](LevelSession& s) {
         s.goTo("main1");
         s.open(13);
         s.drag(4, "zm8");
         EXPECT_TRUE(s.flag("obj_hit8"));
         s.wait(600);
         s.take(14);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(13), 0);
       }},
      {"the dusty print: a second tape roll",
       [](LevelSession& s) {
         s.goTo("main1");
         s.open(12);
         // The order of the two drops matters. The print refuses item 3 until item 14 has set
         // obj_hit9, and the wait lets the brushing play out in between.
         s.drag(14, "zm9");
         s.wait(1600);
         s.drag(3, "zm9");
         EXPECT_TRUE(s.flag("obj_hit10"));
         s.wait(500);
         s.take(15);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(12), 0);
       }},
      {"the tape roll on the seal opens the vault",
       [](LevelSession& s) {
         s.goTo("zoom11");
         s.drag(15, "zm6");
         EXPECT_TRUE(s.flag("obj_hit6"));
         s.wait(800);
         // The drop itself moves play from zoom11 back to main2. puzzlesolved20 is checked only
         // after a second wait, and its main3 control is the way on from there.
         EXPECT_EQ(s.label(), "main2");
         s.wait(800);
         EXPECT_TRUE(s.flag("puzzlesolved20"));
         s.tap("puzzlesolved20.main3");
         EXPECT_EQ(s.label(), "main3");
       }},
      {"the corner's note and the tile grid: a button",
       [](LevelSession& s) {
         s.goTo("zoom12");
         s.goTo("zoom26");
         s.take(11);
         read(s, 11);
         s.goTo("zoom13");
         s.tap("puzz.mc");
         s.wait(200);
         for (int k = 1; k <= codes::kRightTiles; ++k) s.tap("puzz.s" + std::to_string(k));
         s.wait(800);
         // The clip is called puzz, yet the flag it sets is puzzlesolved5; the other numbered
         // puzzles on this road share one name between clip and flag.
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.take(20);
       }},
      {"the safe, its numbers scratched in the vault",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.goTo("zoom15");
         dials(s, "puzzlesolved6", codes::kSafeLock);
         s.wait(700);
         EXPECT_TRUE(s.flag("puzzlesolved6"));
         s.take(21);
       }},
      {"the colour buttons, their order on the bars",
       [](LevelSession& s) {
         s.goTo("zoom16");
         s.goTo("zoom17");
         s.press("puzzlesolved7", codes::kFiveButtons);
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(22);
       }},
      {"the big board",
       [](LevelSession& s) {
         s.goTo("zoom18");
         swaps(s, "puzzlesolved8", 16, 500);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.take(23);
       }},
      {"four buttons on the vault's plate: the cutterplier",
       [](LevelSession& s) {
         s.goTo("zoom19");
         for (int k = 1; k <= 4; ++k) s.drag(17, "zm15.s" + std::to_string(k));
         EXPECT_EQ(s.units(17), 0);
         s.wait(700);
         s.take(10);
       }},
      {"the cutterplier cuts the wire",
       [](LevelSession& s) {
         s.goTo("zoom20");
         s.drag(10, "zm7");
         EXPECT_TRUE(s.flag("obj_hit7"));
         s.wait(800);
       }},
      {"the rod and then the blade open the exit",
       [](LevelSession& s) {
         s.goTo("main3");
         // The tap sets the locked door rattling, and the rod is dropped 300 ms later, while it
         // still moves.
         s.tap("zm2.mc");
         s.wait(300);
         s.drag(8, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(2000);
         // Frame 70 is where the pried door comes to rest; the blade is dropped on it there.
         EXPECT_EQ(s.find("zm2")->currentFrame(), 70);
         s.drag(2, "zm2");
         EXPECT_TRUE(s.flag("obj_hit3"));
         // Item 2 has two uses and goes with the second: cutting the box set obj_hit5 and left one
         // unit, and obj_hit3 now completes the pair.
         EXPECT_EQ(s.units(2), 0);
         s.wait(3000);
       }},
  };
  return steps;
}

// Reads the present flags, so the answer follows the session's progress: a fresh game gives main1
// alone, and obj_hit1 adds main2.
std::set<std::string> level7Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert("main2");
  if (s.flag("obj_hit6")) opened.insert("main3");
  return opened;
}

// Comes to 84 names: 9 for puzzles, 23 taken, 18 hits, 24 clues, 8 opened and 2 swapvar. A flag
// added to the level has to be added here by hand.
std::vector<std::string> level7Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 8; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  f.push_back("puzzlesolved20");
  for (int n = 1; n <= 23; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 18; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n)
    if (n != 7) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {2, 4, 5, 6, 7, 8, 19, 36}) f.push_back("open" + std::to_string(n));
  for (const char* dealt : {"swapvar1", "swapvar2"}) f.push_back(dealt);
  return f;
}

}  // namespace levels::test
