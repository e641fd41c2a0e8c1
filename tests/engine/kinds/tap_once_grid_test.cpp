// Tap-once grids: level 5's twenty tiles (the first ten, each once, with item 8 taken), the
// two-group and ordered-group forms of the later levels, the delayed face-down reset through the
// game clip's child, the win and its solved view, and the cover stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/headless/layout_check.h"

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level5_rows.h"

namespace engine::test {
namespace {

struct TapCase {
  const char* what;
  TapOnceGridParams (*params)();
  std::vector<std::string> flags;  // set before the grid is shown
  std::vector<int> taps;
  bool solved;
  int counter;  // afterwards, when not solved
};

const TapCase kTaps[] = {
    {"level 5: the ten right tiles in order", level5TapOnceGrid, {"obj_taken8"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, 0},
    {"level 5: any order", level5TapOnceGrid, {"obj_taken8"}, {10, 3, 7, 1, 9, 2, 8, 4, 6, 5}, true, 0},
    {"level 5: a right tile twice clears all", level5TapOnceGrid, {"obj_taken8"}, {1, 2, 3, 3}, false, 1},
    {"level 5: a wrong tile after nine, then the tenth", level5TapOnceGrid, {"obj_taken8"},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}, false, 2},
    {"level 5: without item 8 nothing counts", level5TapOnceGrid, {}, {1, 2, 3}, false, 1},
    {"level 5: progress after a reset counts again", level5TapOnceGrid, {"obj_taken8"},
     {20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, 0},
    {"two groups: 1-5 then 6-9", twoGroupGrid, {"Clue4_saw"}, {3, 1, 5, 2, 4, 9, 6, 8, 7}, true, 0},
    {"two groups: the second before the first is done", twoGroupGrid, {"Clue4_saw"}, {1, 2, 3, 4, 6}, false, 1},
    {"two groups: tiles from 10 on always reset", twoGroupGrid, {"Clue4_saw"}, {1, 2, 36}, false, 1},
    {"two groups: the second group needs no prerequisite", twoGroupGrid, {}, {1}, false, 1},
    {"ordered groups: in order", orderedGroupGrid, {"obj_hit2"}, {1, 2, 3, 4, 5, 6, 7, 8}, true, 0},
    {"ordered groups: a tile of the group twice counts twice", orderedGroupGrid, {"obj_hit2"}, {1, 2, 2}, false, 4},
    {"ordered groups: repeats finish the groups", orderedGroupGrid, {"obj_hit2"}, {1, 3, 3, 6, 6, 6, 8, 7}, true, 0},
    {"ordered groups: the second group first", orderedGroupGrid, {"obj_hit2"}, {2}, false, 1},
    {"ordered groups: tile 1 only while the counter is 1", orderedGroupGrid, {"obj_hit2"}, {1, 1}, false, 1},
    {"ordered groups: tile 1 needs the prerequisite", orderedGroupGrid, {}, {1, 2}, false, 1},
};

class TapOnceGridTest : public KindsTest {
 protected:
  // Shows the grid under its game-clip name, past its cover when it has one.
  std::shared_ptr<TapOnceGrid> showGrid(const TapOnceGridParams& p) {
    auto grid = show<TapOnceGrid>(p);
    grid->setName(p.resetChild);
    if (grid->pageFrame() > 1 && grid->currentFrame() == 1) {
      tap(*grid->child("mc"));
      playFrames(grid->pageFrame());
    }
    return grid;
  }
  void tapTiles(TapOnceGrid& grid, const std::vector<int>& taps) {
    for (int t : taps) tap(*grid.tile(t));
  }
};

TEST_F(TapOnceGridTest, TapTable) {
  for (const auto& c : kTaps) {
    SCOPED_TRACE(c.what);
    fresh();
    for (const auto& f : c.flags) level->set(f);
    const TapOnceGridParams p = c.params();
    auto grid = showGrid(p);
    ASSERT_EQ(grid->currentFrame(), p.puzzle.page);
    tapTiles(*grid, c.taps);
    EXPECT_EQ(level->stored(p.puzzle.solvedFlag), c.solved);
    EXPECT_EQ(level->locked, c.solved);
    if (!c.solved) {
      EXPECT_EQ(grid->counter(), c.counter);
    }
    EXPECT_EQ(soundCount("but2"), static_cast<int>(c.taps.size()));
  }
}

TEST_F(TapOnceGridTest, Level5WinUsesItem8AndStopsOnItsSolvedViewAfter200Ms) {
  level->set("obj_taken8");
  auto grid = showGrid(level5TapOnceGrid());
  tapTiles(*grid, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(level->removed, std::vector<int>{8});
  EXPECT_TRUE(level->locked);
  EXPECT_FALSE(grid->tile(11)->hasListener(rt::PointerType::Click, "clickFun11"));
  advance(190);
  EXPECT_EQ(grid->currentFrame(), 1);
  advance(20);
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
  ASSERT_NE(grid->child("object11"), nullptr);
  EXPECT_TRUE(grid->child("object11")->visible);
}

TEST_F(TapOnceGridTest, AWrongTapShowsItsTileFor100MsThenAllTurnFaceDown) {
  level->set("obj_taken8");
  auto grid = showGrid(level5TapOnceGrid());
  tapTiles(*grid, {1, 2, 15});
  EXPECT_EQ(grid->tile(15)->currentFrame(), 2);
  EXPECT_EQ(grid->tile(1)->currentFrame(), 2);
  EXPECT_FALSE(grid->marked(1));
  advance(90);
  EXPECT_EQ(grid->tile(15)->currentFrame(), 2);
  advance(20);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(grid->tile(k)->currentFrame(), 1) << k;
  // The tiles turn back at once, but the grid says why for as long as it takes to read it.
  auto says = [&](const std::string& text) {
    const auto seen = rt::textsShown(stage());
    return std::find(seen.begin(), seen.end(), text) != seen.end();
  };
  EXPECT_TRUE(says("Not that one: start again"));
  advance(700);
  EXPECT_TRUE(says("Not that one: start again"));
  advance(200);
  EXPECT_FALSE(says("Not that one: start again"));
  EXPECT_TRUE(says("Tap each right tile once"));
}

TEST_F(TapOnceGridTest, AGridUnderAnotherNameKeepsItsTilesUp) {
  level->set("obj_taken8");
  auto grid = show<TapOnceGrid>(level5TapOnceGrid());  // named after its flag, not `puzz`
  tapTiles(*grid, {1, 15});
  advance(200);
  EXPECT_EQ(grid->tile(15)->currentFrame(), 2);
  EXPECT_EQ(grid->counter(), 1);
}

TEST_F(TapOnceGridTest, ASolvedGridShowsItsEndWithTheTakenRewardHidden) {
  level->set("puzzlesolved5");
  level->set("obj_taken11");
  auto grid = showGrid(level5TapOnceGrid());
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_FALSE(grid->child("object11")->visible);
  EXPECT_EQ(grid->tile(1), nullptr);
}

TEST_F(TapOnceGridTest, LeavingForgetsTheProgress) {
  level->set("obj_taken8");
  auto grid = showGrid(level5TapOnceGrid());
  tapTiles(*grid, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  leave(*grid);
  auto again = showGrid(level5TapOnceGrid());
  EXPECT_EQ(again->counter(), 1);
  EXPECT_EQ(again->tile(1)->currentFrame(), 1);
  tap(*again->tile(10));
  EXPECT_FALSE(level->stored("puzzlesolved5"));
}

TEST_F(TapOnceGridTest, TheCoverOpensOnEveryVisitAndTheOrderedWinWaits500Ms) {
  level->set("obj_hit2");
  auto grid = show<TapOnceGrid>(orderedGroupGrid());
  grid->setName("puzz");
  EXPECT_EQ(grid->currentFrame(), 1);
  tap(*grid->child("mc"));
  EXPECT_TRUE(level->stored("open8"));
  EXPECT_EQ(soundCount("draw"), 1);
  playFrames(1);
  EXPECT_EQ(grid->currentFrame(), 2);
  leave(*grid);
  auto again = show<TapOnceGrid>(orderedGroupGrid());
  again->setName("puzz");
  EXPECT_EQ(again->currentFrame(), 1);  // the cover is shut again
  tap(*again->child("mc"));
  playFrames(1);
  tapTiles(*again, {1, 2, 3, 4, 5, 6, 7, 8});
  advance(490);
  EXPECT_EQ(again->currentFrame(), 2);
  advance(20);
  EXPECT_GE(again->currentFrame(), 3);
  playFrames(4);
  EXPECT_EQ(again->currentFrame(), 6);
  EXPECT_FALSE(level->locked);
}

TEST_F(TapOnceGridTest, ASkipCopyWinsThroughThePaidOffer) {
  auto p = level5TapOnceGrid();
  p.puzzle.skip.offered = true;
  level->shell = true;
  level->coins = 30;
  auto grid = showGrid(p);
  ASSERT_TRUE(grid->child("skip")->visible);
  tap(*grid->child("skip"));
  EXPECT_TRUE(level->confirmSkip());
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  EXPECT_EQ(level->removed, std::vector<int>{8});
  EXPECT_EQ(grid->currentFrame(), 2);
}

}  // namespace
}  // namespace engine::test
