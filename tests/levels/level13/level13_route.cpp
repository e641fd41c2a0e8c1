/*
 * Plays level 13 from room 1 to the exit through a LevelSession, and supplies the room graph, the
 * moves for three boards, the flag names and the rooms opened so far. The road is a list of named
 * steps, each a captureless function that taps, drags and waits, then checks flags, item counts
 * and labels. The session is all that passes between steps: an item taken in one is often spent
 * several steps later, so the list has to run in order. Lock codes come from the level's own
 * tables, while the board moves are written out here and fit only the dealt layouts.
 */
#include "level13_route.h"

#include "engine/kinds/held_arrow_maze.h"
#include "levels/level13/codes.h"
#include "levels/level13/kind_codes.h"
#include "levels/level13/lamp_triple_panel.h"
#include "levels/level13/level13.h"
#include "levels/level13/stack_columns.h"
#include "tests/engine/kinds/maze_search.h"

namespace levels::test {

namespace codes = levels::level13::codes;

// Each row is a room followed by its neighbours, each with the clip that leads there. The two
// directions differ: main1 reaches main2 through zm1.main2, a clip inside the door, while main2
// goes back by a plain main1 clip.
LevelModule level13Module() {
  return LevelModule::of(levels::level13::level(),
                         {
                             {"main1", {{"main2", {{"zm1.main2"}}}}},
                             {"main2", {{"main1", {{"main1"}}}, {"main3", {{"door3.main3"}}}, {"main4", {{"door4.main4"}}}}},
                             {"main3", {{"main2", {{"main2"}}}, {"main6", {{"open7.main6"}}}}},
                             {"main4", {{"main2", {{"main2"}}}, {"main5", {{"main5"}}}, {"main7", {{"open6.main7"}}}}},
                             {"main5", {{"main4", {{"main4"}}}, {"main8", {{"door8.main8"}}}}},
                             {"main6", {{"main3", {{"main3"}}}}},
                             {"main7", {{"main4", {{"main4"}}}}},
                             {"main8", {{"main5", {{"main5"}}}}},
                         });
}

// Order matters for the whole list: each tapped cell becomes the hole that the next tap must
// border, so dropping or swapping one entry spoils the rest.
const std::vector<int>& level13SlideTaps() {
  static const std::vector<int> taps{1, 2, 3, 4, 1, 9, 4, 6, 7, 8, 9, 1, 4, 6, 7, 8, 9, 5, 3, 2, 1, 4, 6, 3, 2, 1, 4, 9};
  return taps;
}

// From {1,4}, {2,5}, {3} the first three moves leave {1,2}, {}, {3,4,5}. The next four park 5 and
// 4 in column 2 to free the 3, giving {1,2,3}, {4,5}, {}, and the last three bring 4 and 5 over.
const std::vector<std::pair<int, int>>& level13StackMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 3}, {2, 3}, {2, 1}, {3, 1}, {3, 2},
                                                      {1, 2}, {3, 1}, {2, 3}, {2, 1}, {3, 1}};
  return moves;
}

const std::vector<std::pair<int, int>>& level13Swaps() {
  static const std::vector<std::pair<int, int>> moves{{1, 5}, {2, 9}, {3, 9}, {4, 7}, {6, 8}, {8, 9}};
  return moves;
}

namespace {

// Suits a close-up that is only read. Where a pick-up lies inside, closing before it is taken
// leaves the item in hand, so those steps open and close by themselves.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

// Each number becomes one key, so {7, 0} taps pad.N7, pad.N0 and then pad.ENTERR. The numbers must
// be single digits, and a cover over the keys must be open already.
void typeCode(LevelSession& s, const std::string& pad, const std::vector<int>& code) {
  for (int d : code) s.tap(pad + ".N" + std::to_string(d));
  s.tap(pad + ".ENTERR");
}

// The lock's clip name is also the name of its flag. The flag is checked before the wait, so the
// lock has to set it as soon as the last dial is right; the 300 ms are for what the lock reveals,
// which callers take next.
void dials(LevelSession& s, const std::string& view, const std::string& lock, const std::vector<int>& code) {
  s.goTo(view);
  s.setDials(lock, code);
  EXPECT_TRUE(s.flag(lock)) << lock;
  s.wait(300);
}

}  // namespace

