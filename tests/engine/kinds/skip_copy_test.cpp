// Skip copies: level 1's three-dial lock, slide board and drag placement with their skip button.
// The offer itself (balance, faces, charge) is the level root's; here the fake level plays it, and
// the tests check that each kind shows its button only when it may and asks the level correctly.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"
#include "tests/engine/kinds/level6_rows.h"

namespace engine::test {
namespace {

struct SkipRow {
  const char* name;
  // Takes the fixture as an argument, since the row is built apart from the puzzle it will show.
  std::function<std::shared_ptr<PuzzleClip>(KindsTest&)> show;
  // Flags that must be set before the puzzle may show its skip button; empty when there is no such
  // condition.
  Flags condition;
  std::string solvedFlag;
  // Wait between the confirmed skip and frame 2; 0 means the frame changes within the confirm
  // call.
  int solvedViewAfterMs;
  std::vector<int> consumed;
};

class SkipCopyTest : public KindsTest {
 public:
  // Returns each kind as a PuzzleClip, so rows of different kinds fit one function type. The casts
  // in the rows hold because the tests pass their own SkipCopyTest.
  template <class Kind, class Params>
  std::shared_ptr<PuzzleClip> place(const Params& params) {
    return show<Kind>(params);
  }

 protected:
  std::vector<SkipRow> rows() {
    return {
        {"Symbol24copy5_214",
         [](KindsTest& t) { return static_cast<SkipCopyTest&>(t).place<DialLock>(level1DialLocks()[4].params); },
         {"Clue4_saw"}, "puzzlesolved4", 200, {}},
        {"Symbol94copy2_221",
         [](KindsTest& t) { return static_cast<SkipCopyTest&>(t).place<SlideBoard>(level1SlideBoard(true)); },
         {}, "puzzlesolved8", 0, {}},
        {"Symbol43copy_219",
         [](KindsTest& t) { return static_cast<SkipCopyTest&>(t).place<DragPlacement>(level1DragPlacement(true)); },
         {"open3"}, "puzzlesolved5", 0, {8}},
        // Level 6's two skip copies: a confirmed skip runs the win step at once.
        {"peg solitaire",
         [](KindsTest& t) { return static_cast<SkipCopyTest&>(t).place<PegSolitaire>(level6Pegs(true)); },
         {}, "puzzlesolved10", 0, {}},
        {"colour-copy grid",
         [](KindsTest& t) { return static_cast<SkipCopyTest&>(t).place<ColourCopyGrid>(level6Colours(true)); },
         {}, "puzzlesolved5", 0, {}},
    };
  }
  void meet(const Flags& flags) {
    for (const auto& f : flags) level->set(f);
  }
  // A missing child and a hidden one both count as not shown, so the tests need not know which way
  // a kind withholds its button.
  static bool skipShown(const PuzzleClip& puzzle) {
    const rt::Clip* skip = puzzle.child("skip");
    return skip && skip->visible;
  }
};

// Walks one row through standalone, condition unmet, condition met and solved. The puzzle is left
// and shown again between the steps, because the button is decided on entry.
TEST_F(SkipCopyTest, SkipButtonShowsOnlyInsideTheShellWithItsCondition) {
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.name);
    fresh();
    meet(row.condition);
    auto puzzle = row.show(*this);
    EXPECT_FALSE(skipShown(*puzzle)) << "standalone";
    leave(*puzzle);

    level->shell = true;
    if (!row.condition.empty()) {
      // The condition was met for the standalone check, so the flags are wiped here; otherwise the
      // unmet case would run with them still set.
      level->data.clear();
      puzzle = row.show(*this);
      EXPECT_FALSE(skipShown(*puzzle)) << "condition unmet";
      leave(*puzzle);
      meet(row.condition);
    }
    puzzle = row.show(*this);
    EXPECT_TRUE(skipShown(*puzzle));
    leave(*puzzle);

    level->set(row.solvedFlag);
    puzzle = row.show(*this);
    EXPECT_FALSE(skipShown(*puzzle)) << "solved";
  }
}

