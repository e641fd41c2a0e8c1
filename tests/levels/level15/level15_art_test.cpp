// What level 15 draws: every room, view and close-up on the offscreen canvas, each with a PNG;
// every clue card carries its writing, the maze and the two boards show their controls, and every
// hint page its text.
#include "../pictures.h"
#include "level15_route.h"

namespace levels::test {
namespace {

class Level15Art : public ::testing::Test, public PlacePictures {
 protected:
  void SetUp() override {
    s = std::make_unique<LevelSession>(level15Module());
    // The welcome note closed, the Clues joined, the Object in the pipe, the Card in its lock and
    // the keypad door open; nothing solved.
    for (const char* f : {"open20", "obj_hit32", "obj_hit28", "obj_hit33", "obj_hit2"}) s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void TearDown() override { s.reset(); }
  void show(const std::string& label) { PlacePictures::show(*s, label); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level15Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 8u + 43u + 11u);
  expectEveryPlaceDrawn(*s, "level15");
}

TEST_F(Level15Art, EveryClueCardCarriesItsWriting) {
  const std::vector<std::pair<std::string, std::string>> cards{
      {"scratches", "zoom2"}, {"chalk", "zoom16"},     {"note7", "zoom7"},   {"note10", "zoom10"},
      {"gaugenote", "zoom20"}, {"note24", "zoom24"},   {"note32", "zoom32"}, {"map", "iner4"},
      {"note11", "iner5"},    {"zm32.note8", "iner6"}, {"note28", "iner7"},  {"note13", "iner8"},
      {"note3", "iner9"},     {"note17", "iner10"},    {"note10", "iner11"}};
  for (const auto& [card, label] : cards) {
    SCOPED_TRACE(card);
    show(label);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

TEST_F(Level15Art, TheMazeTheBoardsAndTheKeypadShowTheirControls) {
  const std::vector<std::pair<std::string, std::string>> controls{
      {"zoom13", "puzzlesolved5.mc.s1"},  {"zoom13", "puzzlesolved5.mc.s4"}, {"zoom1", "puzzlesolved1.mc.a1"},
      {"zoom28", "puzzlesolved12.mc.a1"}, {"zoom28", "puzzlesolved12.RESET"}, {"zoom35", "puzzlesolved15.mc"},
      {"zoom5", "box.s1"},                {"zoom39", "zm33.s1"}};
  for (const auto& [view, control] : controls) {
    SCOPED_TRACE(control);
    show(view);
    rt::Clip* c = s->find(control);
    ASSERT_NE(c, nullptr);
    const int marks = ink(*c) + count(*c, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << control;
  }
}

TEST_F(Level15Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, "level15"); }

}  // namespace
}  // namespace levels::test