const Road& level13Route() {
  static const Road steps{
      {"room 1's five pieces: three join in the fourth",
       [](LevelSession& s) {
         s.goTo("main1");
         // Pieces already taken are skipped, so the step also works in a session where some were
         // picked up before.
         for (int object = 1; object <= 5; ++object)
           if (!s.flag("obj_taken" + std::to_string(object))) s.take(object);
         s.open(1);
         EXPECT_EQ(s.label(), "iner1");
         // All three drops aim at the holder as a whole, since a piece goes to its own socket
         // wherever it lands on it.
         for (int piece = 2; piece <= 4; ++piece) s.drag(piece, "zm10");
         // The holder checks for completion 100 ms after a fill, so frame 2 can't be expected
         // straight after the last drop.
         s.wait(200);
         EXPECT_EQ(s.find("zm10")->currentFrame(), 2);
         s.tap("closeBtn1");
       }},
      {"the joined pieces open the two dial locks",
       [](LevelSession& s) {
         closeUp(s, 5);
         dials(s, "zoom1", "puzzlesolved1", codes::kHandcuffDials);
         EXPECT_EQ(s.units(5), 0);
         EXPECT_EQ(s.units(1), 1);  // it stays for the second lock
         s.take(6);
         dials(s, "zoom2", "puzzlesolved2", codes::kPieceDials);
         EXPECT_EQ(s.units(1), 0);
         s.take(8);
       }},
      {"the Object opens the cabinet's twelve dials",
       [](LevelSession& s) {
         closeUp(s, 6);  // its close-up shows the cabinet's code
         s.goTo("zoom3");
         // The dials belong to the cabinet's door and can be set only once item 8 has opened it.
         s.drag(8, "zm3");
         EXPECT_TRUE(s.flag("obj_hit3"));
         // The dials helper doesn't fit here: the dials sit on zm3, but the flag they set is
         // puzzlesolved3.
         s.setDials("zm3", codes::kTwelveDials);
         EXPECT_TRUE(s.flag("puzzlesolved3"));
         s.wait(300);
         s.take(7);
       }},
      {"the Object in the Object gives the Key to the hall",
       [](LevelSession& s) {
         // Item 7 fits only while this close-up is open. Taking object 24 before closing is what
         // makes the close button use up item 6.
         s.open(6);
         s.drag(7, "zm25");
         s.wait(300);
         s.take(24);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(6), 0);
         s.goTo("main1");
         s.drag(24, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         // The door plays its opening through to frame 56, and the way to main2 lies inside it, so
         // walking on has to wait.
         s.wait(3000);
         s.goTo("main2");
       }},
      {"the maze in the hall gives the keypads' Clue",
       [](LevelSession& s) {
         s.goTo("zoom4");
         auto* maze = dynamic_cast<engine::HeldArrowMaze*>(s.find("puzzlesolved4"));
         ASSERT_NE(maze, nullptr);
         // The way is worked out from the maze's own parameters, so a changed maze needs no new
         // moves here. A failed ASSERT leaves only this step's function, not the road.
         const auto way = engine::test::solveMaze(maze->params());
         ASSERT_TRUE(way);
         for (const auto& hold : *way) engine::test::holdArrow(s.runtime(), *maze, hold);
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.wait(100);
         s.take(10);
         closeUp(s, 10);
       }},
      {"the hall's keypads open the doors to rooms 3 and 4",
       [](LevelSession& s) {
         s.goTo("zoom5");
         // A cover hides the keys until it is tapped and has played open.
         s.tap("puzzlesolved5.mc");
         s.wait(600);
         typeCode(s, "puzzlesolved5", codes::kHallLeftCode);
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         EXPECT_EQ(s.units(10), 1);  // the second keypad takes it
         s.wait(400);
         // Solving the keypad sends the player back to the hall without a tap.
         EXPECT_EQ(s.label(), "main2");
         s.goTo("zoom6");
         s.tap("puzzlesolved6.mc");
         s.wait(600);
         typeCode(s, "puzzlesolved6", codes::kHallRightCode);
         EXPECT_EQ(s.units(10), 0);
         s.wait(400);
         EXPECT_EQ(s.label(), "main2");
       }},
      {"room 4's drawer and six dials give the Hammer",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.tap("open11.mc");
         s.wait(400);
         // Object and item numbers are separate series: picking up object 41 puts item 30 in hand,
         // whereas object 30, taken later in room 3, is another thing.
         s.take(41);
         closeUp(s, 30);
         dials(s, "zoom10", "puzzlesolved9", codes::kCabinetDials);
         EXPECT_EQ(s.units(30), 0);
         s.take(14);
       }},
      {"the Hammer breaks the hall's box; its Clue opens the shelf dials",
       [](LevelSession& s) {
         s.goTo("zoom11");
         s.drag(14, "zm4");
         s.wait(1200);
         s.take(9);
         closeUp(s, 9);
         dials(s, "zoom12", "puzzlesolved10", codes::kShelfDials);
         EXPECT_EQ(s.units(9), 0);
         s.take(28);
       }},
      {"room 3's two loose things and the note for room 5's five dials",
       [](LevelSession& s) {
         s.goTo("main3");
         s.take(30);
         s.take(40);
         // The note's view is only visited; the dials take their numbers from the codes table, not
         // from what the view shows.
         s.goTo("zoom13");
         dials(s, "zoom14", "puzzlesolved11", codes::kFiveDials);
         s.take(29);
       }},
      {"room 4's low drawer holds the Cloth",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.tap("open13.mc");
         s.wait(600);
         s.take(15);
       }},
      {"room 6: the colour card and the colour cells give the Acid",
       [](LevelSession& s) {
         s.goTo("main3");
         // The door is tapped only while its flag is unset, so the step can be taken up again with
         // the door already open.
         if (!s.flag("open7")) {
           s.tap("open7.mc");
           s.wait(400);
         }
         s.goTo("zoom16");
         s.goTo("zoom17");
         // The source only steps on: paint the targets in rising order of their colours.
         for (int face = 2; face <= 7; ++face) {
           // One tap per round brings the source to the colour `face`, which relies on it starting
           // one step below 2. In the round for 2, each cell whose goal is 2 is tapped, goal entry
           // k being clip s(k+1).
           s.tap("puzzlesolved12.s7");
           for (std::size_t k = 0; k < codes::kColourGoal.size(); ++k)
             if (codes::kColourGoal[k] == face) s.tap("puzzlesolved12.s" + std::to_string(k + 1));
         }
         EXPECT_TRUE(s.flag("puzzlesolved12"));
         s.wait(300);
         s.take(18);
         // The cap must finish opening before the Acid can be taken, and closing uses up the
         // bottle only once the Acid is out.
         s.open(18);
         s.tap("open2.mc");
         s.wait(800);
         s.take(25);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(18), 0);
       }},
      {"room 7's stain: Acid, then the Cloth shows the press order",
       [](LevelSession& s) {
         s.goTo("main4");
         if (!s.flag("open6")) {
           s.tap("open6.mc");
           s.wait(400);
         }
         s.goTo("zoom19");
         // The order is fixed: the Cloth is refused until the Acid has set its flag on the stain.
         s.drag(25, "zm5");
         s.wait(700);
         s.drag(15, "zm5");
         EXPECT_TRUE(s.flag("obj_hit21"));
         s.wait(900);
         s.goTo("zoom20");
         s.press("puzzlesolved13", codes::kPressOrder);
         EXPECT_TRUE(s.flag("puzzlesolved13"));
         s.wait(600);
         s.take(31);
       }},
      {"the notes and dial locks of rooms 5, 6 and 7",
       [](LevelSession& s) {
         s.goTo("zoom25");
         dials(s, "zoom26", "puzzlesolved16", codes::kThreeDials);
         s.take(13);
         s.goTo("zoom30");
         dials(s, "zoom31", "puzzlesolved19", codes::kFourDials);
         s.take(17);
         closeUp(s, 17);
         dials(s, "zoom32", "puzzlesolved20", codes::kCupboardDials);
         EXPECT_EQ(s.units(17), 0);
         s.take(36);
         s.goTo("zoom34");
         dials(s, "zoom35", "puzzlesolved21", codes::kBulletDials);
         // Object 21 isn't used in this room; it is kept for loading the Pistol in a later step.
         s.take(21);
         s.take(35);
         s.goTo("zoom29");
         s.take(37);
       }},
      {"the slide board in room 7",
       [](LevelSession& s) {
         s.goTo("zoom24");
         for (int cell : level13SlideTaps()) {
           s.tap("puzzlesolved15.mc.q" + std::to_string(cell));
           // Each slide gets time to finish before the next tap, which needs the hole this one
           // leaves.
           s.wait(550);
         }
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved15"));
         s.take(33);
         s.goTo("main7");
         s.take(34);
         s.take(39);
       }},
      {"room 3's stacking columns",
       [](LevelSession& s) {
         s.goTo("zoom7");
         for (auto [from, to] : level13StackMoves()) {
           auto* board = dynamic_cast<levels::level13::StackColumns*>(s.find("puzzlesolved7"));
           ASSERT_NE(board, nullptr);
           // Slots count from 1 at the floor, so the number of pieces is also the top piece's
           // slot. For the first move column 1 holds {1,4}, and box1.s2 is dragged to box3.
           const int top = static_cast<int>(board->pieces(from).size());
           s.dragFrom("puzzlesolved7.box" + std::to_string(from) + ".s" + std::to_string(top),
                      "puzzlesolved7.box" + std::to_string(to));
         }
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         s.wait(300);
       }},
      {"room 5's lamp panel: nine triples once the columns are stacked",
       [](LevelSession& s) {
         s.goTo("zoom8");
         for (const auto& row : levels::level13::kind_codes::kLampTriples) {
           for (int lamp : row.lamps) s.tap("puzzlesolved8.a" + std::to_string(lamp));
           // The pause after three taps separates one triple from the next.
           s.wait(150);
         }
         EXPECT_TRUE(s.flag("puzzlesolved8"));
         s.take(27);
       }},
      {"five Objects fill room 5's stand: its Key opens room 6's small box",
       [](LevelSession& s) {
         s.goTo("zoom21");
         // The five units were gathered one by one in earlier steps, so a pick-up left out there
         // shows up here. Each drop then spends one unit on the socket it lands on.
         EXPECT_EQ(s.units(27), 5);
         for (int k = 1; k <= 5; ++k) s.drag(27, "zm13.s" + std::to_string(k));
         EXPECT_EQ(s.units(27), 0);
         s.wait(1000);
         s.take(16);
         s.goTo("zoom22");
         // This is a different Key from item 24, which the small box refuses.
         s.drag(16, "zm22");
         s.wait(1200);
         s.take(19);
         closeUp(s, 19);
       }},
      {"the swap board in room 6",
       [](LevelSession& s) {
         s.goTo("zoom23");
         boardMoves(s, "puzzlesolved14", level13Swaps());
         s.wait(1400);
         EXPECT_TRUE(s.flag("puzzlesolved14"));
         EXPECT_EQ(s.units(19), 0);
         s.take(32);
       }},
      {"room 3's count grid, the laid-together Clues and room 7's sixteen dials",
       [](LevelSession& s) {
         s.goTo("zoom27");
         for (int cell : levels::level13::kind_codes::kCountFilling) s.tap("puzzlesolved17.s" + std::to_string(cell));
         EXPECT_TRUE(s.flag("puzzlesolved17"));
         s.wait(600);
         s.take(12);
         // The two Clues join only inside item 13's close-up, so item 12 is dropped while it is
         // open.
         s.open(13);
         s.drag(12, "zm29");
         EXPECT_TRUE(s.flag("obj_hit29"));
         s.tap("closeBtn1");
         s.goTo("zoom28");
         // The table lists dials as pairs counted from 1, and unlisted dials stay at position 1. A
         // pair {3, 5} would set positions[2] to 5.
         std::vector<int> positions(levels::level13::codes::kSixteenDialCount, 1);
         for (auto [dial, position] : codes::kSixteenDials) positions[dial - 1] = position;
         s.setDials("puzzlesolved18", positions);
         EXPECT_TRUE(s.flag("puzzlesolved18"));
         EXPECT_EQ(s.units(13), 0);
         s.wait(300);
         s.take(38);
       }},
      {"five Cups fill room 3's holder: the Pistol, loaded with the bullet",
       [](LevelSession& s) {
         s.goTo("zoom33");
         EXPECT_EQ(s.units(29), 5);
         for (int k = 1; k <= 5; ++k) s.drag(29, "zm18.s" + std::to_string(k));
         EXPECT_EQ(s.units(29), 0);
         // The holder opens 100 ms after the fifth Cup, later than the other stands, which open at
         // once.
         s.wait(1000);
         s.take(11);
         s.open(11);
         s.drag(21, "zm26");
         s.wait(700);
         // The loaded Pistol is a new item, 26; with it taken, closing uses up item 11.
         s.take(26);
         s.tap("closeBtn1");
         EXPECT_EQ(s.units(11), 0);
       }},
      {"four Handcuffs fill room 7's stand: its Clue opens the gate keypad",
       [](LevelSession& s) {
         s.goTo("zoom36");
         EXPECT_EQ(s.units(28), 4);
         for (int k = 1; k <= 4; ++k) s.drag(28, "zm6.s" + std::to_string(k));
         s.wait(1000);
         s.take(20);
         closeUp(s, 20);
         s.goTo("zoom37");
         // This keypad has no cover to tap away, but it refuses the right code unless its Clue,
         // item 20, is held.
         typeCode(s, "puzzlesolved22", codes::kGateCode);
         EXPECT_TRUE(s.flag("puzzlesolved22"));
         EXPECT_EQ(s.units(20), 0);
         s.wait(400);
         EXPECT_EQ(s.label(), "main5");
         s.goTo("main8");
       }},
      {"room 8: the Lathi opens the long box and gives the Handle",
       [](LevelSession& s) {
         s.goTo("main8");
         s.take(23);
         s.goTo("zoom38");
         s.drag(23, "zm23");
         s.wait(1600);
         s.take(22);
         s.goTo("main8");
         s.drag(26, "zm2");  // the loaded Pistol on the barred door: it leads nowhere
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(100);
       }},
      {"the Handle turns the exit lock: the way out",
       [](LevelSession& s) {
         s.goTo("zoom39");
         s.drag(22, "zm24");
         EXPECT_TRUE(s.flag("obj_hit24"));
         s.wait(800);
         // The Handle makes the game itself walk to room 8, where the escape plays and the
         // level-complete panel appears within the last wait.
         EXPECT_EQ(s.label(), "main8");
         s.wait(3500);
       }},
  };
  return steps;
}

