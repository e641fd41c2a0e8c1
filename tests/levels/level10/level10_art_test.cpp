// What level 10 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every board its pieces and paths, and the text fits its boxes.
#include "../pictures.h"
#include "level10_route.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"twonote", "zoom3"},    {"fivenote1", "zoom15"}, {"fivenote2", "zoom16"}, {"treegoal", "zoom18"},
      {"cabinetnote", "zoom21"}, {"fournote", "main3"}, {"towernote", "main4"},   {"clothcode", "iner1"},
      {"eightcode", "iner2"},  {"sixcode", "iner4"}};
  return all;
}

class Level10Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level10Module());
    // Every room open; nothing else done.
    for (const char* f : {"obj_hit2", "obj_hit3", "obj_hit33", "obj_hit1"}) s->seed(f, rt::Value(true));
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

TEST_F(Level10Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 25u + 4u);
  expectEveryPlaceDrawn(*s, "level10");
}

TEST_F(Level10Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// The clues that come with progress: the pieces of the eight buttons' note, each once its Clue
// was picked up, and the keypad's code on the opened six-dial lock.
TEST_F(Level10Art, TheCluesThatComeWithProgressAreWritten) {
  for (const char* f : {"obj_taken9", "obj_taken11", "puzzlesolved11"}) s->seed(f, rt::Value(true));
  s->seed("inv1", rt::Value(rt::List{true, 1, 9, 1}));
  s->seed("inv2", rt::Value(rt::List{true, 2, 11, 1}));
  s->reload();
  s->continueGame();
  s->open(9);
  ASSERT_EQ(s->label(), "iner3");
  render(s->runtime().stage());
  keep("level10-iner3-two-pieces");
  EXPECT_TRUE(s->shown("s3.piececard3"));
  EXPECT_TRUE(s->shown("s2.piececard2"));
  EXPECT_FALSE(s->shown("s1.piececard1"));
  EXPECT_FALSE(s->shown("s4.piececard4"));
  EXPECT_GT(ink(*s->find("s3.piececard3")), 150);
  s->tap("closeBtn1");
  show("zoom24");
  keep("level10-zoom24-open");
  // The code is written light on the opened lock.
  EXPECT_GT(count(*s->find("puzzlesolved11"), [](rt::Colour p) { return p.r + p.g + p.b > 600; }), 300)
      << "the keypad's code";
}

// Every control of a puzzle is drawn with its face: dials, buttons, pieces, the closed board, the
// cabinet door and the keys.
TEST_F(Level10Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom4", "puzzlesolved1.s2"}, Case{"zoom6", "puzzlesolved2.s3"},
                        Case{"zoom9", "puzzlesolved3.s8"}, Case{"zoom12", "puzzlesolved4.s4"}, Case{"zoom13", "zm5"},
                        Case{"zoom17", "puzzlesolved6.s5"}, Case{"zoom19", "puzzlesolved7.mc.a1"},
                        Case{"zoom20", "puzzlesolved8.s4"}, Case{"zoom22", "puzzlesolved9.mc"},
                        Case{"zoom23", "puzzlesolved10.s8"}, Case{"zoom24", "puzzlesolved11.s6"},
                        Case{"zoom25", "puzzlesolved12.N7"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level10Art, TheBoardsAsTheyArePlayed) {
  s->seed("obj_hit5", rt::Value(true));
  s->reload();
  s->continueGame();
  for (const char* view : {"zoom13", "zoom19"}) {
    SCOPED_TRACE(view);
    show(view);
    keep(std::string("level10-") + view + "-board");
  }
  show("zoom13");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 2) << "the Button placed, the swap board";
  EXPECT_TRUE(s->shown("zm5.RESET"));
  EXPECT_GT(ink(*s->find("zm5.mc.a1")), 10) << "a Red piece on cell 1";
}

TEST_F(Level10Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level10");
}

}  // namespace
}  // namespace levels::test
