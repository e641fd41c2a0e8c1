/*
 * Plays level 3 from the first room to its end as an ordered list of steps, with the move tables,
 * flag list and room rules that tests check that play against. The steps share one LevelSession
 * and lean on each other: an item taken in one is dropped, opened or spent in a later one, so
 * their order matters. Two helpers carry the repeated pattern of going to a view, solving it,
 * waiting and taking the reward. The waits let an opening clip finish before the next tap needs
 * what it uncovers.
 */
#include "level03_route.h"

#include <algorithm>

#include "levels/level03/codes.h"
#include "levels/level03/level03.h"

namespace levels::test {

namespace codes = levels::level03::codes;

// Each room lists its neighbours with the path to tap to get there. Two ways lie inside another
// clip, open22.main3 and zm2.main5, so they can be tapped only once the passage or the mechanism
// has opened; the ways back are plain.
LevelModule level3Module() {
  return LevelModule::of(levels::level03::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"open22.main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}, {"main5", {{"zm2.main5"}}}}},
      {"main5", {{"main4", {{"main4"}}}}},
  });
}

// Every piece enters at cell 1 and is walked to its place before the next one starts. The eight
// pieces end on cells 8, 23, 15, 12, 18, 14, 3 and 11, in that order; the first fifteen moves
// place the first three.
const std::vector<std::pair<int, int>>& feederMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 2}, {2, 3}, {3, 8}, {1, 2}, {2, 9}, {9, 12}, {12, 13}, {13, 18}, {18, 23}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 15}, {1, 2}, {2, 9}, {9, 12}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 18}, {1, 2}, {2, 3}, {3, 4}, {4, 7}, {7, 14}, {1, 2}, {2, 3}, {1, 10}, {10, 11}};
  return moves;
}

// After the first fifteen moves of feederMoves() and a continue: the fourth piece waits in the
// feeder and the list starts again, so the road ends the board another way (parking the pieces
// it does not need where they block nothing).
const std::vector<std::pair<int, int>>& feederMovesAfterContinue() {
  // Nine pieces follow. Five end on 12, 3, 14, 18 and 11, the cells still open after 8, 23 and 15,
  // and four are parked on 5, 25, 22 and 19. Far cells on a shared path are filled first: 14 is
  // filled only after a piece has passed through it to 5, and 18 only after one has gone on to 25.
  static const std::vector<std::pair<int, int>> moves{{1, 2}, {2, 9}, {9, 12}, {1, 2}, {2, 3}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 18}, {18, 13}, {13, 14}, {14, 7}, {7, 6}, {6, 5}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 18}, {18, 13}, {13, 14}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 18}, {18, 17}, {17, 16}, {16, 25}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 18}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {19, 22}, {1, 10}, {10, 11}, {11, 20}, {20, 19}, {1, 10}, {10, 11}};
  return moves;
}

// Turns the ring by two cells, using cell 9 as the spare. The piece from cell 1 waits on 9 while
// the others close up twice, then drops into 7; the piece from 3 ends on 1 and the one from 2 on
// 8.
const std::vector<std::pair<int, int>>& ringMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 9}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {1, 8}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {9, 7}};
  return moves;
}

// Cell 7 is the spare and is empty again at the end. Cells 1 to 6 then hold the pieces that began
// on 6, 5, 4, 2, 1 and 3.
const std::vector<std::pair<int, int>>& hubMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 7}, {6, 1}, {4, 6}, {7, 4}, {1, 7}, {6, 1}, {5, 6}, {4, 5}, {3, 4}, {2, 3}, {1, 2}, {6, 1}, {4, 6}, {3, 4}, {2, 3}, {1, 2}, {7, 1}};
  return moves;
}

// Reverses the pieces of cells 1 to 4. Every move goes into or out of cell 5, so it must be
// cleared each time; cell 6 holds the first piece until cell 4 is free.
const std::vector<std::pair<int, int>>& starMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 5}, {5, 6}, {2, 5}, {5, 1}, {3, 5}, {5, 2}, {1, 5}, {5, 3}, {4, 5}, {5, 1}, {6, 5}, {5, 4}};
  return moves;
}

namespace {

// The flag is checked after the wait, unlike in openDials(), where it must be set as soon as the
// dials stand right.
void solveBoard(LevelSession& s, const std::string& view, const std::string& board,
                const std::vector<std::pair<int, int>>& moves, const std::string& flag, int reward) {
  s.goTo(view);
  boardMoves(s, board, moves);
  s.wait(1000);
  EXPECT_TRUE(s.flag(flag));
  s.take(reward);
}

// The lock's name serves both as the clip to set and as the flag it raises.
void openDials(LevelSession& s, const std::string& view, const std::string& lock, const std::vector<int>& code,
               int reward) {
  s.goTo(view);
  s.setDials(lock, code);
  EXPECT_TRUE(s.flag(lock));
  s.wait(300);
  s.take(reward);
}

}  // namespace

