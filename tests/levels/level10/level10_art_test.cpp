// What level 10 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every board its pieces and paths, and the text fits its boxes.
#include "../level_art.h"
#include "level10_route.h"

namespace levels::test {
namespace {

class Level10Art : public LevelArtTest {
 protected:
  // Every room open; nothing else done.
  Level10Art() : LevelArtTest(level10Module(), "level10", {"obj_hit2", "obj_hit3", "obj_hit33", "obj_hit1"}) {}
};

TEST_F(Level10Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 25u + 4u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level10Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"twonote", "zoom3"},      {"fivenote1", "zoom15"},   {"fivenote2", "zoom16"},
                          {"treegoal", "zoom18"},    {"cabinetnote", "zoom21"}, {"fournote", "main3"},
                          {"towernote", "main4"},    {"clothcode", "iner1"},    {"eightcode", "iner2"},
                          {"sixcode", "iner4"}});
}

// The clues that come with progress: the pieces of the eight buttons' note, each once its Clue
// was picked up, and the keypad's code on the opened six-dial lock.
TEST_F(Level10Art, TheCluesThatComeWithProgressAreWritten) {
  for (const char* f : {"obj_taken9", "obj_taken11", "puzzlesolved11"}) s->seed(f, rt::Value(true));
  s->seed("inv1", rt::Value(rt::List{true, 1, 9, 1}));
  s->seed("inv2", rt::Value(rt::List{true, 2, 11, 1}));
  s->reload();
  s->continueGame();
  s->open(9);
  ASSERT_EQ(s->label(), "iner3");
  render(s->runtime().stage());
  keep("level10-iner3-two-pieces");
  EXPECT_TRUE(s->shown("s3"));
  EXPECT_TRUE(s->shown("s2"));
  EXPECT_FALSE(s->shown("s1"));
  EXPECT_FALSE(s->shown("s4"));
  EXPECT_GT(ink(*s->find("s3")), 150);
  s->tap("closeBtn1");
  show("zoom24");
  keep("level10-zoom24-open");
  // The code is written light on the opened lock.
  EXPECT_GT(count(*s->find("puzzlesolved11"), [](rt::Colour p) { return p.r + p.g + p.b > 600; }), 300)
      << "the keypad's code";
}

// Every control of a puzzle is drawn with its face: dials, buttons, pieces, the closed board, the
// cabinet door and the keys.
TEST_F(Level10Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom4", "puzzlesolved1.s2"},     {"zoom6", "puzzlesolved2.s3"},
                           {"zoom9", "puzzlesolved3.s8"},     {"zoom12", "puzzlesolved4.s4"},
                           {"zoom13", "zm5"},                 {"zoom17", "puzzlesolved6.s5"},
                           {"zoom19", "puzzlesolved7.mc.a1"}, {"zoom20", "puzzlesolved8.s4"},
                           {"zoom22", "puzzlesolved9.mc"},    {"zoom23", "puzzlesolved10.s8"},
                           {"zoom24", "puzzlesolved11.s6"},   {"zoom25", "puzzlesolved12.N7"}});
}

TEST_F(Level10Art, TheBoardsAsTheyArePlayed) {
  s->seed("obj_hit5", rt::Value(true));
  s->reload();
  s->continueGame();
  for (const char* view : {"zoom13", "zoom19"}) {
    SCOPED_TRACE(view);
    show(view);
    keep(std::string("level10-") + view + "-board");
  }
  show("zoom13");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 2) << "the Button placed, the swap board";
  EXPECT_TRUE(s->shown("zm5.RESET"));
  EXPECT_GT(ink(*s->find("zm5.mc.a1")), 10) << "a Red piece on cell 1";
}

TEST_F(Level10Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

}  // namespace
}  // namespace levels::test
