// What level 12 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Every clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../level_art.h"
#include "level12_route.h"

namespace levels::test {
namespace {

class Level12Art : public LevelArtTest {
 protected:
  // The plaster broken, the joined clue laid, the winch turned up; no puzzle solved.
  Level12Art()
      : LevelArtTest(level12Module(), "level12",
                     {"obj_hit1", "obj_hit2", "obj_hit3", "obj_hit5", "open6", "open7", "open8", "open9", "open10",
                      "open11", "open2", "open3"}) {}
};

TEST_F(Level12Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 3u + 27u + 3u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level12Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"zm3.wallcode", "zoom2"}, {"fivecard", "zoom8"},     {"switchcard", "zoom10"},
                          {"chestcard", "zoom16"},   {"bandcard", "zoom18"},    {"gatecard", "zoom20"},
                          {"note6", "iner1"},        {"note5", "iner2"},        {"zm5.note3", "iner3"}});
}

// Every control of a puzzle is drawn with its face: dials, buttons, tiles, cells, sockets.
TEST_F(Level12Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom3", "puzzlesolved1.s5"},      {"zoom4", "puzzlesolved2.s5"},
                           {"zoom7", "puzzlesolved3.mc.a25"},  {"zoom7", "puzzlesolved3.mc.bt9"},
                           {"zoom9", "puzzlesolved4.s5"},      {"zoom11", "puzzlesolved5.s9"},
                           {"zoom12", "puzzlesolved6.s5"},     {"zoom13", "puzzlesolved7.mc.a9"},
                           {"zoom13", "puzzlesolved7.mc.bt5"}, {"zoom17", "puzzlesolved8.s5"},
                           {"zoom19", "puzzlesolved9.mc.a11"}, {"zoom21", "puzzlesolved10.s4"},
                           {"zoom14", "zm15.s4"},              {"zoom15", "zm6.s5"},
                           {"zoom22", "zm11.s4"}});
}

TEST_F(Level12Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

TEST_F(Level12Art, TheMachineRowOfRoom2AsItIsPlayed) {
  show("main2");
  render(s->runtime().stage());
  keep("level12-main2-box-up");
  for (const char* clip : {"zm2", "chain", "box", "box.zoom7", "puzzlesolved11"}) {
    SCOPED_TRACE(clip);
    ASSERT_NE(s->find(clip), nullptr);
    EXPECT_GT(ink(*s->find(clip)), 10);
  }
}

}  // namespace
}  // namespace levels::test