// take() is given an object's number, while drag(), open() and units() are given an item's. They
// agree up to 14 on this road, then part: object 19 gives item 16, objects 15 to 18 each add one
// to item 15, and object 20 gives item 17.
const Road& level3Route() {
  static const Road steps{
      {"the workshop: the hook's knife and the drawer's stamp pad",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         s.goTo("zoom1");
         s.take(4);
         s.goTo("zoom7");
         s.tap("open7.mc");
         s.wait(400);
         s.take(3);
         EXPECT_EQ(s.units(3), 1);
       }},
      {"the knife cuts the toolbox's cord: a spanner and a hammer",
       [](LevelSession& s) {
         s.goTo("zoom2");
         s.drag(4, "zm3");
         EXPECT_TRUE(s.flag("obj_hit3"));
         s.wait(1200);
         s.take(1);
         s.take(2);
       }},
      {"the spanner takes the panel off and the workshop opens on the hall",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.drag(1, "zm4");
         EXPECT_TRUE(s.flag("obj_hit4"));
         s.wait(2100);
         // The panel sends the player back to the workshop by itself once it is off.
         EXPECT_EQ(s.label(), "main1");
         EXPECT_TRUE(s.tappable("main2"));
       }},
      {"the hall: the board sketch, the crowbar and the crate",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         s.goTo("zoom4");
         EXPECT_TRUE(s.flag("Clue4_saw"));
         s.goTo("zoom27");
         s.take(9);
         s.goTo("main2");
         s.drag(9, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(1500);
         s.take(19);
         EXPECT_EQ(s.units(16), 1);
       }},
      {"the hall lock, the notes and the book",
       [](LevelSession& s) {
         s.goTo("zoom10");
         openDials(s, "zoom11", "puzzlesolved4", codes::kHallLock, 6);
         // Visited for their clues alone: seeing such a view sets its Clue flag, which
         // level3Flags() expects.
         s.goTo("zoom21");
         s.goTo("zoom16");
         s.goTo("zoom26");
         s.take(8);
       }},
      {"the hammer breaks the box open on a key",
       [](LevelSession& s) {
         s.goTo("main2");
         s.open(16);
         EXPECT_EQ(s.label(), "iner5");
         s.drag(2, "zm14");
         EXPECT_TRUE(s.flag("obj_hit14"));
         s.wait(1000);
         s.take(13);
         // The box is spent when its close-up closes after the key was taken, not when it breaks.
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(16), 0) << "the empty box goes";
       }},
      {"the key opens the grate and the passage opens by itself",
       [](LevelSession& s) {
         s.goTo("zoom8");
         s.drag(13, "zm10");
         EXPECT_TRUE(s.flag("obj_hit10"));
         s.wait(900);
         EXPECT_EQ(s.label(), "main2");
         // The passage starts to open on this return to main2 and its way on appears only when the
         // opening has played.
         s.wait(400);
         EXPECT_TRUE(s.flag("open22"));
         EXPECT_TRUE(s.tappable("open22.main3"));
       }},
      {"the feeder board",
       [](LevelSession& s) { solveBoard(s, "zoom5", "puzzlesolved1", feederMoves(), "puzzlesolved1", 5); }},
      {"the object fills the ring board's socket and the ring board",
       [](LevelSession& s) {
         s.goTo("zoom6");
         // The board can be played only once its socket is filled. Its clip is zm5 but its flag is
         // puzzlesolved2.
         s.drag(5, "zm5");
         EXPECT_TRUE(s.flag("obj_hit5"));
         boardMoves(s, "zm5", ringMoves());
         s.wait(1000);
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.take(11);
       }},
      {"the seal pressed into the stamp pad gives a second seal",
       [](LevelSession& s) {
         s.goTo("main3");
         s.open(3);
         s.drag(11, "zm11");
         EXPECT_TRUE(s.flag("obj_hit11"));
         s.wait(600);
         s.take(14);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(3), 0);
       }},
      {"the book opened, stamped and turned",
       [](LevelSession& s) {
         s.goTo("main3");
         s.open(8);
         // The first tap opens the book, as a closed one refuses the stamp; the tap after the
         // stamp turns to the last page.
         s.tap("zm12.mc");
         s.wait(200);
         s.drag(14, "zm12");
         EXPECT_TRUE(s.flag("obj_hit12"));
         s.wait(900);
         s.tap("zm12.mc");
         s.wait(200);
         EXPECT_TRUE(s.flag("open10"));
         s.tap("closeBtn1");
       }},
      {"the book lock",
       [](LevelSession& s) {
         openDials(s, "zoom9", "puzzlesolved3", codes::kBookLock, 7);
         EXPECT_EQ(s.units(8), 0) << "the book is used up";
       }},
      {"the second clue laid on the torn one, the chart and the hub sketch",
       [](LevelSession& s) {
         s.goTo("main3");
         s.open(6);
         s.drag(7, "zm13");
         EXPECT_TRUE(s.flag("obj_hit13"));
         s.tap("closeBtn1");
         s.goTo("zoom18");
         s.goTo("zoom13");
       }},
      {"the hub board",
       [](LevelSession& s) { solveBoard(s, "zoom14", "puzzlesolved6", hubMoves(), "puzzlesolved6", 10); }},
      {"the table lock and the locker's notes",
       [](LevelSession& s) {
         openDials(s, "zoom12", "puzzlesolved5", codes::kTableLock, 16);
         s.goTo("main4");
         s.tap("open3.mc");
         s.wait(500);
         s.tap("zoom25");
         EXPECT_TRUE(s.flag("Clue25_saw"));
       }},
      {"the cabinet lock",
       [](LevelSession& s) {
         s.goTo("main4");
         s.open(10);
         s.tap("closeBtn1");
         openDials(s, "zoom15", "puzzlesolved7", codes::kCabinetLock, 17);
       }},
      {"the star board",
       [](LevelSession& s) { solveBoard(s, "zoom17", "puzzlesolved8", starMoves(), "puzzlesolved8", 18); }},
      {"the covered panel",
       [](LevelSession& s) {
         s.goTo("zoom19");
         s.tap("puzzlesolved9.mc");
         s.wait(100);
         // The press counts must be exact, since one press too many starts the panel again. Button
         // s1 takes kPresses[0] presses, s2 takes kPresses[1], and so on.
         for (int k = 0; k < 5; ++k) s.tap("puzzlesolved9.s" + std::to_string(k + 1), codes::kPresses[k]);
         EXPECT_TRUE(s.flag("puzzlesolved9"));
         s.wait(300);
         s.take(15);
         EXPECT_EQ(s.units(15), 4);
       }},
      {"four pistols in the rack: the wheel",
       [](LevelSession& s) {
         s.goTo("zoom20");
         // Each socket uses up one of the stacked pistols, and the fourth opens the rack.
         for (int k = 1; k <= 4; ++k) s.drag(15, "zm6.s" + std::to_string(k));
         EXPECT_EQ(s.units(15), 0);
         s.wait(500);
         s.take(12);
       }},
      {"the wheel on the mechanism, three turns",
       [](LevelSession& s) {
         s.goTo("main4");
         s.drag(12, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(400);
         // Each turn must finish before the next tap. The turns set open4, open5 and open6, and
         // the last uncovers the way to main5.
         for (int k = 0; k < 3; ++k) {
           s.tap("zm2.mc");
           s.wait(600);
         }
         EXPECT_TRUE(s.tappable("zm2.main5"));
       }},
      {"the gatehouse: the chest lock's tool",
       [](LevelSession& s) { openDials(s, "zoom22", "puzzlesolved10", codes::kChestLock, 20); }},
      {"the tool opens the left door",
       [](LevelSession& s) {
         s.goTo("zoom23");
         s.drag(17, "zm15");
         EXPECT_TRUE(s.flag("obj_hit15"));
         s.wait(3400);
       }},
  };
  return steps;
}

