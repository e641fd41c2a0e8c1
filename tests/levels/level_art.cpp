/*
 * Continues a level from a seeded save and judges its cards and controls by the pixels they draw.
 * SetUp seeds the flags and the "saved" key before loading; the checks then show each place, find
 * the clip there and count its marks.
 */
#include "level_art.h"

namespace levels::test {

void LevelArtTest::SetUp() {
  s = std::make_unique<LevelSession>(module_);
  for (const std::string& f : flags_) s->seed(f, rt::Value(true));
  s->seed("saved", rt::Value("saved"));
  s->load();
  s->continueGame();
}

void LevelArtTest::expectEveryCardWritten(const std::vector<Card>& cards) {
  for (const Card& card : cards) {
    SCOPED_TRACE(card.clip);
    show(card.place);
    rt::Clip* c = s->find(card.clip);
    ASSERT_NE(c, nullptr) << "not shown on " << card.place;
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card.clip;
  }
}

void LevelArtTest::expectEveryControlFaced(const std::vector<Control>& controls) {
  for (const Control& control : controls) {
    SCOPED_TRACE(control.clip);
    show(control.view);
    if (!control.cover.empty()) {
      s->tap(control.cover);
      s->wait(300);
      draw();
      keep(name + "-" + control.view + "-page");
    }
    rt::Clip* c = s->find(control.clip);
    ASSERT_NE(c, nullptr) << "not shown on " << control.view;
    // Dark and light marks are added up, so either kind passes: (210, 210, 210) sums to 630 and
    // counts as light, (200, 200, 200) does not.
    const int marks = ink(*c) + count(*c, [](rt::Colour p) { return p.r + p.g + p.b > 600; });
    EXPECT_GT(marks, 10) << "no face on " << control.clip;
  }
}

}  // namespace levels::test
