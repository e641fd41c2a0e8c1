// What level 14 draws: every room, view and close-up on the offscreen canvas, each with a PNG;
// every clue card carries its writing, the two new puzzles show their controls, and every hint
// page its text.
#include "../pictures.h"
#include "level14_route.h"

namespace levels::test {
namespace {

class Level14Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level14Module());
    // The light on, the plate wiped, the torn Clue joined, the belt's sockets filled; nothing solved.
    for (const char* f : {"open6", "obj_hit5", "obj_hit27", "obj_hit22", "obj_hit23"}) s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) { PlacePictures::show(*s, label); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level14Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 6u + 27u + 6u);
  expectEveryPlaceDrawn(*s, "level14");
}

TEST_F(Level14Art, EveryClueCardCarriesItsWriting) {
  const std::vector<std::pair<std::string, std::string>> cards{
      {"zm5.platecode", "zoom6"}, {"wallcode", "zoom9"}, {"chartcode", "zoom14"}, {"boardcode", "zoom17"},
      {"note7", "iner1"},         {"note5", "iner2"},    {"book", "iner3"},       {"zm27.note8", "iner4"},
      {"note10", "iner5"},        {"note14", "iner6"}};
  for (const auto& [card, label] : cards) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

TEST_F(Level14Art, TheBeltAndTheKeypadShowTheirControls) {
  const std::vector<std::pair<std::string, std::string>> controls{
      {"zoom3", "zm22.m1"}, {"zoom3", "zm22.s8"}, {"zoom3", "zm22.reset_bt"},
      {"zoom13", "puzzlesolved7.N26"}, {"zoom13", "puzzlesolved7.ENTERR"}, {"zoom13", "puzzlesolved8.s2"}};
  for (const auto& [view, control] : controls) {
    SCOPED_TRACE(control);
    show(view);
    rt::Clip* c = s->find(control);
    ASSERT_NE(c, nullptr);
    const int marks = ink(*c) + count(*c, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << control;
  }
}

TEST_F(Level14Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, "level14"); }

}  // namespace
}  // namespace levels::test
