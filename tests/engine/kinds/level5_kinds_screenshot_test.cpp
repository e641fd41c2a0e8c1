// What the kinds first met in level 5 draw: a tap-once grid whose tapped tile turns up, and a
// jigsaw whose outline fills in once its piece is placed; both then their openings. Pictures go to
// build/screenshots/kinds.
#include <gtest/gtest.h>

#include "engine/kinds/kind_art.h"
#include "tests/engine/kinds/level5_rows.h"
#include "tests/engine/kinds/screenshot_fixture.h"

namespace engine::test {
namespace {

class Level5KindsScreenshotTest : public KindsScreenshotTest {};

TEST_F(Level5KindsScreenshotTest, TheGridShowsItsTilesATappedOneUpThenItsOpening) {
  auto p = level5TapOnceGrid();
  p.faces.assign(20, "Star");
  level->set("obj_taken8");
  auto grid = show<TapOnceGrid>(p);
  shoot("tap_once_grid_down");
  const rt::Rect tile = inner(bounds(*grid->tile(4)), 6);
  EXPECT_GT(count(tile, kind_art::kKey), 300);
  EXPECT_GT(dark(tile), 20);  // "Star"
  tap(*grid->tile(4));
  shoot("tap_once_grid_one_up");
  EXPECT_GT(count(tile, kind_art::kAccent), 300);
  for (int k = 1; k <= 10; ++k)
    if (k != 4) tap(*grid->tile(k));
  advance(250);
  shoot("tap_once_grid_solved");
  EXPECT_GT(count(bounds(*grid), kind_art::kSolved), 10000);
}

TEST_F(Level5KindsScreenshotTest, TheJigsawFillsAnOutlineForEachPlacedPiece) {
  auto jigsaw = show<DragJigsaw>(level5Jigsaw());
  shoot("drag_jigsaw_loose");
  const rt::Rect outline = inner(bounds(*jigsaw->outline(1)), 6);
  const int faint = dark(outline);
  drag(*jigsaw->piece(1), centre(*jigsaw->outline(1)));
  shoot("drag_jigsaw_one_placed");
  EXPECT_GT(dark(outline), faint) << "the placed outline shows at full strength";
  for (int k = 2; k <= 11; ++k) drag(*jigsaw->piece(k), centre(*jigsaw->outline(k)));
  shoot("drag_jigsaw_solved");
  EXPECT_GT(count(bounds(*jigsaw), kind_art::kSolved), 10000);
  EXPECT_GT(count(bounds(*jigsaw->child("object8")), art::kItem), 1000);  // the reward, drawn as an item tag
}

}  // namespace
}  // namespace engine::test
