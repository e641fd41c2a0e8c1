// What level 5 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap);
// every clue card carries its writing, every puzzle shows its controls, every hint page is written.
#include "../level_art.h"
#include "level05_route.h"

namespace levels::test {
namespace {

class Level5Art : public LevelArtTest {
 protected:
  // Every room open; nothing else done.
  Level5Art() : LevelArtTest(level5Module(), "level5", {"obj_hit1", "obj_hit2", "obj_hit7"}) {}
};

TEST_F(Level5Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 32u + 6u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level5Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"wallcode", "main1"},    {"painting", "zoom13"},   {"traychart", "zoom15"},
                          {"lampcode", "zoom18"},   {"ordercard", "zoom22"},  {"slidergoal", "zoom17"},
                          {"weathernote", "iner1"}, {"headline", "iner2"},    {"pressnote", "iner3"},
                          {"booknote", "iner4"},    {"slidernote", "iner5"},  {"cupboardnote", "iner6"}});
}

// Every control of a puzzle is drawn with its face: dials, tiles, pieces, buttons and sockets.
TEST_F(Level5Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom1", "puzzlesolved1.s5"},      {"zoom2", "puzzlesolved2.s6"},
                           {"zoom2", "puzzlesolved2.resetbt"}, {"zoom4", "puzzlesolved3.s1"},
                           {"zoom6", "puzzlesolved4.s11"},     {"zoom7", "puzz.s20"},
                           {"zoom9", "puzzlesolved6.s3"},      {"zoom10", "puzzlesolved7.s2"},
                           {"zoom11", "puzzlesolved8.s5"},     {"zoom12", "zm19.s2"},
                           {"zoom14", "puzzlesolved10.s3"},    {"zoom17", "puzzlesolved11.mc.a1"},
                           {"zoom18", "puzzlesolved12.s1"},    {"zoom19", "puzzlesolved13.s5"},
                           {"zoom22", "puzzlesolved14.s1"},    {"zoom23", "puzzlesolved15.s17"},
                           {"zoom26", "puzzlesolved16.s2"},    {"zoom20", "zm11.s5"},
                           {"main4", "zm9.s2"}});
}

TEST_F(Level5Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

TEST_F(Level5Art, TheSocketPanelsDialsTheOpenDoorsAndTheHatchAsTheyArePlayed) {
  for (const char* f : {"obj_hit19", "obj_hit20", "obj_hit21", "obj_hit9", "obj_hit10", "obj_hit3"})
    s->seed(f, rt::Value(true));
  s->reload();
  s->continueGame();
  show("zoom12");
  keep("level5-zoom12-dials");
  ASSERT_EQ(s->find("zm19")->currentFrame(), 2);
  EXPECT_GT(ink(*s->find("zm19.v1")), 10);
  show("main4");
  keep("level5-main4-open");
  ASSERT_TRUE(s->tappable("door.object12"));
  show("zoom27");
  keep("level5-zoom27-ready");
  ASSERT_TRUE(s->tappable("zm8.mc"));
  EXPECT_GT(ink(*s->find("zm8.mc")), 10);
  show("main1");
  EXPECT_TRUE(s->tappable("zm1.main2"));
  EXPECT_TRUE(s->tappable("zm2.main3"));
}

}  // namespace
}  // namespace levels::test
