// A puzzle page behind item sockets, and boards that time their win their own way: the sockets
// show their flags, all of them open the page (which lifts the input lock first), a solved puzzle
// shows its end; a board that tests its solved flag first deals nothing when solved, shows no
// blocker before the win, and waits before its solved view, after a paid skip too.
#include <gtest/gtest.h>

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/slide_board.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

const std::vector<std::string> kFlags{"obj_hit20", "obj_hit21", "obj_hit22"};

PuzzleParams behindSockets(PuzzleParams p) {
  p.page = 2;
  p.solved.first = 3;
  p.solved.last = 3;
  p.firstStage.kind = FirstStage::Sockets;
  p.firstStage.socketFlags = kFlags;
  p.firstStage.socketCaption = "Button";
  return p;
}

// Two pieces on a row of four cells with two holes: piece 1 belongs on cell 1, piece 2 on cell 2.
BoardParams rowBoard(bool sockets) {
  BoardParams p;
  p.puzzle.solvedFlag = "puzzlesolved14";
  p.puzzle.rewards = {{25, "Handcuff"}};
  p.puzzle.solved.last = 3;
  if (sockets) p.puzzle = behindSockets(p.puzzle);
  p.cells = 4;
  p.neighbours = {{2}, {1, 3}, {2, 4}, {3}};
  p.start = {3, 3, 1, 2};
  p.goal = {1, 2, 0, 0};
  p.holeFrame = 3;
  p.contentFrames = 3;
  p.columns = 4;
  p.saved = {"storearr14", "swapvar4"};
  p.solvedFirst = true;
  p.blockerBeforeWin = false;
  p.blockMs = 200;
  p.finishMs = 0;
  p.solvedViewMs = 200;
  return p;
}

// (piece, hole) moves from the start to the goal.
const std::vector<std::pair<int, int>> kMoves{{3, 2}, {2, 1}, {4, 3}, {3, 2}};

class SocketStageTest : public KindsTest {
 protected:
  void move(TileBoard& board, int selected, int tapped) {
    tap(*board.cell(selected));
    tap(*board.cell(tapped));
    advance(board.params().moveMs);
  }
};

TEST_F(SocketStageTest, EntryShowsTheFilledSocketsAndOpensThePageOnceAllAreFilled) {
  struct Case {
    std::vector<std::string> set;
    int frame;
  };
  for (const Case& c : {Case{{}, 1}, Case{{"obj_hit21"}, 1}, Case{{"obj_hit20", "obj_hit22"}, 1},
                        Case{kFlags, 2}, Case{{"obj_hit20", "obj_hit21", "obj_hit22", "puzzlesolved14"}, 3},
                        Case{{"puzzlesolved14"}, 3}}) {
    SCOPED_TRACE(::testing::PrintToString(c.set));
    fresh();
    for (const auto& f : c.set) level->set(f);
    auto board = show<SlideBoard>(rowBoard(true));
    EXPECT_EQ(board->currentFrame(), c.frame);
    if (c.frame != 1) continue;
    for (std::size_t k = 0; k < kFlags.size(); ++k) {
      rt::Clip* socket = board->child("s" + std::to_string(k + 1));
      ASSERT_NE(socket, nullptr);
      const bool filled = std::find(c.set.begin(), c.set.end(), kFlags[k]) != c.set.end();
      EXPECT_EQ(socket->currentFrame(), filled ? socket->totalFrames() : 1) << kFlags[k];
    }
    EXPECT_EQ(board->cell(1), nullptr) << "no board behind the sockets";
  }
}

TEST_F(SocketStageTest, ThePageSentFromOutsideLiftsTheInputLockAndDealsItsBoard) {
  auto board = show<SlideBoard>(rowBoard(true));
  level->enablefalse();
  board->gotoAndStop(2);  // the level's check, once the last socket is filled
  EXPECT_FALSE(level->locked);
  ASSERT_NE(board->cell(4), nullptr);
  EXPECT_EQ(board->layout(), (std::vector<int>{3, 3, 1, 2}));
  EXPECT_TRUE(level->stored("swapvar4"));
}

TEST_F(SocketStageTest, EverySocketStageKindLiftsTheLockOnItsPage) {
  DialLockParams p;
  p.puzzle = behindSockets(PuzzleParams{});
  p.puzzle.solvedFlag = "puzzlesolved3";
  p.dials = {Dial{{2}, 0, {}, {}}};
  for (const auto& f : kFlags) level->set(f);
  level->enablefalse();
  auto lock = show<DialLock>(p);
  EXPECT_EQ(lock->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
  ASSERT_NE(lock->dial(1), nullptr);
}

TEST_F(SocketStageTest, ASolvedBoardThatTestsItsFlagFirstDealsNothing) {
  level->set("puzzlesolved14");
  auto board = show<SlideBoard>(rowBoard(false));
  EXPECT_EQ(board->currentFrame(), 3);
  EXPECT_FALSE(level->stored("swapvar4"));
  EXPECT_EQ(level->store.count("storearr14"), 0u);
}

TEST_F(SocketStageTest, TheWinWaitsTwiceAndShowsNoBlocker) {
  auto board = show<SlideBoard>(rowBoard(false));
  for (auto [a, b] : kMoves) move(*board, a, b);
  EXPECT_EQ(board->layout(), (std::vector<int>{1, 2, 3, 3}));
  EXPECT_FALSE(board->cell(1)->buttonMode) << "the cells are unhooked at the goal";
  advance(199);
  EXPECT_FALSE(level->stored("puzzlesolved14"));
  EXPECT_FALSE(board->blocker()->visible);
  advance(1);
  EXPECT_TRUE(level->stored("puzzlesolved14"));
  EXPECT_FALSE(board->blocker()->visible);
  EXPECT_EQ(board->currentFrame(), 1);
  advance(199);
  EXPECT_EQ(board->currentFrame(), 1) << "the solved view waits";
  advance(1);
  EXPECT_EQ(board->currentFrame(), 2) << "the solved view plays from frame 2";
}

TEST_F(SocketStageTest, APaidSkipWaitsAsTheWinDoes) {
  BoardParams p = rowBoard(false);
  p.puzzle.skip.offered = true;
  level->shell = true;
  level->coins = 30;
  auto board = show<SlideBoard>(p);
  rt::Clip* skip = board->child("skip");
  ASSERT_TRUE(skip && skip->visible);
  tap(*skip);
  ASSERT_TRUE(level->confirmSkip());
  EXPECT_TRUE(level->stored("puzzlesolved14"));
  advance(199);
  EXPECT_EQ(board->currentFrame(), 1);
  advance(1);
  EXPECT_EQ(board->currentFrame(), 2);
}

}  // namespace
}  // namespace engine::test
