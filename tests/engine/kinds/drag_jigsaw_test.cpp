// Drag jigsaws: level 5's eleven pieces, each taken only by its own outline; pieces let go
// elsewhere (or dragged off the stage) go home; the last placed piece solves at once; nothing is
// kept when the view is left; the later level's form behind a cover.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level5_rows.h"

namespace engine::test {
namespace {

class DragJigsawTest : public KindsTest {
 protected:
  // Drops piece k on the centre of the outline with the same number, the only target that takes
  // it. Numbers start at 1.
  void place(DragJigsaw& j, int k) { drag(*j.piece(k), centre(*j.outline(k))); }
  // Places pieces 1 to upTo in order. With eleven pieces, upTo = 10 leaves the puzzle one short of
  // solved.
  void placeAll(DragJigsaw& j, int upTo) {
    for (int k = 1; k <= upTo; ++k) place(j, k);
  }
};

TEST_F(DragJigsawTest, ReleaseTable) {
  struct Case {
    const char* what;
    int piece;
    // The drop point is a function because each row builds a new jigsaw after fresh(), so it must
    // be worked out from the clips then on the stage.
    rt::Point (*where)(DragJigsaw&);
    bool placed;
  } cases[] = {
      {"on its own outline", 3, [](DragJigsaw& j) { return centre(*j.outline(3)); }, true},
      {"on a neighbouring outline", 3, [](DragJigsaw& j) { return centre(*j.outline(4)); }, false},
      {"over another piece", 3, [](DragJigsaw& j) { return centre(*j.piece(5)); }, false},
      {"over nothing", 3, [](DragJigsaw& j) { return rt::Point{j.stageBounds().x + 4, j.stageBounds().y + 4}; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    auto j = show<DragJigsaw>(level5Jigsaw());
    rt::Clip& piece = *j->piece(c.piece);
    // Read before the drag, which moves the piece; a refused piece must return to exactly this
    // position.
    const double x = piece.x, y = piece.y;
    drag(piece, c.where(*j));
    EXPECT_EQ(j->placed(), c.placed ? 1 : 0);
    EXPECT_EQ(piece.visible, !c.placed);
    // Placing hides the loose piece and raises its outline from faintAlpha to full alpha, so the
    // outline stands in for it.
    EXPECT_DOUBLE_EQ(j->outline(c.piece)->alpha, c.placed ? 1.0 : j->params().faintAlpha);
    if (!c.placed) {
      EXPECT_DOUBLE_EQ(piece.x, x);
      EXPECT_DOUBLE_EQ(piece.y, y);
    }
    // Taken or refused, the release must end the drag and unhook the stage.
    EXPECT_EQ(j->dragged(), nullptr);
    EXPECT_FALSE(stage().hasListener(rt::PointerType::Release, "itemfuns2"));
    EXPECT_FALSE(level->stored("puzzlesolved4"));
  }
}

TEST_F(DragJigsawTest, TheEleventhPieceSolvesAtOnceWithoutLockOrItem) {
  auto j = show<DragJigsaw>(level5Jigsaw());
  placeAll(*j, 10);
  EXPECT_FALSE(level->stored("puzzlesolved4"));
  EXPECT_EQ(j->currentFrame(), 1);
  place(*j, 11);
  EXPECT_TRUE(level->stored("puzzlesolved4"));
  // No time or frames are played after the last drop, so the jump to frame 2 must happen within
  // the release itself.
  EXPECT_EQ(j->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
  EXPECT_TRUE(level->removed.empty());
  EXPECT_TRUE(level->sounds.empty());
  ASSERT_NE(j->child("object8"), nullptr);
  EXPECT_TRUE(j->child("object8")->visible);
}

TEST_F(DragJigsawTest, APlacedPieceCannotBeLiftedAgain) {
  auto j = show<DragJigsaw>(level5Jigsaw());
  place(*j, 1);
  // Dropped where piece 1 would be accepted, so a piece that could still be lifted would raise the
  // count to 2.
  drag(*j->piece(1), centre(*j->outline(1)));
  EXPECT_EQ(j->placed(), 1);
}

TEST_F(DragJigsawTest, APieceDraggedOffTheStageGoesHome) {
  auto j = show<DragJigsaw>(level5Jigsaw());
  rt::Clip& piece = *j->piece(2);
  const double x = piece.x, y = piece.y;
  const rt::Point p = centre(piece);
  // Sent step by step so that the gesture ends with the pointer leaving the stage and no release.
  stage().pointerDown(p.x, p.y);
  stage().pointerMove(p.x + 60, p.y - 40);
  stage().pointerLeave();
  EXPECT_DOUBLE_EQ(piece.x, x);
  EXPECT_DOUBLE_EQ(piece.y, y);
  EXPECT_EQ(j->dragged(), nullptr);
  // Piece 2's own outline: a drag still alive would place it here, so a count of 0 shows that
  // leaving ended it.
  const rt::Point o = centre(*j->outline(2));
  stage().pointerUp(o.x, o.y);  // a late release places nothing
  EXPECT_EQ(j->placed(), 0);
}

TEST_F(DragJigsawTest, LeavingWithTenPlacedShowsAllElevenLooseAgain) {
  auto j = show<DragJigsaw>(level5Jigsaw());
  placeAll(*j, 10);
  leave(*j);
  auto again = show<DragJigsaw>(level5Jigsaw());
  EXPECT_EQ(again->placed(), 0);
  for (int k = 1; k <= 11; ++k) EXPECT_TRUE(again->piece(k)->visible) << k;
}

TEST_F(DragJigsawTest, LeavingMidDragUnhooksTheStage) {
  auto j = show<DragJigsaw>(level5Jigsaw());
  const rt::Point p = centre(*j->piece(4));
  stage().pointerDown(p.x, p.y);
  leave(*j);
  EXPECT_FALSE(stage().hasListener(rt::PointerType::Release, "itemfuns2"));
  stage().pointerUp(p.x, p.y);
}

TEST_F(DragJigsawTest, ASolvedJigsawShowsItsEndWithTheTakenRewardHidden) {
  // Both flags are set before the view is shown: the first selects the end frame, the second hides
  // object8.
  level->set("puzzlesolved4");
  level->set("obj_taken8");
  auto j = show<DragJigsaw>(level5Jigsaw());
  EXPECT_EQ(j->currentFrame(), 2);
  EXPECT_FALSE(j->child("object8")->visible);
}

TEST_F(DragJigsawTest, TheCoverFormOpensEachVisitAndSolvesOnFrame3) {
  auto j = show<DragJigsaw>(coverJigsaw());
  EXPECT_EQ(j->currentFrame(), 1);
  tap(*j->child("mc"));
  EXPECT_TRUE(level->stored("open2"));
  playFrames(1);
  ASSERT_EQ(j->currentFrame(), 2);
  EXPECT_GE(level->unlocks, 1);
  // This form has nine pieces, so the ninth solves it and moves from the page on frame 2 to frame
  // 3.
  placeAll(*j, 9);
  EXPECT_TRUE(level->stored("puzzlesolved7"));
  EXPECT_EQ(j->currentFrame(), 3);
  leave(*j);
  auto again = show<DragJigsaw>(coverJigsaw());
  EXPECT_EQ(again->currentFrame(), 3);  // solved: straight to its end, no cover
}

}  // namespace
}  // namespace engine::test
