// Level 5 inside a shell: the sliding board's paid skip, offered only once its note is carried
// and its catch is open (the suite pays every skip and hint once, and alone offers neither).
#include "../level_rules.h"
#include "level05_route.h"

namespace levels::test {
namespace {

using Level5Shell = LevelTest<level5Module>;

TEST_F(Level5Shell, TheSlidingBoardIsSkippedForTwentyFiveCoinsOnceItsNoteIsCarriedAndItsCatchOpen) {
  continueIn({"zoom17", {"obj_hit2", "obj_taken4"}, {{4, 1}}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "the catch is shut";
  s->tap("open4.mc");
  s->wait(600);
  s->tap("backbtn");
  s->tap("zoom17");
  paySkip("puzzlesolved11");
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved11"));
  EXPECT_TRUE(s->store().has("saved")) << "paid progress is kept";
  EXPECT_EQ(s->units(4), 0) << "the skip uses the note up too";
  s->wait(600);
  EXPECT_TRUE(s->tappable("object19"));
}

TEST_F(Level5Shell, NoSkipWithoutTheNoteNorAlone) {
  continueIn({"zoom17", {"obj_hit2", "open4"}, {}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "the note was never taken";
  continueIn({"zoom17", {"obj_hit2", "open4", "obj_taken4"}, {{4, 1}}}, false);
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "alone";
}

}  // namespace
}  // namespace levels::test
