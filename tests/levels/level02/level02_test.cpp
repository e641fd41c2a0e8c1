// Level 2's own play-through: from "play" to "end" alone with one leave-and-continue in the middle
// of a saved board; and "play" over a save closes the door again (the suite plays the road, every
// leave-and-continue and a clean "play" for every level).
#include <map>

#include "engine/score.h"
#include "../conformance.h"
#include "level02_route.h"
#include "levels/level02/codes.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

namespace codes = levels::level02::codes;

class Level2Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level2Module()); }
  void TearDown() override { s.reset(); }
  std::unique_ptr<LevelSession> s;
};

using Level2PlayThrough = Level2Test;

// The whole road alone; half way through the number slider the level is left and continued, and
// the slider comes back as it was left.
TEST_F(Level2PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheSlider) {
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_EQ(text(*s, "time_txt"), "00:00");
  const std::size_t slider = stepsBefore(level2Route(), "the number slider");
  playRoad(*s, level2Route(), 0, slider);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom10");
  EXPECT_TRUE(s->flag("swapvar2")) << "dealt on the first visit";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 0, 25);
  const std::vector<int> halfDone = boardCells(*s, "puzzlesolved7", 14);
  ASSERT_NE(halfDone, codes::kSliderStart);
  s->wait(2000);  // the clock runs on
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  ASSERT_EQ(s->label(), "zoom10");
  EXPECT_EQ(boardCells(*s, "puzzlesolved7", 14), halfDone) << "the slider is not dealt again";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 25);
  s->wait(600);
  EXPECT_TRUE(s->flag("puzzlesolved7"));
  s->take(21);

  playRoad(*s, level2Route(), slider + 1, level2Route().size());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(s->flag("puzzlesolved11")) << "the gauges never open";
  expectEnd(*s, "main6", level2Flags());
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

using Level2Continue = Level2Test;

TEST_F(Level2Continue, PlayOverASaveClosesTheDoorAgain) {
  s->newGame();
  playRoad(*s, level2Route(), 0, stepsBefore(level2Route(), "the row of tiles") + 1);
  ASSERT_FALSE(HasFatalFailure());
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->store().has("storearr8"));
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the door is closed again";
  EXPECT_FALSE(s->shown("main2"));
}

}  // namespace
}  // namespace levels::test
