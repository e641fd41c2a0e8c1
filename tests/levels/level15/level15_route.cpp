/*
 * Supplies what the level 15 tests share: the module with its ways between rooms, the winning
 * moves of the two boards, the road of play, and the flags and rooms to compare with. The road's
 * steps run in list order on one LevelSession, and later steps spend what earlier ones took, so
 * moving a step can starve those after it. Dial codes and the keypad's digits come from the
 * level's own codes.h, so a changed code reaches the road without an edit here.
 */
#include "level15_route.h"

#include "levels/level15/codes.h"
#include "levels/level15/level15.h"
#include "maze_run.h"

namespace levels::test {

namespace codes = levels::level15::codes;

// Each room is listed with its neighbours and the names to tap on the way there. main3 to main5
// has two ways: wallhole.main5 straight from the room, or zoom11 first and then zm26.main5 inside
// it.
LevelModule level15Module() {
  return LevelModule::of(levels::level15::level(),
                         {
                             {"main1", {{"main2", {{"passage2.main2"}}}}},
                             {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
                             {"main3",
                              {{"main2", {{"main2"}}}, {"main4", {{"passage4.main4"}}}, {"main5", {{"wallhole.main5"}, {"zoom11", "zm26.main5"}}}}},
                             {"main4", {{"main3", {{"main3"}}}, {"main6", {{"passage6.main6"}}}}},
                             {"main5", {{"main3", {{"main3"}}}}},
                             {"main6", {{"main4", {{"main4"}}}, {"main7", {{"passage7.main7"}}}}},
                             {"main7", {{"main6", {{"main6"}}}, {"main8", {{"keypadlid.main8"}}}}},
                             {"main8", {{"main7", {{"main7"}}}}},
                         });
}

// The order is binding, because each move fills a hole that must be empty by then: {8, 2} empties
// cell 8, which lets {1, 8} follow. The list has 37 moves, and the static local lets callers keep
// the reference.
const std::vector<std::pair<int, int>>& graphBoardMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {8, 2},  {1, 8},  {2, 10}, {8, 2},  {3, 8},  {8, 1},  {2, 8}, {9, 5},  {4, 9},  {9, 7},  {6, 9},  {9, 4},  {7, 9},
      {9, 6},  {10, 2}, {4, 10}, {10, 3}, {2, 10}, {8, 2},  {3, 8}, {10, 4}, {4, 9},  {9, 7},  {5, 9},  {9, 4},  {4, 10},
      {10, 3}, {2, 10}, {8, 2},  {10, 4}, {4, 9},  {11, 5}, {6, 11}, {9, 6}, {5, 9},  {9, 4},  {11, 5}};
  return moves;
}

// From six pieces of one colour on cells 1 to 6, holes on 7 to 9 and six of the other on 10 to 15,
// these 58 moves end with the colours exchanged and 7 to 9 empty again. {4, 7} empties cell 4, so
// {5, 4} can follow.
const std::vector<std::pair<int, int>>& colourBoardMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {4, 7},   {5, 4},  {10, 9}, {9, 8},  {8, 5},  {13, 10}, {10, 9}, {9, 8},  {7, 9},   {4, 7},  {1, 4},  {2, 1},
      {3, 2},   {9, 10}, {7, 9},  {4, 7},  {1, 4},  {2, 1},   {5, 2},  {2, 3},  {8, 5},   {5, 2},  {10, 13}, {9, 10},
      {11, 9},  {9, 8},  {8, 5},  {14, 11}, {11, 9}, {9, 8},  {7, 9},  {4, 7},  {1, 4},   {2, 1},  {5, 2},  {6, 5},
      {9, 11},  {7, 9},  {4, 7},  {5, 4},  {8, 5},  {5, 6},   {11, 14}, {9, 11}, {12, 9}, {9, 8},  {8, 5},  {15, 12},
      {12, 9},  {9, 8},  {7, 9},  {4, 7},  {5, 4},  {8, 5},   {9, 12}, {7, 9},  {12, 15}, {9, 12}};
  return moves;
}

namespace {

// Just looks at an item. The road does this with a Clue before playing the lock it belongs to;
// items 3, 10, 11 and 28 are then checked to be gone once that lock is open.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

// Sockets count from 1, and each drop spends one unit of the same item, so the player must hold at
// least as many units as there are sockets.
void fillSockets(LevelSession& s, int item, const std::string& target, int sockets) {
  for (int k = 1; k <= sockets; ++k) s.drag(item, target + ".s" + std::to_string(k));
}

// Works for locks whose clip and solved flag share one name. The 400 ms let the lock open and show
// its object before the take.
void dialsAndTake(LevelSession& s, const std::string& view, const std::string& lock, const std::vector<int>& code,
                  int object) {
  s.goTo(view);
  s.setDials(lock, code);
  s.wait(400);
  EXPECT_TRUE(s.flag(lock)) << lock;
  s.take(object);
}

}  // namespace