// A flag that the road newly sets belongs here too, or the checks will not cover it. obj_hit16 is
// left out because the single tool is spent on the left door, so the right one stays shut.
std::vector<std::string> level3Flags() {
  std::vector<std::string> flags;
  auto range = [&flags](const std::string& prefix, std::initializer_list<int> numbers) {
    for (int n : numbers) flags.push_back(prefix + std::to_string(n));
  };
  range("puzzlesolved", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  range("obj_taken", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  range("obj_hit", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  // Not one entry per visited view: zoom12, zoom26 and zoom27 are on the road but have no flag
  // here.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25})
    flags.push_back("Clue" + std::to_string(n) + "_saw");
  range("open", {1, 3, 4, 5, 6, 7, 8, 10, 22, 36, 37});
  range("swapvar", {1, 2, 3, 4});
  return flags;
}

std::set<std::string> level3Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit4")) opened.insert("main2");
  if (s.flag("obj_hit10")) opened.insert("main3");
  // main3 and main4 open together, as nothing bars the way between them. The grate's flag decides,
  // because open22 alone leaves the passage shut.
  if (s.flag("obj_hit10")) opened.insert("main4");
  // The third turn counts, not obj_hit2, which only says that the wheel is on.
  if (s.flag("open6")) opened.insert("main5");
  return opened;
}

}  // namespace levels::test
