// What level 9 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../level_art.h"
#include "level09_route.h"

namespace levels::test {
namespace {

class Level9Art : public LevelArtTest {
 protected:
  // The note whole (its dial shows), the power on; no puzzle solved.
  Level9Art()
      : LevelArtTest(level9Module(), "level09",
                     {"obj_hit3", "obj_hit17", "obj_hit18", "obj_hit19", "open1", "open21"}) {}
};

TEST_F(Level9Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 4u + 30u + 3u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level9Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"gridgoal", "zoom1"},      {"pressnote", "zoom6"},     {"tilesketch", "zoom13"},
                          {"dialnote", "zoom18"},     {"fivenote", "zoom22"},     {"gaugecode", "iner1"},
                          {"zm17.notecode", "iner2"}, {"eightgoal", "iner3"}});
}

// Every control of a puzzle is drawn with its face: dials, buttons, gauges, tiles, cells, covers.
TEST_F(Level9Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom2", "puzzlesolved1.mc.a4"},   {"zoom2", "puzzlesolved1.mc.a25"},
                           {"zoom5", "puzzlesolved2.s4"},      {"zoom5", "puzzlesolved2.m4"},
                           {"zoom7", "puzzlesolved3.s4"},      {"zoom9", "puzzlesolved4.mc.a1"},
                           {"zoom9", "puzzlesolved4.mc.a17"},  {"zoom12", "puzzlesolved5.mc.q7"},
                           {"zoom14", "puzz.s15"},             {"zoom15", "puzzlesolved7.mc"},
                           {"zoom16", "puzzlesolved8.s2"},     {"zoom16", "puzzlesolved8.s36"},
                           {"zoom19", "puzzlesolved9.s2"},     {"zoom20", "puzzlesolved10.mc.a8"},
                           {"zoom23", "puzzlesolved11.s5"},    {"zoom10", "zm4"},
                           {"zoom11", "open1.mc"},             {"zoom17", "zm11.s4"},
                           {"zoom24", "zm6.s5"},               {"main4", "zm15.s2"},
                           {"main3", "open22"},                {"iner2", "zm17.s3"}});
}

TEST_F(Level9Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

}  // namespace
}  // namespace levels::test
