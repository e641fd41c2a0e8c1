// Sequence locks: the index-order lock of level 1 (42 buttons, s1..s6 in order, its prerequisite
// at every step) and level 2's listed lock (1, 2, 2, 2, 1, 1, its prerequisite on step 1).
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"

namespace engine::test {
namespace {

struct PressCase {
  const char* what;
  // A function and not a value, so the parameters are built when the row runs and not with the
  // static table.
  SequenceLockParams (*params)();
  std::vector<int> presses;
  bool prerequisite;
  bool solved;
  // The step the lock expects next, counted from 1, so 1 means no progress.
  int contAfter;  // when not solved
};

// A wrong press sends the counter back to 1 and is not itself taken as a new first press. In the
// row 1, 2, 3, 1, 1, 2 the counter reaches 4, the next 1 resets it, and the last two presses bring
// it to 3. That is also why pressing the first button twice fails and three times works.
const PressCase kPressCases[] = {
    {"the order with its prerequisite", level1SequenceLock, {1, 2, 3, 4, 5, 6}, true, true, 0},
    {"the order without the prerequisite", level1SequenceLock, {1, 2, 3, 4, 5, 6}, false, false, 1},
    {"a decoy resets", level1SequenceLock, {1, 2, 3, 17, 4, 5, 6}, true, false, 1},
    {"a decoy then the whole order", level1SequenceLock, {40, 1, 2, 3, 4, 5, 6}, true, true, 0},
    {"s7 is never expected", level1SequenceLock, {1, 2, 3, 4, 5, 7}, true, false, 1},
    {"first button twice: the second press resets", level1SequenceLock, {1, 1, 2, 3, 4, 5, 6}, true, false, 1},
    {"first button three times counts again", level1SequenceLock, {1, 1, 1, 2, 3, 4, 5, 6}, true, true, 0},
    {"a wrong press mid-way, then a new start", level1SequenceLock, {1, 2, 3, 1, 1, 2}, true, false, 3},
    {"listed sequence", level2ListedLock, {1, 2, 2, 2, 1, 1}, true, true, 0},
    {"listed: one repeat short", level2ListedLock, {1, 2, 2, 1, 1}, true, false, 2},
    {"listed: prerequisite only on step 1", level2ListedLock, {1, 2, 2, 2, 1}, true, false, 6},
    {"listed: prerequisite unmet", level2ListedLock, {1, 2, 2, 2, 1, 1}, false, false, 1},
};

class SequenceLockTest : public KindsTest {};

TEST_F(SequenceLockTest, PressTable) {
  for (const auto& c : kPressCases) {
    SCOPED_TRACE(c.what);
    fresh();
    const SequenceLockParams params = c.params();
    if (c.prerequisite)
      for (const auto& f : params.puzzle.prerequisites) level->set(f);
    auto lock = show<SequenceLock>(params);
    for (int b : c.presses) tap(*lock->button(b));
    // Wrong presses sound too, so the count is that of the taps and not of the correct steps.
    EXPECT_EQ(soundCount("but2"), static_cast<int>(c.presses.size()));
    EXPECT_EQ(level->stored(params.puzzle.solvedFlag), c.solved);
    if (!c.solved) {
      EXPECT_EQ(lock->cont(), c.contAfter);
      EXPECT_TRUE(level->removed.empty());
      continue;
    }
    // The win takes the input lock at the last press; it is lifted once the solved animation has
    // played to its end.
    EXPECT_TRUE(level->locked);
    EXPECT_EQ(level->removed, params.puzzle.consumes);
    // Stops one millisecond short of the delay, so the next advance pins the exact moment the
    // animation starts.
    advance(params.winDelayMs - 1);
    EXPECT_EQ(lock->currentFrame(), 1);
    advance(1);
    // At least 2 and not exactly 2, which leaves room for the clip to have played on within the
    // same step.
    EXPECT_GE(lock->currentFrame(), 2);
    playFrames(lock->lastFrame());
    EXPECT_EQ(lock->currentFrame(), lock->lastFrame());
    EXPECT_FALSE(level->locked);
  }
}

// Without the flag the first three presses leave the counter at 1. Once the flag is set, 4, 5 and
// 6 are still wrong for step 1, so the earlier presses earn nothing.
TEST_F(SequenceLockTest, PrerequisiteLaterNeedsTheWholeOrderAgain) {
  auto lock = show<SequenceLock>(level1SequenceLock());
  for (int b : {1, 2, 3}) tap(*lock->button(b));
  level->set("obj_hit5");
  for (int b : {4, 5, 6}) tap(*lock->button(b));
  EXPECT_FALSE(level->stored("puzzlesolved7"));
  for (int b : {1, 2, 3, 4, 5, 6}) tap(*lock->button(b));
  EXPECT_TRUE(level->stored("puzzlesolved7"));
}

TEST_F(SequenceLockTest, CounterStartsAtOneOnEveryVisitAndSolvedLockShowsItsEnd) {
  level->set("obj_hit5");
  auto lock = show<SequenceLock>(level1SequenceLock());
  for (int b : {1, 2, 3}) tap(*lock->button(b));
  EXPECT_EQ(lock->cont(), 4);
  leave(*lock);
  lock = show<SequenceLock>(level1SequenceLock());
  EXPECT_EQ(lock->cont(), 1);
  EXPECT_EQ(lock->numChildren(), 42);

  // The flags are set between visits because the lock picks its frame on entry; the solved frame
  // has no buttons, and the taken object is hidden there.
  leave(*lock);
  level->set("puzzlesolved7");
  level->set("obj_taken20");
  lock = show<SequenceLock>(level1SequenceLock());
  EXPECT_EQ(lock->currentFrame(), 2);
  EXPECT_EQ(lock->button(1), nullptr);
  EXPECT_FALSE(lock->child("object20")->visible);
}

TEST_F(SequenceLockTest, ButtonsAreUnhookedAtTheWin) {
  level->set("obj_hit5");
  auto lock = show<SequenceLock>(level1SequenceLock());
  for (int b : {1, 2, 3, 4, 5, 6}) tap(*lock->button(b));
  level->enabletrue();  // even without the lock, nothing answers any more
  tap(*lock->button(1));
  // The six sounds are those of the winning presses; a seventh would mean the button still had its
  // handler.
  EXPECT_EQ(soundCount("but2"), 6);
}

}  // namespace
}  // namespace engine::test
