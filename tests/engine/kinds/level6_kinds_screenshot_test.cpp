// What the kinds first met in level 6 draw: the peg board with its pegs, its empty centre and the
// selected peg's ring; the colour grid's named swatches, a painted cell, and both solved views.
// Pictures go to build/screenshots/kinds.
#include <gtest/gtest.h>

#include "engine/kinds/colour_copy_grid.h"
#include "engine/kinds/kind_art.h"
#include "tests/engine/kinds/level6_rows.h"
#include "tests/engine/kinds/screenshot_fixture.h"

namespace engine::test {
namespace {

class Level6KindsScreenshotTest : public KindsScreenshotTest {};

TEST_F(Level6KindsScreenshotTest, PegBoardShowsPegsTheEmptyCentreAndTheSelection) {
  auto pegs = show<PegSolitaire>(level6Pegs());
  tap(*pegs->hole(5));
  shoot("peg_board_selected");
  EXPECT_GT(count(inner(bounds(*pegs->hole(1)), 4), kind_art::kAccent), 100) << "a peg";
  EXPECT_EQ(count(inner(bounds(*pegs->hole(17)), 4), kind_art::kAccent), 0) << "the empty centre";
  EXPECT_GT(count(bounds(*pegs->hole(5)), kind_art::kSelected, 10), 20) << "the selected peg's ring";
  EXPECT_GT(dark(bounds(*pegs->child("mc")->child("reset"))), 20);  // "Reset"
  leave(*pegs);
  level->set("puzzlesolved10");
  pegs = show<PegSolitaire>(level6Pegs());
  shoot("peg_board_solved");
  EXPECT_GT(count(bounds(*pegs), kind_art::kSolved), 10000);
}

TEST_F(Level6KindsScreenshotTest, ColourGridShowsNamedSwatchesAndPaintedCells) {
  auto grid = show<ColourCopyGrid>(level6Colours());
  tap(*grid->cell(3));
  tap(*grid->cell(14));
  shoot("colour_grid_painted");
  const unsigned blue = ColourCopyGrid::defaultPalette()[1];
  EXPECT_GT(count(bounds(*grid->cell(3)), blue), 200);
  EXPECT_GT(count(bounds(*grid->cell(14)), blue), 200) << "painted blue";
  EXPECT_EQ(count(bounds(*grid->cell(13)), blue), 0) << "still blank";
  EXPECT_GT(dark(bounds(*grid->cell(3))), 10);  // its name, "Blue"
  leave(*grid);
  level->set("puzzlesolved5");
  grid = show<ColourCopyGrid>(level6Colours());
  shoot("colour_grid_solved");
  EXPECT_GT(count(bounds(*grid), kind_art::kSolved), 10000);
}

}  // namespace
}  // namespace engine::test
