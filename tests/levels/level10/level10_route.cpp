/*
 * Plays level 10 from its first room to its way out as a list of named steps, and gives the tests
 * the level's module, the winning moves of its two boards, the flags of a full play and the rooms
 * opened so far. The steps share no variables: what one picks up or opens lives on in the
 * LevelSession, and later steps spend it, so they have to run in order. Small helpers do the
 * recurring sequence of walking to a view, working a lock or board, waiting for it to open and
 * taking the reward.
 */
#include "level10_route.h"

#include "levels/level10/codes.h"
#include "levels/level10/level10.h"

namespace levels::test {

namespace codes = levels::level10::codes;

// Each row names what to tap to reach a neighbouring room. The ways onward lead through clips that
// come with progress, such as passage2.main2, while the ways back are plain room names. Rooms that
// are not neighbours are reached through those between: main1 to main4 passes main2 and main3.
LevelModule level10Module() {
  return LevelModule::of(levels::level10::level(), {
      {"main1", {{"main2", {{"passage2.main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"obj_hit33.main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"zm1.main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}}},
  });
}

// The order is fixed, because a move needs the hole an earlier one left: {4, 7} empties cell 4,
// which {5, 4} then fills. The route splits the list at index 29, so the split must be looked at
// again if the list changes.
const std::vector<std::pair<int, int>>& swapMoves() {
  static const std::vector<std::pair<int, int>> moves{{4, 7}, {5, 4}, {10, 9}, {9, 8}, {8, 5}, {13, 10}, {10, 9}, {9, 8}, {7, 9}, {4, 7}, {1, 4}, {2, 1}, {3, 2}, {9, 10}, {7, 9}, {4, 7}, {1, 4}, {2, 1}, {5, 2}, {2, 3}, {8, 5}, {5, 2}, {10, 13}, {9, 10}, {11, 9}, {9, 8}, {8, 5}, {14, 11}, {11, 9}, {9, 8}, {7, 9}, {4, 7}, {1, 4}, {2, 1}, {5, 2}, {6, 5}, {9, 11}, {7, 9}, {4, 7}, {5, 4}, {8, 5}, {5, 6}, {11, 14}, {9, 11}, {12, 9}, {9, 8}, {8, 5}, {15, 12}, {12, 9}, {9, 8}, {7, 9}, {4, 7}, {5, 4}, {8, 5}, {9, 12}, {7, 9}, {12, 15}, {9, 12}};
  return moves;
}

// One piece may travel over several pairs: the piece from cell 12 goes to 11, 7, 8, 9 and then 4,
// with other moves in between that clear its path. The route plays the 46 moves as 23 and 23.
const std::vector<std::pair<int, int>>& treeMoves() {
  static const std::vector<std::pair<int, int>> moves{{12, 11}, {11, 7}, {15, 16}, {8, 13}, {7, 8}, {8, 9}, {9, 4}, {14, 9}, {9, 8}, {8, 7}, {7, 11}, {11, 12}, {1, 7}, {7, 8}, {8, 9}, {13, 8}, {8, 7}, {10, 6}, {16, 10}, {9, 14}, {10, 9}, {9, 8}, {14, 9}, {9, 10}, {10, 16}, {16, 15}, {6, 10}, {5, 6}, {7, 11}, {8, 7}, {7, 1}, {11, 7}, {1, 2}, {10, 16}, {6, 10}, {10, 9}, {9, 8}, {4, 9}, {9, 10}, {10, 6}, {6, 5}, {16, 10}, {8, 13}, {3, 8}, {8, 9}, {13, 8}};
  return moves;
}

namespace {

// The lock's flag is expected as soon as the dials are set, but the reward can only be picked up
// after the wait. A reward of 0 means that the lock leaves nothing to take, as with the six dials.
void openDials(LevelSession& s, const std::string& view, const std::string& lock, const std::vector<int>& code,
               int reward) {
  s.goTo(view);
  s.setDials(lock, code);
  EXPECT_TRUE(s.flag(lock));
  s.wait(700);
  if (reward) s.take(reward);
}

// The flag's name is also the clip's name, so "open4" taps open4.mc. The flag itself is not
// checked here; a box that stayed shut shows up when its object is taken.
void openBox(LevelSession& s, const std::string& view, const std::string& flag, int object) {
  s.goTo(view);
  s.tap(flag + ".mc");
  s.wait(500);
  s.take(object);
}

// Each button's presses in one go, s1 first.
std::vector<int> pressRun(const std::vector<int>& presses) {
  // Presses of {2, 3} become 1, 1, 2, 2, 2. The index starts at 0 and the buttons at 1, hence the
  // added one, and a count of 0 leaves its button out.
  std::vector<int> run;
  for (std::size_t k = 0; k < presses.size(); ++k) run.insert(run.end(), presses[k], static_cast<int>(k) + 1);
  return run;
}

// Plays the moves from index from up to but not including to, so two halves can share the index
// where they meet.
void playBoard(LevelSession& s, const std::string& view, const std::string& board,
               const std::vector<std::pair<int, int>>& moves, std::size_t from, std::size_t to) {
  s.goTo(view);
  boardMoves(s, board, moves, from, to);
}

}  // namespace

const Road& level10Route() {
  static const Road steps{
      {"the hall: the chest's Tool",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         openBox(s, "zoom1", "open4", 2);
       }},
      {"the Tool opens the panel and the hall opens on the store room",
       [](LevelSession& s) {
         s.goTo("zoom2");
         s.drag(2, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(2000);
         EXPECT_EQ(s.label(), "main1");
         EXPECT_TRUE(s.tappable("passage2.main2"));
       }},
      {"the store room: the crate's Access card opens the passage to the workshop",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open37.mc");
         s.wait(300);
         openBox(s, "zoom5", "open5", 3);
         s.goTo("zoom8");
         s.drag(3, "zm3");
         EXPECT_TRUE(s.flag("obj_hit3"));
         // The card works in two stages: after the first wait the player is back in main2, and
         // after the second obj_hit33 is set, the clip that carries the way to main3.
         s.wait(500);
         EXPECT_EQ(s.label(), "main2");
         s.wait(500);
         EXPECT_TRUE(s.flag("obj_hit33"));
         EXPECT_TRUE(s.tappable("obj_hit33.main3"));
       }},
      {"the note by the stairs and the two buttons: the Key",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.goTo("zoom4");
         s.press("puzzlesolved1", pressRun(codes::kTwoButtonPresses));
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.wait(500);
         s.take(4);
       }},
      {"the workshop: the Key opens the box on a Button",
       [](LevelSession& s) {
         s.goTo("main3");
         s.tap("open38.mc");
         s.wait(300);
         s.goTo("zoom11");
         s.drag(4, "zm4");
         EXPECT_TRUE(s.flag("obj_hit4"));
         s.wait(1300);
         s.take(6);
       }},
      {"the Button opens the swap board; its first half",
       [](LevelSession& s) {
         s.goTo("zoom13");
         s.drag(6, "zm5");
         EXPECT_TRUE(s.flag("obj_hit5"));
         EXPECT_TRUE(s.flag("swapvar1"));
         boardMoves(s, "zm5", swapMoves(), 0, 29);
       }},
      {"the swap board's second half: a Button and the Crowbar",
       [](LevelSession& s) {
         playBoard(s, "zoom13", "zm5", swapMoves(), 29, swapMoves().size());
         s.wait(800);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.take(17);
         s.take(18);
         // Objects are taken by one number and held under another. One of these two counts as a
         // unit of item 13, and the other is the item 14 that the next step drags to the grate.
         EXPECT_EQ(s.units(13), 1);
       }},
      {"the Crowbar forces the grate onto the tower",
       [](LevelSession& s) {
         s.goTo("main3");
         s.drag(14, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(1200);
         EXPECT_TRUE(s.tappable("zm1.main4"));
       }},
      {"the tree sketch and the tree board's first half",
       [](LevelSession& s) {
         s.goTo("zoom18");
         playBoard(s, "zoom19", "puzzlesolved7", treeMoves(), 0, 23);
       }},
      {"the tree board's second half: the Cloth",
       [](LevelSession& s) {
         playBoard(s, "zoom19", "puzzlesolved7", treeMoves(), 23, treeMoves().size());
         s.wait(2000);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.take(1);
       }},
      {"the Cloth opens the cellar lock on a Clue",
       [](LevelSession& s) {
         s.open(1);
         EXPECT_EQ(s.label(), "iner1");
         s.tap("closeBtn1");
         openDials(s, "zoom6", "puzzlesolved2", codes::kCellarLock, 8);
         // The lock uses up the Cloth, so its code has to be read from the close-up before the
         // dials are set.
         EXPECT_EQ(s.units(1), 0);
       }},
      {"the Clue opens the eight dials on a Button",
       [](LevelSession& s) {
         openDials(s, "zoom9", "puzzlesolved3", codes::kEightDialLock, 14);
         EXPECT_EQ(s.units(8), 0);
       }},
      {"the drawer, the small chest and the four dials: three more Buttons",
       [](LevelSession& s) {
         openBox(s, "zoom7", "open6", 13);
         openBox(s, "zoom10", "open7", 15);
         openDials(s, "zoom12", "puzzlesolved4", codes::kFourDialLock, 16);
         // One Button from the swap board, one from the eight dials (object 14) and the three
         // taken here make five units of item 13.
         EXPECT_EQ(s.units(13), 5);
       }},
      {"the five Buttons in the holder: a Clue",
       [](LevelSession& s) {
         s.goTo("zoom14");
         // Each drag spends one unit on its own socket, so the five sockets empty the stack.
         for (int k = 1; k <= 5; ++k) s.drag(13, "zm14.s" + std::to_string(k));
         EXPECT_EQ(s.units(13), 0);
         s.wait(500);
         s.take(9);
       }},
      {"the two notes and the five dials: a Clue",
       [](LevelSession& s) {
         s.goTo("main4");
         s.tap("open39.mc");
         s.wait(300);
         s.goTo("zoom15");
         s.goTo("zoom16");
         openDials(s, "zoom17", "puzzlesolved6", codes::kFiveDialLock, 10);
       }},
      {"the tower lock: a Clue",
       [](LevelSession& s) { openDials(s, "zoom20", "puzzlesolved8", codes::kTowerLock, 11); }},
      {"the cabinet note and the cabinet: a Clue",
       [](LevelSession& s) {
         s.goTo("zoom21");
         s.goTo("zoom22");
         // The cover has to be tapped away before the buttons behind it are pressed, in rising
         // order from 1.
         s.tap("puzzlesolved9.mc");
         s.wait(300);
         std::vector<int> order;
         for (int k = 1; k <= codes::kCabinetSteps; ++k) order.push_back(k);
         s.press("puzzlesolved9", order);
         EXPECT_TRUE(s.flag("puzzlesolved9"));
         s.wait(600);
         s.take(12);
       }},
      {"the four pieces and the eight buttons: the last Clue",
       [](LevelSession& s) {
         // Clue 9 stands for all four pieces, since they share the close-up iner3.
         s.open(9);
         EXPECT_EQ(s.label(), "iner3");
         s.tap("closeBtn1");
         s.goTo("zoom23");
         s.press("puzzlesolved10", pressRun(codes::kEightButtonPresses));
         EXPECT_TRUE(s.flag("puzzlesolved10"));
         s.wait(600);
         s.take(5);
       }},
      {"the last Clue opens the six dials on the keypad's code",
       [](LevelSession& s) {
         openDials(s, "zoom24", "puzzlesolved11", codes::kSixDialLock, 0);
         EXPECT_EQ(s.units(5), 0);
       }},
      {"the keypad: the way out",
       [](LevelSession& s) {
         s.goTo("zoom25");
         for (int d : codes::kKeypad) s.tap("puzzlesolved12.N" + std::to_string(d));
         s.tap("puzzlesolved12.ENTERR");
         EXPECT_TRUE(s.flag("puzzlesolved12"));
         // The win first leads back to main3; the longer wait then leaves time for the ending to
         // play.
         s.wait(400);
         EXPECT_EQ(s.label(), "main3");
         s.wait(2500);
       }},
  };
  return steps;
}

std::vector<std::string> level10Flags() {
  std::vector<std::string> flags;
  // Both ends are included, so range("swapvar", 1, 2) adds two flags.
  auto range = [&flags](const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) flags.push_back(prefix + std::to_string(n));
  };
  range("puzzlesolved", 1, 12);
  range("obj_taken", 1, 6);
  // Number 7 is left out because the route takes no such object.
  range("obj_taken", 8, 18);
  range("obj_hit", 1, 5);
  range("obj_hit", 14, 18);
  range("obj_hit", 33, 34);
  for (int n = 1; n <= 25; ++n) flags.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {4, 5, 6, 7, 8, 36, 37, 38, 39}) flags.push_back("open" + std::to_string(n));
  range("swapvar", 1, 2);
  return flags;
}

// main3 counts as open from obj_hit3 on, although the route waits a little longer for obj_hit33,
// which carries the way there.
std::set<std::string> level10Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit2")) opened.insert("main2");
  if (s.flag("obj_hit3")) opened.insert("main3");
  if (s.flag("obj_hit1")) opened.insert("main4");
  return opened;
}

}  // namespace levels::test
