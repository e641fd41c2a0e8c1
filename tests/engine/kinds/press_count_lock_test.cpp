// Press-count locks: level 2's panel (4, 6, 3, 7 and 5 presses) solved by its runs in any order,
// broken runs and extra presses resetting it, prerequisites and consumed items, the cover stage,
// a locked face in front of the page and a solved view that opens the door beside it.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level2_rows.h"

namespace engine::test {
namespace {

// One run: a button and how many times it is pressed in a row.
using Runs = std::vector<std::pair<int, int>>;

std::vector<int> expand(const Runs& runs) {
  std::vector<int> presses;
  for (auto [button, times] : runs)
    for (int i = 0; i < times; ++i) presses.push_back(button);
  return presses;
}

struct PressCase {
  const char* what;
  Runs runs;
  bool solved;
  std::vector<int> counters;  // a1 .. a5 afterwards, when not solved
};

const PressCase kLevel2Presses[] = {
    {"the five runs in order", {{1, 4}, {2, 6}, {3, 3}, {4, 7}, {5, 5}}, true, {}},
    {"s5 first, any order", {{5, 5}, {3, 3}, {1, 4}, {4, 7}, {2, 6}}, true, {}},
    {"one press short", {{1, 4}, {2, 6}, {3, 3}, {4, 7}, {5, 4}}, false, {5, 7, 4, 8, 5}},
    {"a run broken by another button", {{1, 3}, {2, 1}}, false, {1, 2, 1, 1, 1}},
    {"a fifth press on a done button", {{1, 5}}, false, {1, 1, 1, 1, 1}},
    {"a done button stays done", {{1, 4}, {2, 1}}, false, {5, 2, 1, 1, 1}},
    {"a broken run, then all five again", {{1, 3}, {2, 6}, {1, 4}, {3, 3}, {4, 7}, {5, 5}}, true, {}},
    {"an extra press undoes the finished ones", {{1, 4}, {2, 6}, {2, 1}, {3, 3}, {4, 7}, {5, 5}}, false,
     {1, 1, 4, 8, 6}},
};

class PressCountLockTest : public KindsTest {
 protected:
  void press(PressCountLock& lock, const std::vector<int>& presses) {
    for (int b : presses) tap(*lock.button(b));
  }
  std::vector<int> counters(const PressCountLock& lock) {
    std::vector<int> out;
    for (int k = 1; k <= lock.buttonCount(); ++k) out.push_back(lock.counter(k));
    return out;
  }
};

TEST_F(PressCountLockTest, Level2PressTable) {
  for (const auto& c : kLevel2Presses) {
    SCOPED_TRACE(c.what);
    fresh();
    auto lock = show<PressCountLock>(level2PressCountLock());
    EXPECT_EQ(lock->name(), "puzzlesolved12");
    const auto presses = expand(c.runs);
    press(*lock, presses);
    EXPECT_EQ(soundCount("but2"), static_cast<int>(presses.size()));
    EXPECT_EQ(level->stored("puzzlesolved12"), c.solved);
    if (!c.solved) {
      EXPECT_EQ(counters(*lock), c.counters);
      EXPECT_TRUE(level->writes.empty());
      EXPECT_FALSE(level->locked);
    }
  }
}

TEST_F(PressCountLockTest, TheTwentyFifthPressWinsAndTheOpeningPlaysToFrameSeven) {
  auto lock = show<PressCountLock>(level2PressCountLock());
  auto presses = expand({{1, 4}, {2, 6}, {3, 3}, {4, 7}, {5, 5}});
  const int last = presses.back();
  presses.pop_back();
  press(*lock, presses);
  EXPECT_FALSE(level->stored("puzzlesolved12"));
  tap(*lock->button(last));

  // The win: input locked, buttons unhooked, the flag saved, the clip still on its page.
  EXPECT_TRUE(level->locked);
  EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved12"});
  EXPECT_TRUE(level->removed.empty());
  level->enabletrue();
  tap(*lock->button(1));
  EXPECT_EQ(soundCount("but2"), 25) << "the buttons are unhooked";
  level->enablefalse();

  advance(199);
  EXPECT_EQ(lock->currentFrame(), 1);
  advance(1);
  EXPECT_EQ(lock->currentFrame(), 2);
  EXPECT_TRUE(lock->isPlaying());
  EXPECT_TRUE(level->locked) << "the opening plays under the lock";
  playFrames(5);
  EXPECT_EQ(lock->currentFrame(), 7);
  EXPECT_FALSE(lock->isPlaying());
  EXPECT_FALSE(level->locked);
  rt::Clip* reward = lock->child("object24");
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->visible);
}

TEST_F(PressCountLockTest, LeavingHalfWayStartsFromIdleAndASolvedLockShowsItsEnd) {
  auto lock = show<PressCountLock>(level2PressCountLock());
  press(*lock, expand({{1, 4}, {2, 3}}));
  leave(*lock);
  lock = show<PressCountLock>(level2PressCountLock());
  EXPECT_EQ(counters(*lock), (std::vector<int>{1, 1, 1, 1, 1}));

  leave(*lock);
  level->set("puzzlesolved12");
  level->set("obj_taken24");
  level->enablefalse();
  lock = show<PressCountLock>(level2PressCountLock());
  EXPECT_EQ(lock->currentFrame(), 7);
  EXPECT_FALSE(lock->isPlaying());
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(lock->button(1), nullptr);
  EXPECT_FALSE(lock->child("object24")->visible);
}

TEST_F(PressCountLockTest, WithAPrerequisiteCompleteCountsWaitAndTheNextPressResetsAll) {
  // Level 10's eight-button lock: four clues needed, all four used up at the win, in order.
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved10";
  p.puzzle.prerequisites = {"obj_taken9", "obj_taken10", "obj_taken11", "obj_taken12"};
  p.puzzle.consumes = {9, 10, 11, 12};
  p.puzzle.solved.last = 7;
  p.puzzle.rewards = {{5, "Clue"}};
  p.targets = {4, 5, 3, 4, 4, 4, 3, 5};
  const Runs all = {{1, 3}, {2, 4}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 2}, {8, 4}};

