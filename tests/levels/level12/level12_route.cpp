/*
 * Plays level 12 from its first drawer to the exit door, and holds the solutions and room links
 * that its tests share. The road is a list of named steps, each a function that acts on the
 * session through walks, taps, drags and takes. The steps capture nothing, so what one leaves for
 * the next is in the session: items held and flags set. Their order matters, because later steps
 * spend what earlier ones gathered. The waits let moves and openings finish before the next act.
 */
#include "level12_route.h"

#include "levels/level12/codes.h"
#include "levels/level12/level12.h"

namespace levels::test {

namespace codes = levels::level12::codes;

// The rooms stand in a line: main1 and main3 each link to main2 and not to each other. Each link
// names the clip that leads there.
LevelModule level12Module() {
  return LevelModule::of(levels::level12::level(),
                         {
                             {"main1", {{"main2", {{"zm1.main2"}}}}},
                             {"main2", {{"main1", {{"main1"}}}, {"main3", {{"door.main3"}}}}},
                             {"main3", {{"main2", {{"main2"}}}}},
                         });
}

// Button numbers from 1, good for kRingStart and the present cycles alone. Neighbouring cycles
// share cells (1 and 5 both hold cells 8 and 12), so the order counts, and a change to the start
// or the cycles needs a new list.
const std::vector<int>& ringPresses() {
  static const std::vector<int> presses{1, 1, 4, 1, 9, 4, 7, 9, 1, 9};
  return presses;
}

const std::vector<int>& trianglePresses() {
  static const std::vector<int> presses{1, 2, 2, 3, 5, 4, 1, 4, 1, 5};
  return presses;
}

// Pairs of cells, played from first to last. Cells 5, 6 and 8 each come up twice, so a later pair
// acts on what an earlier one left there: {5, 10} has to precede {2, 5}.
const std::vector<std::pair<int, int>>& bandSwaps() {
  static const std::vector<std::pair<int, int>> swaps{{1, 6}, {3, 8}, {5, 10}, {2, 5}, {6, 9}, {8, 11}};
  return swaps;
}

namespace {

// On return the last move is over, but the grid's 400 ms wait before the win may still run, so
// callers wait again before they check the flag.
void turn(LevelSession& s, const std::string& grid, const std::vector<int>& presses) {
  for (int b : presses) {
    s.tap(grid + ".mc.bt" + std::to_string(b));
    s.wait(550);  // the tiles travel under the blocker
  }
}

// Entry k is how often button k + 1 is pressed: {2, 0, 3} would tap s1 twice, leave s2 alone and
// tap s3 three times.
void counts(LevelSession& s, const std::string& lock, const std::vector<int>& presses) {
  for (std::size_t k = 0; k < presses.size(); ++k)
    if (presses[k] > 0) s.tap(lock + ".s" + std::to_string(k + 1), presses[k]);
}

// Looks at a clue and shuts it again. The steps do this before they set the lock that the clue
// belongs to.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

}  // namespace

const Road& level12Route() {
  static const Road steps{
      {"the drawer's Hammer breaks the plaster",
       [](LevelSession& s) {
         s.goTo("zoom1");
         s.tap("open4.mc");
         s.wait(100);
         s.take(1);
         s.goTo("zoom2");
         s.drag(1, "zm3");
         s.wait(1200);
       }},
      {"the cover's five dials give the Key, which opens the door",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open2.mc");
         s.wait(600);
         s.tap("open2.zoom3");
         s.setDials("puzzlesolved1", codes::kWallDials);
         s.wait(800);
         s.take(2);
         s.goTo("main1");
         s.drag(2, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(900);
         s.goTo("main2");
       }},
      {"the shelf's Clue and the press clock's Wheel",
       [](LevelSession& s) {
         s.goTo("main2");
         s.take(6);
         closeUp(s, 6);
         s.goTo("zoom4");
         counts(s, "puzzlesolved2", codes::kClockPresses);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         // Solving the clock uses up the clue, so it has to be looked at before this point.
         EXPECT_EQ(s.units(6), 0);
         s.wait(800);
         s.take(7);
       }},
      {"the Wheel on the winch; six turns lift the box",
       [](LevelSession& s) {
         s.goTo("main2");
         s.drag(7, "zm2");
         s.wait(100);
         // Each turn gets 500 ms before the next tap. After the sixth, open11 must be set; the
         // next step enters the box through box.zoom7.
         for (int k = 0; k < 6; ++k) {
           s.tap("zm2.mc");
           s.wait(500);
         }
         EXPECT_TRUE(s.flag("open11"));
         s.wait(500);
       }},
      {"the ring grid in the box",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("box.zoom7");
         turn(s, "puzzlesolved3", ringPresses());
         // With the 550 ms inside turn this makes 1050 ms after the last press, enough for the
         // move and the 400 ms before the win.
         s.wait(500);
         EXPECT_TRUE(s.flag("puzzlesolved3"));
         s.take(10);
       }},
      {"the two-button lock opens the door to room 3",
       [](LevelSession& s) {
         // zoom20 shows the card for this lock. The lock itself stands in main2 and not in a view
         // of its own, hence the walk back.
         s.goTo("zoom20");
         s.goTo("main2");
         counts(s, "puzzlesolved11", codes::kGatePresses);
         EXPECT_TRUE(s.flag("puzzlesolved11"));
         s.wait(900);
         s.goTo("main3");
       }},
      {"the vault drawer's Tool opens both boxes",
       [](LevelSession& s) {
         s.goTo("zoom5");
         s.tap("open5.mc");
         s.wait(100);
         s.take(8);
         s.goTo("zoom6");
         s.drag(8, "zm4");
         s.wait(900);
         // The Tool has two uses: it stays after the first box and goes with the second. Both
         // boxes belong in one step for that reason.
         EXPECT_EQ(s.units(8), 1);
         s.take(9);
         s.goTo("zoom23");
         s.drag(8, "zm19");
         s.wait(900);
         EXPECT_EQ(s.units(8), 0);
         s.take(5);
       }},
      {"the vault's card and the five dials of room 1",
       [](LevelSession& s) {
         s.goTo("zoom8");
         s.goTo("zoom9");
         s.setDials("puzzlesolved4", codes::kFiveDials);
         s.wait(800);
         s.take(11);
       }},
      {"Clue 5 and the five dials of room 2",
       [](LevelSession& s) {
         closeUp(s, 5);
         s.goTo("zoom12");
         s.setDials("puzzlesolved6", codes::kClueDials);
         s.wait(800);
         EXPECT_EQ(s.units(5), 0);
         s.take(12);
       }},
      {"the vault's cover and the switch panel",
       [](LevelSession& s) {
         s.goTo("main3");
         s.tap("open3.mc");
         s.wait(600);
         s.tap("open3.zoom10");
         s.goTo("zoom11");
         s.setDials("puzzlesolved5", codes::kSwitches);
         s.wait(800);
         s.take(3);
       }},
      {"the triangle tiles",
       [](LevelSession& s) {
         s.goTo("zoom13");
         turn(s, "puzzlesolved7", trianglePresses());
         s.wait(400);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(4);
       }},
      {"Clue 4 on Clue 3, and the four dials",
       [](LevelSession& s) {
         // The drop target zm5 is inside item 3's close-up, so item 3 must be open before item 4
         // can be dropped on it. The dials later take item 3 away.
         s.open(3);
         s.drag(4, "zm5");
         s.wait(200);
         s.tap("closeBtn1");
         s.goTo("zoom21");
         s.setDials("puzzlesolved10", codes::kFourDials);
         s.wait(800);
         EXPECT_EQ(s.units(3), 0);
         s.take(17);
       }},
      {"four small Wheels fill the wheel stand",
       [](LevelSession& s) {
         // take counts objects and units counts items, and the two numbers can differ: objects 18
         // to 21 all add to item 11, which makes the four checked below.
         for (auto [view, object] : {std::pair{"zoom24", 18}, {"zoom25", 19}, {"zoom26", 20}, {"zoom27", 21}}) {
           s.goTo(view);
           s.take(object);
         }
         EXPECT_EQ(s.units(11), 4);
         s.goTo("zoom14");
         for (int k = 1; k <= 4; ++k) s.drag(11, "zm15.s" + std::to_string(k));
         s.wait(1000);
         s.take(13);
       }},
      {"five chess coins fill the coin stand",
       [](LevelSession& s) {
         s.goTo("zoom15");
         // The five coins are prizes of earlier steps, one for each socket. A prize left behind on
         // the road shows up here as a short count.
         EXPECT_EQ(s.units(9), 5);
         for (int k = 1; k <= 5; ++k) s.drag(9, "zm6.s" + std::to_string(k));
         EXPECT_EQ(s.units(9), 0);
         s.wait(1000);
         s.take(14);
       }},
      {"the chest's dials and the colour board",
       [](LevelSession& s) {
         s.goTo("zoom16");
         s.goTo("zoom17");
         s.setDials("puzzlesolved8", codes::kChestDials);
         s.wait(500);
         s.take(15);
         s.goTo("zoom18");
         s.goTo("zoom19");
         boardMoves(s, "puzzlesolved9", bandSwaps());
         s.wait(1200);
         EXPECT_TRUE(s.flag("puzzlesolved9"));
         s.take(16);
       }},
      {"four Diamonds in the exit door: the way out",
       [](LevelSession& s) {
         s.goTo("zoom22");
         // The last Diamonds come from the coin stand, the chest and the colour board, so this
         // step cannot move ahead of them.
         EXPECT_EQ(s.units(10), 4);
         for (int k = 1; k <= 4; ++k) s.drag(10, "zm11.s" + std::to_string(k));
         s.wait(2500);
       }},
  };
  return steps;
}

// Builds the names family by family: 11 + 21 + 19 + 23 + 10, or 84 flags. The bounds are written
// by hand, so a new puzzle, object or clue in the level means raising its bound here. The open
// flags start at 2.
std::vector<std::string> level12Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 11; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 21; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 19; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
    f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) f.push_back("open" + std::to_string(n));
  return f;
}

// Each door is read from its own flag: the Key dropped on zm1 opens main2, the two-button lock
// opens main3. A fresh session gives main1 alone.
std::set<std::string> level12Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert("main2");
  if (s.flag("puzzlesolved11")) opened.insert("main3");
  return opened;
}

}  // namespace levels::test
