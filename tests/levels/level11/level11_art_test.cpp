// What level 11 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../level_art.h"
#include "level11_route.h"

namespace levels::test {
namespace {

class Level11Art : public LevelArtTest {
 protected:
  // The plate wiped (its code shows), the doors' passages open; no puzzle solved.
  Level11Art() : LevelArtTest(level11Module(), "level11", {"obj_hit1", "obj_hit3", "obj_hit4"}) {}
};

TEST_F(Level11Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 6u + 27u + 5u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level11Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"note6", "zoom6"},          {"note7", "zoom7"},          {"zm4.platecode", "zoom10"},
                          {"boardsketch", "zoom12"},   {"pressnote", "zoom14"},     {"note18", "zoom18"},
                          {"note19", "zoom19"},        {"note20", "zoom20"},        {"gridsketch", "zoom24"},
                          {"clue1", "iner1"},          {"clue10", "iner2"},         {"book", "iner3"}});
}

// Every control of a puzzle is drawn with its face: dials, buttons, tiles, cells, covers.
TEST_F(Level11Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom2", "puzzlesolved1.s4"},      {"zoom9", "puzzlesolved2.s5"},
                           {"zoom11", "puzzlesolved3.s5"},     {"zoom13", "puzzlesolved4.mc.a1"},
                           {"zoom13", "puzzlesolved4.mc.a36"}, {"zoom15", "puzzlesolved5.s4"},
                           {"zoom17", "puzzlesolved6.s5"},     {"zoom21", "puzzlesolved7.s5"},
                           {"zoom21", "puzzlesolved8.s3"},     {"zoom21", "puzzlesolved9.s4"},
                           {"zoom26", "puzzlesolved11.mc"},    {"zoom27", "puzz.s14"},
                           {"zoom24", "zm16"},                 {"zoom4", "zm2.mc"},
                           {"main5", "zm6.s4"},                {"zoom25", "zm11.s3"}});
}

TEST_F(Level11Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

}  // namespace
}  // namespace levels::test
