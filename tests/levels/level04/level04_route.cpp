/*
 * Plays level 4 through as a fixed list of named steps, each a function that drives the session by
 * taps, drags, dial settings and waits. The steps depend on their order: an item taken in one is
 * often dropped or read in a later one, and codes come from the level's own table. The waits let
 * an animation or a delayed move end before the next tap relies on it. Helpers play the tile board
 * in part or in full and read its cells. Two more functions tell which rooms the flags have opened
 * and which flags a finished play leaves set.
 */
#include "level04_route.h"

#include "level04_module.h"
#include "levels/level04/codes.h"

namespace levels::test {

namespace codes = levels::level04::codes;

// Cell i is exchanged with cell 17 - i, so eight exchanges turn sixteen cells around. Each cell
// occurs in just one pair, so a part of the list leaves the cells of the other pairs untouched.
const std::vector<std::pair<int, int>>& level4TileSwaps() {
  static const std::vector<std::pair<int, int>> moves{{1, 16}, {2, 15}, {3, 14}, {4, 13},
                                                      {5, 12}, {6, 11}, {7, 10}, {8, 9}};
  return moves;
}

// Plays the exchanges from `from` up to but not including `to`, and stops at the end of the list,
// which lets the default of 1000 mean "all the rest". A test can play 0 to 3, leave the level, and
// go on from 3.
void level4SwapTiles(LevelSession& s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < level4TileSwaps().size(); ++i) {
    s.tap("puzzlesolved7.mc.a" + std::to_string(level4TileSwaps()[i].first));
    s.tap("puzzlesolved7.mc.a" + std::to_string(level4TileSwaps()[i].second));
    s.wait(550);  // the copies travel under the blocker
  }
}

// Entry k - 1 is the frame of cell k. A cell that is not found gives 0 instead of being left out,
// so the positions still match the cells.
std::vector<int> level4TileCells(LevelSession& s) {
  std::vector<int> frames;
  for (int k = 1; k <= codes::kSwapCells; ++k) {
    rt::Clip* c = s.find("puzzlesolved7.mc.a" + std::to_string(k));
    frames.push_back(c ? c->currentFrame() : 0);
  }
  return frames;
}

namespace {

// Gauges step one reading a press, from 1.
void setGauges(LevelSession& s, const std::string& lock, const std::vector<int>& readings) {
  // The number of taps is the reading less one: a reading of 4 takes three taps, and a reading of
  // 1 takes none. This holds only for gauges still at their starting position.
  for (std::size_t i = 0; i < readings.size(); ++i)
    if (readings[i] > 1) s.tap(lock + ".s" + std::to_string(i + 1), readings[i] - 1);
}

// Opens a held note and closes it again, so the step goes on in the place where it was. Searching
// backwards from position 0 makes `rfind` a test for a label that begins with "iner".
void read(LevelSession& s, int item) {
  s.open(item);
  EXPECT_EQ(s.label().rfind("iner", 0), 0u) << "item " << item << " opens its close-up";
  s.tap("closeBtn1");
}

}  // namespace

