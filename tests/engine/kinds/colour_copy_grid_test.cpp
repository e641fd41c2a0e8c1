// ColourCopyGrid: a table of presses with the faces and selection they leave, the win's 800 ms
// (recorded also when the view is left), entry when solved, and level 13's stepping-source form.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level6_rows.h"

namespace engine::test {
namespace {

class ColourCopyGridTest : public KindsTest {
 protected:
  std::shared_ptr<ColourCopyGrid> open(ColourCopyParams p = level6Colours()) {
    return show<ColourCopyGrid>(p, {10, 10});
  }
  void press(ColourCopyGrid& grid, int cell) { tap(*grid.cell(cell)); }
  // Paints every target from a swatch of its colour; `except` is left out.
  void paintAll(ColourCopyGrid& grid, int except = 0) {
    for (auto [target, face] : grid.params().goal) {
      if (target == except) continue;
      press(grid, 2 * face - 3);  // swatches 1,2 show face 2; 3,4 face 3; ...
      press(grid, target);
    }
  }
  static int glowing(const ColourCopyGrid& grid) {
    int n = 0;
    for (int k = 1; k <= grid.params().cells; ++k) n += grid.cell(k)->glow.has_value();
    return n;
  }
};

TEST_F(ColourCopyGridTest, EntrySetsTheSwatchesAndLeavesTheTargetsBlank) {
  auto grid = open();
  const std::vector<int> faces = grid->faces();
  ASSERT_EQ(faces.size(), 25u);
  const std::vector<int> swatches{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
  EXPECT_EQ(std::vector<int>(faces.begin(), faces.begin() + 12), swatches);
  for (int k = 13; k <= 25; ++k) EXPECT_EQ(faces[k - 1], 1) << "a" << k;
  EXPECT_TRUE(grid->cell(25)->buttonMode);
}

TEST_F(ColourCopyGridTest, PressTable) {
  struct Row {
    const char* name;
    std::vector<int> presses;
    int selectedAfter;
    std::vector<std::pair<int, int>> faces;  // (cell, face)
  };
  const std::vector<Row> rows{
      {"a target with nothing selected changes nothing", {13}, 0, {{13, 1}}},
      {"a swatch is selected", {3}, 3, {{3, 3}}},
      {"the same swatch again deselects", {3, 3}, 0, {{3, 3}}},
      {"another swatch only deselects", {3, 9}, 0, {{3, 3}, {9, 6}}},
      {"a further press selects it", {3, 9, 9}, 9, {}},
      {"swatch then target paints it", {9, 20}, 0, {{20, 6}, {9, 6}}},
      {"the last paint counts", {9, 20, 1, 20}, 0, {{20, 2}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    auto grid = open();
    for (int cell : row.presses) press(*grid, cell);
    EXPECT_EQ(grid->selected(), row.selectedAfter);
    EXPECT_EQ(glowing(*grid), row.selectedAfter ? 1 : 0);
    for (auto [cell, face] : row.faces) EXPECT_EQ(grid->cell(cell)->currentFrame(), face) << "a" << cell;
    EXPECT_TRUE(level->sounds.empty());
  }
}

TEST_F(ColourCopyGridTest, TwelveRightAndOneWrongIsNotSolvedUntilRepainted) {
  auto grid = open();
  paintAll(*grid, 17);
  press(*grid, 1);
  press(*grid, 17);  // red where yellow belongs
  advance(1000);
  EXPECT_FALSE(level->flag("puzzlesolved5"));
  press(*grid, 5);
  press(*grid, 17);
  EXPECT_FALSE(grid->cell(1)->buttonMode);  // the cells are unhooked at once
  press(*grid, 1);
  EXPECT_EQ(grid->selected(), 0);
  advance(799);
  EXPECT_FALSE(level->flag("puzzlesolved5"));
  EXPECT_EQ(grid->currentFrame(), 1);
  EXPECT_FALSE(level->locked);  // input stays on during the wait
  advance(1);
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_TRUE(grid->child("object23")->visible);
}

TEST_F(ColourCopyGridTest, LeavingDuringTheWaitStillRecordsTheWin) {
  auto grid = open();
  paintAll(*grid);
  advance(400);
  leave(*grid);
  advance(1000);
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  grid = open();
  EXPECT_EQ(grid->currentFrame(), 2);
}

TEST_F(ColourCopyGridTest, EntryWhenSolvedShowsTheSolvedViewAndHidesATakenReward) {
  level->set("puzzlesolved5");
  level->set("obj_taken23");
  level->enablefalse();
  auto grid = open();
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_FALSE(grid->child("object23")->visible);
  EXPECT_FALSE(level->locked);
}

// Level 13's variant: seven cells on the clip, s7 steps the colour, s1..s6 copy it on a tap; the
// goal needs a seen flag; the win locks, saves at once and shows the solved view 200 ms later.
TEST_F(ColourCopyGridTest, SteppingSourceForm) {
  ColourCopyParams p;
  p.puzzle.solvedFlag = "puzzlesolved12";
  p.puzzle.prerequisites = {"Clue16_saw"};
  p.puzzle.rewards = {{18, "Clue", {}}};
  p.cells = 7;
  p.cellPrefix = "s";
  p.cellsInBoard = false;
  p.source = ColourCopyParams::Stepping;
  p.sources = {{7, 1}};
  const int goal[] = {3, 4, 7, 2, 5, 6};
  for (int k = 1; k <= 6; ++k) p.goal[k] = goal[k - 1];
  p.onPress = false;
  p.blankOnEntry = true;
  p.unlockOnEntry = false;
  p.lockAndSaveAtOnce = true;

  auto solveInOnePass = [&](ColourCopyGrid& grid) {
    // Targets in rising order of their colours, the source stepped on between them.
    for (int target : {4, 1, 2, 5, 6, 3}) {
      while (grid.cell(7)->currentFrame() < p.goal[target]) tap(*grid.cell(7));
      tap(*grid.cell(target));
    }
  };
  auto grid = open(p);
  EXPECT_EQ(grid->cell(7)->currentFrame(), 1);
  tap(*grid->cell(2));
  EXPECT_EQ(grid->cell(2)->currentFrame(), 1);  // the source still shows frame 1
  solveInOnePass(*grid);
  EXPECT_FALSE(level->flag("puzzlesolved12")) << "the seen flag is missing";
  leave(*grid);

  level->set("Clue16_saw");
  grid = open(p);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(grid->cell(k)->currentFrame(), 1);
  for (int i = 0; i < 10; ++i) tap(*grid->cell(7));
  EXPECT_EQ(grid->cell(7)->currentFrame(), 7);  // it stops at its last colour
  leave(*grid);
  grid = open(p);
  solveInOnePass(*grid);
  EXPECT_TRUE(level->stored("puzzlesolved12"));
  EXPECT_TRUE(level->locked);
  advance(199);
  EXPECT_EQ(grid->currentFrame(), 1);
  advance(1);
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
}

}  // namespace
}  // namespace engine::test
