// Level 8 inside a shell, against a fake shell that counts the coins: the picture board's skip
// keeps the layout of the moment, and the slide board's skip is offered only on its page once its
// last clue is carried (the suite pays every other skip and every hint).
#include "level08_route.h"

namespace levels::test {
namespace {

using Level8Shell = LevelTest<level8Module>;

TEST_F(Level8Shell, ThePictureBoardIsSkippedForTwentyFiveCoinsAndKeepsItsLayout) {
  continueIn({"zoom14", {}, {}}, true);
  boardMoves(*s, "puzzlesolved8", pictureSwaps(), 0, 2);
  const rt::Value layout = s->data().get("storearr8");
  paySkip("puzzlesolved8");
  EXPECT_TRUE(s->flag("puzzlesolved8"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved8"));
  EXPECT_TRUE(s->store().has("saved")) << "paid progress is kept";
  EXPECT_EQ(s->data().get("storearr8"), layout) << "the layout of the moment";
  s->wait(200);
  EXPECT_EQ(frameOf("puzzlesolved8"), 3);
  EXPECT_TRUE(s->shown("object18"));
}

TEST_F(Level8Shell, TheSlideBoardsSkipWaitsForTheLastClue) {
  continueIn({"zoom23", {"obj_hit17", "obj_hit18"}, {}}, true);
  s->tap("zm17.mc");
  s->wait(100);
  ASSERT_EQ(frameOf("zm17"), 3);
  EXPECT_FALSE(s->shown("zm17.skip")) << "not before Clue 13 is taken";
  continueIn({"zoom23", {"obj_hit17", "obj_hit18", "obj_taken22"}, {{13, 1}}}, true);
  EXPECT_FALSE(s->shown("zm17.skip")) << "not on the cover";
  s->tap("zm17.mc");
  s->wait(100);
  paySkip("zm17");
  EXPECT_TRUE(s->flag("puzzlesolved13"));
  EXPECT_EQ(s->units(13), 0) << "the win takes the clue";
  s->wait(300);
  EXPECT_EQ(frameOf("zm17"), 6);
  for (int key : {6, 7, 8, 9}) EXPECT_TRUE(s->shown("object" + std::to_string(key)));
}

TEST_F(Level8Shell, AloneTheSlideBoardOffersNoSkip) {
  continueIn({"zoom23", {"obj_hit17", "obj_hit18", "obj_taken22"}, {{13, 1}}}, false);
  s->tap("zm17.mc");
  s->wait(100);
  EXPECT_FALSE(s->shown("zm17.skip"));
}

}  // namespace
}  // namespace levels::test