std::vector<std::string> level13Flags() {
  std::vector<std::string> f;
  // Builds names as prefix, number, suffix: "Clue", 8 and "_saw" give Clue8_saw.
  auto add = [&f](const char* prefix, std::initializer_list<int> numbers, const char* suffix = "") {
    for (int n : numbers) f.push_back(prefix + std::to_string(n) + suffix);
  };
  for (int n = 1; n <= 22; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 41; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 29; ++n) f.push_back("obj_hit" + std::to_string(n));
  add("Clue", {1, 8, 13, 16, 25}, "_saw");
  // These cover tap doors, drawers, the Acid bottle's cap and, as 9 and 10, the covers of the
  // hall's two keypads.
  add("open", {2, 6, 7, 9, 10, 11, 13});
  return f;
}

std::set<std::string> level13Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert("main2");
  if (s.flag("puzzlesolved5")) opened.insert("main3");
  // Rooms 4 and 5 open together because nothing locks the passage between them.
  if (s.flag("puzzlesolved6")) opened.insert({"main4", "main5"});
  // The tap door alone isn't enough: it stands in room 3, which is itself behind the left keypad.
  // Room 7 behind room 4 follows the same rule.
  if (s.flag("puzzlesolved5") && s.flag("open7")) opened.insert("main6");
  if (s.flag("puzzlesolved6") && s.flag("open6")) opened.insert("main7");
  if (s.flag("puzzlesolved22")) opened.insert("main8");
  return opened;
}

}  // namespace levels::test
