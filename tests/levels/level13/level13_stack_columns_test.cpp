// Level 13's stack columns: moves as a table (the ten-move solution, refused drops, a piece on
// its own column, an empty column), presses that lift nothing, the obstacles, two drop zones at
// once, a fresh deal on every visit, the win and the paid skip, and a board a person can read.
#include <gtest/gtest.h>


#include "levels/level13/kind_codes.h"
#include "tests/levels/level13/readable.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace levels::level13 {
namespace {

using engine::test::KindsTest;
using Layout = std::vector<std::vector<int>>;

// Moves pieces by real pointer drags and reads the board back as one list per column, floor first:
// in {{1,4},{2,5},{3}} the 4 lies on the 1 and column 3 holds a single piece.
class StackColumnsTest : public KindsTest {
 protected:
  std::shared_ptr<StackColumns> showColumns() { return show<StackColumns>(kind_codes::stackColumns(), {100, 40}); }
  // The top piece of `from` dropped on the middle of column `to`.
  void move(StackColumns& board, int from, int to) {
    // Slots count from 1 at the floor, so the piece count names the top slot. An empty column
    // would give slot 0, the floor, which takes no press; the ASSERT stops the move before that.
    const int top = static_cast<int>(board.pieces(from).size());
    ASSERT_GT(top, 0) << "column " << from << " is empty";
    drag(*board.slot(from, top), centre(*board.column(to)));
  }
  static Layout layout(const StackColumns& board) {
    Layout out;
    // Empty columns are kept as empty lists, so a list's position always tells its column.
    for (int c = 1; c <= board.columns(); ++c) out.push_back(board.pieces(c));
    return out;
  }
};

// `after` is compared only for rows that don't solve the board; a solved row is judged by its flag
// and frames.
struct MoveCase {
  const char* what;
  std::vector<std::pair<int, int>> moves;
  Layout after;
  bool solved;
};

// A piece lands on an empty column or on a lower number, otherwise it returns. In the empty-column
// row the first three moves leave {1,2}, {}, {3,4,5}, and the 5 then lands on the bare floor of
// column 2.
const MoveCase kMoves[] = {
    {"the shortest solution, ten moves",
     {{1, 3}, {2, 3}, {2, 1}, {3, 1}, {3, 2}, {1, 2}, {3, 1}, {2, 3}, {2, 1}, {3, 1}},
     {{1, 2, 3, 4, 5}, {}, {}},
     true},
    {"a piece dropped on its own column comes back to its place", {{1, 1}}, {{1, 4}, {2, 5}, {3}}, false},
    {"a piece on a higher number goes back", {{1, 2}}, {{1, 4}, {2, 5}, {3}}, false},
    {"a piece on a lower number lands", {{2, 1}}, {{1, 4, 5}, {2}, {3}}, false},
    {"an empty column takes any piece on its floor", {{1, 3}, {2, 3}, {2, 1}, {3, 2}}, {{1, 2}, {5}, {3, 4}}, false},
    {"a goal column not yet full does not win", {{2, 1}, {1, 3}}, {{1, 4}, {2}, {3, 5}}, false},
};

TEST_F(StackColumnsTest, MoveTable) {
  for (const auto& c : kMoves) {
    SCOPED_TRACE(c.what);
    // Without a new level for each row, the flag stored by the solved first row would make the
    // later boards open on their end frame.
    fresh();
    auto board = showColumns();
    EXPECT_EQ(layout(*board), (Layout{{1, 4}, {2, 5}, {3}}));
    for (auto [from, to] : c.moves) move(*board, from, to);
    EXPECT_EQ(level->stored("puzzlesolved7"), c.solved);
    if (c.solved) {
      EXPECT_EQ(board->currentFrame(), 2) << "the solved animation plays at once";
      playFrames(1);
      EXPECT_EQ(board->currentFrame(), 3);
      EXPECT_FALSE(level->locked);
      EXPECT_GE(level->unlocks, 1);
    } else {
      EXPECT_EQ(layout(*board), c.after);
      EXPECT_FALSE(board->dragging());
      EXPECT_FALSE(board->carried()->visible);
    }
  }
}

TEST_F(StackColumnsTest, APressOnACoveredPieceOrAnEmptySlotLiftsNothing) {
  auto board = showColumns();
  drag(*board->slot(1, 1), centre(*board->column(3)));  // the 1 lies under the 4
  // Column 3 holds one piece, so its third slot is empty.
  drag(*board->slot(3, 3), centre(*board->column(1)));  // nothing lies there
  EXPECT_EQ(layout(*board), (Layout{{1, 4}, {2, 5}, {3}}));
  // The floor and the place above the top take no press at all.
  EXPECT_FALSE(board->slot(1, 0)->mouseEnabled);
  // Five pieces fill slots 1 to 5 at most, which makes slot 6 the place above a full column.
  EXPECT_FALSE(board->slot(1, 6)->mouseEnabled);
  EXPECT_EQ(board->slot(1, 0)->alpha, 0);
}

TEST_F(StackColumnsTest, TouchingAnObstacleSendsThePieceBackAtOnceAndTheReleaseDoesNothing) {
  auto board = showColumns();
  const rt::Point from = centre(*board->slot(1, 2));
  stage().pointerDown(from.x, from.y);
  EXPECT_TRUE(board->dragging());
  // The carried clip's frame is the piece's number, here the 4, while the slot it left shows the
  // empty frame.
  EXPECT_EQ(board->carried()->currentFrame(), 4);
  EXPECT_EQ(board->slot(1, 2)->currentFrame(), board->emptyFrame());
  const rt::Point bar = centre(*board->obstacle(2));
  // The bar acts on the move itself, with the pointer still down.
  stage().pointerMove(bar.x, bar.y);
  EXPECT_FALSE(board->dragging());
  EXPECT_EQ(layout(*board), (Layout{{1, 4}, {2, 5}, {3}}));
  // Column 3 would accept the 4 on its 3, so an unchanged layout proves that the release no longer
  // carries anything.
  const rt::Point onto = centre(*board->column(3));
  stage().pointerMove(onto.x, onto.y);
  stage().pointerUp(onto.x, onto.y);
  EXPECT_EQ(layout(*board), (Layout{{1, 4}, {2, 5}, {3}}));
}

TEST_F(StackColumnsTest, APieceOverTwoDropZonesGoesToTheLowerNumberedColumn) {
  auto board = showColumns();
  // Between columns 1 and 2, in the gap between the bars: the carried piece touches both zones.
  const rt::Rect one = board->column(1)->stageBounds(), two = board->column(2)->stageBounds();
  // The x is halfway between the right edge of column 1 and the left edge of column 2. The 5 comes
  // from column 2, so choosing that zone would merely return it; {1,4,5} shows that column 1 won.
  drag(*board->slot(2, 2), {(one.x + one.w + two.x) / 2, one.y + 150});
  EXPECT_EQ(layout(*board), (Layout{{1, 4, 5}, {2}, {3}}));
}

TEST_F(StackColumnsTest, EveryVisitDealsTheStartAgainAndASolvedVisitShowsTheEnd) {
  auto board = showColumns();
  move(*board, 2, 1);
  leave(*board);
  // A second board stands for the next visit: the move made before is forgotten, and nothing was
  // stored for it.
  EXPECT_EQ(layout(*showColumns()), (Layout{{1, 4}, {2, 5}, {3}}));
  EXPECT_TRUE(level->store.empty());
  fresh();
  level->set("puzzlesolved7");
  EXPECT_EQ(showColumns()->currentFrame(), 3);
}

TEST_F(StackColumnsTest, ThePaidSkipDropsTheCarriedPieceAndShowsTheEnd200MsLater) {
  EXPECT_FALSE(showColumns()->child("skip")->visible);
  fresh();
  level->shell = true;
  // Exactly the price of the skip, so the purse must end at 0.
  level->coins = 25;
  auto board = showColumns();
  tap(*board->child("skip"));
  const rt::Point from = centre(*board->slot(3, 1));
  // A piece is lifted while the skip still waits for its confirmation, so the confirmation has to
  // end the carry as well.
  stage().pointerDown(from.x, from.y);
  ASSERT_TRUE(level->confirmSkip());
  EXPECT_EQ(level->coins, 0);
  EXPECT_TRUE(level->stored("puzzlesolved7"));
  EXPECT_FALSE(board->dragging());
  // 190 ms falls just short of the 200 ms delay and 15 more pass it, which pins the change to that
  // moment.
  advance(190);
  EXPECT_EQ(board->currentFrame(), 1);
  advance(15);
  EXPECT_EQ(board->currentFrame(), 2);
  playFrames(1);
  EXPECT_EQ(board->currentFrame(), 3);
  stage().pointerUp(from.x, from.y);
}

TEST_F(StackColumnsTest, ThePlayerCanReadTheBoardWhileCarryingAndSolved) {
  // The skip button is hidden without the shell, so turning it on includes the button in the
  // readability check.
  level->shell = true;
  auto board = showColumns();
  expectReadable(stage(), "level13_stack_columns");
  const rt::Point from = centre(*board->slot(2, 2));
  stage().pointerDown(from.x, from.y);
  stage().pointerMove(from.x - 20, from.y - 60);
  expectReadable(stage(), "level13_stack_columns_carrying");
  stage().pointerUp(from.x - 20, from.y - 60);
  leave(*board);
  level->set("puzzlesolved7");
  showColumns();
  expectReadable(stage(), "level13_stack_columns_solved");
}

}  // namespace
}  // namespace levels::level13
