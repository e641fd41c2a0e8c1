/*
 * Holds a full play-through of level 14 as an ordered list of labelled steps, each a function that
 * drives a LevelSession by taps, drags and waits and checks the flags or places that matter. The
 * steps depend on one another through the items and flags earlier ones leave, so their order is
 * part of the solution. The module's map of rooms tells which control leads from one room to the
 * next, and two further functions give the flags a play sets and the rooms open at a given moment.
 */
#include "level14_route.h"

#include "../level06/level06_route.h"
#include "levels/level14/codes.h"
#include "levels/level14/level14.h"

namespace levels::test {

namespace codes = levels::level14::codes;

LevelModule level14Module() {
  return LevelModule::of(levels::level14::level(),
                         {
                             {"main1", {{"main2", {{"main2"}}}}},
                             {"main2",
                              {{"main1", {{"main1"}}}, {"main3", {{"passage3.main3"}}}, {"main5", {{"passage5.main5"}}}}},
                             {"main3", {{"main2", {{"main2"}}}, {"main4", {{"zm2.main4"}}}}},
                             {"main4", {{"main3", {{"main3"}}}}},
                             {"main5", {{"main2", {{"main2"}}}, {"main6", {{"zm3.main6"}}}}},
                             {"main6", {{"main5", {{"main5"}}}}},
                         });
}

namespace {

// Leaves the close-up again through its close button, so that the next action starts from the
// place behind it.
void closeUp(LevelSession& s, int item) {
  s.open(item);
  s.tap("closeBtn1");
}

// A code entry is a key number, not a digit: 26 taps the single key N26. Nothing is judged before
// ENTERR.
void keys(LevelSession& s, const std::string& pad, const std::vector<int>& code) {
  for (int k : code) s.tap(pad + ".N" + std::to_string(k));
  s.tap(pad + ".ENTERR");
}

// Each drop uses one unit of the same item, so the player must hold at least as many units as
// there are sockets. Sockets are filled from s1 upwards.
void fillSockets(LevelSession& s, int item, const std::string& target, int sockets) {
  for (int k = 1; k <= sockets; ++k) s.drag(item, target + ".s" + std::to_string(k));
}

}  // namespace

const Road& level14Route() {
  static const Road steps{
      {"the light switch, and what lies about in the first room",
       [](LevelSession& s) {
         s.goTo("zoom1");
         s.tap("open6.mc");
         // The room changes by itself a moment after the switch turns, so the label is checked
         // only after the wait.
         s.wait(300);
         EXPECT_EQ(s.label(), "main1");
         EXPECT_FALSE(s.shown("dark"));
         s.take(17);
         s.take(18);
       }},
      {"the first room: the box, the cloth and the handcuffs give the key",
       [](LevelSession& s) {
         s.goTo("zoom2");
         s.tap("open7.mc");
         s.wait(200);
         s.take(1);
         s.take(2);
         s.take(16);
         s.goTo("zoom5");
         s.take(3);
         s.goTo("zoom8");
         fillSockets(s, 16, "zm16", 2);
         s.wait(200);
         // Both units of item 16 went into the two sockets, and none may be left over.
         EXPECT_EQ(s.units(16), 0);
         s.take(4);
       }},
      {"the fixture, the wet cloth and the five dials",
       [](LevelSession& s) {
         s.goTo("zoom4");
         // The fixture must be opened first, since it refuses the cloth while closed.
         s.tap("zm4.mc");
         s.wait(400);
         s.drag(3, "zm4");
         s.wait(800);
         // take() counts objects lying in the level, while drag() counts items held, and the two
         // numberings differ: object 32 is what is dragged below as item 21.
         s.take(32);
         s.goTo("zoom6");
         s.drag(21, "zm5");
         s.wait(1000);
         s.goTo("zoom7");
         s.setDials("puzzlesolved2", codes::kZoom7Dials);
         s.wait(300);
         s.take(24);
       }},
      {"the two Objects and the conveyor belt",
       [](LevelSession& s) {
         s.goTo("zoom3");
         // Both Objects are dropped on the belt as a whole, and each finds its own socket. The
         // belt page comes only after the second.
         s.drag(1, "zm22");
         s.drag(2, "zm22");
         s.wait(200);
         for (int k = 1; k <= 8; ++k) {
           s.dragFrom("zm22.s" + std::to_string(k), "zm22.m1");
           // Longer than the 1300 ms of one step, because a piece dropped while the belt moves is
           // ignored. After the eighth piece, 1400 + 600 ms also covers the 1800 ms until the
           // solved view with object 23.
           s.wait(1400);
         }
         s.wait(600);
         EXPECT_TRUE(s.flag("puzzlesolved1"));
         s.take(23);
       }},
      {"the hall: the Key opens its lock",
       [](LevelSession& s) {
         s.goTo("main2");
         s.drag(4, "zm1");
         // The lock disappears 1000 ms after the drop, so a shorter wait would still find it
         // shown.
         s.wait(1300);
         EXPECT_FALSE(s.shown("zm1"));
         s.take(19);
       }},
      {"the wall numbers, the five dials and the drawer",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.goTo("zoom10");
         s.setDials("puzzlesolved3", codes::kZoom10Dials);
         s.wait(700);
         s.take(6);
         s.tap("open9.mc");
         s.wait(400);
         s.take(7);
         s.take(27);
       }},
      {"the six dials and the keypad open the way to the workshop",
       [](LevelSession& s) {
         closeUp(s, 7);
         s.goTo("zoom11");
         s.setDials("puzzlesolved4", codes::kZoom11Dials);
         s.wait(300);
         s.take(5);
         closeUp(s, 5);
         s.goTo("zoom12");
         keys(s, "puzzlesolved5", codes::kDigitKeypad);
         s.wait(400);
         // Solving the keypad brings the player back to the hall without a tap.
         EXPECT_EQ(s.label(), "main2");
       }},
      {"the workshop: the Lathi, a Clue, a Button and the five dials",
       [](LevelSession& s) {
         s.goTo("main3");
         s.take(8);
         s.take(20);
         // This opens the way to the library, but the step stays in the workshop for the dials
         // first.
         s.drag(6, "zm2");
         s.wait(1000);
         s.goTo("zoom19");
         s.setDials("puzzlesolved11", codes::kZoom19Dials);
         s.wait(600);
         s.take(25);
       }},
      {"the library: the cupboard, the word, the pairs and the counters",
       [](LevelSession& s) {
         s.goTo("main4");
         s.take(21);
         s.tap("open5.mc");
         s.wait(200);
         s.take(11);
         s.take(12);
         // The Book is looked at before the code is entered, because the keypad needs it and takes
         // it away on opening.
         closeUp(s, 11);
         s.goTo("zoom13");
         keys(s, "puzzlesolved7", codes::kLetterCode);
         s.wait(400);
         s.tap("puzzlesolved7.mc");
         s.wait(300);
         for (int p = 1; p <= 12; ++p) {
           s.tap("puzzlesolved7.mc.a" + std::to_string(2 * p - 1));
           s.wait(60);
           s.tap("puzzlesolved7.mc.a" + std::to_string(2 * p));
           // Waits after both taps of a pair: the blocker that follows a selection would swallow a
           // tap made too soon. The longer wait after the loop covers the 850 ms until the flag is
           // stored.
           s.wait(60);
         }
         s.wait(1000);
         EXPECT_TRUE(s.flag("puzzlesolved7"));
         // The counters start at 1, so reaching a value takes one tap less: a 4 needs three taps.
         s.tap("puzzlesolved8.s1", codes::kTwoCounters[0] - 1);
         s.tap("puzzlesolved8.s2", codes::kTwoCounters[1] - 1);
         s.wait(300);
         EXPECT_TRUE(s.flag("puzzlesolved8"));
       }},
      {"the hall's second five dials open the way to the store room",
       [](LevelSession& s) {
         s.goTo("zoom14");
         s.goTo("zoom15");
         s.setDials("puzzlesolved9", codes::kZoom15Dials);
         // The flag is set as soon as the dials are right, before the room changes; the label is
         // printed to show where a failed play stood.
         EXPECT_TRUE(s.flag("puzzlesolved9")) << s.label();
         s.wait(300);
         EXPECT_EQ(s.label(), "main2");
         s.goTo("main5");
         s.take(9);
         s.take(22);
       }},
      {"the socket board and the four dials of the library",
       [](LevelSession& s) {
         s.goTo("zoom20");
         // All five units of item 17 must have been gathered in earlier steps by now, one for each
         // socket.
         fillSockets(s, 17, "zm6", 5);
         s.wait(200);
         s.take(10);
         closeUp(s, 10);
         s.goTo("zoom21");
         s.setDials("puzzlesolved12", codes::kZoom21Dials);
         s.wait(600);
         s.take(26);
       }},
      {"the torn Clue joined, and the four dials of the store room",
       [](LevelSession& s) {
         s.goTo("main5");
         // Not closeUp(), since item 9 has to be dropped on zm27 while the close-up of item 8 is
         // still open.
         s.open(8);
         s.drag(9, "zm27");
         s.wait(200);
         s.tap("closeBtn1");
         s.goTo("zoom16");
         s.setDials("puzzlesolved10", codes::kZoom16Dials);
         s.wait(700);
         EXPECT_TRUE(s.flag("puzzlesolved10"));
         s.take(13);
         EXPECT_EQ(s.units(13), 1);
       }},
      {"the five Pistols give a Button and the Wood",
       [](LevelSession& s) {
         s.goTo("zoom22");
         fillSockets(s, 18, "zm11", 5);
         s.wait(200);
         s.take(29);
         // Object 33 is the Wood, held as item 22 until the exit door.
         s.take(33);
       }},
      {"the ledge: the Crowbar, then the Rope",
       [](LevelSession& s) {
         s.goTo("main5");
         // The ledge refuses the Rope until the Crowbar has set obj_hit3. It is the Rope's flag,
         // obj_hit26, that opens the last room.
         s.drag(12, "zm3");
         s.wait(700);
         EXPECT_TRUE(s.flag("obj_hit3"));
         s.drag(13, "zm3");
         s.wait(300);
         EXPECT_TRUE(s.flag("obj_hit26"));
         s.goTo("main6");
       }},
      {"the last room: the chest and the button panel",
       [](LevelSession& s) {
         s.goTo("main6");
         s.take(28);
         s.goTo("zoom24");
         s.tap("open11.mc");
         s.wait(800);
         s.take(14);
         closeUp(s, 14);
         s.goTo("zoom25");
         std::vector<int> order;
         // The right order is simply the button numbers counting up from 1 to the number of steps.
         for (int k = 1; k <= codes::kSequenceSteps; ++k) order.push_back(k);
         s.press("puzzlesolved14", order);
         s.wait(300);
         s.take(31);
       }},
      {"the peg board behind its two sockets",
       [](LevelSession& s) {
         s.goTo("zoom23");
         fillSockets(s, 19, "zm18", 2);
         s.wait(200);
         // A jump is two taps, first the peg to move and then where it lands. The wait lets it
         // finish before the next one begins.
         for (auto [from, to] : pegJumps()) {
           s.tap("zm18.mc.q" + std::to_string(from));
           s.tap("zm18.mc.q" + std::to_string(to));
           s.wait(550);
         }
         s.wait(900);
         EXPECT_TRUE(s.flag("puzzlesolved13"));
         s.take(30);
       }},
      {"the stone sockets give the Rope",
       [](LevelSession& s) {
         s.goTo("zoom26");
         fillSockets(s, 20, "zm20", 2);
         s.wait(600);
         // This is the second Rope, item 15. The first, item 13, fits the ledge only, and neither
         // can replace the other.
         s.take(15);
       }},
      {"the exit door: the Wood, then the Rope",
       [](LevelSession& s) {
         s.goTo("zoom27");
         // The door refuses the Rope until the Wood is on it, so this order is fixed.
         s.drag(22, "zm24");
         s.wait(1300);
         s.drag(15, "zm24");
         s.wait(1800);
       }},
  };
  return steps;
}

// A list to keep in step with the level: 14 puzzles, 33 objects, 27 drops, 21 clues and 7 opened
// things make 102 flags. The clue numbers 17, 18, 23 and 24 are left out.
std::vector<std::string> level14Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 14; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 33; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 27; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n = 1; n <= 25; ++n)
    if (n != 17 && n != 18 && n != 23 && n != 24) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {5, 6, 7, 8, 9, 10, 11}) f.push_back("open" + std::to_string(n));
  return f;
}

// The first room needs no flag. The others are tested independently, each by the flag of what
// unlocks its passage, so main6 needs the Rope on the ledge and not just the Crowbar.
std::set<std::string> level14Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("open6")) opened.insert("main2");
  if (s.flag("puzzlesolved5")) opened.insert("main3");
  if (s.flag("obj_hit2")) opened.insert("main4");
  if (s.flag("puzzlesolved9")) opened.insert("main5");
  if (s.flag("obj_hit26")) opened.insert("main6");
  return opened;
}

}  // namespace levels::test
