// Level 3's own play-through: from "play" to "end" alone with one leave-and-continue in the middle
// of the feeder board, which comes back as it was left while its feeder hands the list out again
// from the start (the suite plays the road, every leave-and-continue and a clean "play").
#include "../level_play.h"
#include "level03_route.h"

namespace levels::test {
namespace {

TEST(Level3PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheFeederBoard) {
  LevelSession s(level3Module());
  playAlone(s);
  const Road& road = level3Route();
  const std::size_t feeder = stepsBefore(road, "the feeder board");
  playRoad(s, road, 0, feeder);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  s.goTo("zoom5");
  EXPECT_TRUE(s.flag("swapvar1")) << "dealt empty on the first visit";
  // Sun, Moon and Star out on their way, the fourth piece (Leaf) waiting in the feeder.
  boardMoves(s, "puzzlesolved1", feederMoves(), 0, 15);
  const std::vector<int> halfDone = boardCells(s, "puzzlesolved1", 25);
  ASSERT_EQ(halfDone[0], 4);
  s.wait(2000);
  ASSERT_NO_FATAL_FAILURE(leaveAndContinue(s, "zoom5"));
  EXPECT_EQ(boardCells(s, "puzzlesolved1", 25), halfDone) << "the board is not dealt again";
  // The waiting piece goes first; then the feeder hands its list out again from the start.
  boardMoves(s, "puzzlesolved1", feederMovesAfterContinue(), 0, 1);
  EXPECT_EQ(boardCells(s, "puzzlesolved1", 25)[0], 3) << "the list from its first entry";
  boardMoves(s, "puzzlesolved1", feederMovesAfterContinue(), 1);
  s.wait(1000);
  EXPECT_TRUE(s.flag("puzzlesolved1"));
  s.take(5);

  playRoad(s, road, feeder + 1, road.size());
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  expectEndAlone(s, "zoom23", level3Flags());
}

}  // namespace
}  // namespace levels::test
