// Level 5's own play-through: from "play" to "end" alone with one leave-and-continue in the middle
// of the saved sliding board; and "play" over a save shuts both doors again (the suite plays the
// road, every leave-and-continue, reachability and a clean "play" for every level).
#include "../level_play.h"
#include "../level_rules.h"
#include "level05_route.h"
#include "levels/level05/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level05::codes;

using Level5Test = LevelTest<level5Module>;

using Level5PlayThrough = Level5Test;

TEST_F(Level5PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheSlidingBoard) {
  s->newGame();
  const std::size_t board = stepsBefore(level5Route(), "the sliding board");
  playRoad(*s, level5Route(), 0, board);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom17");
  EXPECT_TRUE(s->flag("swapvar3")) << "dealt on the first visit";
  EXPECT_EQ(slidingBoardCells(*s), codes::kSliderStart);
  s->tap("open4.mc");
  s->wait(600);
  slideBoardMoves(*s, 0, 8);
  const std::vector<int> halfDone = slidingBoardCells(*s);
  ASSERT_NE(halfDone, codes::kSliderStart);
  s->wait(2000);  // the clock runs on
  ASSERT_NO_FATAL_FAILURE(leaveAndContinue(*s, "zoom17"));
  EXPECT_EQ(slidingBoardCells(*s), halfDone) << "the board is not dealt again";
  slideBoardMoves(*s, 8, slidingBoardMoves().size());
  s->wait(1200);
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  s->take(19);

  playRoad(*s, level5Route(), board + 1, level5Route().size());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(s->find("zm8")->currentFrame(), 72);
  expectEndAlone(*s, "zoom27", level5Flags());
}

using Level5Continue = Level5Test;

TEST_F(Level5Continue, PlayOverASaveShutsBothDoorsAgain) {
  ASSERT_NO_FATAL_FAILURE(playOverASave(*s, level5Route(), stepsBefore(level5Route(), "the second key") + 1));
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the hall door is shut again";
  EXPECT_EQ(s->find("zm2")->currentFrame(), 1);
  EXPECT_FALSE(s->shown("main2"));
  EXPECT_FALSE(s->shown("main3"));
}

}  // namespace
}  // namespace levels::test
