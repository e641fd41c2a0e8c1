// The forms the shared kinds take for level 13: the one-tap slide board, the remembered keypad
// cover, a win that takes its own clue at once and shares another, a socket target whose flags do
// not run in a row, and an exit without a played flag.
#include <gtest/gtest.h>

#include "engine/exit_clip.h"
#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/socket_target.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

class Level13FormsTest : public KindsTest {
 protected:
  // Entry 0 of the saved list is skipped, as the cells are stored from index 1. A list that is too
  // short gives a shorter result, so the comparison fails instead of reading past the end.
  std::vector<int> storedLayout(const std::string& key, int cells) {
    std::vector<int> out;
    const auto& list = level->store[key].asList();
    for (int k = 1; k <= cells && k < static_cast<int>(list.size()); ++k)
      out.push_back(static_cast<int>(list[k].asNumber()));
    return out;
  }
  // Nine places, one hole (frame 9) in the last; the neighbour table is not a grid's.
  static BoardParams oneTapBoard() {
    BoardParams p;
    p.puzzle.solvedFlag = "puzzlesolved15";
    p.puzzle.rewards = {{33, "Handcuff"}};
    p.cells = 9;
    // Row k lists the places next to place k, counted from 1. The hole in place 9 is therefore
    // beside 1, 4, 5 and 8, and place 2, with neighbours 3 and 1, cannot reach it.
    p.neighbours = {{2, 4, 9}, {3, 1}, {2, 4, 5, 6}, {1, 3, 6, 9}, {9, 6, 3, 8}, {4, 7, 3, 5}, {6, 8}, {9, 7, 5}, {1, 4, 5, 8}};
    p.start = {8, 7, 6, 5, 4, 3, 2, 1, 9};
    for (int k = 1; k <= 9; ++k) p.goal.push_back(k);
    p.saved = {"storearr15", "swapvar1"};
    p.holeFrame = 9;
    p.oneTap = true;
    return p;
  }
};

TEST_F(Level13FormsTest, OneTapMovesAPieceIntoTheHoleBesideItAndSelectsNothing) {
  struct Case {
    const char* what;
    int cell;
    bool moves;
  } cases[] = {
      {"a piece beside the hole", 1, true},
      {"a piece with no hole among its neighbours", 2, false},
      {"the hole itself", 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    // The expected layout is copied from the board before the tap.
    auto board = show<SlideBoard>(oneTapBoard());
    std::vector<int> after = board->layout();
    // For cell 1 the piece 8 and the hole change places: {8,7,6,5,4,3,2,1,9} becomes
    // {9,7,6,5,4,3,2,1,8}. The other two rows expect the layout unchanged, and also expect it to
    // be in the store although nothing moved.
    if (c.moves) std::swap(after[c.cell - 1], after[8]);
    tap(*board->cell(c.cell));
    EXPECT_FALSE(board->selecting());
    advance(550);
    EXPECT_EQ(board->layout(), after);
    EXPECT_EQ(storedLayout("storearr15", 9), after) << "the layout is saved after every move";
  }
}

// The move is given time to finish before the view is left. The second board gets the same
// parameters, so a layout other than the start can only come from the store.
TEST_F(Level13FormsTest, OneTapBoardKeepsItsLayoutAcrossVisits) {
  auto board = show<SlideBoard>(oneTapBoard());
  tap(*board->cell(1));
  advance(550);
  const auto left = board->layout();
  leave(*board);
  board = show<SlideBoard>(oneTapBoard());
  EXPECT_EQ(board->layout(), left);
}

// The code is never typed, so it is the cover's flag and not a win that brings the second visit
// straight to page 11.
TEST_F(Level13FormsTest, ARememberedCoverShowsThePageOnEveryLaterVisit) {
  CodeKeypadParams p;
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.page = 11;
  p.puzzle.solved.last = 12;
  p.puzzle.cover = {"open9", {}, 1, "Cover"};
  p.puzzle.cover.remembered = true;
  p.code = {7, 3, 8, 5, 4};
  auto pad = show<CodeKeypad>(p);
  EXPECT_EQ(pad->currentFrame(), 1);
  tap(*pad->child("mc"));
  advance(1000);
  EXPECT_EQ(pad->currentFrame(), 11);
  EXPECT_TRUE(level->stored("open9"));
  leave(*pad);
  pad = show<CodeKeypad>(p);
  EXPECT_EQ(pad->currentFrame(), 11) << "the cover flag is read back";
}

TEST_F(Level13FormsTest, AWinTakesItsOwnClueAtOnceAndTheSharedOneWithTheSecondWin) {
  DialLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved1";
  p.puzzle.consumesFirst = {5};
  p.puzzle.consumes = {1};
  // Clue 1 is shared, so it goes only when both flags are stored. This lock's own flag is in the
  // list too, so it has to be stored before the list is checked.
  p.puzzle.consumeOnceAll = {"puzzlesolved1", "puzzlesolved2"};
  p.dials = {Dial{{2}, 0, {}, {}}};
  for (bool otherSolved : {false, true}) {
    SCOPED_TRACE(otherSolved ? "the second win" : "the first win");
    fresh();
    if (otherSolved) level->set("puzzlesolved2");
    auto lock = show<DialLock>(p);
    tap(*lock->dial(1));
    ASSERT_TRUE(level->stored("puzzlesolved1"));
    // The order counts as well: the lock's own clue 5 goes before the shared clue 1.
    const std::vector<int> taken = otherSolved ? std::vector<int>{5, 1} : std::vector<int>{5};
    EXPECT_EQ(level->removed, taken);
  }
}

// Flag k belongs to socket k, whatever its number. With just the second flag stored, socket 2
// shows its last frame while the holder stays on frame 1; the holder opens once all three are
// stored.
TEST_F(Level13FormsTest, SocketsWithTheirOwnFlagsShowFilledAndOpenByThem) {
  SocketTargetParams p;
  p.sockets = 3;
  p.flags = {"obj_hit18", "obj_hit27", "obj_hit28"};
  level->set("obj_hit27");
  auto holder = show<SocketTarget>(p);
  EXPECT_EQ(holder->child("s1")->currentFrame(), 1);
  EXPECT_EQ(holder->child("s2")->currentFrame(), holder->child("s2")->totalFrames());
  EXPECT_EQ(holder->currentFrame(), 1);
  leave(*holder);
  level->set("obj_hit18");
  level->set("obj_hit28");
  holder = show<SocketTarget>(p);
  EXPECT_EQ(holder->currentFrame(), holder->totalFrames());
}

TEST_F(Level13FormsTest, AnExitWithoutAPlayedFlagPlaysItsEscapeOnEveryEntry) {
  ExitParams p;
  p.trigger = "obj_hit24";
  p.frames = 10;
  p.locksInput = false;
  level->set("obj_hit24");
  // Both visits share one level, so anything the first one stored would still be there for the
  // second. The exit must nevertheless start on frame 2 again.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    auto exit = show<ExitClip>(p);
    EXPECT_EQ(exit->currentFrame(), 2);
    EXPECT_FALSE(level->data.count(""));  // no flag without a name
    leave(*exit);
  }
}

}  // namespace
}  // namespace engine::test
