// Drag placement: level 1's eight-piece tray. Pieces land on the first spot their `hit` touches,
// go back from another piece or from nowhere, count only on their own spots, and the release
// that completes the goal with the prerequisite met solves the puzzle at once.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"
#include "tests/engine/kinds/level5_rows.h"

namespace engine::test {
namespace {

// Drives a tray through pointer presses, moves and releases and reads back where the pieces rest,
// which frame it shows and what the level recorded. Each test shows a tray first, takes piece and
// spot positions from that tray, then drags. Conditions go in with `set`, which fills only `data`,
// while `stored` reads `store`, so a solved flag found there was saved and not just set up by the
// test. Later tests leave the view and show a new tray to check what a visit keeps, and the last
// three use level 5's tray, with its reset button and its own win.
class DragPlacementTest : public KindsTest {
 protected:
  // Piece k goes to spot k in rising order, so with the prerequisite held the goal is complete
  // only at the last release and no piece is looked up after the win.
  void placeAll(DragPlacement& tray) {
    for (int k = 1; k <= tray.params().pieces; ++k) drag(*tray.piece(k), centre(*tray.spot(k)));
  }
  // The clip's own x and y, returned as a copy, so a start place stays as it was after the clip
  // moves.
  static rt::Point at(const rt::Clip& c) { return {c.x, c.y}; }
};

TEST_F(DragPlacementTest, AllPiecesOnTheirSpotsWithThePrerequisiteSolveAtOnce) {
  level->set("open3");
  auto tray = show<DragPlacement>(level1DragPlacement());
  EXPECT_EQ(tray->name(), "puzzlesolved5");
  placeAll(*tray);
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  // Comparing the whole list also shows that item 8 was removed once and nothing else was.
  EXPECT_EQ(level->removed, std::vector<int>{8});
  EXPECT_EQ(tray->currentFrame(), 2);  // no delay
  EXPECT_FALSE(level->locked);
  EXPECT_TRUE(level->sounds.empty());  // drags and drops are silent
  EXPECT_NE(tray->child("object18"), nullptr);
}

TEST_F(DragPlacementTest, WithoutThePrerequisiteTheNextReleaseAnywhereSolvesOnceItHolds) {
  auto tray = show<DragPlacement>(level1DragPlacement());
  placeAll(*tray);
  // The count goes by places alone: all 8 are right here although the puzzle is not solved.
  EXPECT_EQ(tray->placedOnOwnSpots(), 8);
  EXPECT_FALSE(level->stored("puzzlesolved5"));
  EXPECT_EQ(tray->currentFrame(), 1);
  // The flag by itself wins nothing; the tray tests its goal again at the next release.
  level->set("open3");
  // Lift piece 3 and let go over nothing: it goes back to its own spot, and the puzzle is solved.
  drag(*tray->piece(3), {tray->stageBounds().x + tray->w / 2, tray->stageBounds().y + tray->h / 2});
  EXPECT_TRUE(level->stored("puzzlesolved5"));
}

TEST_F(DragPlacementTest, ReleaseTable) {
  struct Case {
    const char* what;
    int piece;
    // Where the release is, from the fresh tray.
    rt::Point (*where)(DragPlacement&);
    int landsOnSpot;  // 0: back where the drag began
  } cases[] = {
      {"on its own spot", 1, [](DragPlacement& t) { return centre(*t.spot(1)); }, 1},
      {"on another piece's spot", 1, [](DragPlacement& t) { return centre(*t.spot(4)); }, 4},
      {"on the tray spot it started on", 1, [](DragPlacement& t) { return centre(*t.spot(16)); }, 16},
      {"on a tray spot another piece holds", 1, [](DragPlacement& t) { return centre(*t.spot(9)); }, 0},
      {"over another piece", 1, [](DragPlacement& t) { return centre(*t.piece(2)); }, 0},
      {"over no spot", 1,
       [](DragPlacement& t) {
         // Middle of spot 1's width but 30 below its bottom edge.
         const rt::Rect s1 = t.spot(1)->stageBounds();
         return rt::Point{s1.x + s1.w / 2, s1.y + s1.h + 30};
       },
       0},
      {"over two spots: the lower-numbered", 5,
       [](DragPlacement& t) {
         // Halfway across the gap between the two spots: with a from 100 to 140 and b starting at
         // 150, x is 145. Piece 5 belongs on neither, so landing on 2 must not count.
         const rt::Rect a = t.spot(2)->stageBounds(), b = t.spot(3)->stageBounds();
         return rt::Point{(a.x + a.w + b.x) / 2, a.y + a.h / 2};
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    auto tray = show<DragPlacement>(level1DragPlacement());
    rt::Clip& piece = *tray->piece(c.piece);
    // Read before the drag, since a refused release is compared with this place.
    const rt::Point start = at(piece);
    drag(piece, c.where(*tray));
    if (c.landsOnSpot == 0) {
      EXPECT_DOUBLE_EQ(piece.x, start.x);
      EXPECT_DOUBLE_EQ(piece.y, start.y);
    } else {
      EXPECT_DOUBLE_EQ(piece.x, tray->spot(c.landsOnSpot)->x);
      EXPECT_DOUBLE_EQ(piece.y, tray->spot(c.landsOnSpot)->y);
    }
    EXPECT_EQ(stage().dragged(), nullptr);
    // Only piece 1 on spot 1 gives 1. Pieces are numbered from 1, so the 0 of a refused release
    // never equals a piece number.
    EXPECT_EQ(tray->placedOnOwnSpots(), c.landsOnSpot == c.piece ? 1 : 0);
  }
}

TEST_F(DragPlacementTest, PieceReleasedOverAnotherGoesBackToTheSpotItWasLiftedFrom) {
  auto tray = show<DragPlacement>(level1DragPlacement());
  drag(*tray->piece(1), centre(*tray->spot(1)));
  drag(*tray->piece(2), centre(*tray->spot(2)));
  // Piece 2 now sits on spot 2, so this release meets a piece that has already been placed.
  drag(*tray->piece(1), centre(*tray->piece(2)));
  // Spot 1, not the place piece 1 had on entry: the way back is set anew at each lift.
  EXPECT_DOUBLE_EQ(tray->piece(1)->x, tray->spot(1)->x);
  EXPECT_EQ(tray->placedOnOwnSpots(), 2);
}

TEST_F(DragPlacementTest, PieceFollowsThePointerInFrontAndLeavingTheStageSendsItBack) {
  auto tray = show<DragPlacement>(level1DragPlacement());
  rt::Clip& piece = *tray->piece(4);
  const rt::Point start = at(piece);
  const rt::Point p = centre(piece);
  stage().pointerDown(p.x, p.y);
  // The last child is drawn in front, so the press has to move the piece to the end of the list.
  EXPECT_EQ(tray->children().back().get(), &piece);
  stage().pointerMove(300, 200);
  // The press was at the piece's centre, so the centre should meet the pointer without any grab
  // offset.
  EXPECT_NEAR(centre(piece).x, 300, 1e-9);
  EXPECT_NEAR(centre(piece).y, 200, 1e-9);
  stage().pointerLeave();
  EXPECT_DOUBLE_EQ(piece.x, start.x);
  EXPECT_DOUBLE_EQ(piece.y, start.y);
  EXPECT_EQ(stage().dragged(), nullptr);
  // The drag is over: a later release anywhere moves nothing, and a new drag works.
  stage().pointerUp(300, 200);
  EXPECT_DOUBLE_EQ(piece.x, start.x);
  drag(piece, centre(*tray->spot(4)));
  EXPECT_DOUBLE_EQ(piece.x, tray->spot(4)->x);
}

TEST_F(DragPlacementTest, LeavingTheViewMidDragLetsTheNextTrayDrag) {
  auto tray = show<DragPlacement>(level1DragPlacement());
  const rt::Point p = centre(*tray->piece(1));
  stage().pointerDown(p.x, p.y);
  // The view goes while the button is still down, so no release has ended the drag. The stage must
  // let go of the piece here, or it would hold on to a clip of a view that was left.
  leave(*tray);
  EXPECT_EQ(stage().dragged(), nullptr);
  // The late release arrives with no tray shown and must not disturb the next one.
  stage().pointerUp(p.x, p.y);
  tray = show<DragPlacement>(level1DragPlacement());
  drag(*tray->piece(1), centre(*tray->spot(1)));
  EXPECT_EQ(tray->placedOnOwnSpots(), 1);
}

TEST_F(DragPlacementTest, EveryVisitStartsFromTheStartPlacesAndASolvedTrayShowsItsEnd) {
  auto tray = show<DragPlacement>(level1DragPlacement());
  const rt::Point start = at(*tray->piece(1));
  drag(*tray->piece(1), centre(*tray->spot(1)));
  leave(*tray);
  tray = show<DragPlacement>(level1DragPlacement());
  // The placed piece is not remembered: only the solved flag outlives a visit.
  EXPECT_DOUBLE_EQ(tray->piece(1)->x, start.x);
  leave(*tray);
  level->set("puzzlesolved5");
  // Input is locked before entry so that the check below proves the solved tray lifts the lock.
  level->enablefalse();
  tray = show<DragPlacement>(level1DragPlacement());
  EXPECT_EQ(tray->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
  // The end view has no pieces, so a lookup gives null; code that runs after a win must allow for
  // that.
  EXPECT_EQ(tray->piece(1), nullptr);
}

TEST_F(DragPlacementTest, Level5sResetButtonSendsPlacedPiecesBackToWhereTheyStoodOnEntry) {
  auto tray = show<DragPlacement>(level5DragPlacement());
  const rt::Point start1 = at(*tray->piece(1)), start2 = at(*tray->piece(2));
  drag(*tray->piece(1), centre(*tray->spot(1)));
  // Spot 5 is not piece 2's own, so the count stays at 1, yet the reset must send this piece back
  // too.
  drag(*tray->piece(2), centre(*tray->spot(5)));
  EXPECT_EQ(tray->placedOnOwnSpots(), 1);
  tap(*tray->child("resetbt"));
  EXPECT_DOUBLE_EQ(tray->piece(1)->x, start1.x);
  EXPECT_DOUBLE_EQ(tray->piece(1)->y, start1.y);
  EXPECT_DOUBLE_EQ(tray->piece(2)->x, start2.x);
  EXPECT_EQ(tray->placedOnOwnSpots(), 0);
}

TEST_F(DragPlacementTest, Level5sWinHidesThePiecesAndPlaysItsSolvedViewWithoutTouchingTheLock) {
  level->enablefalse();
  auto tray = show<DragPlacement>(level5DragPlacement());
  EXPECT_TRUE(level->locked) << "the page lifts no lock";
  // The test lifts the lock itself, because a locked level takes no mouse input and the drags
  // would not arrive.
  level->enabletrue();
  level->set("Clue15_saw");
  placeAll(*tray);
  EXPECT_TRUE(level->stored("puzzlesolved2"));
  EXPECT_TRUE(level->removed.empty());
  // Only a lower bound, as the solved view is already playing; six frames later it must rest on 7.
  EXPECT_GE(tray->currentFrame(), 2);
  playFrames(6);
  EXPECT_EQ(tray->currentFrame(), 7);
  EXPECT_NE(tray->child("object4"), nullptr);
}

TEST_F(DragPlacementTest, Level5sTrayNeedsTheShelfSeen) {
  auto tray = show<DragPlacement>(level5DragPlacement());
  placeAll(*tray);
  EXPECT_FALSE(level->stored("puzzlesolved2"));
  // A win would hide the pieces, so all six still visible is a second sign that none took place.
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(tray->piece(k)->visible) << k;
}

}  // namespace
}  // namespace engine::test
