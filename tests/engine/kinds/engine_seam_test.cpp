// The kinds inside the real engine: a dial lock placed in a view of the engine's test level wins
// through the game clip (state store, level store, input lock), its reward is picked up by the
// engine's router, and its skip copy goes through the level root's offer with a shell.
#include <gtest/gtest.h>

#include "engine/kinds/dial_lock.h"
#include "tests/engine/engine_fixture.h"

namespace engine::test {
namespace {

class KindsInTheEngine : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DialLockParams lock;
    lock.puzzle.solvedFlag = "puzzlesolved1";
    lock.puzzle.prerequisites = {"Clue4_saw"};
    lock.puzzle.rewards = {{9, "Stone"}};
    lock.puzzle.skip = {.offered = true, .condition = {"Clue4_saw"}};
    lock.dials = {{{2}}, {{3}}};
    levelSpec = fixtureSpec();
    levelSpec->places["zoom4"] = {
        {"puzzlesolved1", [lock] { return std::make_shared<DialLock>(lock); }, {100, 100, 480, 240}, 1, 1, {}}};
  }
  void startWith(bool shell) {
    load(shell, levelSpec);
    tap("play_btn");
    wait(10);
    // The view's frame script sets Clue4_saw after its clips are made, so the second visit is the
    // first to see it at entry.
    game().gotoAndStop("zoom4");
    game().gotoAndStop("zoom1");
    game().gotoAndStop("zoom4");
  }
  DialLock& lock() { return *dynamic_cast<DialLock*>(at("puzzlesolved1")); }
  std::shared_ptr<LevelSpec> levelSpec;
};

TEST_F(KindsInTheEngine, WinIsRecordedInBothStoresAndTheRewardIsRouted) {
  startWith(false);
  ASSERT_TRUE(data().flag("Clue4_saw"));
  EXPECT_FALSE(shown("puzzlesolved1.skip"));  // no shell, no skip
  tap("puzzlesolved1.s1");
  tap("puzzlesolved1.s2");
  tap("puzzlesolved1.s2");
  EXPECT_TRUE(data().flag("puzzlesolved1"));
  EXPECT_EQ(store().get("puzzlesolved1"), rt::Value(true));
  EXPECT_TRUE(data().locked());
  wait(200);
  EXPECT_EQ(lock().currentFrame(), 2);
  EXPECT_FALSE(data().locked());
  take("puzzlesolved1.object9");
  EXPECT_TRUE(data().flag("obj_taken9"));
  EXPECT_EQ(units(9), 1);
}

TEST_F(KindsInTheEngine, SkipCopyPaysThroughTheLevelRoot) {
  startWith(true);
  shell->coins = 30;
  ASSERT_TRUE(shown("puzzlesolved1.skip"));
  tap("puzzlesolved1.skip");
  ASSERT_TRUE(shown("skippanel"));
  tap("skippanel.opt.btnok");
  EXPECT_EQ(shell->coins, 5);
  EXPECT_TRUE(data().flag("puzzlesolved1"));
  EXPECT_EQ(store().get("puzzlesolved1"), rt::Value(true));
  EXPECT_FALSE(shown("puzzlesolved1.skip"));
  EXPECT_EQ(lock().currentFrame(), 1);
  wait(200);
  EXPECT_EQ(lock().currentFrame(), 2);
}

}  // namespace
}  // namespace engine::test
