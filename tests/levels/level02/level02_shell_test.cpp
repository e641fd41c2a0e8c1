// Level 2 inside a shell: the paid skips of its two skip copies (the number slider as placed, the
// corner slider's copy in place of its plain twin) and a hint, against a fake shell that counts
// the coins; alone, neither is offered.
#include "engine/level_root.h"
#include "../level_rules.h"
#include "level02_route.h"
#include "levels/level02/level02.h"
#include "levels/level02/puzzles.h"

namespace levels::test {
namespace {

// Level 2 with the skip copy of the corner slider placed in zoom21 instead of its plain twin.
LevelModule withCornerSkipCopy() {
  auto spec = std::make_shared<engine::LevelSpec>(*levels::level02::level().spec());
  levels::kit::Declaring captions(*spec);
  for (auto& p : spec->places.at("zoom21"))
    if (p.name == levels::level02::kCornerSliderName) p = levels::level02::cornerSlider(p.box, true);
  LevelModule m = level2Module();
  m.make = [spec] { return engine::makeLevelModule(spec); };
  return m;
}

class Level2Shell : public LevelTest<level2Module> {
 protected:
  void use(LevelModule module) {
    s.reset();
    s = std::make_unique<LevelSession>(std::move(module));
  }
};

TEST_F(Level2Shell, TheNumberSliderIsSkippedForTwentyFiveCoins) {
  continueIn({"zoom10", {"obj_hit1"}, {}}, true);
  paySkip("puzzlesolved7");
  EXPECT_TRUE(s->flag("puzzlesolved7"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved7"));
  EXPECT_TRUE(s->store().has("saved")) << "paid progress is kept";
  s->wait(150);
  EXPECT_FALSE(s->shown("object21")) << "the solved view waits 200 ms";
  s->wait(150);
  EXPECT_TRUE(s->shown("object21"));
}

TEST_F(Level2Shell, NoSkipAloneNorOnTheFramePlacedHere) {
  continueIn({"zoom10", {"obj_hit1"}, {}}, false);
  EXPECT_FALSE(s->shown("puzzlesolved7.skip")) << "alone";
  continueIn({"zoom21", {"obj_hit20", "obj_hit21", "obj_hit22", "obj_hit23"}, {}}, true);
  EXPECT_EQ(s->find("zm20")->currentFrame(), 2);
  EXPECT_FALSE(s->shown("zm20.skip")) << "the plain twin is placed";
}

// The corner slider's skip copy: offered only on the board's page, it keeps no layout, so every
// visit of the page deals the start layout again; a skip pays and opens it.
TEST_F(Level2Shell, TheCornerSlidersSkipCopyKeepsNoLayout) {
  use(withCornerSkipCopy());
  continueIn({"zoom21", {"obj_hit20", "obj_hit21", "obj_hit22"}, {{4, 1}}}, true);
  EXPECT_FALSE(s->shown("zm20.skip")) << "not while a socket is empty";
  s->drag(4, "zm20");
  s->wait(150);
  ASSERT_EQ(s->find("zm20")->currentFrame(), 2);
  EXPECT_TRUE(s->shown("zm20.skip"));
  const auto start = boardCells(*s, "zm20", 28);
  const rt::Value untouched = s->data().get("storearr14");
  boardMoves(*s, "zm20", cornerMoves(), 0, 3);
  EXPECT_NE(boardCells(*s, "zm20", 28), start);
  s->tap("backbtn");
  s->tap("zoom21");
  EXPECT_EQ(boardCells(*s, "zm20", 28), start) << "moves are lost with the view";
  EXPECT_FALSE(s->flag("swapvar4"));
  EXPECT_EQ(s->data().get("storearr14"), untouched);
  paySkip("zm20");
  EXPECT_TRUE(s->flag("puzzlesolved14"));
  s->wait(300);
  EXPECT_EQ(s->find("zm20")->currentFrame(), 3);
  EXPECT_TRUE(s->shown("object25"));
}

TEST_F(Level2Shell, ThePlainCornerSliderKeepsItsLayout) {
  continueIn({"zoom21", {"obj_hit20", "obj_hit21", "obj_hit22", "obj_hit23"}, {}}, false);
  boardMoves(*s, "zm20", cornerMoves(), 0, 3);
  const auto moved = boardCells(*s, "zm20", 28);
  s->reload();
  s->continueGame();
  EXPECT_EQ(boardCells(*s, "zm20", 28), moved);
  EXPECT_TRUE(s->flag("swapvar4"));
}

TEST_F(Level2Shell, TheGatesHintIsBoughtOnceAndGoesWithTheGate) {
  continueIn({"zoom29", {"obj_hit1"}, {}}, true, 40);
  buyHint("zoom29", "zoomhint29");
  hintIsFree();
  continueIn({"zoom29", {"obj_hit1", "obj_hit5", "obj_hit25", "open6", "open7", "open8"}, {}}, true, 40);
  EXPECT_FALSE(s->shown("hint_btn")) << "the gate is open";
}

}  // namespace
}  // namespace levels::test
