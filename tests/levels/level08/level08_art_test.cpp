// What level 8 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, the puzzles show their faces, and the lamp's wall can be read
// once lit.
#include "../pictures.h"
#include "level08_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"rightcovercode", "zoom1"}, {"leftcovercode", "zoom2"}, {"presscard", "zoom3"}, {"chestcode", "zoom16"},
      {"cabinetcode", "zoom10"},   {"animallist", "zoom12"},   {"safecode", "zoom21"}, {"slidegoal", "zoom23"},
      {"panelnote", "iner1"},      {"boxnote", "iner2"},       {"safenote", "iner3"},  {"slidenote", "iner4"}};
  return all;
}

class Level8Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level8Module());
    // Every room open, both buttons in front of the slide board; nothing else done.
    for (const char* f : {"obj_hit1", "obj_hit2", "open3", "open4", "obj_hit17", "obj_hit18"})
      s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) {
    s->game().gotoAndStop(label);
    s->wait(100);
    ASSERT_EQ(s->label(), label);
    draw();
  }
  void draw() { render(s->runtime().stage()); }
  void keep(const std::string& name) { Pictures::keep(s->saveDir(), name); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level8Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 24u + 4u);
  expectEveryPlaceDrawn(*s, "level8");
}

TEST_F(Level8Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, buttons, tiles, sockets and lids.
TEST_F(Level8Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom4", "puzzlesolved1.s5"}, Case{"zoom6", "puzzlesolved2.mc"},
                        Case{"zoom7", "puzzlesolved3.mc"}, Case{"zoom8", "puzzlesolved4.s4"},
                        Case{"zoom9", "puzzlesolved5.s3"}, Case{"zoom11", "puzzlesolved6.s1"},
                        Case{"zoom13", "puzzlesolved7.s9"}, Case{"zoom14", "puzzlesolved8.mc.a16"},
                        Case{"zoom17", "puzzlesolved9.mc"}, Case{"zoom18", "puzzlesolved10.s5"},
                        Case{"zoom20", "puzzlesolved11.s4"}, Case{"zoom22", "puzzlesolved12.mc"},
                        Case{"zoom23", "zm17.mc"}, Case{"zoom24", "zm13.s1"}, Case{"zoom15", "zm3.s5"},
                        Case{"zoom19", "zm8.s1"}, Case{"main1", "zm1.s2"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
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
  expectEveryHintPageWritten(*s, "level8");
}

}  // namespace
}  // namespace levels::test
