// What level 7 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap);
// every clue card carries its writing, every puzzle shows its controls, every hint page is written.
#include "../level_art.h"
#include "level07_route.h"

namespace levels::test {
namespace {

class Level7Art : public LevelArtTest {
 protected:
  // Every room open; nothing else done.
  Level7Art() : LevelArtTest(level7Module(), "level7", {"obj_hit1", "obj_hit6", "puzzlesolved20"}) {}
};

TEST_F(Level7Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 3u + 26u + 6u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level7Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"covercode", "zoom1"},    {"boardsnote", "zoom21"},  {"chalknote", "zoom12"},
                          {"safecode", "zoom14"},    {"colourorder", "zoom16"}, {"drawernote", "iner1"},
                          {"twonote", "iner2"},      {"gridnote", "iner6"}});
}

// Every control of a puzzle is drawn with its face, the covered ones once their cover is open.
TEST_F(Level7Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom3", "puzzlesolved1.s5", "puzzlesolved1.mc"},
                           {"zoom5", "puzzlesolved2.mc.a8", "puzzlesolved2.mc"},
                           {"zoom5", "puzzlesolved2.RESET", "puzzlesolved2.mc"},
                           {"zoom7", "puzzlesolved3.s3"},
                           {"zoom8", "puzzlesolved4.s2"},
                           {"zoom13", "puzz.s16", "puzz.mc"},
                           {"zoom15", "puzzlesolved6.s6"},
                           {"zoom17", "puzzlesolved7.s5"},
                           {"zoom18", "puzzlesolved8.mc.a16"},
                           {"zoom10", "zm11.s4"},
                           {"zoom19", "zm15.s4"},
                           {"main3", "zm2.mc"}});
}

TEST_F(Level7Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

}  // namespace
}  // namespace levels::test
