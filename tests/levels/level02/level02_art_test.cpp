// What level 2 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every clue
// card carries its writing, and the puzzles behind their stages show their faces.
#include "../pictures.h"
#include "level02_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"wallcode", "main1"},   {"ringsketch", "zoom2"},  {"planeposter", "zoom8"}, {"presschart", "zoom17"},
      {"tally", "zoom22"},     {"carving", "zoom6"},     {"slidergoal", "zoom10"}, {"arrows", "zoom26"},
      {"deskdrawing", "zoom15"}, {"cornergoal", "zoom21"}, {"bookmark", "zoom24"}, {"sunmoonnote", "iner1"},
      {"letternote", "iner2"}, {"colournote", "iner3"}};
  return all;
}

class Level2Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level2Module());
    // Every room open and the basin washed; nothing else done.
    for (const char* f : {"obj_hit1", "open8", "obj_hit3", "obj_hit4"}) s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) {
    s->game().gotoAndStop(label);
    s->wait(100);
    ASSERT_EQ(s->label(), label);
    render(s->runtime().stage());
  }
  void keep(const std::string& name) { Pictures::keep(s->saveDir(), name); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level2Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 6u + 33u + 4u);
  expectEveryPlaceDrawn(*s, "level2");
}

TEST_F(Level2Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
  show("zoom13");
  ASSERT_TRUE(s->shown("zm3.basincode"));
  EXPECT_GT(ink(*s->find("zm3.basincode")), 150) << "the washed basin shows the strongbox's numbers";
}

// Every control of a puzzle is drawn with its face: dials, letters, buttons, tiles and sockets.
TEST_F(Level2Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom1", "puzzlesolved1.s1"}, Case{"zoom3", "puzzlesolved2.mc.a1"},
                        Case{"zoom7", "puzzlesolved3.s2"}, Case{"zoom9", "puzzlesolved4.s1"},
                        Case{"zoom10", "puzzlesolved7.mc.a12"}, Case{"zoom12", "puzzlesolved8.mc.a6"},
                        Case{"zoom14", "puzzlesolved9.s6"}, Case{"zoom16", "puzzlesolved10.s5"},
                        Case{"main3", "puzzlesolved11.m1"}, Case{"zoom18", "puzzlesolved12.s5"},
                        Case{"zoom20", "puzzlesolved13.s5"}, Case{"zoom21", "zm20.s4"},
                        Case{"zoom23", "puzzlesolved15.s1"}, Case{"zoom25", "puzzlesolved16.s3"},
                        Case{"zoom27", "puzzlesolved17.s1"}, Case{"zoom29", "zm5"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    // Dark writing on light faces; an empty socket is a light ring on the dark panel.
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level2Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level2");
}

TEST_F(Level2Art, TheCornerSliderAndTheOpenGateAsTheyArePlayed) {
  for (const char* f : {"obj_hit20", "obj_hit21", "obj_hit22", "obj_hit23", "obj_hit5", "obj_hit25", "open6", "open7"})
    s->seed(f, rt::Value(true));
  s->seed("open8", rt::Value(false));
  s->reload();
  s->continueGame();
  show("zoom21");
  keep("level2-zoom21-board");
  ASSERT_EQ(s->find("zm20")->currentFrame(), 2);
  EXPECT_GT(ink(*s->find("zm20.mc.a24")), 10) << "piece 1 in the bottom row";
  show("zoom29");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 42);
  s->tap("zm5.mc");
  s->wait(400);
  show("zoom29");
  keep("level2-zoom29-open");
  ASSERT_TRUE(s->shown("zm5.main6"));
  EXPECT_GT(ink(*s->find("zm5.main6")), 0);
}

}  // namespace
}  // namespace levels::test
