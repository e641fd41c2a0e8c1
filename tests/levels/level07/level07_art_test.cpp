// What level 7 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap);
// every clue card carries its writing, every puzzle shows its controls, every hint page is written.
#include "../pictures.h"
#include "level07_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"covercode", "zoom1"},    {"boardsnote", "zoom21"}, {"chalknote", "zoom12"}, {"safecode", "zoom14"},
      {"colourorder", "zoom16"}, {"drawernote", "iner1"},  {"twonote", "iner2"},    {"gridnote", "iner6"}};
  return all;
}

class Level7Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level7Module());
    // Every room open; nothing else done.
    for (const char* f : {"obj_hit1", "obj_hit6", "puzzlesolved20"}) s->seed(f, rt::Value(true));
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

TEST_F(Level7Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 3u + 26u + 6u);
  expectEveryPlaceDrawn(*s, "level7");
}

TEST_F(Level7Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face, the covered ones once their cover is open.
TEST_F(Level7Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* cover;  // tapped first (empty: none)
    const char* control;
  };
  for (const Case& c : {Case{"zoom3", "puzzlesolved1.mc", "puzzlesolved1.s5"},
                        Case{"zoom5", "puzzlesolved2.mc", "puzzlesolved2.mc.a8"},
                        Case{"zoom5", "puzzlesolved2.mc", "puzzlesolved2.RESET"},
                        Case{"zoom7", "", "puzzlesolved3.s3"}, Case{"zoom8", "", "puzzlesolved4.s2"},
                        Case{"zoom13", "puzz.mc", "puzz.s16"}, Case{"zoom15", "", "puzzlesolved6.s6"},
                        Case{"zoom17", "", "puzzlesolved7.s5"}, Case{"zoom18", "", "puzzlesolved8.mc.a16"},
                        Case{"zoom10", "", "zm11.s4"}, Case{"zoom19", "", "zm15.s4"}, Case{"main3", "", "zm2.mc"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    if (*c.cover) {
      s->tap(c.cover);
      s->wait(300);
      render(s->runtime().stage());
      keep(std::string("level7-") + c.view + "-page");
    }
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level7Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level7");
}

}  // namespace
}  // namespace levels::test
