// What level 5 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap);
// every clue card carries its writing, every puzzle shows its controls, every hint page is written.
#include "../pictures.h"
#include "level05_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"wallcode", "main1"},     {"painting", "zoom13"},    {"traychart", "zoom15"},  {"lampcode", "zoom18"},
      {"ordercard", "zoom22"},   {"slidergoal", "zoom17"},  {"weathernote", "iner1"}, {"headline", "iner2"},
      {"pressnote", "iner3"},    {"booknote", "iner4"},     {"slidernote", "iner5"},  {"cupboardnote", "iner6"}};
  return all;
}

class Level5Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level5Module());
    // Every room open; nothing else done.
    for (const char* f : {"obj_hit1", "obj_hit2", "obj_hit7"}) s->seed(f, rt::Value(true));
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

TEST_F(Level5Art, EveryPlaceShowsWhatItHolds) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 32u + 6u);
  expectEveryPlaceDrawn(*s, "level5");
}

TEST_F(Level5Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, tiles, pieces, buttons and sockets.
TEST_F(Level5Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom1", "puzzlesolved1.s5"}, Case{"zoom2", "puzzlesolved2.s6"},
                        Case{"zoom2", "puzzlesolved2.resetbt"}, Case{"zoom4", "puzzlesolved3.s1"},
                        Case{"zoom6", "puzzlesolved4.s11"},
                        Case{"zoom7", "puzz.s20"}, Case{"zoom9", "puzzlesolved6.s3"},
                        Case{"zoom10", "puzzlesolved7.s2"}, Case{"zoom11", "puzzlesolved8.s5"},
                        Case{"zoom12", "zm19.s2"}, Case{"zoom14", "puzzlesolved10.s3"},
                        Case{"zoom17", "puzzlesolved11.mc.a1"}, Case{"zoom18", "puzzlesolved12.s1"},
                        Case{"zoom19", "puzzlesolved13.s5"}, Case{"zoom22", "puzzlesolved14.s1"},
                        Case{"zoom23", "puzzlesolved15.s17"}, Case{"zoom26", "puzzlesolved16.s2"},
                        Case{"zoom20", "zm11.s5"}, Case{"main4", "zm9.s2"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level5Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level5");
}

TEST_F(Level5Art, TheSocketPanelsDialsTheOpenDoorsAndTheHatchAsTheyArePlayed) {
  for (const char* f : {"obj_hit19", "obj_hit20", "obj_hit21", "obj_hit9", "obj_hit10", "obj_hit3"})
    s->seed(f, rt::Value(true));
  s->reload();
  s->continueGame();
  show("zoom12");
  keep("level5-zoom12-dials");
  ASSERT_EQ(s->find("zm19")->currentFrame(), 2);
  EXPECT_GT(ink(*s->find("zm19.v1")), 10);
  show("main4");
  keep("level5-main4-open");
  ASSERT_TRUE(s->tappable("door.object12"));
  show("zoom27");
  keep("level5-zoom27-ready");
  ASSERT_TRUE(s->tappable("zm8.mc"));
  EXPECT_GT(ink(*s->find("zm8.mc")), 10);
  show("main1");
  EXPECT_TRUE(s->tappable("zm1.main2"));
  EXPECT_TRUE(s->tappable("zm2.main3"));
}

}  // namespace
}  // namespace levels::test
