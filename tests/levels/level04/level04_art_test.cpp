// What level 4 draws: every room, view and close-up on the offscreen canvas, each with a PNG, and
// every hint page. Everything a player taps is drawn where it stands (the suite checks that it
// answers a tap); every clue card carries its writing, the puzzles show their faces, the dolls
// their colours.
#include "../pictures.h"
#include "level04_module.h"
#include "levels/level04/codes.h"

namespace levels::test {
namespace {


// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"lidcode", "zoom5"},      {"tilegoal", "zoom9"},    {"safecode", "zoom12"},  {"colours1", "zoom19"},
      {"dollorder", "zoom24"},   {"colours2", "zoom20"},   {"chestcode", "zoom22"}, {"pressnote", "iner1"},
      {"tilepage", "iner3"},     {"cabinetnote", "iner4"}, {"gaugenote", "iner6"},  {"dealnote", "iner7"}};
  return all;
}

class Level4Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level4Module());
    // Every room open, the deal board's note taken; nothing else done.
    for (const char* f : {"open7", "obj_hit44", "obj_hit4", "obj_hit16", "open17",
                          "obj_taken9"})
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

TEST_F(Level4Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 4u + 31u + 7u);
  expectEveryPlaceDrawn(*s, "level4");
}

TEST_F(Level4Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

// Every control of a puzzle is drawn with its face: dials, letters, buttons, tiles and sockets.
TEST_F(Level4Art, EveryPuzzleShowsItsControls) {
  struct Case {
    const char* view;
    const char* control;
  };
  for (const Case& c : {Case{"zoom6", "puzzlesolved1.s1"}, Case{"zoom7", "puzzlesolved2.s10"},
                        Case{"zoom8", "puzzlesolved3.s5"}, Case{"zoom11", "puzzlesolved4.m6"},
                        Case{"zoom11", "puzzlesolved4.s1"}, Case{"zoom13", "puzzlesolved5.s1"},
                        Case{"zoom17", "puzzlesolved6.mc.s9"}, Case{"zoom18", "puzzlesolved7.mc.a16"},
                        Case{"zoom21", "puzzlesolved8.s4"}, Case{"zoom23", "puzzlesolved9.s5"},
                        Case{"zoom25", "zm11.s1"}, Case{"zoom26", "zm17"}, Case{"zoom27", "open7"},
                        Case{"zoom15", "zm6.s1"}}) {
    SCOPED_TRACE(c.control);
    show(c.view);
    rt::Clip* control = s->find(c.control);
    ASSERT_NE(control, nullptr);
    // Dark writing on light faces; an empty socket is a light ring on the dark panel.
    const int marks = ink(*control) + count(*control, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << c.control;
  }
}

TEST_F(Level4Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, "level4");
}

// The dolls on the stand, as the photo names them, and the lid lock behind its lid.
TEST_F(Level4Art, TheDollsShowTheirColoursAndTheLidLockItsDials) {
  for (int k = 1; k <= 4; ++k) s->seed("hitauto" + std::to_string(k), rt::Value(levels::level04::codes::kDollOrder[k - 1]));
  s->reload();
  s->continueGame();
  show("zoom25");
  keep("level4-zoom25-dolls");
  for (int k = 1; k <= 4; ++k) {
    rt::Clip* slot = s->find("zm11.s" + std::to_string(k));
    ASSERT_NE(slot, nullptr);
    const unsigned colour = levels::level04::codes::kDollColours[levels::level04::codes::kDollOrder[k - 1] - 1];
    const rt::Colour want = rt::Colour::hex(colour);
    EXPECT_GT(count(*slot, [want](rt::Colour c) { return c.r == want.r && c.g == want.g && c.b == want.b; }), 100)
        << "slot " << k << " shows its doll's colour";
  }
}

}  // namespace
}  // namespace levels::test
