/*
 * Plays level 5 from its first room to its end as an ordered list of steps, each a short script of
 * taps, drags, waits and takes on a session. A step relies on what earlier ones left there, such
 * as items held, doors opened and clues picked up, so the list runs from front to back. Lock steps
 * turn their dials through one helper fed from the level's code constants, while the sliding board
 * has its own table of moves that can be replayed in part. The other functions read the board's
 * cells and the opened rooms from a session, or list flag names.
 */
#include "level05_route.h"

#include "levels/level05/codes.h"
#include "levels/level05/level05.h"

namespace levels::test {

namespace codes = levels::level05::codes;

LevelModule level5Module() {
  LevelModule m;
  m.store = "escape05";
  m.make = [] { return levels::level05::level().makeRoot(); };
  // A way is a list of things to tap in turn, and a pair of rooms may have more than one. The
  // study reaches the tower by its button or through zoom21 and the ladder, because that view
  // leaves the study once the ladder is free.
  m.ways = {
      {"main1", {{"main2", {{"zm1.main2"}}}, {"main3", {{"zm2.main3"}}}, {"main4", {{"main4"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}, {"main4", {{"main4"}}}}},
      {"main3", {{"main1", {{"main1"}}}, {"main2", {{"main2"}}}, {"main4", {{"main4"}, {"zoom21", "zm7.main4"}}}}},
      {"main4", {{"main1", {{"main1"}}}, {"main2", {{"main2"}}}, {"main3", {{"main3"}}}}},
  };
  return m;
}

// The numbers in a move differ by one or by four, a step sideways or up and down on a board four
// cells wide. Order matters: {1, 2} fills cell 2, {3, 7} clears cell 3, and {2, 3} then carries
// the piece on.
const std::vector<std::pair<int, int>>& slidingBoardMoves() {
  static const std::vector<std::pair<int, int>> moves{{1, 2},  {3, 7},   {2, 3},  {4, 8},  {3, 4},  {6, 2},
                                                      {2, 1},  {7, 3},   {12, 11}, {8, 12}, {11, 7}, {7, 6},
                                                      {6, 2},  {10, 11}, {9, 10}, {5, 9}};
  return moves;
}

// Plays the half-open range from `from` up to but not including `to`, so 0 and 3 play the first
// three moves. A `to` beyond the table stops at its end. A move is two taps, the piece and then
// its target.
void slideBoardMoves(LevelSession& s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < slidingBoardMoves().size(); ++i) {
    s.tap("puzzlesolved11.mc.a" + std::to_string(slidingBoardMoves()[i].first));
    s.tap("puzzlesolved11.mc.a" + std::to_string(slidingBoardMoves()[i].second));
    s.wait(550);  // the move's copies travel under the shield
  }
}

// Entry 0 belongs to cell a1. A cell that is not found gives 0 instead of being left out, so the
// result has twelve entries and the later cells keep their positions.
std::vector<int> slidingBoardCells(LevelSession& s) {
  std::vector<int> frames;
  for (int k = 1; k <= 12; ++k) {
    rt::Clip* c = s.find("puzzlesolved11.mc.a" + std::to_string(k));
    frames.push_back(c ? c->currentFrame() : 0);
  }
  return frames;
}

namespace {

// Codes count faces from 1 and the dials are taken to stand on face 1, so a code of 4 needs three
// taps and a code of 1 none. A dial already turned would end on the wrong face. The prefix is for
// panels whose dials are not named s1, s2 and so on.
void dials(LevelSession& s, const std::string& lock, const std::vector<int>& code, const char* prefix = "s") {
  for (std::size_t i = 0; i < code.size(); ++i)
    if (code[i] > 1) s.tap(lock + "." + prefix + std::to_string(i + 1), code[i] - 1);
}

// Opens a held clue and closes it again, so the next line of a step starts outside the close-up.
// Searching backwards from position 0 can match only at the start of the label.
void read(LevelSession& s, int item) {
  s.open(item);
  EXPECT_EQ(s.label().rfind("iner", 0), 0u) << "item " << item << " has a close-up";
  s.tap("closeBtn1");
}

}  // namespace

// The list is built on the first call and shared afterwards. Its steps capture nothing and work on
// the session passed in, so one list serves several sessions.
const Road& level5Route() {
  static const Road steps{
      {"the picture lock in the entrance",
       [](LevelSession& s) {
         s.goTo("main1");
         s.tap("open36.mc");
         s.wait(300);
         // Nothing is tapped in this view; the step just passes through it before turning the
         // lock.
         s.goTo("zoom13");
         s.goTo("zoom1");
         dials(s, "puzzlesolved1", codes::kPictureLock);
         s.wait(600);
         s.take(2);
       }},
      {"the button panel: a key",
       [](LevelSession& s) {
         s.goTo("zoom3");
         s.drag(2, "zm4");
         EXPECT_TRUE(s.flag("obj_hit4"));
         s.wait(600);
         s.take(1);
       }},
      {"the key opens the hall",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(1, "zm1");
         EXPECT_TRUE(s.flag("obj_hit1"));
         s.wait(600);
       }},
      {"the chest: a key and a knife",
       [](LevelSession& s) {
         s.goTo("zoom4");
         dials(s, "puzzlesolved3", codes::kChestLock);
         s.wait(600);
         s.take(5);
         s.take(6);
       }},
      {"the knife opens the sack",
       [](LevelSession& s) {
         s.goTo("zoom5");
         s.drag(6, "zm5");
         s.wait(700);
         s.take(15);
       }},
      {"the jigsaw: the weather note",
       [](LevelSession& s) {
         s.goTo("zoom6");
         // Piece k belongs on slot k, so equal numbers pair up for all eleven pieces.
         for (int k = 1; k <= 11; ++k)
           s.dragFrom("puzzlesolved4.s" + std::to_string(k), "puzzlesolved4.ss" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved4"));
         s.take(8);
       }},
      {"the newspaper on the side table",
       [](LevelSession& s) {
         s.goTo("zoom32");
         s.take(7);
       }},
      {"the lamp switch and the lamp lock",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.tap("puzzlesolved12.s1");
         s.goTo("zoom19");
         dials(s, "puzzlesolved13", codes::kLampLock);
         s.wait(600);
         s.take(20);
       }},
      {"the second key opens the study",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(5, "zm2");
         EXPECT_TRUE(s.flag("obj_hit2"));
         s.wait(800);
       }},
      {"the weather grid, with its note",
       [](LevelSession& s) {
         s.goTo("main3");
         read(s, 8);
         s.goTo("zoom7");
         // The right tiles are the lowest numbers, s1 up to kRightTiles; the tiles after them must
         // stay untouched.
         for (int k = 1; k <= codes::kRightTiles; ++k) s.tap("puzz.s" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved5"));
         s.wait(400);
         s.take(11);
       }},
      {"the button into the hall's socket",
       [](LevelSession& s) {
         s.goTo("zoom8");
         s.drag(11, "zm6");
         EXPECT_TRUE(s.flag("obj_hit6"));
         s.wait(300);
       }},
      {"the cabinet",
       [](LevelSession& s) {
         s.goTo("zoom9");
         dials(s, "puzzlesolved6", codes::kCabinetLock);
         s.wait(700);
         s.take(16);
       }},
      {"the news lock, with the newspaper",
       [](LevelSession& s) {
         s.goTo("main3");
         read(s, 7);
         s.goTo("zoom10");
         dials(s, "puzzlesolved7", codes::kNewsLock);
         s.wait(600);
         s.take(9);
       }},
      {"the shelf, the coat hook and the crate",
       [](LevelSession& s) {
         s.goTo("zoom15");
         s.goTo("zoom29");
         s.take(21);
         s.goTo("zoom30");
         s.take(22);
       }},
      {"the press panel",
       [](LevelSession& s) {
         s.goTo("main1");
         read(s, 9);
         s.goTo("zoom11");
         // These are press counts, not faces, so unlike the dials there is no minus one: a value
         // of 3 means three taps.
         for (std::size_t i = 0; i < codes::kPresses.size(); ++i)
           s.tap("puzzlesolved8.s" + std::to_string(i + 1), codes::kPresses[i]);
         s.wait(600);
         s.take(17);
       }},
      {"the picture tray",
       [](LevelSession& s) {
         s.goTo("zoom2");
         for (int k = 1; k <= 6; ++k)
           s.dragFrom("puzzlesolved2.s" + std::to_string(k), "puzzlesolved2.ss" + std::to_string(k));
         EXPECT_TRUE(s.flag("puzzlesolved2"));
         s.wait(300);
         s.take(4);
       }},
      {"three objects into the socket panel, then its dials",
       [](LevelSession& s) {
         s.goTo("zoom12");
         // Objects no longer held are skipped, so the step can also run when some sockets are
         // already filled. The drop goes to the panel as a whole and the item decides which socket
         // it fills.
         for (int item : {15, 16, 17})
           if (s.units(item) > 0) s.drag(item, "zm19");
         // The panel turns to its dials a moment after the third object lands, so they can't be
         // turned straight away.
         s.wait(150);
         // The panel's s names are its sockets, hence the prefix v for its dials.
         dials(s, "zm19", codes::kSocketLock, "v");
         s.wait(700);
         s.take(3);
       }},
      {"the book lock, with the book",
       [](LevelSession& s) {
         s.goTo("zoom14");
         dials(s, "puzzlesolved10", codes::kBookLock);
         s.wait(600);
         s.take(18);
       }},
      {"the sliding board and its catch",
       [](LevelSession& s) {
         s.goTo("zoom17");
         // The board does not open while its catch is shut, even with the pieces in place. The
         // flag is checked first because the catch may already be open when the step is taken up.
         if (!s.flag("open4")) {
           s.tap("open4.mc");
           s.wait(600);
         }
         slideBoardMoves(s, 0, slidingBoardMoves().size());
         s.wait(1200);
         EXPECT_TRUE(s.flag("puzzlesolved11"));
         s.take(19);
       }},
      {"five handcuffs on the rack: the blade",
       [](LevelSession& s) {
         s.goTo("zoom20");
         for (int k = 1; k <= 5; ++k) s.drag(18, "zm11.s" + std::to_string(k));
         // A drop uses up one handcuff, so a count of zero proves that the steps before gathered
         // exactly five.
         EXPECT_EQ(s.units(18), 0);
         s.wait(600);
         s.take(10);
       }},
      {"the blade frees the ladder to the tower",
       [](LevelSession& s) {
         s.goTo("zoom21");
         s.drag(10, "zm7");
         EXPECT_TRUE(s.flag("obj_hit7"));
         // The ladder's clip has to run to frame 80 before its way up is tapped.
         s.wait(3600);
         s.tap("zm7.main4");
         EXPECT_EQ(s.label(), "main4");
       }},
      {"two chess coins open the coin door",
       [](LevelSession& s) {
         s.goTo("zoom31");
         s.take(23);
         s.goTo("zoom24");
         s.tap("open5.mc");
         s.wait(400);
         s.take(24);
         s.goTo("main4");
         // Both slots take item 19, although the things just taken are 23 and 24.
         s.drag(19, "zm9.s1");
         s.drag(19, "zm9.s2");
         s.wait(600);
         s.take(12);
       }},
      {"the tower switch and the number buttons: the rope",
       [](LevelSession& s) {
         s.goTo("zoom22");
         s.tap("puzzlesolved14.s1");
         s.goTo("zoom23");
         for (int k = 1; k <= codes::kOrderSteps; ++k) s.tap("puzzlesolved15.s" + std::to_string(k));
         s.wait(400);
         s.take(14);
       }},
      {"the rope on the hook, the flap and the cupboard",
       [](LevelSession& s) {
         s.goTo("main4");
         s.drag(14, "zm3");
         EXPECT_TRUE(s.flag("obj_hit3"));
         s.wait(600);
         s.goTo("zoom25");
         s.tap("open2.mc");
         s.wait(400);
         s.goTo("zoom26");
         dials(s, "puzzlesolved16", codes::kCupboardLock);
         s.wait(600);
         s.take(13);
       }},
      {"the hatch: its chain, the shutter, then the cutter",
       [](LevelSession& s) {
         s.goTo("zoom27");
         // Frame 8 is the hatch's ready frame, reached because the rope hangs on its hook; without
         // the rope the cutter is refused.
         EXPECT_EQ(s.find("zm8")->currentFrame(), 8);
         s.tap("open6");
         s.wait(500);
         s.tap("zm8.mc");
         // The chain's rattle has to play out and bring the hatch back to its ready frame before
         // the cutter is dropped.
         s.wait(1500);
         s.drag(13, "zm8");
         EXPECT_TRUE(s.flag("obj_hit8"));
         s.wait(3000);
       }},
  };
  return steps;
}

// Rooms are derived from the door and ladder flags, not from where the player has been. With
// obj_hit1 alone set the result is main1 and main2.
std::set<std::string> level5Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  if (s.flag("obj_hit1")) opened.insert("main2");
  if (s.flag("obj_hit2")) opened.insert("main3");
  if (s.flag("obj_hit7")) opened.insert("main4");
  return opened;
}

// The numbering has gaps: obj_hit16 to 18 and Clue16_saw are not in the list.
std::vector<std::string> level5Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 16; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  for (int n = 1; n <= 24; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 15; ++n) f.push_back("obj_hit" + std::to_string(n));
  for (int n : {19, 20, 21}) f.push_back("obj_hit" + std::to_string(n));
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25})
    f.push_back("Clue" + std::to_string(n) + "_saw");
  // open17 is left out because a play that drops the cutter on the ready hatch ends without
  // setting it.
  for (int n : {2, 4, 5, 6, 8, 36}) f.push_back("open" + std::to_string(n));
  f.push_back("swapvar3");
  return f;
}

}  // namespace levels::test
