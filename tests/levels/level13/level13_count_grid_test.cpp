// Level 13's count grid: its lines and lamps as the table has them, taps as a table (a line
// lights only at its exact count, its lamps together), any filling that meets the counts wins (85
// of them), the win's lock and 500 ms wait, a fresh grid on every visit, the skip copy, and a grid
// a person can read.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "levels/level13/kind_codes.h"
#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/levels/level13/readable.h"

namespace levels::level13 {
namespace {

using engine::test::KindsTest;

class CountGridTest : public KindsTest {
 protected:
  std::shared_ptr<CountGrid> showGrid(bool skipCopy = false) {
    return show<CountGrid>(kind_codes::countGrid(skipCopy), {100, 40});
  }
  void fill(CountGrid& grid, const std::vector<int>& cells) {
    for (int n : cells) tap(*grid.cell(n));
  }
  // The lamps lit, by number.
  static std::vector<int> lit(const CountGrid& grid) {
    std::vector<int> out;
    for (int l = 1; l <= grid.lampCount(); ++l)
      if (grid.lamp(l)->currentFrame() == CountGrid::kLit) out.push_back(l);
    return out;
  }
};

TEST_F(CountGridTest, TheLinesAndLampsAreTheTables) {
  auto grid = showGrid();
  EXPECT_EQ(grid->lampCount(), 18);
  EXPECT_NE(grid->cell(25), nullptr);
  EXPECT_EQ(grid->cell(26), nullptr);
  EXPECT_EQ(grid->lineCells(3), (std::vector<int>{11, 12, 13, 14, 15}));
  EXPECT_EQ(grid->lineCells(6), (std::vector<int>{1, 6, 11, 16, 21}));
  EXPECT_EQ(grid->lineCells(10), (std::vector<int>{5, 10, 15, 20, 25}));
  EXPECT_EQ(grid->lineLamps(4), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(grid->lineLamps(6), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(grid->lineLamps(10), (std::vector<int>{18}));
}

struct TapCase {
  const char* what;
  std::vector<int> taps;
  std::vector<int> lit;
};

const TapCase kTaps[] = {
    {"one cell: its row of target 1 lights, its column of target 3 does not", {1}, {1}},
    {"a line lights all its lamps at once", {16, 17, 18, 19}, {5, 6, 7, 8, 15}},
    {"past its target a row goes dark again while its columns count on", {16, 17, 18, 19, 20}, {15, 18}},
    {"a filled cell tapped again stays filled", {1, 1}, {1}},
    {"column 1 at three, rows 1 and 2 at one", {1, 6, 11}, {1, 2, 10, 11, 12}},
};

TEST_F(CountGridTest, TapTable) {
  for (const auto& c : kTaps) {
    SCOPED_TRACE(c.what);
    fresh();
    auto grid = showGrid();
    fill(*grid, c.taps);
    EXPECT_EQ(lit(*grid), c.lit);
    EXPECT_FALSE(level->stored("puzzlesolved17"));
    EXPECT_TRUE(level->sounds.empty()) << "no sound on a tap";
  }
}

TEST_F(CountGridTest, EightyFiveFillingsMeetTheCounts) {
  const auto& rows = kind_codes::kCountRows;
  const auto& cols = kind_codes::kCountColumns;
  int found = 0;
  for (std::uint32_t mask = 0; mask < (1u << 25); ++mask) {
    if (std::popcount(mask) != 9) continue;
    bool ok = true;
    for (int r = 0; r < 5 && ok; ++r) ok = std::popcount((mask >> (5 * r)) & 0x1Fu) == rows[r];
    for (int c = 0; c < 5 && ok; ++c) ok = std::popcount(mask & (0x108421u << c)) == cols[c];
    found += ok;
  }
  EXPECT_EQ(found, 85);
}

struct FillingCase {
  const char* what;
  std::vector<int> cells;
};

const FillingCase kFillings[] = {
    {"the filling of the clue", kind_codes::kCountFilling},
    {"another filling that meets every count", {24, 7, 13, 1, 20, 16, 11, 19, 17}},
};

TEST_F(CountGridTest, AnyFillingThatMeetsTheCountsWinsOnItsLastTap) {
  for (const auto& c : kFillings) {
    SCOPED_TRACE(c.what);
    fresh();
    auto grid = showGrid();
    fill(*grid, std::vector<int>(c.cells.begin(), c.cells.end() - 1));
    EXPECT_FALSE(level->stored("puzzlesolved17"));
    tap(*grid->cell(c.cells.back()));
    EXPECT_EQ(lit(*grid).size(), 18u);
    EXPECT_TRUE(level->stored("puzzlesolved17"));
    EXPECT_TRUE(level->locked) << "input is locked until the solved view";
    EXPECT_FALSE(grid->cell(2)->hasListener(rt::PointerType::Click, "clickFun4"));
    advance(490);
    EXPECT_EQ(grid->currentFrame(), 1);
    advance(20);
    EXPECT_EQ(grid->currentFrame(), 2);
    EXPECT_FALSE(level->locked);
    EXPECT_TRUE(grid->child("object12")->visible);
  }
}

TEST_F(CountGridTest, EveryVisitStartsEmptyWithTheLampsUntouchedAndASolvedVisitShowsTheReward) {
  auto grid = showGrid();
  fill(*grid, {1, 9, 11});
  leave(*grid);
  auto again = showGrid();
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(again->cell(n)->currentFrame(), CountGrid::kEmpty) << n;
  EXPECT_TRUE(lit(*again).empty());
  EXPECT_TRUE(level->store.empty());
  leave(*again);
  level->set("puzzlesolved17");
  level->set("obj_taken12");
  auto solved = showGrid();
  EXPECT_EQ(solved->currentFrame(), 2);
  EXPECT_FALSE(solved->child("object12")->visible);
}

TEST_F(CountGridTest, TheSkipCopyOffersItsButtonInsideTheShellAndShowsTheEnd200MsLaterWithoutALock) {
  EXPECT_FALSE(showGrid(true)->child("skip")->visible);
  EXPECT_EQ(showGrid(false)->child("skip"), nullptr);
  fresh();
  level->shell = true;
  level->coins = 40;
  auto grid = showGrid(true);
  ASSERT_TRUE(grid->child("skip")->visible);
  tap(*grid->child("skip"));
  ASSERT_TRUE(level->confirmSkip());
  EXPECT_EQ(level->coins, 15);
  EXPECT_TRUE(level->stored("puzzlesolved17"));
  EXPECT_FALSE(level->locked);
  advance(190);
  EXPECT_EQ(grid->currentFrame(), 1);
  advance(20);
  EXPECT_EQ(grid->currentFrame(), 2);
}

TEST_F(CountGridTest, ThePlayerCanReadTheGridAndItsSolvedView) {
  level->shell = true;
  auto grid = showGrid(true);
  fill(*grid, {1, 9, 11, 16, 17});
  expectReadable(stage(), "level13_count_grid");
  leave(*grid);
  level->set("puzzlesolved17");
  showGrid(true);
  expectReadable(stage(), "level13_count_grid_solved");
}

}  // namespace
}  // namespace levels::level13
