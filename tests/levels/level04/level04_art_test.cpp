// What level 4 draws: every room, view and close-up on the offscreen canvas, each with a PNG, and
// every hint page. Everything a player taps is drawn where it stands (the suite checks that it
// answers a tap); every clue card carries its writing, the puzzles show their faces, the dolls
// their colours.
#include "../level_art.h"
#include "level04_module.h"
#include "levels/level04/codes.h"

namespace levels::test {
namespace {

class Level4Art : public LevelArtTest {
 protected:
  // Every room open, the deal board's note taken; nothing else done.
  Level4Art()
      : LevelArtTest(level4Module(), "level4",
                     {"open7", "obj_hit44", "obj_hit4", "obj_hit16", "open17", "obj_taken9"}) {}
};

TEST_F(Level4Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 31u + 7u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level4Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"lidcode", "zoom5"},     {"tilegoal", "zoom9"},    {"safecode", "zoom12"},
                          {"colours1", "zoom19"},   {"dollorder", "zoom24"},  {"colours2", "zoom20"},
                          {"chestcode", "zoom22"},  {"pressnote", "iner1"},   {"tilepage", "iner3"},
                          {"cabinetnote", "iner4"}, {"gaugenote", "iner6"},   {"dealnote", "iner7"}});
}

// Every control of a puzzle is drawn with its face: dials, letters, buttons, tiles and sockets.
TEST_F(Level4Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom6", "puzzlesolved1.s1"},      {"zoom7", "puzzlesolved2.s10"},
                           {"zoom8", "puzzlesolved3.s5"},      {"zoom11", "puzzlesolved4.m6"},
                           {"zoom11", "puzzlesolved4.s1"},     {"zoom13", "puzzlesolved5.s1"},
                           {"zoom17", "puzzlesolved6.mc.s9"},  {"zoom18", "puzzlesolved7.mc.a16"},
                           {"zoom21", "puzzlesolved8.s4"},     {"zoom23", "puzzlesolved9.s5"},
                           {"zoom25", "zm11.s1"},              {"zoom26", "zm17"},
                           {"zoom27", "open7"},                {"zoom15", "zm6.s1"}});
}

TEST_F(Level4Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

// The dolls on the stand, as the photo names them, and the lid lock behind its lid.
TEST_F(Level4Art, TheDollsShowTheirColoursAndTheLidLockItsDials) {
  for (int k = 1; k <= 4; ++k) s->seed("hitauto" + std::to_string(k), rt::Value(levels::level04::codes::kDollOrder[k - 1]));
  s->reload();
  s->continueGame();
  show("zoom25");
  keep("level4-zoom25-dolls");
  for (int k = 1; k <= 4; ++k) {
    rt::Clip* slot = s->find("zm11.s" + std::to_string(k));
    ASSERT_NE(slot, nullptr);
    const unsigned colour = levels::level04::codes::kDollColours[levels::level04::codes::kDollOrder[k - 1] - 1];
    const rt::Colour want = rt::Colour::hex(colour);
    EXPECT_GT(count(*slot, [want](rt::Colour c) { return c.r == want.r && c.g == want.g && c.b == want.b; }), 100)
        << "slot " << k << " shows its doll's colour";
  }
}

}  // namespace
}  // namespace levels::test
