// Swap and slide boards: level 1's swap board (unsaved, dealt on every visit) and slide board
// (saved under storearr8 / swapvar1) reach their goals by move lists, refuse illegal moves, keep
// a saved layout across leaving, deal once, deal again from an invalid saved layout, and record
// a move or a win that was under way when the view was left.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/log.h"
#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"

namespace engine::test {
namespace {

// Drives SwapBoard and SlideBoard with taps and simulated time, then compares the board, the log
// and the level store with expected values. A test shows a board, taps a first and a second cell,
// and calls advance() to pass the move and the waits after it, so its assertions hold only at that
// point in the sequence. Cells count from 1 in taps and saved lists while layout vectors count
// from 0, and the helpers here convert between the two. The fixture's level carries flags and
// stored lists from one shown board to the next within a test.
class BoardTest : public KindsTest {
 protected:
  // Plays one move to its end: two taps, then exactly moveMs, so the next move does not meet the
  // blocker. It checks nothing itself, and a refused move still uses up the time. A flip needs
  // twice moveMs, so this helper would stop at its half.
  void move(TileBoard& board, int selected, int tapped) {
    tap(*board.cell(selected));
    tap(*board.cell(tapped));
    advance(board.params().moveMs);
  }
  // Reads cells 1 to `cells` from the saved list, skipping index 0. A list that is too short gives
  // a shorter vector, so the comparison fails instead of reading past the end.
  std::vector<int> storedLayout(const std::string& key, int cells) {
    std::vector<int> out;
    const auto& list = level->store[key].asList();
    for (int k = 1; k <= cells && k < static_cast<int>(list.size()); ++k)
      out.push_back(static_cast<int>(list[k].asNumber()));
    return out;
  }
  // Takes the layout by value, so the caller's copy stays unchanged. a and b are cell numbers,
  // hence the -1: cells 1 and 5 are entries 0 and 4.
  static std::vector<int> swapped(std::vector<int> layout, int a, int b) {
    std::swap(layout[a - 1], layout[b - 1]);
    return layout;
  }
  static std::vector<int> glowing(const TileBoard& board) {
    std::vector<int> out;
    for (int k = 1; k <= board.params().cells; ++k)
      if (board.cell(k)->glow) out.push_back(k);
    return out;
  }
};

// The last move() has already run the move to its end, so the goal is logged while the win is
// still pending. The blocker returns 300 ms later and the flag is stored 500 ms after that;
// stepping 499 and then 1 pins the exact moment.
TEST_F(BoardTest, SwapBoardReachesItsGoalAndWinsAfterItsWaits) {
  auto board = show<SwapBoard>(level1SwapBoard());
  EXPECT_EQ(board->name(), "puzzlesolved10");
  EXPECT_EQ(board->layout(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 9}));
  for (auto [a, b] : swapBoardSolution()) move(*board, a, b);
  EXPECT_EQ(board->layout(), (std::vector<int>{1, 2, 3, 4, 9, 5, 6, 7, 8}));
  EXPECT_TRUE(rt::Log::contains("successsssssssssssss"));
  EXPECT_TRUE(rt::Log::contains("8"));  // each tapped cell's number
  EXPECT_FALSE(board->cell(1)->buttonMode);
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  EXPECT_FALSE(board->blocker()->visible);
  advance(300);
  EXPECT_TRUE(board->blocker()->visible);
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  advance(499);
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  advance(1);
  EXPECT_TRUE(level->stored("puzzlesolved10"));
  EXPECT_GE(board->currentFrame(), 2);
  playFrames(8);
  EXPECT_EQ(board->currentFrame(), 8);
  EXPECT_FALSE(board->isPlaying());
  EXPECT_GE(level->unlocks, 1);
  EXPECT_TRUE(level->sounds.empty());  // boards play no sound
  EXPECT_NE(board->child("object3"), nullptr);
}

// Cells lie in rows of three, so 1 and 2 are neighbours across and 5 and 8 are neighbours down,
// while 1 and 5 touch only at a corner. A refused second tap also clears the selection; it does
// not select the second cell.
TEST_F(BoardTest, SwapBoardMoveTable) {
  struct Case {
    const char* what;
    int first, second;
    bool moves;
  } cases[] = {
      {"neighbours exchange", 1, 2, true},
      {"neighbours exchange, whatever they show", 5, 8, true},
      {"not neighbours", 1, 9, false},
      {"diagonal", 1, 5, false},
      {"the selected cell again deselects", 5, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    auto board = show<SwapBoard>(level1SwapBoard());
    const auto before = board->layout();
    tap(*board->cell(c.first));
    EXPECT_EQ(board->selected(), c.first);
    EXPECT_EQ(glowing(*board), std::vector<int>{c.first});
    tap(*board->cell(c.second));
    EXPECT_FALSE(board->selecting());
    EXPECT_TRUE(glowing(*board).empty());
    EXPECT_EQ(board->blocker()->visible, c.moves);
    // Checked before any time passes: the layout is already exchanged at the second tap, and the
    // 500 ms that follow are only the movement.
    EXPECT_EQ(board->layout(), c.moves ? swapped(before, c.first, c.second) : before);
    advance(500);
    EXPECT_FALSE(board->blocker()->visible);
    EXPECT_TRUE(board->cell(c.first)->visible && board->cell(c.second)->visible);
  }
}

TEST_F(BoardTest, BlockerTakesTapsDuringAMove) {
  auto board = show<SwapBoard>(level1SwapBoard());
  tap(*board->cell(1));
  tap(*board->cell(2));
  // Taps log their cell's number, so the log is emptied here to leave only what the tap on cell 7
  // could write.
  rt::Log::clear();
  tap(*board->cell(7));
  EXPECT_FALSE(board->selecting());
  EXPECT_FALSE(rt::Log::contains("7"));
  advance(500);
  tap(*board->cell(7));
  EXPECT_EQ(board->selected(), 7);
}

// The first view ends with 7 and 8 exchanged in cells 1 and 2. The second view shows 8, 7 again,
// and the empty write list proves that neither dealing nor moving touched the store.
TEST_F(BoardTest, UnsavedBoardIsDealtOnEveryVisitAndSavesOnlyItsFlag) {
  auto board = show<SwapBoard>(level1SwapBoard());
  move(*board, 1, 2);
  leave(*board);
  board = show<SwapBoard>(level1SwapBoard());
  EXPECT_EQ(board->layout(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 9}));
  EXPECT_TRUE(level->writes.empty());
}

// Frame 5 is a hole, and cells 5 and 7 are holes in the start layout. Unlike a piece, a hole
// cannot be a first tap, which is why the fourth row ends with cell 1 selected although two cells
// were tapped.
TEST_F(BoardTest, SlideBoardMoveTable) {
  struct Case {
    const char* what;
    int first, second;
    bool selects, moves;
  } cases[] = {
      {"a piece into a neighbouring hole", 1, 5, true, true},
      {"a piece into a hole that is no neighbour", 1, 7, true, false},
      {"a piece on to a neighbouring piece", 1, 2, true, false},
      {"a hole selects nothing; the next tap selects", 5, 1, false, false},
      {"a piece then itself", 6, 6, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    auto board = show<SlideBoard>(level1SlideBoard());
    const auto before = board->layout();
    tap(*board->cell(c.first));
    EXPECT_EQ(board->selecting(), c.selects);
    EXPECT_EQ(glowing(*board).empty(), !c.selects);
    tap(*board->cell(c.second));
    EXPECT_EQ(board->layout(), c.moves ? swapped(before, c.first, c.second) : before);
    // After a hole, the second tap is a first tap.
    EXPECT_EQ(board->selecting(), !c.selects);
    // Lets a move that was started run out before the next row replaces the board.
    advance(500);
  }
}

TEST_F(BoardTest, SlideBoardReachesItsGoalByAMoveList) {
  auto board = show<SlideBoard>(level1SlideBoard());
  for (auto [piece, hole] : slideBoardSolution()) move(*board, piece, hole);
  EXPECT_TRUE(rt::Log::contains("successsssssssssssss"));
  advance(800);
  EXPECT_TRUE(level->stored("puzzlesolved8"));
  EXPECT_EQ(board->currentFrame(), 2);
  // Each of the frames 1 to 5 occurs four times, with the holes (5) at cells 5, 7, 14 and 16.
  // Moves only exchange cells, so these counts are the same in the start layout.
  const std::vector<int> goal = {1, 1, 1, 2, 5, 1, 5, 3, 2, 2, 3, 3, 2, 5, 4, 5, 3, 4, 4, 4};
  EXPECT_EQ(storedLayout("storearr8", 20), goal);
}

// Cells are found under "mc" by cellName plus their number, so with "q" cell 3 is "q3" and no "a3"
// may exist. Playing the whole solution shows that taps and moves use the same lookup.
TEST_F(BoardTest, ABoardCanNameItsCellsWithAnotherLetter) {
  BoardParams p = level1SlideBoard();
  p.cellName = "q";
  auto board = show<SlideBoard>(p);
  rt::Clip* cells = board->child("mc");
  ASSERT_NE(cells, nullptr);
  for (int k = 1; k <= p.cells; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cells->child("a" + std::to_string(k)), nullptr);
    ASSERT_NE(cells->child("q" + std::to_string(k)), nullptr);
    EXPECT_EQ(board->cell(k), cells->child("q" + std::to_string(k)));
  }
  for (auto [piece, hole] : slideBoardSolution()) move(*board, piece, hole);
  advance(800);
  EXPECT_TRUE(level->stored("puzzlesolved8")) << "the moves work on the renamed cells";
}

TEST_F(BoardTest, SavedLayoutIsDealtOnceAndKeptAcrossLeavingAndContinuing) {
  const auto start = level1SlideBoard().start;
  auto board = show<SlideBoard>(level1SlideBoard());
  EXPECT_TRUE(level->stored("swapvar1"));
  EXPECT_EQ(storedLayout("storearr8", 20), start);
  // The list is longer than the board: cell k is at index k, index 0 is no cell, and the entries
  // after 20 belong to no cell of this board.
  EXPECT_EQ(level->store["storearr8"].asList().size(), 65u);
  EXPECT_EQ(level->store["storearr8"].asList()[0], rt::Value(""));

  move(*board, 1, 5);
  move(*board, 6, 7);
  // Cell 1 goes into the hole at 5 and cell 6 into the hole at 7. The pairs share no cell, so the
  // expected layout is the start with both exchanges applied.
  auto moved = swapped(swapped(start, 1, 5), 6, 7);
  EXPECT_EQ(storedLayout("storearr8", 20), moved);
  leave(*board);

  // Continuing the level: a fresh state store restored from the level store.
  level->data = level->store;
  // Drops the writes of the first deal and the two moves, so that the check below sees only what
  // showing the board again writes.
  level->writes.clear();
  board = show<SlideBoard>(level1SlideBoard());
  EXPECT_EQ(board->layout(), moved);
  EXPECT_TRUE(level->writes.empty());  // not dealt again
}

TEST_F(BoardTest, InvalidSavedLayoutIsDealtAgain) {
  const auto start = level1SlideBoard().start;
  // Starts from a valid list and spoils a single entry, so each row that uses it fails for one
  // reason only. The cell number is used directly as the list index.
  auto withEntry = [&](int cell, rt::Value v) {
    rt::List list = TileBoard::layoutList(rt::Value(), start);
    list[cell] = std::move(v);
    return rt::Value(list);
  };
  // The row with another kind holds only valid frames: cell 1 starts as 2, so writing 4 there
  // leaves three 2s and five 4s. It is refused because the piece counts no longer match the start,
  // not because of a bad frame.
  struct Case {
    const char* what;
    rt::Value layout;
  } cases[] = {
      {"too short", rt::Value(rt::List{rt::Value(""), rt::Value(1), rt::Value(2)})},
      {"the default list: other pieces", TileBoard::layoutList(rt::Value(), std::vector<int>(20, 1))},
      {"a frame out of range", withEntry(3, rt::Value(9))},
      {"frame 0", withEntry(3, rt::Value(0))},
      {"not a whole number", withEntry(3, rt::Value(2.5))},
      {"text in a cell", withEntry(3, rt::Value("3"))},
      {"a piece swapped for another kind", withEntry(1, rt::Value(4))},
      {"not a list", rt::Value(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    // Marks the layout as already dealt, so the board has to judge the saved list rather than deal
    // as on a first visit.
    level->set("swapvar1");
    level->data["storearr8"] = c.layout;
    auto board = show<SlideBoard>(level1SlideBoard());
    EXPECT_EQ(board->layout(), start);
    EXPECT_EQ(storedLayout("storearr8", 20), start);
    EXPECT_TRUE(rt::Log::contains("the saved layout storearr8 is not valid: dealt again"));
  }
}

// The view is left 200 ms into the move, and the other 300 ms pass without it. The save at the
// move's end must therefore not depend on the board still being shown.
TEST_F(BoardTest, LeavingDuringAMoveStillSavesIt) {
  const auto start = level1SlideBoard().start;
  auto board = show<SlideBoard>(level1SlideBoard());
  tap(*board->cell(1));
  tap(*board->cell(5));
  advance(200);
  leave(*board);
  advance(300);
  EXPECT_EQ(storedLayout("storearr8", 20), swapped(start, 1, 5));
}

TEST_F(BoardTest, LeavingBetweenTheGoalAndTheWinStillRecordsTheWin) {
  auto board = show<SwapBoard>(level1SwapBoard());
  auto solution = swapBoardSolution();
  // Plays all but the last move; that one is tapped by hand because move() would run it to its
  // end. Writing i + 1 < size() avoids an unsigned wrap on an empty list.
  for (std::size_t i = 0; i + 1 < solution.size(); ++i) move(*board, solution[i].first, solution[i].second);
  tap(*board->cell(solution.back().first));
  tap(*board->cell(solution.back().second));
  advance(100);
  leave(*board);  // mid-move
  advance(1199);  // the move's end at 400 from here, the blocker 300 later, the win 500 after
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  advance(1);
  EXPECT_TRUE(rt::Log::contains("successsssssssssssss"));
  EXPECT_TRUE(level->stored("puzzlesolved10"));
}

TEST_F(BoardTest, SolvedBoardShowsItsLastFrameAtOnce) {
  level->set("puzzlesolved10");
  // Locks input first, so the later check proves that showing a solved board releases the lock.
  level->enablefalse();
  auto board = show<SwapBoard>(level1SwapBoard());
  EXPECT_EQ(board->currentFrame(), 8);
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(board->cell(1), nullptr);
}

// Cells 1 and 9 are refused under the neighbour rule, so their exchange shows that freeExchange
// replaces it. Tapping 4 twice then counts as a move, where the neighbour form would deselect, and
// the layout stays the same.
TEST_F(BoardTest, FreeExchangeSwapsAnyTwoCellsAndACellWithItself) {
  BoardParams params = level1SwapBoard();
  params.neighbours.clear();
  params.freeExchange = true;
  auto board = show<SwapBoard>(params);
  const auto before = board->layout();
  tap(*board->cell(1));
  tap(*board->cell(9));
  EXPECT_EQ(board->layout(), swapped(before, 1, 9));
  advance(500);
  tap(*board->cell(4));
  tap(*board->cell(4));
  EXPECT_TRUE(board->blocker()->visible);  // a move, of a cell with itself
  advance(500);
  EXPECT_EQ(board->layout(), swapped(before, 1, 9));
}

// The flip form: both cells shrink to no width, change contents at the half, grow back; the move
// is saved and tested after both halves (twice moveMs), with the copies never shown.
TEST_F(BoardTest, FlipExchangeChangesTheCellsHalfWayAndSavesAfterBothHalves) {
  BoardParams params = level1SwapBoard();
  params.neighbours.clear();
  params.freeExchange = true;
  params.flip = true;
  params.saved = {"storearr2", "swapvar1"};
  auto board = show<SwapBoard>(params);
  const auto before = board->layout();
  const double width = board->cell(1)->w;
  tap(*board->cell(1));
  tap(*board->cell(9));
  EXPECT_TRUE(board->blocker()->visible);
  EXPECT_EQ(board->layout(), before) << "the contents change only at the half";
  advance(250);
  EXPECT_LT(board->cell(1)->w, width);
  EXPECT_FALSE(board->child("mc")->child("t1")->visible);
  // With halves of 500 ms, the clock now stands at 510, just past the change of contents; the next
  // step reaches 1010, just past the end at 1000.
  advance(260);
  EXPECT_EQ(board->layout(), swapped(before, 1, 9));
  EXPECT_EQ(storedLayout("storearr2", 9), before) << "not saved before the second half ends";
  advance(500);
  EXPECT_EQ(storedLayout("storearr2", 9), swapped(before, 1, 9));
  EXPECT_FALSE(board->blocker()->visible);
  EXPECT_DOUBLE_EQ(board->cell(1)->w, width);
}

// After the reset the board shows the start layout while the store still holds the moved one. Cell
// 2 is selected beforehand so that the reset has a selection to clear.
TEST_F(BoardTest, ResetClearsTheSelectionAndPutsTheStartLayoutBackWithoutSaving) {
  BoardParams params = level1SwapBoard();
  params.neighbours.clear();
  params.freeExchange = true;
  params.resetButton = true;
  params.saved = {"storearr2", "swapvar1"};
  auto board = show<SwapBoard>(params);
  const auto start = board->layout();
  move(*board, 1, 9);
  const auto moved = board->layout();
  tap(*board->cell(2));
  ASSERT_TRUE(board->selecting());
  tap(*board->child("RESET"));
  EXPECT_FALSE(board->selecting()) << "no content stands in two cells after a reset";
  EXPECT_TRUE(glowing(*board).empty());
  EXPECT_EQ(board->layout(), start);
  EXPECT_EQ(storedLayout("storearr2", 9), moved) << "the reset saves nothing";
  tap(*board->cell(3));  // a first press again, not the second of the old selection
  EXPECT_TRUE(board->selecting());
  EXPECT_EQ(board->layout(), start);
}

TEST_F(BoardTest, MoveHookRunsBeforeTheLayoutIsSaved) {
  // A feeder: whenever cell 1 is left empty, it takes the next piece.
  BoardParams params = level1SlideBoard();
  params.hooks.afterMove = [](TileBoard& board) {
    if (board.cell(1)->currentFrame() == 5) board.cell(1)->gotoAndStop(4);
  };
  // The fed piece turns a hole into a 4, which changes the piece counts. With fixed pieces, the
  // saved layout would be refused on the next visit and dealt again.
  params.fixedPieces = false;
  auto board = show<SlideBoard>(params);
  move(*board, 1, 5);
  EXPECT_EQ(board->cell(1)->currentFrame(), 4);
  // The vector counts from 0: saved[0] is cell 1 with the fed 4, and saved[4] is cell 5 with the 2
  // that moved there. Had the save come before the hook, saved[0] would be 5.
  const auto saved = storedLayout("storearr8", 20);
  EXPECT_EQ(saved[0], 4);
  EXPECT_EQ(saved[4], 2);
  leave(*board);
  board = show<SlideBoard>(params);  // a fed layout is kept, not dealt again
  EXPECT_EQ(board->layout(), saved);
}

}  // namespace
}  // namespace engine::test