// The list is built on the first call and shared afterwards, so callers can refer to a step by its
// index throughout a test.
const Road& level4Route() {
  static const Road steps{
      {"the study's reveal button, the drawer and the Blade on the cord",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom1");
         s.tap("open3.mc");
         s.wait(400);
         s.take(6);
         s.goTo("zoom2");
         s.drag(6, "zm1");
         s.wait(1000);
         // Item 1 is not needed until the glass case, where it is dropped on zm15; item 2 is read
         // two rooms' worth of steps earlier, before the button box.
         s.take(1);
         s.take(2);
       }},
      {"the small box, closed again while its Tool is inside",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.tap("open4.mc");
         s.wait(400);
         // Leaving with the Tool still inside shuts the box, so it has to be opened a second time
         // before item 3 can be taken.
         s.goTo("main1");
         s.goTo("zoom3");
         EXPECT_EQ(s.find("open4")->currentFrame(), 1);
         s.tap("open4.mc");
         s.wait(400);
         s.take(3);
       }},
      {"the picture and the Tool on the left latch: the Ball",
       [](LevelSession& s) {
         s.goTo("zoom5");
         s.goTo("zoom4");
         s.drag(3, "zm2");
         s.wait(2200);
         s.take(5);
       }},
      {"the Ball's lid lock: the Key",
       [](LevelSession& s) {
         s.goTo("zoom4");
         s.open(5);
         ASSERT_EQ(s.label(), "iner2");
         // The lid has to be raised before the dials behind it are set, hence the tap and the
         // short wait.
         s.tap("puzzlesolved10.mc");
         s.wait(100);
         s.setDials("puzzlesolved10", codes::kLid);
         s.wait(600);
         s.take(13);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(5), 0) << "the emptied Ball goes";
       }},
      {"the Key in the keyhole: the Book",
       [](LevelSession& s) {
         s.goTo("zoom4");
         s.drag(13, "zm3");
         s.wait(1400);
         s.take(4);
       }},
      {"the Book's page and the tile lock",
       [](LevelSession& s) {
         read(s, 4);
         s.goTo("zoom6");
         s.setDials("puzzlesolved1", codes::kTiles);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         // The level itself moves the player back to main1 after the solve; no step walks there.
         s.wait(1200);  // back in the study, the wall panel opens
         EXPECT_EQ(s.label(), "main1");
       }},
      {"the hidden panel's lever opens the workshop door",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("zoom27");
         s.tap("open7.mc");
         EXPECT_EQ(s.label(), "main1");
         s.wait(600);
       }},
      {"the desk top's Button and the button box's note",
       [](LevelSession& s) {
         s.goTo("zoom29");
         s.take(19);
         read(s, 2);
       }},
      {"the workshop's reveal button and the button box",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         s.goTo("zoom7");
         for (int k = 1; k <= codes::kPressSteps; ++k) s.tap("puzzlesolved2.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.wait(700);
         s.take(7);
       }},
      {"the cabinet: the Crowbar",
       [](LevelSession& s) {
         read(s, 7);
         s.goTo("zoom8");
         s.setDials("puzzlesolved3", codes::kCabinet);
         s.wait(700);
         s.take(8);
       }},
      {"the notice board, the poster, the shelf and the toolbox",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.goTo("zoom12");
         s.goTo("zoom28");
         s.goTo("zoom30");
         s.take(20);
       }},
      {"the Crowbar on the crate",
       [](LevelSession& s) {
         s.goTo("main2");
         s.drag(8, "zm4");
         // The drop on the crate is the first of two uses. The second, on the Bottle's cap in the
         // next step, takes the Crowbar away.
         EXPECT_EQ(s.units(8), 1) << "kept for the Bottle";
         s.wait(1000);
       }},
      {"the office's cupboard and the Bottle's cap",
       [](LevelSession& s) {
         s.goTo("main3");
         s.tap("open38.mc");
         s.wait(300);
         s.goTo("zoom10");
         s.tap("open5.mc");
         s.wait(300);
         s.take(11);
         s.open(11);
         ASSERT_EQ(s.label(), "iner5");
         s.drag(8, "zm5");
         s.wait(1000);
         s.take(14);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(11), 0) << "the emptied Bottle goes";
       }},
      {"the gauges' note, the windowsill and the safe",
       [](LevelSession& s) {
         read(s, 14);
         s.goTo("zoom31");
         s.take(21);
         s.goTo("zoom13");
         s.setDials("puzzlesolved5", codes::kSafe);
         s.wait(300);
         s.take(22);
       }},
      {"the Hammer on the glass case",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.drag(1, "zm15");
         s.wait(1100);
         s.take(23);
       }},
      {"the gauges: a note",
       [](LevelSession& s) {
         s.goTo("zoom11");
         setGauges(s, "puzzlesolved4", codes::kGauges);
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.wait(700);
         s.take(9);
       }},
      {"five Buttons in the panel: the Access Card",
       [](LevelSession& s) {
         s.goTo("zoom15");
         // The Buttons were picked up as objects 19 to 23 (desk top, toolbox, windowsill, safe and
         // glass case), but they are held as five units of item 19, so each drag uses that number.
         for (int k = 1; k <= 5; ++k) s.drag(19, "zm6.s" + std::to_string(k));
         EXPECT_EQ(s.units(19), 0);
         s.wait(400);
         s.take(10);
       }},
      {"the Access Card in the reader: the playroom door opens",
       [](LevelSession& s) {
         s.goTo("zoom16");
         s.drag(10, "zm16");
         s.wait(300);
         // The return to the office comes first, and the door opens after it, which is what the
         // second wait is for.
         EXPECT_EQ(s.label(), "main3");
         s.wait(500);
       }},
      {"the wall note and the photo",
       [](LevelSession& s) {
         s.goTo("zoom19");
         s.goTo("zoom24");
       }},
      {"the playroom's reveal button and the colour buttons",
       [](LevelSession& s) {
         s.goTo("main4");
         s.tap("open39.mc");
         s.wait(300);
         s.goTo("zoom20");
         s.goTo("zoom21");
         s.press("puzzlesolved8", codes::kButtons);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.wait(800);
         s.take(15);
       }},
      {"the tally and the chest",
       [](LevelSession& s) {
         s.goTo("zoom22");
         s.goTo("zoom23");
         s.setDials("puzzlesolved9", codes::kChest);
         s.wait(700);
         s.take(18);
       }},
      {"the deal board",
       [](LevelSession& s) {
         read(s, 9);
         s.goTo("zoom17");
         // Cell 9 is the dealer, and a piece belongs on the place with its own number. The wait
         // lets the next piece be dealt, since an empty dealer cannot be selected.
         for (int piece : codes::kDeal) {
           s.tap("puzzlesolved6.mc.s9");
           s.tap("puzzlesolved6.mc.s" + std::to_string(piece));
           s.wait(350);
         }
         s.wait(1000);
         EXPECT_TRUE(s.flag("puzzlesolved6"));
         s.take(16);
       }},
      {"the tile board",
       [](LevelSession& s) {
         s.goTo("zoom18");
         level4SwapTiles(s);
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(17);
       }},
      {"the dolls on the stand: the Wheel",
       [](LevelSession& s) {
         s.goTo("zoom25");
         // Dolls 1 to 4 are items 15 to 18, so doll 2 is dragged as item 16. `k` counts from 0,
         // while the slots are numbered from 1.
         for (std::size_t k = 0; k < codes::kDollOrder.size(); ++k)
           s.drag(14 + codes::kDollOrder[k], "zm11.s" + std::to_string(k + 1));
         s.wait(150);
         s.take(12);
       }},
      {"the Wheel on the axle and five turns open the way out",
       [](LevelSession& s) {
         s.goTo("zoom26");
         s.drag(12, "zm17");
         // Each turn has its own length, and the next tap waits for it to end. The fifth turn
         // brings the player to main4 before the closing wait.
         for (int wait : {300, 350, 400, 400, 500}) {
           s.tap("zm17.mc");
           s.wait(wait);
         }
         EXPECT_EQ(s.label(), "main4");
         s.wait(2000);
       }},
  };
  return steps;
}

// Reads the rooms from the flags alone, so it gives the same answer after a continue. The playroom
// counts from obj_hit16, not from the door's own flag open17.
std::set<std::string> level4Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("open7")) opened.insert("main2");
  if (s.flag("obj_hit4")) opened.insert("main3");
  if (s.flag("obj_hit16")) opened.insert("main4");
  return opened;
}

// The list has 94 entries: 10 puzzles, 23 taken objects, 20 hits, 25 clues, 15 openings and
// swapvar1. Among the openings, 11 to 15 are the Wheel's five turns, 21 is the Ball's lid, and 36
// to 39 are tapped in the four rooms.
std::vector<std::string> level4Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 10; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 23; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 17; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n : {43, 44, 45}) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {3, 4, 5, 7, 11, 12, 13, 14, 15, 17, 21, 36, 37, 38, 39}) f.push_back("open" + std::to_string(n));
  f.push_back("swapvar1");
  return f;
}

}  // namespace levels::test
