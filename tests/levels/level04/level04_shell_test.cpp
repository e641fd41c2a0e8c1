// Level 4 inside a shell, beyond what the suite checks for every level: the deal-and-place board's
// skip uses its note, the tile board's leaves its tiles where they stand, the stand's hint comes
// with the photo and the Bottle's close-up has a hint of its own.
#include "level04_module.h"

namespace levels::test {
namespace {

using Level4Shell = LevelTest<level4Module>;

TEST_F(Level4Shell, TheDealBoardIsOfferedOnlyOnceItsNoteIsTaken) {
  continueIn({"zoom17", {}, {}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved6.skip"));
  continueIn({"zoom17", {"obj_taken9"}, {{9, 1}}}, true);
  paySkip("puzzlesolved6");
  EXPECT_TRUE(s->flag("puzzlesolved6"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved6"));
  EXPECT_EQ(s->units(9), 0) << "the note is used up";
  s->wait(400);
  EXPECT_EQ(frameOf("puzzlesolved6"), 8);
  EXPECT_TRUE(s->tappable("object16"));
}

TEST_F(Level4Shell, TheTileBoardIsSkippedWithItsTilesWhereTheyStand) {
  continueIn({"zoom18", {}, {}}, true);
  s->tap("puzzlesolved7.mc.a1");
  s->tap("puzzlesolved7.mc.a16");
  s->wait(550);
  const rt::Value layout = s->data().get("storearr7");
  paySkip("puzzlesolved7");
  EXPECT_TRUE(s->flag("puzzlesolved7"));
  EXPECT_EQ(frameOf("puzzlesolved7"), 2) << "the solved view at once";
  EXPECT_TRUE(s->tappable("object17"));
  EXPECT_EQ(s->data().get("storearr7"), layout);
}

// The stand's hint shows once the photo is seen and goes with the Wheel.
TEST_F(Level4Shell, TheStandsHintIsBoughtOnceThePhotoIsSeen) {
  continueIn({"zoom25", {}, {}}, true, 40);
  EXPECT_FALSE(s->shown("hint_btn"));
  continueIn({"zoom25", {"Clue24_saw"}, {}}, true, 40);
  buyHint("zoom25", "zoomhint25");
  continueIn({"zoom25", {"Clue24_saw", "obj_taken12"}, {}}, true, 40);
  EXPECT_FALSE(s->shown("hint_btn"));
}

// The Bottle's close-up carries a hint until the Crowbar is used in it.
TEST_F(Level4Shell, TheBottlesCloseUpHasAHintUntilItsCapIsForced) {
  continueIn({"main3", {}, {{11, 1}, {8, 1}}}, true, 40);
  s->open(11);
  ASSERT_EQ(s->label(), "iner5");
  EXPECT_TRUE(s->shown("hint_btn"));
  s->drag(8, "zm5");
  s->tap("closeBtn1");
  s->open(11);
  EXPECT_FALSE(s->shown("hint_btn"));
}

}  // namespace
}  // namespace levels::test