TEST_F(SkipCopyTest, WithEnoughCoinsTheSkipSolvesAtOnceForTwentyFive) {
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.name);
    fresh();
    level->shell = true;
    level->coins = 25;
    meet(row.condition);
    auto puzzle = row.show(*this);
    tap(*puzzle->child("skip"));
    ASSERT_TRUE(level->pending);
    EXPECT_EQ(level->face, "confirm");
    // The tap opens an offer that names the flag to be set; nothing is stored until the offer is
    // confirmed.
    EXPECT_EQ(level->pending->solvedFlag, row.solvedFlag);
    EXPECT_FALSE(level->stored(row.solvedFlag));

    ASSERT_TRUE(level->confirmSkip());
    EXPECT_EQ(level->coins, 0);
    EXPECT_EQ(level->coinCommits, 1);
    EXPECT_TRUE(level->stored(row.solvedFlag));
    EXPECT_EQ(level->removed, row.consumed);
    EXPECT_FALSE(skipShown(*puzzle));
    EXPECT_FALSE(level->locked);  // a skip takes no input lock
    // With a wait of 200, frame 1 must still show at 199 ms and frame 2 at 200. Rows with 0 skip
    // this block and must be on frame 2 without the clock moving.
    if (row.solvedViewAfterMs > 0) {
      EXPECT_EQ(puzzle->currentFrame(), 1);
      advance(row.solvedViewAfterMs - 1);
      EXPECT_EQ(puzzle->currentFrame(), 1);
      advance(1);
    }
    EXPECT_EQ(puzzle->currentFrame(), 2);
  }
}

TEST_F(SkipCopyTest, WithTooFewCoinsTheEarnFaceShowsAndNothingIsPaid) {
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.name);
    fresh();
    level->shell = true;
    // One coin below the price of 25, the closest balance that must be refused.
    level->coins = 24;
    meet(row.condition);
    auto puzzle = row.show(*this);
    tap(*puzzle->child("skip"));
    EXPECT_EQ(level->face, "earn");
    EXPECT_FALSE(level->confirmSkip());
    EXPECT_EQ(level->coins, 24);
    EXPECT_FALSE(level->stored(row.solvedFlag));
    EXPECT_TRUE(skipShown(*puzzle));
  }
}

// Closing an offer costs nothing, and a second confirm finds nothing to pay for. From 60 coins one
// charge leaves 35; a second would leave 10.
TEST_F(SkipCopyTest, OpenCloseOpenConfirmChargesOnceAndSolvesOnce) {
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.name);
    fresh();
    level->shell = true;
    level->coins = 60;
    meet(row.condition);
    auto puzzle = row.show(*this);
    tap(*puzzle->child("skip"));
    level->closeSkip();
    tap(*puzzle->child("skip"));
    EXPECT_EQ(level->offersOpened, 2);
    EXPECT_TRUE(level->confirmSkip());
    EXPECT_FALSE(level->confirmSkip());
    EXPECT_EQ(level->coins, 35);
    // Counts just the solved flag among the writes, as a kind may save other things on entry.
    int writes = 0;
    for (const auto& w : level->writes) writes += w == row.solvedFlag;
    EXPECT_EQ(writes, 1);
  }
}

TEST_F(SkipCopyTest, SlideBoardSkipSavesNoLayout) {
  level->shell = true;
  level->coins = 25;
  auto board = show<SlideBoard>(level1SlideBoard(true));
  // Drops whatever was saved on entry, so the exact comparison below sees the skip's writes alone:
  // a saved layout would appear as an extra entry.
  level->writes.clear();
  tap(*board->child("skip"));
  level->confirmSkip();
  EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved8"});
  EXPECT_EQ(board->currentFrame(), 2);
}

TEST_F(SkipCopyTest, WonBoardHidesItsSkipBeforeTheWinStep) {
  level->shell = true;
  BoardParams params = level1SwapBoard();
  // The shared swap board parameters are reused, with the offer switched on for this test.
  params.puzzle.skip.offered = true;
  auto board = show<SwapBoard>(params);
  EXPECT_TRUE(skipShown(*board));
  // Each pair is one swap of two cells; the 500 ms let it finish before the next tap.
  for (auto [a, b] : swapBoardSolution()) {
    tap(*board->cell(a));
    tap(*board->cell(b));
    advance(500);
  }
  // The flag is still unset, which shows the win step has not run yet. The button must be gone
  // already, or a player could pay for a board that is already won.
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  EXPECT_FALSE(skipShown(*board));
}

// The offer is opened, then the puzzle leaves before the confirm. The flag and the used object
// must still be recorded, so paying may not depend on the puzzle being on stage. The test's own
// pointer keeps the puzzle object alive meanwhile.
TEST_F(SkipCopyTest, SkipPaidAfterThePuzzleLeftStillRecordsTheWin) {
  level->shell = true;
  level->coins = 25;
  level->set("open3");
  auto tray = show<DragPlacement>(level1DragPlacement(true));
  tap(*tray->child("skip"));
  leave(*tray);
  EXPECT_TRUE(level->confirmSkip());
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  EXPECT_EQ(level->removed, std::vector<int>{8});
}

}  // namespace
}  // namespace engine::test
