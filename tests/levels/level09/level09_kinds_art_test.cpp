// What level 9's own kinds draw: the Latin square's fixed and entered symbols, the token track's
// token, home marker and selection ring, and both solved views. Pictures go to
// build/screenshots/kinds.
#include <gtest/gtest.h>

#include "engine/kinds/kind_art.h"
#include "tests/engine/kinds/screenshot_fixture.h"
#include "tests/levels/level09/level09_rows.h"

namespace levels::level09 {
namespace {

namespace kind_art = engine::kind_art;

class Level09KindsScreenshotTest : public engine::test::KindsScreenshotTest {};

// Counts pixels of the known colours inside a cell's bounds. The limits are far below a full cell,
// so small changes in drawing do not break the test.
TEST_F(Level09KindsScreenshotTest, LatinSquareShowsFixedAndEnteredSymbols) {
  auto grid = show<LatinSquare>(latinParams());
  // Two taps take the cell from blank to 1 and then to 2.
  tap(*grid->cell(1));
  tap(*grid->cell(1));
  shoot("latin_square_entered");
  EXPECT_GT(count(bounds(*grid->cell(2)), kind_art::kKeyEdge), 200) << "a fixed cell";
  EXPECT_GT(count(bounds(*grid->cell(1)), kind_art::kKey), 200) << "a free cell";
  EXPECT_GT(dark(bounds(*grid->cell(1))), 10) << "its symbol, 2";
  // The bounds are drawn in by 4 so that the cell's edge is not counted as a symbol.
  EXPECT_EQ(dark(inner(bounds(*grid->cell(8)), 4)), 0) << "a blank free cell";
  leave(*grid);
  // The view is left and shown again because the solved picture is chosen on entry, from this
  // flag.
  level->set("puzzlesolved8");
  grid = show<LatinSquare>(latinParams());
  shoot("latin_square_solved");
  EXPECT_GT(count(bounds(*grid), kind_art::kSolved), 10000);
}

TEST_F(Level09KindsScreenshotTest, TokenTrackShowsTheTokenItsHomeAndTheSelection) {
  auto track = show<TokenTrack>(trackParams());
  // The first token is released onto node 7 after 100 ms; a tap before that would select nothing.
  advance(100);
  tap(*track->node(7));
  shoot("token_track_selected");
  EXPECT_GT(count(inner(bounds(*track->node(1)), 6), kind_art::kAccent), 100) << "the home marker";
  EXPECT_GT(count(bounds(*track->node(7)), kind_art::kSelected, 10), 20) << "the selected token's ring";
  EXPECT_GT(count(inner(bounds(*track->node(9)), 6), kind_art::kWell), 100) << "an empty node";
  leave(*track);
  // With its flag set, the track opens on its solved view, with no walk needed.
  level->set("puzzlesolved5");
  track = show<TokenTrack>(trackParams());
  shoot("token_track_solved");
  EXPECT_GT(count(bounds(*track), kind_art::kSolved), 10000);
}

}  // namespace
}  // namespace levels::level09