// Built once on the first call and shared by reference. A step's numbers are of two kinds: take()
// names an object in the scene, while open(), drag() and units() name an inventory item.
const Road& level15Route() {
  static const Road steps{
      {"the cell: the welcome note, what lies about, the two pots",
       [](LevelSession& s) {
         // The note is up only until it has been closed, so the tap is skipped when it is not
         // there.
         if (s.shown("open20.btn")) s.tap("open20.btn");
         s.goTo("zoom41");
         s.take(1);
         s.goTo("zoom42");
         s.take(2);
         s.goTo("zoom43");
         s.take(3);
         s.open(1);
         s.tap("potlid1.mc");
         s.wait(400);
         s.take(19);
         s.tap("closeBtn1");
         // Closing the close-up is what removes the pot, and only because the second pot has been
         // taken out of it; the small pot below follows the same rule with object 28.
         EXPECT_EQ(s.units(1), 0);
         s.open(19);
         s.tap("potlid2.mc");
         s.wait(700);
         s.take(28);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(19), 0);
         // Object 28 adds to item 24: the first of the five units that the sockets of zoom23 need
         // later.
         EXPECT_EQ(s.units(24), 1);
       }},
      {"the scratches and the lidded box give the Cutter plier",
       [](LevelSession& s) {
         s.goTo("zoom2");
         s.goTo("zoom3");
         s.tap("puzzlesolved2.mc");
         s.wait(300);
         s.press("puzzlesolved2", codes::kLidLock);
         s.wait(700);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.take(4);
       }},
      {"the number board gives the Handcuff and the Knife",
       [](LevelSession& s) {
         s.goTo("zoom1");
         // Leaves the board after 20 of its 37 moves and returns. The other 17 fit only the layout
         // reached so far, so the step fails if the board forgets it.
         boardMoves(s, "puzzlesolved1", graphBoardMoves(), 0, 20);
         s.goTo("main1");
         s.goTo("zoom1");
         boardMoves(s, "puzzlesolved1", graphBoardMoves(), 20);
         s.wait(600);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.take(5);
         s.take(18);
       }},
      {"the Handcuff cut in two fills the two sockets",
       [](LevelSession& s) {
         s.open(5);
         s.drag(4, "zm31");
         s.wait(1000);
         // Objects 35 and 36 are the two halves, and both count as item 26, which gives the two
         // units for the sockets of zm17. With one half left behind, the Handcuff would stay in
         // the inventory.
         s.take(35);
         s.take(36);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(5), 0);
         s.goTo("zoom4");
         fillSockets(s, 26, "zm17", 2);
         s.wait(300);
         s.take(24);
       }},
      {"the tile grid, as the Clue of the floor marks it",
       [](LevelSession& s) {
         closeUp(s, 3);
         s.goTo("zoom5");
         // The tiles belong to the clip named box, but the flag they set is puzzlesolved3. The
         // order of the taps is the solution.
         for (int k : {3, 1, 5, 2, 4, 9, 6, 8, 7}) s.tap("box.s" + std::to_string(k));
         s.wait(400);
         EXPECT_TRUE(s.flag("puzzlesolved3"));
         EXPECT_EQ(s.units(3), 0);
         s.take(25);
       }},
      {"the three layers give the Blade; it cuts the wall open",
       [](LevelSession& s) {
         s.goTo("zoom6");
         s.wait(100);  // the first look plays on into the first layer
         for (int k = 0; k < 3; ++k) {
           s.tap("layerview.mc");
           s.wait(400);
         }
         EXPECT_EQ(s.units(29), 1) << "the last layer's tap hands the Blade over";
         s.wait(200);  // the rest of its flight to the slot
         s.drag(29, "zm3");
         // The cut plays out by itself and ends in main1, so the label is checked without any
         // goTo.
         s.wait(4500);
         EXPECT_EQ(s.label(), "main1");
         EXPECT_TRUE(s.shown("passage2.main2"));
       }},
      {"the corridor: the bench and the rope give a Clue and the Hammer",
       [](LevelSession& s) {
         s.goTo("zoom44");
         s.take(6);
         s.goTo("zoom9");
         s.drag(18, "zm4");
         s.wait(900);
         s.take(7);
         // The Knife has two ropes to cut, zm4 here and zm5 in the vault, and it leaves the
         // inventory with the second one.
         EXPECT_EQ(s.units(18), 1);
       }},
      {"the workshop's notes and the five dials of the corridor",
       [](LevelSession& s) {
         s.goTo("zoom7");
         s.goTo("zoom10");
         dialsAndTake(s, "zoom8", "puzzlesolved4", codes::kZoom8Dials, 26);
       }},
      {"the Hammer breaks the brick wall and the plank",
       [](LevelSession& s) {
         s.goTo("zoom11");
         s.drag(7, "zm26");
         s.wait(1400);
         EXPECT_TRUE(s.shown("zm26.main5"));
         s.goTo("main3");
         // Opens the hatch that holds passage4.main4, the module's way from main3 to main4.
         s.tap("passage4.mc");
         s.wait(400);
         s.goTo("zoom29");
         s.drag(7, "zm27");
         s.wait(1600);
         s.take(34);
         // The brick wall was the Hammer's first use and the plank its second, so it is gone now.
         EXPECT_EQ(s.units(7), 0);
       }},
      {"the chalk marks and the sixteen buttons",
       [](LevelSession& s) {
         s.goTo("zoom16");
         s.goTo("zoom17");
         s.press("puzzlesolved7", {1, 2, 3, 4, 5, 6, 7});
         s.wait(400);
         s.take(22);
       }},
      {"the arrow maze gives an Object and a Clue",
       [](LevelSession& s) {
         s.goTo("zoom13");
         runMaze(s);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.take(9);
         s.take(40);
       }},
      {"the pump room: the box, then the five dials of the study",
       [](LevelSession& s) {
         s.goTo("zoom12");
         s.tap("container10.mc");
         s.wait(500);
         s.take(11);
         s.take(20);
         closeUp(s, 11);
         dialsAndTake(s, "zoom14", "puzzlesolved6", codes::kZoom14Dials, 10);
         EXPECT_EQ(s.units(11), 0);
       }},
      {"the pipe lock gives the Key and an Object; the Key opens the cupboard",
       [](LevelSession& s) {
         // The presses below count only while item 10 is held, so the dials of zoom14 that give it
         // must come first.
         closeUp(s, 10);
         s.goTo("zoom15");
         s.drag(9, "zm28");
         s.wait(100);
         // The round brackets matter: they make kPipePresses copies of 1, which is one press of
         // the same button for each. Braces would make a list of two numbers.
         s.press("zm28", std::vector<int>(codes::kPipePresses, 1));
         s.wait(400);
         EXPECT_TRUE(s.flag("puzzlesolved18"));
         EXPECT_EQ(s.units(10), 0);
         s.take(12);
         s.take(21);
         s.goTo("main5");
         s.drag(12, "zm1");
         s.wait(1000);
         EXPECT_TRUE(s.flag("obj_hit1"));
       }},
      {"the yard: the trapdoor, its notes, and the gauge of the workshop",
       [](LevelSession& s) {
         s.goTo("main4");
         s.tap("passage6.mc");
         s.wait(700);
         s.goTo("zoom20");
         s.goTo("zoom24");
         s.goTo("zoom32");
         s.goTo("zoom21");
         // The gauge stands at 1 before the first tap, hence one tap less than the target; a
         // target of 5 would take 4 taps.
         s.tap("puzzlesolved8.s1", codes::kGaugeTarget - 1);
         s.wait(400);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.take(8);
       }},
      {"the joined Clue opens the two buttons",
       [](LevelSession& s) {
         s.open(8);
         // The drop is made inside the close-up of item 8, which is why it is opened first. Item 6
         // is used up, and the joined Clue goes once the two buttons are solved.
         s.drag(6, "zm32");
         s.wait(200);
         s.tap("closeBtn1");
         s.goTo("zoom22");
         s.press("puzzlesolved9", codes::kTwoButtons);
         s.wait(700);
         EXPECT_EQ(s.units(8), 0);
         s.take(27);
       }},
      {"the three dials of the corridor",
       [](LevelSession& s) { dialsAndTake(s, "zoom25", "puzzlesolved10", codes::kZoom25Dials, 30); }},
      {"five Buttons give Handcuffs",
       [](LevelSession& s) {
         // Checks the stock before it is spent: a Button missed in an earlier step shows up here
         // and not as a puzzling refusal at a socket.
         EXPECT_EQ(s.units(24), 5);
         s.goTo("zoom23");
         fillSockets(s, 24, "zm6", 5);
         s.wait(300);
         s.take(29);
       }},
      {"the two-colour board, left half way and finished",
       [](LevelSession& s) {
         s.goTo("zoom28");
         // Breaks off after 30 of the 58 moves; as with the number board, the rest depends on the
         // layout being kept.
         boardMoves(s, "puzzlesolved12", colourBoardMoves(), 0, 30);
         s.goTo("main6");
         s.goTo("zoom28");
         boardMoves(s, "puzzlesolved12", colourBoardMoves(), 30);
         s.wait(600);
         EXPECT_TRUE(s.flag("puzzlesolved12"));
         s.take(33);
       }},
      {"the six dials give the Clue of the keypad",
       [](LevelSession& s) {
         closeUp(s, 28);
         dialsAndTake(s, "zoom31", "puzzlesolved13", codes::kZoom31Dials, 13);
         EXPECT_EQ(s.units(28), 0);
       }},
      {"the vault: two dial locks and the rope",
       [](LevelSession& s) {
         dialsAndTake(s, "zoom26", "puzzlesolved11", codes::kZoom26Dials, 31);
         dialsAndTake(s, "zoom34", "puzzlesolved14", codes::kZoom34Dials, 37);
         s.goTo("zoom18");
         s.drag(18, "zm5");
         s.wait(800);
         s.take(23);
         // With the rope of the corridor already cut, this second cut uses the Knife up.
         EXPECT_EQ(s.units(18), 0);
       }},
      {"four Objects give the Tool and the Key",
       [](LevelSession& s) {
         s.goTo("zoom19");
         // All four drops aim at the whole clip, which puts each Object into its own socket; the
         // box opens after the fourth.
         for (int item : {20, 21, 22, 23}) s.drag(item, "zm22");
         s.wait(800);
         s.take(15);
         s.take(16);
       }},
      {"the Tool turns the bolt of the vault",
       [](LevelSession& s) {
         s.goTo("zoom27");
         s.drag(15, "zm29");
         s.wait(3400);
         s.take(32);
         // The Tool still has the bolt of the last room to turn, so it must survive this one.
         EXPECT_EQ(s.units(15), 1);
       }},
      {"six Handcuffs give the Card",
       [](LevelSession& s) {
         // Six sockets need six units, collected one by one over the earlier steps.
         EXPECT_EQ(s.units(25), 6);
         s.goTo("zoom30");
         fillSockets(s, 25, "zm11", 6);
         s.wait(300);
         s.take(14);
       }},
      {"the Key opens the keypad's door; the keypad opens the way on",
       [](LevelSession& s) {
         closeUp(s, 13);
         s.goTo("main7");
         s.drag(16, "zm2");
         s.wait(800);
         s.tap("zm2.zoom35");
         s.tap("puzzlesolved15.mc");
         s.wait(200);
         for (int d : codes::kKeypad) s.tap("puzzlesolved15.N" + std::to_string(d));
         // ENTERR is the button's name in the level; spelled otherwise, it would not be found.
         s.tap("puzzlesolved15.ENTERR");
         s.wait(500);
         // The right code takes the player out of zoom35 to main7, where the lid now shows the way
         // to main8.
         EXPECT_EQ(s.label(), "main7");
         EXPECT_TRUE(s.shown("keypadlid.main8"));
       }},
      {"the last room: the bolt, the chest and the coin sockets",
       [](LevelSession& s) {
         s.goTo("zoom36");
         s.drag(15, "zm30");
         s.wait(1300);
         s.take(38);
         EXPECT_EQ(s.units(15), 0);
         s.goTo("zoom37");
         s.tap("container12.mc");
         s.wait(800);
         s.take(39);
         s.goTo("zoom38");
         fillSockets(s, 27, "zm19", 3);
         s.wait(600);
         s.take(17);
       }},
      {"the Card opens the card lock; its dials open the way out",
       [](LevelSession& s) {
         closeUp(s, 17);
         s.goTo("zoom39");
         s.drag(14, "zm33");
         s.wait(400);
         // The dials sit on the card lock itself, so zm33 takes first the Card and then the code.
         s.setDials("zm33", codes::kCardDials);
         s.wait(2800);
         EXPECT_EQ(s.label(), "main8");
       }},
  };
  return steps;
}

// Gives 130 names: 17 puzzles (number 17 is left out), 41 taken objects, 33 hits, 25 seen Clues,
// 12 opened things and the 2 board layouts' flags.
std::vector<std::string> level15Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 18; ++n)
    if (n != 17) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 41; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 33; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {1, 2, 6, 7, 8, 10, 11, 12, 20, 21, 22, 23}) f.push_back("open" + std::to_string(n));
  for (const char* board : {"swapvar1", "swapvar2"}) f.push_back(board);
  return f;
}

// Each flag is read by itself, so a save with odd flags still gives a plain answer. Cutting the
// wall opens two rooms at once, because nothing blocks the way from main2 to main3. The cell is
// open from the start.
std::set<std::string> level15Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit3")) opened.insert({"main2", "main3"});
  if (s.flag("open6")) opened.insert("main4");
  if (s.flag("obj_hit26")) opened.insert("main5");
  if (s.flag("open7")) opened.insert("main6");
  if (s.flag("puzzlesolved12")) opened.insert("main7");
  if (s.flag("puzzlesolved15")) opened.insert("main8");
  return opened;
}

}  // namespace levels::test
