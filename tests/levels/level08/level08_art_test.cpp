// What level 8 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, the puzzles show their faces, and the lamp's wall can be read
// once lit.
#include "../level_art.h"
#include "level08_route.h"

namespace levels::test {
namespace {

class Level8Art : public LevelArtTest {
 protected:
  // Every room open, both buttons in front of the slide board; nothing else done.
  Level8Art()
      : LevelArtTest(level8Module(), "level8",
                     {"obj_hit1", "obj_hit2", "open3", "open4", "obj_hit17", "obj_hit18"}) {}
};

TEST_F(Level8Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 24u + 4u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level8Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"rightcovercode", "zoom1"}, {"leftcovercode", "zoom2"},  {"presscard", "zoom3"},
                          {"chestcode", "zoom16"},     {"cabinetcode", "zoom10"},   {"animallist", "zoom12"},
                          {"safecode", "zoom21"},      {"slidegoal", "zoom23"},     {"panelnote", "iner1"},
                          {"boxnote", "iner2"},        {"safenote", "iner3"},       {"slidenote", "iner4"}});
}

// Every control of a puzzle is drawn with its face: dials, buttons, tiles, sockets and lids.
TEST_F(Level8Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom4", "puzzlesolved1.s5"},      {"zoom6", "puzzlesolved2.mc"},
                           {"zoom7", "puzzlesolved3.mc"},      {"zoom8", "puzzlesolved4.s4"},
                           {"zoom9", "puzzlesolved5.s3"},      {"zoom11", "puzzlesolved6.s1"},
                           {"zoom13", "puzzlesolved7.s9"},     {"zoom14", "puzzlesolved8.mc.a16"},
                           {"zoom17", "puzzlesolved9.mc"},     {"zoom18", "puzzlesolved10.s5"},
                           {"zoom20", "puzzlesolved11.s4"},    {"zoom22", "puzzlesolved12.mc"},
                           {"zoom23", "zm17.mc"},              {"zoom24", "zm13.s1"},
                           {"zoom15", "zm3.s5"},               {"zoom19", "zm8.s1"},
                           {"main1", "zm1.s2"}});
}

TEST_F(Level8Art, TheHallShowsTheSolvedPanelAndTheLampLightsItsWall) {
  s->seed("puzzlesolved4", rt::Value(true));
  s->reload();
  s->continueGame();
  show("main2");
  rt::Clip* wall = s->find("lampwriting1");
  ASSERT_NE(wall, nullptr);
  const auto paper = [](rt::Colour c) { return c.r + c.g + c.b > 600; };
  EXPECT_LT(count(*wall, paper), 200) << "dark before the lamp is lit (its caption only)";
  s->tap("puzzlesolved4.mc");
  s->wait(100);
  draw();
  keep("level8-main2-lit");
  EXPECT_GT(count(*wall, paper), 1000) << "lit";
  EXPECT_GT(ink(*wall), 100) << "the numbers can be read";
  EXPECT_GT(ink(*s->find("puzzlesolved4.mc")), 10) << "the switch is drawn";
}

TEST_F(Level8Art, TheSlideBoardAsItIsPlayed) {
  show("zoom23");
  s->tap("zm17.mc");
  s->wait(100);
  draw();
  keep("level8-zoom23-board");
  ASSERT_EQ(s->find("zm17")->currentFrame(), 3);
  EXPECT_GT(ink(*s->find("zm17.mc.a5")), 10) << "a piece shows its shape";
}

TEST_F(Level8Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
}

}  // namespace
}  // namespace levels::test
