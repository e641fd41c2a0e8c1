// Level 2's own play-through: from "play" to "end" alone with one leave-and-continue in the middle
// of a saved board; and "play" over a save closes the door again (the suite plays the road, every
// leave-and-continue and a clean "play" for every level).
#include "engine/score.h"
#include "../level_play.h"
#include "../level_rules.h"
#include "level02_route.h"
#include "levels/level02/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level02::codes;

using Level2Test = LevelTest<level2Module>;

using Level2PlayThrough = Level2Test;

// The whole road alone; half way through the number slider the level is left and continued, and
// the slider comes back as it was left.
TEST_F(Level2PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheSlider) {
  playAlone(*s);
  const std::size_t slider = stepsBefore(level2Route(), "the number slider");
  playRoad(*s, level2Route(), 0, slider);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom10");
  EXPECT_TRUE(s->flag("swapvar2")) << "dealt on the first visit";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 0, 25);
  const std::vector<int> halfDone = boardCells(*s, "puzzlesolved7", 14);
  ASSERT_NE(halfDone, codes::kSliderStart);
  s->wait(2000);  // the clock runs on
  ASSERT_NO_FATAL_FAILURE(leaveAndContinue(*s, "zoom10"));
  EXPECT_EQ(boardCells(*s, "puzzlesolved7", 14), halfDone) << "the slider is not dealt again";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 25);
  s->wait(600);
  EXPECT_TRUE(s->flag("puzzlesolved7"));
  s->take(21);

  playRoad(*s, level2Route(), slider + 1, level2Route().size());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(s->flag("puzzlesolved11")) << "the gauges never open";
  expectEndAlone(*s, "main6", level2Flags());
}

using Level2Continue = Level2Test;

TEST_F(Level2Continue, PlayOverASaveClosesTheDoorAgain) {
  ASSERT_NO_FATAL_FAILURE(playOverASave(*s, level2Route(), stepsBefore(level2Route(), "the row of tiles") + 1));
  EXPECT_FALSE(s->store().has("storearr8"));
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the door is closed again";
  EXPECT_FALSE(s->shown("main2"));
}

}  // namespace
}  // namespace levels::test
