// What level 3 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every board its pieces and paths, and the text fits its boxes.
#include "../pictures.h"
#include "level03_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"feedergoal", "zoom4"}, {"hallnote", "zoom10"}, {"stargoal", "zoom16"},  {"chestnote", "zoom21"},
      {"ringgoal", "zoom6"},   {"presschart", "zoom18"}, {"hubgoal", "zoom13"}, {"enginenotes", "zoom25"},
      {"cabinetcode", "iner4"}};
  return all;
}

class Level3Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level3Module());
    // Every room open; nothing else done.
    for (const char* f : {"obj_hit4", "obj_hit10", "open22", "obj_hit2", "open4", "open5", "open6"})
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
    render(s->runtime().stage());
  }
  void keep(const std::string& name) { Pictures::keep(s->saveDir(), name); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level3Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 5u + 27u + 5u);
  expectEveryPlaceDrawn(*s, "level3");
}

TEST_F(Level3Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// The clues that appear once something was done: the stamped book's last page, the laid clue.
TEST_F(Level3Art, TheCluesThatComeWithProgressAreWritten) {
  for (const char* f : {"open1", "obj_hit12", "open10", "obj_hit13"}) s->seed(f, rt::Value(true));
  s->seedHeld({{8, 1}, {6, 1}});
  s->reload();
  s->continueGame();
  s->open(8);
  render(s->runtime().stage());
  keep("level3-iner2-done");
  ASSERT_TRUE(s->shown("zm12.bookcode"));
  EXPECT_GT(ink(*s->find("zm12.bookcode")), 150);
  s->tap("closeBtn1");
  s->open(6);
  render(s->runtime().stage());
  keep("level3-iner3-done");
  ASSERT_TRUE(s->shown("zm13.tablecode"));
  EXPECT_GT(ink(*s->find("zm13.tablecode")), 150);
}

// Every control of a puzzle is drawn with its face: dials, buttons, pieces, the closed socket and
// the cover.
TEST_F(Level3Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom5", "puzzlesolved1.mc.a1"}, Case{"zoom6", "zm5"}, Case{"zoom9", "puzzlesolved3.s1"},
                        Case{"zoom11", "puzzlesolved4.s5"}, Case{"zoom12", "puzzlesolved5.s2"},
                        Case{"zoom14", "puzzlesolved6.mc.a1"}, Case{"zoom15", "puzzlesolved7.s5"},
                        Case{"zoom17", "puzzlesolved8.mc.a1"}, Case{"zoom19", "puzzlesolved9.mc"},
                        Case{"zoom22", "puzzlesolved10.s1"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level3Art, TheBoardsAsTheyArePlayed) {
  s->seed("obj_hit5", rt::Value(true));
  s->reload();
  s->continueGame();
  for (const char* view : {"zoom6", "zoom14", "zoom17", "zoom5"}) {
    SCOPED_TRACE(view);
    show(view);
    keep(std::string("level3-") + view + "-board");
  }
  show("zoom6");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 2) << "the socket filled, the ring board";
  EXPECT_GT(ink(*s->find("zm5.mc.a3")), 10) << "piece 1 on ring cell 3";
}

TEST_F(Level3Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level3");
  s->seedHeld({{3, 1}, {8, 1}});
  s->reload();
  s->continueGame();
  for (auto [item, label] : {std::pair{3, "iner1"}, {8, "iner2"}}) {
    SCOPED_TRACE(label);
    s->open(item);
    ASSERT_EQ(s->label(), label);
    rt::Clip* box = s->game().child("hintbox");
    box->visible = true;
    box->gotoAndStop(label);
    render(s->runtime().stage());
    keep(std::string("level3-hint-") + label);
    EXPECT_GT(ink(*box), 150) << "too little writing";
    box->visible = false;
    s->tap("closeBtn1");
  }
}

}  // namespace
}  // namespace levels::test
