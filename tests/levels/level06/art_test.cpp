// What level 6 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include "../pictures.h"
#include "level06_route.h"

namespace levels::test {
namespace {

class Level6Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level6Module());
    // The targets that hold clue cards opened, the four cards found; no puzzle solved.
    for (const char* f : {"obj_hit4", "obj_hit11", "obj_hit12", "obj_taken8", "obj_taken9", "obj_taken10", "obj_taken11"})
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

TEST_F(Level6Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 5u + 34u + 8u);  // zoom28 leads nowhere and is left out
  expectEveryPlaceDrawn(*s, "level6");
}

TEST_F(Level6Art, EveryClueCardCarriesItsWriting) {
  const std::vector<std::pair<std::string, std::string>> cards{
      {"zm4.pressclue", "zoom2"}, {"wallcode", "zoom8"},      {"gridsketch", "zoom12"}, {"colourchart", "zoom14"},
      {"boxsketch", "zoom16"},    {"buttoncode", "zoom18"},   {"note7", "iner1"},       {"s1", "iner2"},
      {"s4", "iner2"},            {"note19", "iner3"},        {"zm11.note17", "iner4"}, {"note18", "iner5"},
      {"laptopscreen", "iner7"},  {"note21", "iner8"}};
  for (const auto& [card, label] : cards) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, keys, buttons, tiles, cells, holes, lids.
TEST_F(Level6Art, EveryPuzzleShowsItsControls) {
  const std::vector<std::pair<std::string, std::string>> controls{
      {"zoom3", "puzzlesolved1.s5"},     {"zoom9", "puzzlesolved2.mc"},       {"zoom10", "puzzlesolved3.s4"},
      {"zoom13", "puzz.s16"},            {"zoom15", "puzzlesolved5.mc.a12"},  {"zoom15", "puzzlesolved5.mc.a25"},
      {"zoom17", "box.mc"},              {"zoom19", "puzzlesolved7.mc"},      {"zoom22", "puzzlesolved8.s2"},
      {"zoom23", "zm10"},                {"zoom24", "puzzlesolved10.mc.q33"}, {"zoom24", "puzzlesolved10.mc.reset"},
      {"zoom25", "puzzlesolved11.s5"},   {"zoom27", "puzzlesolved12.N9"},     {"zoom35", "puzzlesolved14.s4"},
      {"zoom20", "zm15.s5"},             {"zoom4", "zm5"}};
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

TEST_F(Level6Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, "level6"); }

TEST_F(Level6Art, TheOpenedPuzzlesAsTheyArePlayed) {
  show("zoom9");
  s->tap("puzzlesolved2.mc");
  s->wait(300);
  render(s->runtime().stage());
  keep("level6-zoom9-dials");
  EXPECT_GT(ink(*s->find("puzzlesolved2.s5")), 10);
  show("zoom15");
  s->tap("puzzlesolved5.mc.a9");
  s->tap("puzzlesolved5.mc.a20");
  render(s->runtime().stage());
  keep("level6-zoom15-painted");
  EXPECT_EQ(s->find("puzzlesolved5.mc.a20")->currentFrame(), 6);
}

}  // namespace
}  // namespace levels::test
