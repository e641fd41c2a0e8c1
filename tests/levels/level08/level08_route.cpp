/*
 * Plays level 8 from the first room to the last door as an ordered table of named steps, each a
 * lambda acting on a LevelSession. Items and flags in the session carry progress from step to
 * step, so the order of the table is also the order in which items become available. Fixed move
 * lists solve the two boards, and the level's own codes solve the locks. The flag list and the
 * opened rooms describe the same level for checks made along the way.
 */
#include "level08_route.h"

#include "levels/level08/codes.h"
#include "levels/level08/level08.h"

namespace levels::test {

LevelModule level8Module() {
  return LevelModule::of(levels::level08::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main1", {{"main1"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}, {"main2", {{"main2"}}}}},
  });
}

namespace codes = levels::level08::codes;

// The two cells of a pair add up to 17, the mirror image on 16 cells. No cell is used twice, so
// the list can be cut at any point and taken up later.
const std::vector<std::pair<int, int>>& pictureSwaps() {
  static const std::vector<std::pair<int, int>> moves{{1, 16}, {2, 15}, {3, 14}, {4, 13},
                                                      {5, 12}, {6, 11}, {7, 10}, {8, 9}};
  return moves;
}

// Each pair is a cell and the neighbour its piece moves to, 1 or 4 cells away on a board four
// wide. The target must be empty at that moment, so the order is fixed: 6 to 2 and 2 to 1 carry
// one piece to the corner, which frees cell 2 for the piece coming by 8, 4 and 3.
const std::vector<std::pair<int, int>>& slideMoves() {
  static const std::vector<std::pair<int, int>> moves{
      {6, 2},   {2, 1},   {8, 4},   {4, 3},  {3, 2},   {7, 3},   {11, 7},  {15, 11},
      {16, 15}, {12, 16}, {11, 12}, {12, 8}, {8, 4},   {10, 6},  {9, 10},  {13, 9},
      {14, 13}, {15, 14}, {10, 11}, {11, 12}, {7, 11}, {11, 15}, {6, 7},   {7, 8}};
  return moves;
}

namespace {

// Walks to a room, taps the clip inside the named button and gives it 300 ms to open before the
// step goes on.
void reveal(LevelSession& s, const std::string& scene, const std::string& button) {
  s.goTo(scene);
  s.tap(button + ".mc");
  s.wait(300);
}

// A lock behind a cover: the lid opens on to the dials.
void coveredDials(LevelSession& s, const std::string& lock, const std::vector<int>& code) {
  s.tap(lock + ".mc");
  s.wait(100);
  s.setDials(lock, code);
}

// Only walks through the views in the order given; nothing is tapped or taken there.
void look(LevelSession& s, std::initializer_list<const char*> views) {
  for (const char* v : views) s.goTo(v);
}

}  // namespace

