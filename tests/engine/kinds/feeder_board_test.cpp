// The slide board's feeder (level 3's board that starts empty and is filled through cell 1): the
// empty deal saved before the feeder is filled, the list handed out one piece at a time and again
// from its start on every visit, a waiting piece kept with the layout, nothing moving back into
// the feeder, and a goal that also needs a flag.
#include <gtest/gtest.h>

#include "engine/kinds/slide_board.h"
#include "levels/level03/codes.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

namespace codes = levels::level03::codes;

BoardParams feederBoard() {
  BoardParams p;
  p.puzzle.solvedFlag = "puzzlesolved1";
  p.puzzle.prerequisites = {"Clue4_saw"};
  p.cells = codes::kFeederCells;
  p.neighbours = codes::feederNeighbours();
  p.start.assign(codes::kFeederCells, codes::kFeederHole);
  p.goal = codes::feederGoal();
  p.saved = {"storearr1", "swapvar1"};
  p.fixedPieces = false;
  p.holeFrame = p.contentFrames = codes::kFeederHole;
  p.feeder = {1, codes::kFeederList};
  std::vector<rt::Point> grid;
  for (auto [c, r] : codes::feederGrid()) grid.push_back({static_cast<double>(c), static_cast<double>(r)});
  p.grid = grid;
  p.width = p.height = 400;
  return p;
}

class FeederBoardTest : public KindsTest {
 protected:
  std::shared_ptr<SlideBoard> enter() { return show<SlideBoard>(feederBoard()); }
  void move(TileBoard& board, int from, int to) {
    tap(*board.cell(from));
    tap(*board.cell(to));
    advance(board.params().moveMs + 1);
  }
  int feeder(const TileBoard& board) { return board.cell(1)->currentFrame(); }
  std::vector<int> stored() {
    std::vector<int> out;
    const auto& list = level->store["storearr1"].asList();
    for (int k = 1; k <= codes::kFeederCells; ++k) out.push_back(static_cast<int>(list[k].asNumber()));
    return out;
  }
};

TEST_F(FeederBoardTest, TheFirstVisitDealsTheBoardEmptyAndFillsTheFeeder) {
  auto board = enter();
  EXPECT_TRUE(level->stored("swapvar1"));
  EXPECT_EQ(stored(), std::vector<int>(25, 5)) << "the deal is saved before the feeder is filled";
  EXPECT_EQ(feeder(*board), 3);
  for (int k = 2; k <= 25; ++k) EXPECT_EQ(board->cell(k)->currentFrame(), 5) << k;
  EXPECT_EQ(board->fed(), 1);
  leave(*board);
  board = enter();
  EXPECT_EQ(feeder(*board), 3) << "left before the first move: the same piece";
}

TEST_F(FeederBoardTest, PiecesComeOneAtATimeInTheListsOrder) {
  auto board = enter();
  std::vector<int> handedOut;
  // Cells k and k+1 are neighbours all along the board: each piece goes down that path as far as
  // it is free.
  for (int piece = 0; piece < 8; ++piece) {
    handedOut.push_back(feeder(*board));
    for (int k = 1; k < 25 - piece; ++k) move(*board, k, k + 1);
  }
  EXPECT_EQ(handedOut, codes::kFeederList);
  EXPECT_EQ(feeder(*board), 5) << "the eighth piece is out: the feeder stays empty this visit";
  move(*board, 17, 16);
  EXPECT_EQ(feeder(*board), 5);
  EXPECT_GT(board->fed(), 8);
  leave(*board);
  board = enter();
  EXPECT_EQ(feeder(*board), 3) << "the next visit hands the list out again";
}

TEST_F(FeederBoardTest, AWaitingPieceIsKeptAndThenTheListStartsAgain) {
  auto board = enter();
  move(*board, 1, 2);
  move(*board, 2, 3);
  move(*board, 1, 2);
  move(*board, 2, 9);
  move(*board, 1, 2);
  EXPECT_EQ(feeder(*board), 4) << "kinds 3, 1 and 2 out, kind 4 waiting";
  EXPECT_EQ(stored()[0], 4) << "the move's layout save keeps the waiting piece";
  leave(*board);
  board = enter();
  EXPECT_EQ(feeder(*board), 4);
  EXPECT_EQ(board->fed(), 0) << "a waiting piece takes nothing from the list";
  move(*board, 1, 10);
  EXPECT_EQ(feeder(*board), 3) << "the list again from its first entry";
}

TEST_F(FeederBoardTest, NothingMovesBackIntoTheFeeder) {
  auto board = enter();
  move(*board, 1, 2);
  move(*board, 2, 3);  // the feeder is full again; cell 2 empty
  move(*board, 1, 10);
  const int waiting = feeder(*board);
  ASSERT_NE(waiting, 5);
  move(*board, 10, 9);
  move(*board, 9, 2);
  move(*board, 2, 1);
  EXPECT_EQ(board->cell(2)->currentFrame(), 1) << "refused: the feeder is in no row";
  EXPECT_EQ(feeder(*board), waiting);
}

TEST_F(FeederBoardTest, TheGoalNeedsTheSketchSeen) {
  // A layout one move from the goal: Star on 3 and 8, Owl on 14 and 15, Leaf on 11 and 12, Sun on
  // 23, and the last Sun on 13, next to its cell 18.
  std::vector<int> nearly(25, 5);
  for (auto [cell, kind] : {std::pair{3, 3}, {8, 3}, {14, 2}, {15, 2}, {11, 4}, {12, 4}, {23, 1}, {13, 1}})
    nearly[cell - 1] = kind;
  nearly[0] = 4;  // an extra piece in the feeder blocks nothing
  level->set("swapvar1");
  level->data["storearr1"] = TileBoard::layoutList(rt::Value(), nearly);
  auto board = enter();
  move(*board, 13, 18);
  advance(1000);
  EXPECT_FALSE(level->stored("puzzlesolved1")) << "the sketch in the hall was not seen";
  move(*board, 18, 13);
  level->set("Clue4_saw");
  move(*board, 13, 18);
  advance(800);
  EXPECT_TRUE(level->stored("puzzlesolved1"));
  EXPECT_EQ(board->currentFrame(), 2);
}

}  // namespace
}  // namespace engine::test
