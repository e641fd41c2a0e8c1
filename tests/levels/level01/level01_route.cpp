/*
 * Plays level 1 from start to finish as an ordered table of titled steps, each a lambda that
 * drives a LevelSession and checks inventory and flags on the way. A step relies on what earlier
 * ones collected, so their order is part of the route. The numbers given to take() stand for
 * things lying in the level, while units(), open() and drag() work on inventory items: take(23)
 * yields the key that is then dragged as item 12. Two further functions tell which rooms are open
 * and which flags a play sets.
 */
#include "level01_route.h"

#include "levels/level01/codes.h"

namespace levels::test {

namespace codes = levels::level01::codes;

// The order matters, as a move needs the hole that earlier ones left. {6, 5} empties cell 6, {11,
// 7} fills cell 7, and {7, 6} then carries that same piece on into cell 6, which frees cell 7 for
// {8, 7}.
const std::vector<std::pair<int, int>>& compassMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {6, 5},   {11, 7},  {7, 6},   {8, 7},   {12, 8},  {17, 12}, {12, 11}, {9, 13},  {4, 9},   {5, 4},
      {1, 5},   {15, 16}, {19, 15}, {20, 19}, {16, 20}, {15, 16}, {16, 17}, {14, 15}, {15, 16}, {13, 14},
      {14, 15}, {18, 14}, {14, 13}, {10, 14}, {14, 18}, {9, 10},  {10, 14}, {5, 10},  {17, 12}, {16, 17},
      {15, 16}, {14, 15}, {2, 1},   {6, 2},   {7, 6},   {8, 7},   {6, 5},   {7, 6},   {3, 7},   {7, 8},
      {11, 7},  {16, 11}, {2, 3},   {1, 2},   {5, 1},   {6, 5},   {7, 6},   {10, 9},  {5, 10}};
  return moves;
}

// The pairs name cells, not tiles, so the order cannot change. The tile that starts in cell 9, for
// example, reaches cell 8 with {8, 9} and cell 5 with the closing {5, 8}.
const std::vector<std::pair<int, int>>& tileSwaps() {
  static const std::vector<std::pair<int, int>> swaps{{1, 2}, {3, 6}, {4, 5}, {5, 6}, {5, 8}, {2, 5},
                                                      {1, 2}, {7, 8}, {5, 8}, {2, 5}, {8, 9}, {5, 8}};
  return swaps;
}

namespace {

// Sockets count from 1 and each drag is meant to spend one unit, so the player must hold at least
// count units of the item.
void sockets(LevelSession& s, int item, const std::string& target, int count) {
  for (int k = 1; k <= count; ++k) s.drag(item, target + ".s" + std::to_string(k));
}

}  // namespace

