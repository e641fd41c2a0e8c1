// What level 15 draws: every room, view and close-up on the offscreen canvas, each with a PNG;
// every clue card carries its writing, the maze and the two boards show their controls, and every
// hint page its text.
#include "../level_art.h"
#include "level15_route.h"

namespace levels::test {
namespace {

class Level15Art : public LevelArtTest {
 protected:
  // The welcome note closed, the Clues joined, the Object in the pipe, the Card in its lock and
  // the keypad door open; nothing solved.
  Level15Art()
      : LevelArtTest(level15Module(), "level15",
                     {"open20", "obj_hit32", "obj_hit28", "obj_hit33", "obj_hit2"}) {}
};

TEST_F(Level15Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 8u + 43u + 11u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level15Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"scratches", "zoom2"},  {"chalk", "zoom16"},     {"note7", "zoom7"},
                          {"note10", "zoom10"},    {"gaugenote", "zoom20"}, {"note24", "zoom24"},
                          {"note32", "zoom32"},    {"map", "iner4"},        {"note11", "iner5"},
                          {"zm32.note8", "iner6"}, {"note28", "iner7"},     {"note13", "iner8"},
                          {"note3", "iner9"},      {"note17", "iner10"},    {"note10", "iner11"}});
}

TEST_F(Level15Art, TheMazeTheBoardsAndTheKeypadShowTheirControls) {
  expectEveryControlFaced({{"zoom13", "puzzlesolved5.mc.s1"},  {"zoom13", "puzzlesolved5.mc.s4"},
                           {"zoom1", "puzzlesolved1.mc.a1"},   {"zoom28", "puzzlesolved12.mc.a1"},
                           {"zoom28", "puzzlesolved12.RESET"}, {"zoom35", "puzzlesolved15.mc"},
                           {"zoom5", "box.s1"},                {"zoom39", "zm33.s1"}});
}

TEST_F(Level15Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

}  // namespace
}  // namespace levels::test
