// What level 12 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Every clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../pictures.h"
#include "level12_route.h"

namespace levels::test {
namespace {

class Level12Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level12Module());
    // The plaster broken, the joined clue laid, the winch turned up; no puzzle solved.
    for (const char* f : {"obj_hit1", "obj_hit2", "obj_hit3", "obj_hit5", "open6", "open7", "open8", "open9", "open10",
                          "open11", "open2", "open3"})
      s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) { PlacePictures::show(*s, label); }
  void keep(const std::string& name) { Pictures::keep(s->saveDir(), name); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level12Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 3u + 27u + 3u);
  expectEveryPlaceDrawn(*s, "level12");
}

TEST_F(Level12Art, EveryClueCardCarriesItsWriting) {
  const std::vector<std::pair<std::string, std::string>> cards{
      {"zm3.wallcode", "zoom2"}, {"fivecard", "zoom8"}, {"switchcard", "zoom10"}, {"chestcard", "zoom16"},
      {"bandcard", "zoom18"},    {"gatecard", "zoom20"}, {"note6", "iner1"},      {"note5", "iner2"},
      {"zm5.note3", "iner3"}};
  for (const auto& [card, label] : cards) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, buttons, tiles, cells, sockets.
TEST_F(Level12Art, EveryPuzzleShowsItsControls) {
  const std::vector<std::pair<std::string, std::string>> controls{
      {"zoom3", "puzzlesolved1.s5"},    {"zoom4", "puzzlesolved2.s5"},      {"zoom7", "puzzlesolved3.mc.a25"},
      {"zoom7", "puzzlesolved3.mc.bt9"}, {"zoom9", "puzzlesolved4.s5"},     {"zoom11", "puzzlesolved5.s9"},
      {"zoom12", "puzzlesolved6.s5"},   {"zoom13", "puzzlesolved7.mc.a9"},  {"zoom13", "puzzlesolved7.mc.bt5"},
      {"zoom17", "puzzlesolved8.s5"},   {"zoom19", "puzzlesolved9.mc.a11"}, {"zoom21", "puzzlesolved10.s4"},
      {"zoom14", "zm15.s4"},            {"zoom15", "zm6.s5"},               {"zoom22", "zm11.s4"}};
  for (const auto& [view, control] : controls) {
    SCOPED_TRACE(control);
    show(view);
    rt::Clip* c = s->find(control);
    ASSERT_NE(c, nullptr);
    const int marks = ink(*c) + count(*c, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << control;
  }
}

TEST_F(Level12Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, "level12"); }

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
