// What level 2 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every clue
// card carries its writing, and the puzzles behind their stages show their faces.
#include "../level_art.h"
#include "level02_route.h"

namespace levels::test {
namespace {

class Level2Art : public LevelArtTest {
 protected:
  // Every room open and the basin washed; nothing else done.
  Level2Art() : LevelArtTest(level2Module(), "level2", {"obj_hit1", "open8", "obj_hit3", "obj_hit4"}) {}
};

TEST_F(Level2Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 6u + 33u + 4u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level2Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"wallcode", "main1"},     {"ringsketch", "zoom2"},   {"planeposter", "zoom8"},
                          {"presschart", "zoom17"},  {"tally", "zoom22"},       {"carving", "zoom6"},
                          {"slidergoal", "zoom10"},  {"arrows", "zoom26"},      {"deskdrawing", "zoom15"},
                          {"cornergoal", "zoom21"},  {"bookmark", "zoom24"},    {"sunmoonnote", "iner1"},
                          {"letternote", "iner2"},   {"colournote", "iner3"}});
  show("zoom13");
  ASSERT_TRUE(s->shown("zm3.basincode"));
  EXPECT_GT(ink(*s->find("zm3.basincode")), 150) << "the washed basin shows the strongbox's numbers";
}

// Every control of a puzzle is drawn with its face: dials, letters, buttons, tiles and sockets.
TEST_F(Level2Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom1", "puzzlesolved1.s1"},      {"zoom3", "puzzlesolved2.mc.a1"},
                           {"zoom7", "puzzlesolved3.s2"},      {"zoom9", "puzzlesolved4.s1"},
                           {"zoom10", "puzzlesolved7.mc.a12"}, {"zoom12", "puzzlesolved8.mc.a6"},
                           {"zoom14", "puzzlesolved9.s6"},     {"zoom16", "puzzlesolved10.s5"},
                           {"main3", "puzzlesolved11.m1"},     {"zoom18", "puzzlesolved12.s5"},
                           {"zoom20", "puzzlesolved13.s5"},    {"zoom21", "zm20.s4"},
                           {"zoom23", "puzzlesolved15.s1"},    {"zoom25", "puzzlesolved16.s3"},
                           {"zoom27", "puzzlesolved17.s1"},    {"zoom29", "zm5"}});
}

TEST_F(Level2Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

TEST_F(Level2Art, TheCornerSliderAndTheOpenGateAsTheyArePlayed) {
  for (const char* f : {"obj_hit20", "obj_hit21", "obj_hit22", "obj_hit23", "obj_hit5", "obj_hit25", "open6", "open7"})
    s->seed(f, rt::Value(true));
  s->seed("open8", rt::Value(false));
  s->reload();
  s->continueGame();
  show("zoom21");
  keep("level2-zoom21-board");
  ASSERT_EQ(s->find("zm20")->currentFrame(), 2);
  EXPECT_GT(ink(*s->find("zm20.mc.a24")), 10) << "piece 1 in the bottom row";
  show("zoom29");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 42);
  s->tap("zm5.mc");
  s->wait(400);
  show("zoom29");
  keep("level2-zoom29-open");
  ASSERT_TRUE(s->shown("zm5.main6"));
  EXPECT_GT(ink(*s->find("zm5.main6")), 0);
}

}  // namespace
}  // namespace levels::test