const Road& level8Route() {
  static const Road steps{
      {"the parlour's button panel and cupboard",
       [](LevelSession& s) {
         reveal(s, "main1", "open36");
         look(s, {"zoom3", "zoom4"});
         // Buttons count from 1 and the codes from 0, so button sk is tapped kPresses[k - 1]
         // times.
         for (int k = 1; k <= 5; ++k) s.tap("puzzlesolved1.s" + std::to_string(k), codes::kPresses[k - 1]);
         s.wait(800);
         s.take(1);
         s.take(12);
         s.goTo("zoom5");
         s.tap("open6.mc");
         s.wait(400);
         s.take(10);
         s.take(11);
         // One take yields both statues, one for each socket of the stand in the next step.
         EXPECT_EQ(s.units(10), 2);
       }},
      {"the two statues on the stand",
       [](LevelSession& s) {
         s.goTo("main1");
         s.drag(10, "zm1.s1");
         s.drag(10, "zm1.s2");
         s.wait(500);
         EXPECT_EQ(s.units(10), 0);
       }},
      {"the parlour's clues", [](LevelSession& s) { look(s, {"zoom1", "zoom2", "zoom16"}); }},
      {"the hall's two covered locks",
       [](LevelSession& s) {
         reveal(s, "main2", "open37");
         s.goTo("zoom6");
         coveredDials(s, "puzzlesolved2", codes::kCoveredLeft);
         s.wait(600);
         s.take(13);
         s.goTo("zoom7");
         coveredDials(s, "puzzlesolved3", codes::kCoveredRight);
         s.wait(600);
         s.take(14);
         EXPECT_EQ(s.units(1), 0) << "the second lock takes the note";
       }},
      {"the light panel and its switch",
       [](LevelSession& s) {
         s.goTo("zoom8");
         s.setDials("puzzlesolved4", codes::kLightPanel);
         s.wait(300);
         s.goTo("main2");
         // Solving the panel leaves the wall dark; it is this tap on the switch in main2 that
         // lights it.
         s.tap("puzzlesolved4.mc");
         s.wait(700);
       }},
      {"the lamp lock",
       [](LevelSession& s) {
         s.goTo("zoom9");
         s.setDials("puzzlesolved5", codes::kLampLock);
         s.wait(400);
         s.take(15);
       }},
      {"the hall's door",
       [](LevelSession& s) {
         s.goTo("main2");
         s.tap("open3.mc");
         s.wait(400);
       }},
      {"the study's cabinet",
       [](LevelSession& s) {
         reveal(s, "main3", "open38");
         look(s, {"zoom10", "zoom11"});
         s.setDials("puzzlesolved6", codes::kCabinet);
         s.wait(300);
         s.take(16);
       }},
      {"five stars on the star board",
       [](LevelSession& s) {
         s.goTo("zoom15");
         // The single take of item 11 in zoom5 has to supply all five sockets.
         for (int k = 1; k <= 5; ++k) s.drag(11, "zm3.s" + std::to_string(k));
         s.take(19);
       }},
      {"the picture board, half done",
       [](LevelSession& s) {
         s.goTo("zoom14");
         // Plays indexes 0 to 3, the pairs 1-16 to 4-13, and stops. The next step walks here again
         // and goes on at index 4, which works only if the board keeps its half-done order between
         // steps.
         boardMoves(s, "puzzlesolved8", pictureSwaps(), 0, 4);
       }},
      {"the picture board, done",
       [](LevelSession& s) {
         s.goTo("zoom14");
         boardMoves(s, "puzzlesolved8", pictureSwaps(), 4);
         s.wait(1000);
         s.take(18);
       }},
      {"the animal panel",
       [](LevelSession& s) {
         look(s, {"zoom12", "zoom13"});
         s.press("puzzlesolved7", {1, 2, 3, 4, 5, 6, 7, 8, 9});
         s.wait(500);
         s.take(17);
       }},
      {"the study's door",
       [](LevelSession& s) {
         s.goTo("main3");
         s.tap("open4.mc");
         s.wait(400);
       }},
      {"the workshop's note, small safe and chest",
       [](LevelSession& s) {
         reveal(s, "main4", "open39");
         s.take(5);
         look(s, {"zoom21", "zoom22"});
         coveredDials(s, "puzzlesolved12", codes::kSmallSafe);
         s.wait(400);
         s.take(4);
         s.goTo("zoom17");
         coveredDials(s, "puzzlesolved9", codes::kChest);
         s.wait(400);
         s.take(20);
       }},
      {"the box lock",
       [](LevelSession& s) {
         s.goTo("zoom18");
         s.setDials("puzzlesolved10", codes::kBoxLock);
         s.wait(400);
         s.take(21);
         s.take(22);
       }},
      {"five buttons on the button board",
       [](LevelSession& s) {
         s.goTo("zoom19");
         for (int k = 1; k <= 5; ++k) s.drag(12, "zm8.s" + std::to_string(k));
         s.take(2);
       }},
      {"the button safe",
       [](LevelSession& s) {
         s.goTo("zoom20");
         s.setDials("puzzlesolved11", codes::kButtonSafe);
         s.wait(400);
         s.take(3);
       }},
      {"the slide board",
       [](LevelSession& s) {
         s.goTo("zoom23");
         // Items 3 and 4 come out of the button safe and the small safe, so both must be solved by
         // now. The two drops go before the tap on zm17.mc, which brings up the board that the
         // moves are played on.
         s.drag(3, "zm17");
         s.drag(4, "zm17");
         s.wait(200);
         s.tap("zm17.mc");
         s.wait(100);
         boardMoves(s, "zm17", slideMoves());
         s.wait(1000);
         // The solved board gives four keys; the last step uses 8 as the wrong one and 6 as the
         // right one.
         for (int key : {6, 7, 8, 9}) s.take(key);
       }},
      {"the door's lock: a wrong key, then the right one",
       [](LevelSession& s) {
         s.goTo("zoom24");
         s.drag(8, "zm13.s1");
         // Both keys go to the same socket, so the wrong one gets 1300 ms to play out before the
         // next drop.
         s.wait(1300);
         s.drag(6, "zm13.s1");
         s.wait(2500);
       }},
  };
  return steps;
}

// Comes to 88 names: 14 for puzzles, 22 taken, 15 hits, 23 clues, 13 opened and 1 swapvar. The
// hits jump from 13 to 17, and clue 7 is skipped.
std::vector<std::string> level8Flags() {
  std::vector<std::string> f;
  for (int n = 1; n <= 13; ++n) f.push_back("puzzlesolved" + std::to_string(n));
  f.push_back("puzzlesolved20");
  for (int n = 1; n <= 22; ++n) f.push_back("obj_taken" + std::to_string(n));
  for (int n = 1; n <= 13; ++n) f.push_back("obj_hit" + std::to_string(n));
  f.push_back("obj_hit17");
  f.push_back("obj_hit18");
  for (int n = 1; n <= 24; ++n)
    if (n != 7) f.push_back("Clue" + std::to_string(n) + "_saw");
  for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 11, 36, 37, 38, 39}) f.push_back("open" + std::to_string(n));
  f.push_back("swapvar1");
  return f;
}

std::set<std::string> level8Opened(LevelSession& s) {
  std::set<std::string> opened{"main1"};
  // Both statues have to stand: with obj_hit1 alone main2 stays out of the set. The later rooms
  // hang on one door flag each and are tested on their own.
  if (s.flag("obj_hit1") && s.flag("obj_hit2")) opened.insert("main2");
  if (s.flag("open3")) opened.insert("main3");
  if (s.flag("open4")) opened.insert("main4");
  return opened;
}

}  // namespace levels::test
