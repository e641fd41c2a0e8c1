// What level 14 draws: every room, view and close-up on the offscreen canvas, each with a PNG;
// every clue card carries its writing, the two new puzzles show their controls, and every hint
// page its text.
#include "../level_art.h"
#include "level14_route.h"

namespace levels::test {
namespace {

class Level14Art : public LevelArtTest {
 protected:
  // The light on, the plate wiped, the torn Clue joined, the belt's sockets filled; nothing solved.
  Level14Art()
      : LevelArtTest(level14Module(), "level14",
                     {"open6", "obj_hit5", "obj_hit27", "obj_hit22", "obj_hit23"}) {}
};

TEST_F(Level14Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 6u + 27u + 6u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level14Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"zm5.platecode", "zoom6"}, {"wallcode", "zoom9"},      {"chartcode", "zoom14"},
                          {"boardcode", "zoom17"},    {"note7", "iner1"},         {"note5", "iner2"},
                          {"book", "iner3"},          {"zm27.note8", "iner4"},    {"note10", "iner5"},
                          {"note14", "iner6"}});
}

TEST_F(Level14Art, TheBeltAndTheKeypadShowTheirControls) {
  expectEveryControlFaced({{"zoom3", "zm22.m1"},               {"zoom3", "zm22.s8"},
                           {"zoom3", "zm22.reset_bt"},         {"zoom13", "puzzlesolved7.N26"},
                           {"zoom13", "puzzlesolved7.ENTERR"}, {"zoom13", "puzzlesolved8.s2"}});
}

TEST_F(Level14Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

}  // namespace
}  // namespace levels::test