// Other tests find steps by the opening words of their titles, such as "the card reader", and one
// plays just the first step to get the dustbin. Rewording a title or moving a step changes where
// those tests stop.
const Road& level1Route() {
  static const Road steps{
      {"the welcome panel, the study's reveal button and the dustbin in the cabinet",
       [](LevelSession& s) {
         s.goTo("main1");
         // The panel is gone when the road is taken up again later, so it is tapped only if it
         // shows.
         if (s.shown("open20")) s.tap("open20.btn");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom2");
         s.tap("open5.mc");
         s.wait(600);
         s.take(1);
         EXPECT_EQ(s.units(1), 1);
       }},
      {"the dustbin's lid: a clue and a bullet; the emptied dustbin goes",
       [](LevelSession& s) {
         s.goTo("main1");
         s.open(1);
         EXPECT_EQ(s.label(), "iner1");
         s.tap("open1.mc");
         s.wait(600);
         s.take(6);
         s.take(12);
         // Closing is what removes the dustbin, and only once both things are out of it, so the
         // count is checked afterwards.
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(1), 0);
         EXPECT_EQ(s.units(6), 1);
       }},
      {"the power switch and the big lock",
       [](LevelSession& s) {
         s.goTo("zoom1");
         // The big lock does not open until this switch has set puzzlesolved1.
         s.tap("puzzlesolved1.s1");
         s.goTo("zoom3");
         s.setDials("puzzlesolved2", codes::kBigLock);
         s.wait(300);
         s.take(9);
       }},
      {"the safe takes the dustbin's note",
       [](LevelSession& s) {
         s.goTo("main1");
         s.open(6);
         EXPECT_EQ(s.label(), "iner2");
         s.goTo("zoom5");
         s.setDials("puzzlesolved3", {7, 5, 3, 1});
         s.wait(300);
         // Solving the safe uses up the note, which must have been taken from the dustbin for the
         // lock to work at all.
         EXPECT_EQ(s.units(6), 0);
         s.take(10);
       }},
      {"the poster and the small box",
       [](LevelSession& s) {
         // This visit looks idle but is needed: the small box stays locked until Clue4_saw is set.
         s.goTo("zoom4");
         s.goTo("zoom6");
         s.setDials("puzzlesolved4", codes::kSmallBox);
         s.wait(300);
         s.take(11);
         // The four bullets are the things taken as 12, 9, 10 and 11, from the dustbin, the big
         // lock, the safe and this box.
         EXPECT_EQ(s.units(9), 4);
       }},
      {"four bullets into the gun case: a chess coin and the key",
       [](LevelSession& s) {
         s.goTo("zoom7");
         sockets(s, 9, "zm16", 4);
         EXPECT_EQ(s.units(9), 0);
         s.wait(400);
         // Thing 17 is the first of five chess coins, which are inventory item 10; thing 23 is the
         // key.
         s.take(17);
         s.take(23);
       }},
      {"the chess table", [](LevelSession& s) {
         s.goTo("zoom26");
         s.take(13);
       }},
      {"the key opens the door to the hall",
       [](LevelSession& s) {
         s.goTo("main1");
         // Item 12 is the key, not the bullet that was taken as thing 12. The flag it sets opens
         // both the hall and the workshop.
         s.drag(12, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(600);
         s.goTo("main2");
       }},
      {"the hall's reveal button and cupboard, the shelf and the vase",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         s.tap("open2.mc");
         s.wait(400);
         s.goTo("zoom27");
         s.take(2);
         s.goTo("zoom28");
         s.take(14);
       }},
      {"the Object on the pedestal (it stays in the inventory)",
       [](LevelSession& s) {
         s.goTo("zoom8");
         s.drag(2, "zm2");
         // The Object has two uses, here and in the press, and leaves the inventory with whichever
         // comes second.
         EXPECT_EQ(s.units(2), 1);
         s.wait(1500);
       }},
      {"the picture and the workbench lock",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.goTo("main3");
         s.tap("open38.mc");
         s.wait(300);
         s.goTo("zoom10");
         // Needs obj_hit2, which the drop on the pedestal set in the step before.
         s.setDials("puzzlesolved12", codes::kWorkbench);
         s.wait(600);
         s.take(4);
       }},
      {"the Object in the press: the lamp note (the Object is used up)",
       [](LevelSession& s) {
         s.goTo("zoom11");
         s.drag(2, "zm3");
         EXPECT_EQ(s.units(2), 0);
         s.wait(600);
         s.take(5);
       }},
      {"the lens on the lamp note",
       [](LevelSession& s) {
         s.goTo("main3");
         s.open(5);
         EXPECT_EQ(s.label(), "iner4");
         // The drop target lies inside the close-up, so the note has to be open. The obj_hit5 it
         // sets is what the lamp panel waits for.
         s.drag(4, "zm5");
         EXPECT_TRUE(s.flag("obj_hit5"));
         s.tap("closeBtn1");
       }},
      {"the toolbox's note and the tray",
       [](LevelSession& s) {
         s.goTo("zoom29");
         s.take(8);
         s.goTo("main3");
         s.open(8);
         EXPECT_EQ(s.label(), "iner3");
         s.goTo("zoom12");
         // The tray must be open before its pieces are placed, or puzzlesolved5 is not set.
         s.tap("open3.mc");
         s.wait(400);
         for (int k = 1; k <= 8; ++k)
           s.dragFrom("puzzlesolved5.s" + std::to_string(k), "puzzlesolved5.ss" + std::to_string(k));
         EXPECT_EQ(s.units(8), 0);
         s.take(18);
       }},
      {"the cabinet lock (the calendar on the wall)",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.setDials("puzzlesolved6", codes::kCabinet);
         s.wait(300);
         s.take(19);
       }},
      {"the compass board",
       [](LevelSession& s) {
         s.goTo("zoom16");
         boardMoves(s, "puzzlesolved8", compassMoves());
         s.wait(1000);
         s.take(21);
       }},
      {"the torn note and the hatch to the exit hall",
       [](LevelSession& s) {
         s.goTo("zoom13");
         s.goTo("main3");
         // Together with obj_hit1, open6 is what makes main4 count as opened.
         s.tap("open6.mc");
         s.wait(500);
         s.goTo("main4");
       }},
      {"the exit hall's reveal button and crate, the wall writing and the lamp panel",
       [](LevelSession& s) {
         s.goTo("main4");
         s.tap("open39.mc");
         s.wait(300);
         s.tap("open4.mc");
         s.wait(400);
         // Seeing the wall writing sets Clue17_saw, without which the hall's wall lock refuses the
         // right code two steps later.
         s.goTo("zoom17");
         s.goTo("zoom15");
         for (int k = 1; k <= 6; ++k) s.tap("puzzlesolved7.s" + std::to_string(k));
         s.wait(300);
         EXPECT_EQ(s.units(5), 0);
         s.take(20);
       }},
      {"the drawer", [](LevelSession& s) {
         s.goTo("zoom19");
         s.tap("open7.mc");
         s.wait(400);
         s.take(16);
       }},
      {"the hall's wall lock",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.setDials("puzzlesolved9", codes::kHallLock);
         s.wait(300);
         s.take(15);
       }},
      {"five chess coins on the chess board",
       [](LevelSession& s) {
         s.goTo("zoom20");
         // The five chess coins are things 17, 13, 14, 16 and 15, from the gun case, the chess
         // table, the vase, the drawer and the wall lock.
         sockets(s, 10, "zm6", 5);
         EXPECT_EQ(s.units(10), 0);
         s.take(22);
       }},
      {"the sketch and the number tiles",
       [](LevelSession& s) {
         s.goTo("zoom22");
         s.goTo("zoom23");
         boardMoves(s, "puzzlesolved10", tileSwaps());
         s.wait(1200);
         // The keypad accepts its code only once this thing has been taken.
         s.take(3);
       }},
      {"five coins into the coin box: the access card",
       [](LevelSession& s) {
         s.goTo("zoom21");
         // These coins are things 18, 19, 21, 20 and 22, the last of them from the chess board, so
         // that board has to come first.
         sockets(s, 11, "zm11", 5);
         EXPECT_EQ(s.units(11), 0);
         s.wait(400);
         s.take(7);
       }},
      {"the card reader and its keypad: the exit opens",
       [](LevelSession& s) {
         s.goTo("zoom24");
         // When the road is resumed after the card went in, the card is already spent and only the
         // keypad is left to play.
         if (!s.flag("obj_hit4")) {
           s.tap("zm4.mc");
           s.wait(1000);
           s.drag(7, "zm4");
           s.wait(400);
         }
         for (int digit : codes::kKeypad) s.tap("zm4.N" + std::to_string(digit));
         s.tap("zm4.ENTERR");
         s.wait(400);
         EXPECT_EQ(s.label(), "main4");
         // Leaves time after the exit opens; a play of the whole road is expected to end with the
         // level-complete panel showing.
         s.wait(2000);
       }},
  };
  return steps;
}

// The hatch is reached through the workshop, so open6 counts only together with obj_hit1.
std::set<std::string> level1Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert({"main2", "main3"});
  if (s.flag("obj_hit1") && s.flag("open6")) opened.insert("main4");
  return opened;
}

// The list has 92 names: 12 puzzles, 23 taken things, 19 + 1 hits, 23 clues (24 without number
// 12), 13 opened things and swapvar1.
std::vector<std::string> level1Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 12; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 23; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 19; ++n) f.push_back("obj_hit" + std::to_string(n));
  f.push_back("obj_hit43");
  for (int n = 1; n <= 24; ++n)
    if (n != 12) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 20, 36, 37, 38, 39}) f.push_back("open" + std::to_string(n));
  f.push_back("swapvar1");
  return f;
}

}  // namespace levels::test
