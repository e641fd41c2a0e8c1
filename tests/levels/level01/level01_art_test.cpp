// What level 1 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every clue
// card carries its writing.
#include "level01_session.h"
#include "../level_art.h"

namespace levels::test {
namespace {

class Art : public LevelArtTest {
 protected:
  // Every room open, the welcome panel gone and the lamp note readable; nothing else done.
  Art() : LevelArtTest(level1Module(), "level1", {"obj_hit1", "open6", "open20", "obj_hit5"}) {}
};

TEST_F(Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) { expectEveryPlaceDrawn(*s, name); }

TEST_F(Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"bignote", "zoom1"},      {"poster", "zoom4"},       {"picture", "zoom9"},
                          {"sketch", "zoom22"},      {"tornnote", "zoom13"},    {"compass", "zoom16"},
                          {"wallwriting", "zoom17"}, {"calendar", "main3"},     {"safenote", "iner2"},
                          {"traynote", "iner3"},     {"keypadnote", "iner5"},   {"lamporder", "iner4"}});
}

TEST_F(Art, TheLampNoteIsBlankUntilTheLensLiesOnIt) {
  s->unload();
  s->store().set("obj_hit5", rt::Value(false));
  s->load();
  s->continueGame();
  s->game().gotoAndStop("iner4");
  EXPECT_FALSE(s->shown("lamporder"));
  EXPECT_TRUE(s->shown("zm5"));
}

}  // namespace
}  // namespace levels::test
