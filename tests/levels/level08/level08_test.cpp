// Level 8's own play-through: from "play" to "end" alone, with a leave-and-continue in the middle
// of the saved picture board (the suite plays the road, every
// leave-and-continue and a clean "play" for every level).
#include "engine/score.h"
#include "level08_route.h"
#include "levels/level08/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level08::codes;

using Level8Test = LevelTest<level8Module>;

TEST_F(Level8Test, FromPlayToEndAloneWithAContinueInTheMiddleOfThePictureBoard) {
  s->newGame();
  const std::size_t half = stepsBefore(level8Route(), "the picture board, done");
  playRoad(*s, level8Route(), 0, half);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(s->label(), "zoom14");
  const auto left = boardCells(*s, "puzzlesolved8", codes::kSwapCells);
  ASSERT_NE(left, codes::swapStart());
  const double seconds = s->game().timeCount;
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  EXPECT_EQ(s->label(), "zoom14");
  EXPECT_EQ(boardCells(*s, "puzzlesolved8", codes::kSwapCells), left) << "the board as it was left";
  EXPECT_EQ(s->game().timeCount, seconds);
  EXPECT_EQ(s->units(11), 0);
  EXPECT_EQ(s->units(12), 1);
  playRoad(*s, level8Route(), half, level8Route().size());
  ASSERT_FALSE(HasFatalFailure());

  EXPECT_EQ(s->label(), "main4");
  ASSERT_TRUE(s->shown("great"));
  EXPECT_EQ(frameOf("great"), 2);
  for (const auto& f : level8Flags()) {
    EXPECT_TRUE(s->flag(f)) << f;
    EXPECT_TRUE(s->store().getBool(f)) << f << " in the level store";
  }
  for (const auto& f : {"obj_hit14", "obj_hit15", "obj_hit16", "Clue7_saw"}) EXPECT_FALSE(s->flag(f)) << f;
  for (int item = 1; item <= 13; ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  EXPECT_EQ(s->store().getNumber("gameScore", -1), engine::scoreFor(s->game().timeCount));
  s->tap("great.con");
  EXPECT_EQ(s->label(), "end");
  EXPECT_TRUE(s->store().empty());
  EXPECT_FALSE(s->flag("puzzlesolved20"));
}

}  // namespace
}  // namespace levels::test
