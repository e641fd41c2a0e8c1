// Dial locks and tap switches: each of level 1's locks opens with its own taps and not without
// its prerequisite, the end stop holds, a solved lock shows its last frame at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/headless/layout_check.h"

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"

namespace engine::test {
namespace {

class DialLockTest : public KindsTest {
 protected:
  // Taps each dial from frame 1 to its first accepted frame (a dial accepting frame 1 is left).
  void setDials(DialLock& lock) {
    for (int i = 1; i <= lock.dialCount(); ++i) {
      const int target = lock.params().dials[i - 1].accepted.front();
      for (int f = 1; f < target; ++f) tap(*lock.dial(i));
    }
  }
  void setPrerequisites(const DialLockParams& p) {
    for (const auto& f : p.puzzle.prerequisites) level->set(f);
  }
};

TEST_F(DialLockTest, EachLevel1LockOpensWithItsOwnTaps) {
  for (const auto& row : level1DialLocks()) {
    SCOPED_TRACE(row.name);
    fresh();
    setPrerequisites(row.params);
    auto lock = show<DialLock>(row.params);
    EXPECT_EQ(lock->name(), row.params.puzzle.solvedFlag);
    setDials(*lock);

    // The win: input locked, the flag set and saved, consumed items removed, at once.
    EXPECT_TRUE(level->locked);
    EXPECT_TRUE(level->stored(row.params.puzzle.solvedFlag));
    EXPECT_EQ(level->removed, row.params.puzzle.consumes);
    EXPECT_EQ(lock->currentFrame(), 1);
    // The dials are unhooked: a further tap gives no sound.
    const auto sounds = level->sounds.size();
    level->enabletrue();
    tap(*lock->dial(1));
    EXPECT_EQ(level->sounds.size(), sounds);
    level->enablefalse();

    advance(199);
    EXPECT_EQ(lock->currentFrame(), 1);
    advance(1);
    EXPECT_GE(lock->currentFrame(), 2);
    playFrames(lock->lastFrame());
    EXPECT_EQ(lock->currentFrame(), lock->lastFrame());
    EXPECT_FALSE(lock->isPlaying());
    EXPECT_FALSE(level->locked);  // the last frame switches the lock off
    EXPECT_NE(lock->child("object" + std::to_string(row.params.puzzle.rewards[0].object)), nullptr);
  }
}

TEST_F(DialLockTest, PrerequisiteUnmetNothingHappensUntilItHolds) {
  for (const auto& row : level1DialLocks()) {
    if (row.params.puzzle.prerequisites.empty()) continue;
    SCOPED_TRACE(row.name);
    fresh();
    auto lock = show<DialLock>(row.params);
    setDials(*lock);
    advance(500);
    EXPECT_FALSE(level->stored(row.params.puzzle.solvedFlag));
    EXPECT_FALSE(level->locked);
    EXPECT_EQ(lock->currentFrame(), 1);
    EXPECT_TRUE(level->removed.empty());
    // Once it holds, the next tap tests again; a tap moves a dial, so the set combination is
    // broken by it unless that dial rests on its end stop.
    setPrerequisites(row.params);
    tap(*lock->dial(1));
    EXPECT_FALSE(level->stored(row.params.puzzle.solvedFlag));
  }
}

TEST_F(DialLockTest, UntouchedDialAcceptingFrameOneCountsAsRight) {
  auto params = level1DialLocks()[2].params;  // Symbol22copy_82: 7, 5, 3, 9 or 1
  level->set("obj_taken6");
  auto lock = show<DialLock>(params);
  for (int dial = 1; dial <= 3; ++dial)
    for (int f = 1; f < params.dials[dial - 1].accepted.front(); ++f) tap(*lock->dial(dial));
  EXPECT_EQ(lock->dial(4)->currentFrame(), 1);
  EXPECT_TRUE(level->stored("puzzlesolved3"));
  EXPECT_EQ(level->removed, std::vector<int>{6});
}

TEST_F(DialLockTest, EndStopHoldsAndPassesWhenThePrerequisiteArrives) {
  DialLockParams params = dialLock("puzzlesolved20", {{3}}, {"open9"}, {}, 2, 30);
  params.dials[0].positions = 3;
  auto lock = show<DialLock>(params);
  for (int i = 0; i < 6; ++i) tap(*lock->dial(1));
  EXPECT_EQ(lock->dial(1)->currentFrame(), 3);  // no wrap to frame 1
  EXPECT_FALSE(level->stored("puzzlesolved20"));
  level->set("open9");
  tap(*lock->dial(1));  // resting on the end stop: stays on 3, and now passes
  EXPECT_EQ(lock->dial(1)->currentFrame(), 3);
  EXPECT_TRUE(level->stored("puzzlesolved20"));
}

TEST_F(DialLockTest, WrongCombinationGivesOnlyTheTapSound) {
  auto lock = show<DialLock>(level1DialLocks()[3].params);  // no prerequisite
  for (int i = 0; i < 5; ++i) tap(*lock->dial(2));
  EXPECT_EQ(level->sounds, std::vector<std::string>(5, "but2"));
  EXPECT_TRUE(level->writes.empty());
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(lock->dial(2)->currentFrame(), 6);
}

TEST_F(DialLockTest, SolvedLockShowsItsLastFrameWithTakenRewardsHidden) {
  for (const auto& row : level1DialLocks()) {
    SCOPED_TRACE(row.name);
    fresh();
    const int reward = row.params.puzzle.rewards[0].object;
    level->set(row.params.puzzle.solvedFlag);
    level->set("obj_taken" + std::to_string(reward));
    level->enablefalse();
    auto lock = show<DialLock>(row.params);
    EXPECT_EQ(lock->currentFrame(), lock->lastFrame());
    EXPECT_FALSE(lock->isPlaying());
    EXPECT_FALSE(level->locked);
    EXPECT_EQ(lock->dial(1), nullptr);
    rt::Clip* pickup = lock->child("object" + std::to_string(reward));
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->visible);
  }
}

TEST_F(DialLockTest, EveryVisitStartsWithTheDialsOnFrameOne) {
  auto params = level1DialLocks()[5].params;  // Symbol35_149
  auto lock = show<DialLock>(params);
  tap(*lock->dial(1));
  tap(*lock->dial(1));
  leave(*lock);
  lock = show<DialLock>(params);
  for (int i = 1; i <= lock->dialCount(); ++i) EXPECT_EQ(lock->dial(i)->currentFrame(), 1);
  EXPECT_TRUE(lock->dial(1)->buttonMode);
}

TEST_F(DialLockTest, SceneInsteadOfASolvedView) {
  DialLockParams params = dialLock("puzzlesolved13", {{2}}, {}, {}, 2, 31);
  params.puzzle.solved.scene = "main3";
  auto lock = show<DialLock>(params);
  tap(*lock->dial(1));
  advance(200);
  EXPECT_EQ(level->labels, std::vector<std::string>{"main3"});
  EXPECT_EQ(lock->currentFrame(), 1);
}

TEST_F(DialLockTest, CoverStageOpensOnToThePageAndClosesAgainNextVisit) {
  DialLockParams params = dialLock("puzzlesolved9", {{2}, {3}}, {}, {}, 3, 30);
  params.puzzle.page = 2;
  params.puzzle.solved.first = 3;
  params.puzzle.firstStage = {FirstStage::Cover, "movefun12", "open12"};
  auto lock = show<DialLock>(params);
  EXPECT_EQ(lock->currentFrame(), 1);
  EXPECT_EQ(lock->dial(1), nullptr);
  tap(*lock->child("mc"));
  EXPECT_EQ(level->sounds, std::vector<std::string>{"draw"});
  EXPECT_TRUE(level->stored("open12"));
  playFrames(1);
  ASSERT_EQ(lock->currentFrame(), 2);
  EXPECT_FALSE(lock->isPlaying());
  tap(*lock->dial(1));
  tap(*lock->dial(2));
  tap(*lock->dial(2));
  advance(200);
  EXPECT_EQ(lock->currentFrame(), 3);
  leave(*lock);
  level->data.erase("puzzlesolved9");
  lock = show<DialLock>(params);
  EXPECT_EQ(lock->currentFrame(), 1);  // the flag of the cover is not read back
}

// ---- the tap switch

TEST_F(DialLockTest, TapSwitchSetsItsFlagOnTheFirstTapAndMovesWithoutWrap) {
  auto sw = show<TapSwitch>(level1TapSwitch());
  EXPECT_EQ(sw->name(), "puzzlesolved1");
  EXPECT_EQ(sw->button()->currentFrame(), 1);
  tap(*sw->button());
  EXPECT_TRUE(level->stored("puzzlesolved1"));
  EXPECT_EQ(sw->button()->currentFrame(), 2);
  tap(*sw->button());
  EXPECT_EQ(sw->button()->currentFrame(), 2);
  EXPECT_EQ(level->writes, (std::vector<std::string>{"puzzlesolved1", "puzzlesolved1"}));
  EXPECT_EQ(level->sounds, (std::vector<std::string>{"but2", "but2"}));
  EXPECT_FALSE(level->locked);
  leave(*sw);
  sw = show<TapSwitch>(level1TapSwitch());
  EXPECT_EQ(sw->button()->currentFrame(), 1);  // position 1 on entry, flag or not
}

// The switch says its state in words: "OFF" down, "ON" up, never a position number.
TEST_F(DialLockTest, TapSwitchShowsOffAndOn) {
  auto sw = show<TapSwitch>(level1TapSwitch());
  auto said = [&] {
    rt::LayoutCanvas canvas;
    canvas.clear(rt::Colour::hex(0x000000));
    rt::renderTree(stage(), canvas);
    std::vector<std::string> texts;
    for (const auto& t : canvas.texts) texts.push_back(t.text);
    return texts;
  };
  auto has = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has(said(), "OFF"));
  EXPECT_FALSE(has(said(), "1"));
  tap(*sw->button());
  EXPECT_TRUE(has(said(), "ON"));
  EXPECT_FALSE(has(said(), "2"));
}

TEST_F(DialLockTest, TapSwitchIsThePrerequisiteOfTheTwelveDialLock) {
  auto sw = show<TapSwitch>(level1TapSwitch());
  auto lock = show<DialLock>(level1DialLocks()[1].params, {20, 220});
  tap(*sw->button());
  for (int i = 1; i <= lock->dialCount(); ++i)
    for (int f = 1; f < lock->params().dials[i - 1].accepted.front(); ++f) tap(*lock->dial(i));
  EXPECT_TRUE(level->stored("puzzlesolved2"));
}

}  // namespace
}  // namespace engine::test
