// Level 1's own continues: a board left half done comes back as it was, and "play" over a save
// shows the study as at the start (the suite plays the road, every leave-and-continue and a clean
// "play" for every level).
#include "../level_play.h"
#include "level01_route.h"
#include "levels/level01/codes.h"

namespace levels::test {
namespace {

using Level1Continue = Level1Test;

TEST_F(Level1Continue, TheCompassBoardKeepsItsHalfDoneLayout) {
  s->newGame();
  playRoad(*s, level1Route(), 0, stepsBefore(level1Route(), "the compass board"));
  s->goTo("zoom16");
  auto cells = [&] {
    std::vector<int> frames;
    for (int k = 1; k <= 20; ++k) frames.push_back(s->find("puzzlesolved8.mc.a" + std::to_string(k))->currentFrame());
    return frames;
  };
  const auto& moves = compassMoves();
  for (std::size_t i = 0; i < 20; ++i) {
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].first));
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].second));
    s->wait(550);
  }
  std::vector<int> halfDone = cells();
  ASSERT_NE(halfDone, levels::level01::codes::kSlideStart);
  ASSERT_NO_FATAL_FAILURE(leaveAndContinue(*s, "zoom16"));
  EXPECT_EQ(cells(), halfDone) << "the board is not dealt again";
  for (std::size_t i = 20; i < moves.size(); ++i) {
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].first));
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].second));
    s->wait(550);
  }
  s->wait(1000);
  EXPECT_TRUE(s->flag("puzzlesolved8"));
}

TEST_F(Level1Continue, PlayOverASaveShowsTheStartOfTheStudyAgain) {
  ASSERT_NO_FATAL_FAILURE(playOverASave(*s, level1Route(), stepsBefore(level1Route(), "the hall"), 5000));
  EXPECT_TRUE(s->shown("open20")) << "the welcome panel shows again";
  EXPECT_TRUE(s->shown("zm1")) << "the door is closed again";
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1);
  EXPECT_FALSE(s->shown("main2"));
}

}  // namespace
}  // namespace levels::test
