// What level 13 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Every clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../level_art.h"
#include "level13_route.h"

namespace levels::test {
namespace {

class Level13Art : public LevelArtTest {
 protected:
  // The door to the hall open, the cabinet's Object in, the pieces joined, the stain wiped and
  // the holes laid over; no puzzle solved.
  Level13Art()
      : LevelArtTest(level13Module(), "level13",
                     {"obj_hit1", "obj_hit3", "obj_hit5", "obj_hit10", "obj_hit11", "obj_hit12", "obj_hit21",
                      "obj_hit29", "open6", "open7"}) {}
};

TEST_F(Level13Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 8u + 38u + 12u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level13Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"fivecard", "zoom13"},        {"colourcard", "zoom16"},
                          {"zm5.orderclue", "zoom19"},   {"threecard", "zoom25"},
                          {"fourcard", "zoom30"},        {"bulletcard", "zoom34"},
                          {"zm10.piececode", "iner1"},   {"twelvecode", "iner2"},
                          {"hallcodes", "iner3"},        {"shelfcode", "iner4"},
                          {"swapclue", "iner6"},         {"zm29.sixteencode", "iner7"},
                          {"cupboardcode", "iner8"},     {"gatecode", "iner9"},
                          {"handcuffcode", "iner11"},    {"cabinetcode", "iner12"}});
}

// Every control of a puzzle is drawn with its face: dials, keys, buttons, tiles, cells, sockets.
TEST_F(Level13Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom1", "puzzlesolved1.s2"},      {"zoom2", "puzzlesolved2.s6"},
                           {"zoom3", "zm3.s12"},               {"zoom10", "puzzlesolved9.s6"},
                           {"zoom12", "puzzlesolved10.s6"},    {"zoom14", "puzzlesolved11.s5"},
                           {"zoom26", "puzzlesolved16.s3"},    {"zoom28", "puzzlesolved18.s16"},
                           {"zoom31", "puzzlesolved19.s4"},    {"zoom32", "puzzlesolved20.s5"},
                           {"zoom35", "puzzlesolved21.s3"},    {"zoom37", "puzzlesolved22.N9"},
                           {"zoom20", "puzzlesolved13.s4"},    {"zoom17", "puzzlesolved12.s7"},
                           {"zoom24", "puzzlesolved15.mc.q1"}, {"zoom23", "puzzlesolved14.mc.a9"},
                           {"zoom21", "zm13.s5"},              {"zoom33", "zm18.s5"},
                           {"zoom36", "zm6.s4"},               {"iner1", "zm10.s3"},
                           {"main8", "zm2.mc"}});
}

TEST_F(Level13Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

}  // namespace
}  // namespace levels::test
