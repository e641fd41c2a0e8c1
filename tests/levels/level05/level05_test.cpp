// Level 5's own play-through: from "play" to "end" alone with one leave-and-continue in the middle
// of the saved sliding board; and "play" over a save shuts both doors again (the suite plays the
// road, every leave-and-continue, reachability and a clean "play" for every level).
#include "../conformance.h"
#include "level05_route.h"
#include "levels/level05/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level05::codes;

class Level5Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level5Module()); }
  void TearDown() override { s.reset(); }
  std::unique_ptr<LevelSession> s;
};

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
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  ASSERT_EQ(s->label(), "zoom17");
  EXPECT_EQ(slidingBoardCells(*s), halfDone) << "the board is not dealt again";
  slideBoardMoves(*s, 8, slidingBoardMoves().size());
  s->wait(1200);
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  s->take(19);

  playRoad(*s, level5Route(), board + 1, level5Route().size());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(s->find("zm8")->currentFrame(), 72);
  expectEnd(*s, "zoom27", level5Flags());
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

using Level5Continue = Level5Test;

TEST_F(Level5Continue, PlayOverASaveShutsBothDoorsAgain) {
  s->newGame();
  playRoad(*s, level5Route(), 0, stepsBefore(level5Route(), "the second key") + 1);
  ASSERT_FALSE(HasFatalFailure());
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the hall door is shut again";
  EXPECT_EQ(s->find("zm2")->currentFrame(), 1);
  EXPECT_FALSE(s->shown("main2"));
  EXPECT_FALSE(s->shown("main3"));
}

}  // namespace
}  // namespace levels::test