  auto lock = show<PressCountLock>(p);
  for (const auto& f : {"obj_taken9", "obj_taken10", "obj_taken11"}) level->set(f);
  press(*lock, expand(all));
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(lock->counter(8), 5);
  level->set("obj_taken12");
  tap(*lock->button(2));
  EXPECT_FALSE(level->stored("puzzlesolved10"));
  EXPECT_EQ(counters(*lock), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  press(*lock, expand(all));
  EXPECT_TRUE(level->stored("puzzlesolved10"));
  EXPECT_EQ(level->removed, (std::vector<int>{9, 10, 11, 12}));
}

TEST_F(PressCountLockTest, ATargetOfOneIsNeverPressed) {
  // Level 12's lock: button 4 stands on its target from the start.
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved2";
  p.puzzle.solved.last = 9;
  p.targets = {5, 7, 4, 1, 6};
  auto lock = show<PressCountLock>(p);
  press(*lock, expand({{1, 4}, {2, 6}, {4, 1}}));
  EXPECT_EQ(counters(*lock), (std::vector<int>{1, 1, 1, 1, 1}));
  press(*lock, expand({{1, 4}, {2, 6}, {3, 3}, {5, 5}}));
  EXPECT_TRUE(level->stored("puzzlesolved2"));
}

TEST_F(PressCountLockTest, BehindACoverThePageIsFrameTwoAndTheSolvedViewFrameThree) {
  // Level 3's lock in zoom19: a cover (`movefun8`, `open8`), targets 6, 5, 7, 4, 6.
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved9";
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  p.puzzle.solved.last = 3;
  p.puzzle.firstStage = {FirstStage::Cover, "movefun8", "open8"};
  p.puzzle.rewards = {{15, "Coin"}};
  p.targets = {6, 5, 7, 4, 6};

  auto lock = show<PressCountLock>(p);
  EXPECT_EQ(lock->currentFrame(), 1);
  EXPECT_EQ(lock->button(1), nullptr);
  ASSERT_NE(lock->child("mc"), nullptr);
  EXPECT_TRUE(lock->child("mc")->hasListener(rt::PointerType::Click, "movefun8"));
  tap(*lock->child("mc"));
  EXPECT_EQ(level->sounds.back(), "draw");
  EXPECT_TRUE(level->stored("open8"));
  playFrames(1);
  ASSERT_EQ(lock->currentFrame(), 2);
  EXPECT_FALSE(lock->isPlaying());
  press(*lock, expand({{4, 3}, {2, 4}, {1, 5}, {3, 6}, {5, 5}}));
  EXPECT_TRUE(level->stored("puzzlesolved9"));
  advance(200);
  EXPECT_EQ(lock->currentFrame(), 3);
  EXPECT_FALSE(lock->isPlaying());
  EXPECT_FALSE(level->locked);

  // Unsolved, the cover is closed again on the next visit although `open8` is saved.
  leave(*lock);
  level->data.erase("puzzlesolved9");
  lock = show<PressCountLock>(p);
  EXPECT_EQ(lock->currentFrame(), 1);
}

TEST_F(PressCountLockTest, ALockedFaceThenASolvedViewThatOpensTheDoorBesideIt) {
  // Level 12's puzzle 11: locked until puzzle 3 is solved, page on frame 8, and frame 11 of its
  // solved view plays the game clip's `door` from its frame 2.
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved11";
  p.puzzle.prerequisites = {"obj_taken10"};
  p.puzzle.page = 8;
  p.puzzle.solved.last = 12;
  p.puzzle.firstStage.kind = FirstStage::Gate;
  p.puzzle.firstStage.openFlag = "puzzlesolved3";
  p.puzzle.solved.cues = {FrameCue::playSibling(11, "door")};
  p.targets = {5, 4};

  auto door = std::make_shared<rt::Clip>("Door");
  door->setName("door");
  door->setFrames(10);
  door->autoPlay = false;
  level->addChild(door);

  auto lock = show<PressCountLock>(p);
  EXPECT_EQ(lock->currentFrame(), 1);
  EXPECT_EQ(lock->child("mc"), nullptr) << "a locked face has nothing to tap";
  EXPECT_EQ(lock->button(1), nullptr);
  leave(*lock);

  level->set("puzzlesolved3");
  lock = show<PressCountLock>(p);
  ASSERT_EQ(lock->currentFrame(), 8);
  press(*lock, expand({{1, 4}, {2, 3}}));
  EXPECT_FALSE(level->stored("puzzlesolved11")) << "the chess coin is not taken yet";
  level->set("obj_taken10");
  tap(*lock->button(1));  // a press on a done button: all counters back to 1
  EXPECT_EQ(counters(*lock), (std::vector<int>{1, 1}));
  press(*lock, expand({{1, 4}, {2, 3}}));
  EXPECT_TRUE(level->stored("puzzlesolved11"));
  EXPECT_TRUE(level->removed.empty());
  advance(200);
  EXPECT_EQ(lock->currentFrame(), 9);
  EXPECT_EQ(door->currentFrame(), 1);
  playFrames(2);
  EXPECT_EQ(lock->currentFrame(), 11);
  EXPECT_TRUE(door->isPlaying());
  EXPECT_EQ(door->currentFrame(), 2);
  playFrames(1);
  EXPECT_EQ(lock->currentFrame(), 12);
  EXPECT_FALSE(level->locked);

  // A later visit shows the end at once; the door restores itself.
  leave(*lock);
  door->gotoAndStop(10);
  lock = show<PressCountLock>(p);
  EXPECT_EQ(lock->currentFrame(), 12);
  EXPECT_EQ(door->currentFrame(), 10);
}

}  // namespace
}  // namespace engine::test
