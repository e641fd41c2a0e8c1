// What level 9 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../pictures.h"
#include "level09_route.h"

namespace levels::test {
namespace {

class Level9Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level9Module());
    // The note whole (its dial shows), the power on; no puzzle solved.
    for (const char* f : {"obj_hit3", "obj_hit17", "obj_hit18", "obj_hit19", "open1", "open21"})
      s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) { PlacePictures::show(*s, label); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level9Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 4u + 30u + 3u);
  expectEveryPlaceDrawn(*s, "level09");
}

TEST_F(Level9Art, EveryClueCardCarriesItsWriting) {
  const std::vector<std::pair<std::string, std::string>> cards{
      {"gridgoal", "zoom1"},  {"pressnote", "zoom6"}, {"tilesketch", "zoom13"}, {"dialnote", "zoom18"},
      {"fivenote", "zoom22"}, {"gaugecode", "iner1"}, {"zm17.notecode", "iner2"}, {"eightgoal", "iner3"}};
  for (const auto& [card, label] : cards) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, buttons, gauges, tiles, cells, covers.
TEST_F(Level9Art, EveryPuzzleShowsItsControls) {
  const std::vector<std::pair<std::string, std::string>> controls{
      {"zoom2", "puzzlesolved1.mc.a4"},  {"zoom2", "puzzlesolved1.mc.a25"}, {"zoom5", "puzzlesolved2.s4"},
      {"zoom5", "puzzlesolved2.m4"},     {"zoom7", "puzzlesolved3.s4"},     {"zoom9", "puzzlesolved4.mc.a1"},
      {"zoom9", "puzzlesolved4.mc.a17"}, {"zoom12", "puzzlesolved5.mc.q7"}, {"zoom14", "puzz.s15"},
      {"zoom15", "puzzlesolved7.mc"},    {"zoom16", "puzzlesolved8.s2"},    {"zoom16", "puzzlesolved8.s36"},
      {"zoom19", "puzzlesolved9.s2"},    {"zoom20", "puzzlesolved10.mc.a8"}, {"zoom23", "puzzlesolved11.s5"},
      {"zoom10", "zm4"},                 {"zoom11", "open1.mc"},            {"zoom17", "zm11.s4"},
      {"zoom24", "zm6.s5"},              {"main4", "zm15.s2"},              {"main3", "open22"},
      {"iner2", "zm17.s3"}};
  for (const auto& [view, control] : controls) {
    SCOPED_TRACE(control);
    show(view);
    rt::Clip* c = s->find(control);
    ASSERT_NE(c, nullptr);
    // Dark writing on light faces; an empty socket is a light ring on the dark panel.
    const int marks = ink(*c) + count(*c, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << control;
  }
}

TEST_F(Level9Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, "level09"); }

}  // namespace
}  // namespace levels::test
