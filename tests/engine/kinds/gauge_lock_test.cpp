// Gauge locks: a tap moves only its own display, the end stop holds, the win takes no input lock;
// level 2's panel replays its displays and never opens; the played step with delayed tests.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level2_rows.h"

namespace engine::test {
namespace {

// Level 4's six-gauge lock: targets 4, 6, 5, 3, 4, 2, the clue item 14 taken and used up.
GaugeLockParams sixGauges() {
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved4";
  // Item 14 appears twice on purpose: its taken flag is needed for the win, and the win then
  // removes the item.
  p.puzzle.prerequisites = {"obj_taken14"};
  p.puzzle.consumes = {14};
  p.puzzle.solved.last = 9;
  p.puzzle.rewards = {{9, "Clue"}};
  // Target first, then the last frame. Displays start on frame 1, so target t takes t - 1 taps: 3,
  // 5, 4, 2, 3 and 1, or 18 in all.
  for (int t : {4, 6, 5, 3, 4, 2}) p.gauges.push_back({t, 8, {}, {}});
  return p;
}

struct TapCase {
  const char* what;
  std::vector<int> taps;  // buttons, in order
  bool prerequisite;
  // Where the displays rest after the last tap, whether or not the lock opened.
  std::vector<int> frames;  // m1 .. m6 afterwards
  bool solved;
};

// Both solving rows hold the same 18 taps and reach the goal only with the last one, so no tap
// falls after the win. In the row that goes past, gauge 1 stands on 4 only while the others are
// still on 1. In the end stop row, 11 taps from frame 1 would give 12, but the display holds at 8.
const TapCase kSixGaugeTaps[] = {
    {"every gauge on its target", {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 6}, true, {4, 6, 5, 3, 4, 2}, true},
    {"the order does not matter", {6, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 2, 3, 2}, true, {4, 6, 5, 3, 4, 2}, true},
    {"right, but the clue not taken", {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 6}, false, {4, 6, 5, 3, 4, 2}, false},
    {"one gauge past its target", {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 6}, true, {5, 6, 5, 3, 4, 2}, false},
    {"a tap moves only its own display", {3, 3}, true, {1, 1, 3, 1, 1, 1}, false},
    {"the end stop holds", {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, true, {1, 1, 1, 1, 1, 8}, false},
};

class GaugeLockTest : public KindsTest {
 protected:
  std::vector<int> frames(const GaugeLock& lock) {
    std::vector<int> out;
    for (int k = 1; k <= lock.gaugeCount(); ++k) out.push_back(lock.display(k)->currentFrame());
    return out;
  }
  // Needs a lock that still shows its buttons: on the solved view `button` gives null.
  void taps(GaugeLock& lock, const std::vector<int>& buttons) {
    for (int b : buttons) tap(*lock.button(b));
  }
};

TEST_F(GaugeLockTest, SixGaugeTapTable) {
  for (const auto& c : kSixGaugeTaps) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.prerequisite) level->set("obj_taken14");
    auto lock = show<GaugeLock>(sixGauges());
    taps(*lock, c.taps);
    // Every tap sounds, including those that move nothing on the end stop and the one that wins.
    EXPECT_EQ(soundCount("but2"), static_cast<int>(c.taps.size()));
    EXPECT_EQ(frames(*lock), c.frames);
    EXPECT_EQ(level->stored("puzzlesolved4"), c.solved);
    // An unsolved row follows the solved ones, so this relies on `fresh` also emptying the log.
    EXPECT_EQ(rt::Log::contains("succcccccce"), c.solved);
    EXPECT_EQ(level->removed, c.solved ? std::vector<int>{14} : std::vector<int>{});
    EXPECT_FALSE(level->locked) << "the kind takes no input lock";
  }
}

TEST_F(GaugeLockTest, TheWinUnhooksTheButtonsAndPlaysTheSolvedViewLater) {
  level->set("obj_taken14");
  auto lock = show<GaugeLock>(sixGauges());
  taps(*lock, kSixGaugeTaps[0].taps);
  ASSERT_TRUE(level->stored("puzzlesolved4"));
  tap(*lock->button(1));
  EXPECT_EQ(lock->display(1)->currentFrame(), 4) << "the buttons are unhooked";
  // One millisecond short of the 200 ms between the win and the solved view. The flag is already
  // stored by then, so leaving in that gap loses nothing.
  advance(199);
  EXPECT_EQ(lock->currentFrame(), 1);
  advance(1);
  EXPECT_EQ(lock->currentFrame(), 2);
  // Seven frames on from frame 2 is 9, the value given as `solved.last`.
  playFrames(7);
  EXPECT_EQ(lock->currentFrame(), 9);
  EXPECT_FALSE(lock->isPlaying());
  ASSERT_NE(lock->child("object9"), nullptr);

  leave(*lock);
  // With the reward taken, the next entry must go straight to frame 9 and keep the pick-up in the
  // view but hidden.
  level->set("obj_taken9");
  lock = show<GaugeLock>(sixGauges());
  EXPECT_EQ(lock->currentFrame(), 9);
  EXPECT_EQ(lock->button(1), nullptr);
  EXPECT_FALSE(lock->child("object9")->visible);
}

TEST_F(GaugeLockTest, EveryVisitStartsOnFrameOneAndATargetOfOneNeedsNoTap) {
  // Level 14's two-counter lock behind a solved pair grid, and a second display left untouched.
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved8";
  p.puzzle.prerequisites = {"puzzlesolved7"};
  // The first gauge needs nine taps, 1 + 9 = 10. The second has its target on frame 1 and is right
  // from the start.
  p.gauges = {{10, 12, {}, {}}, {1, 8, {}, {}}};
  p.handCursor = true;
  auto lock = show<GaugeLock>(p);
  EXPECT_TRUE(lock->button(1)->buttonMode);
  taps(*lock, std::vector<int>(9, 1));
  EXPECT_FALSE(level->stored("puzzlesolved8")) << "the pair grid is not solved";
  leave(*lock);
  level->set("puzzlesolved7");
  lock = show<GaugeLock>(p);
  // The reset matters for the next nine taps: carried on from 10, the first display would run to
  // its stop at 12 and miss the target.
  EXPECT_EQ(frames(*lock), (std::vector<int>{1, 1}));
  taps(*lock, std::vector<int>(9, 1));
  EXPECT_TRUE(level->stored("puzzlesolved8"));
  advance(200);
  // No `solved.last` is given here, and the solved view rests on frame 2.
  EXPECT_EQ(lock->currentFrame(), 2);
  EXPECT_FALSE(lock->isPlaying());
}

TEST_F(GaugeLockTest, OnTheEndStopATapTestsAgainWhenThePrerequisiteArrives) {
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved8";
  p.puzzle.prerequisites = {"Clue20_saw"};
  // Target and end stop are both 3, so two taps reach it and the other two move nothing.
  p.gauges = {{3, 3, {}, {}}};
  auto lock = show<GaugeLock>(p);
  taps(*lock, {1, 1, 1, 1});
  EXPECT_EQ(lock->display(1)->currentFrame(), 3);
  EXPECT_FALSE(level->stored("puzzlesolved8"));
  level->set("Clue20_saw");
  // The display cannot move, but the tap must still run the test; otherwise the lock could not
  // open during this visit.
  tap(*lock->button(1));
  EXPECT_TRUE(level->stored("puzzlesolved8"));
}

TEST_F(GaugeLockTest, Level2PanelReplaysItsDisplaysAndNeverOpens) {
  auto lock = show<GaugeLock>(level2GaugeLock());
  EXPECT_EQ(lock->name(), "puzzlesolved11");
  EXPECT_TRUE(lock->decoy());
  for (int b = 1; b <= 5; ++b) {
    SCOPED_TRACE(b);
    tap(*lock->button(b));
    EXPECT_EQ(lock->display(b)->currentFrame(), 2);
    EXPECT_TRUE(lock->display(b)->isPlaying());
    // Three frames on from frame 2 leaves the display at 5, short of its end at 8, so the second
    // tap comes in mid-run.
    playFrames(3);
    tap(*lock->button(b));  // mid-animation: from frame 2 again
    EXPECT_EQ(lock->display(b)->currentFrame(), 2);
    playFrames(10);
    EXPECT_EQ(lock->display(b)->currentFrame(), 8);
    EXPECT_FALSE(lock->display(b)->isPlaying());
    // Only higher-numbered displays are checked, as the lower ones have already been played to
    // their end.
    for (int other = b + 1; other <= 5; ++other) EXPECT_EQ(lock->display(other)->currentFrame(), 1);
  }
  // Whatever the readings, nothing opens.
  for (int round = 0; round < 20; ++round) {
    // Four taps on each button with 0 to 6 frames between them, so displays are caught at many
    // different readings.
    tap(*lock->button(1 + round % 5));
    playFrames(round % 7);
  }
  advance(1000);
  // Two taps on each of the five buttons, then 20 more.
  EXPECT_EQ(soundCount("but2"), 30);
  // `set` does not add to `writes`, so an empty list means that the panel saved no state at all.
  EXPECT_TRUE(level->writes.empty());
  EXPECT_FALSE(rt::Log::contains("succcccccce"));
  EXPECT_EQ(lock->currentFrame(), 1);

  // Only a restored flag shows its end, with nothing hooked.
  leave(*lock);
  level->set("puzzlesolved11");
  lock = show<GaugeLock>(level2GaugeLock());
  EXPECT_EQ(lock->currentFrame(), lock->lastFrame());
  EXPECT_EQ(lock->button(1), nullptr);
}

// Level 9's lock: a tap plays its display on to the next notch; each tap's test runs 1.8 s
// later, and the solved view follows 2 s after the win by going to frame 2.
GaugeLockParams notchedGauges() {
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved2";
  p.puzzle.prerequisites = {"obj_taken3"};
  p.puzzle.consumes = {3};
  p.puzzle.rewards = {{2, "Key"}};
  p.step = GaugeLockParams::PlayToNextRest;
  p.testDelayMs = 1800;
  p.winDelayMs = 2000;
  // The targets are notches, not tap counts: 21, 28, 7 and 14 take 3, 4, 1 and 2 taps when each
  // run is allowed to finish.
  for (int t : {21, 28, 7, 14}) p.gauges.push_back({t, 28, {7, 14, 21, 28}, {}});
  return p;
}

TEST_F(GaugeLockTest, NotchedDisplaysAndDelayedTests) {
  struct Case {
    const char* what;
    bool taken;
    bool leaveBeforeTest;
    bool solved;
  } cases[] = {
      {"the test 1.8 s after the last tap opens it", true, false, true},
      {"without the clue nothing opens", false, false, false},
      {"a test pending when the view is left does nothing", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.taken) level->set("obj_taken3");
    auto lock = show<GaugeLock>(notchedGauges());
    tap(*lock->button(3));
    EXPECT_EQ(lock->display(3)->currentFrame(), 2);
    // The tap itself moved the display to frame 2, so five more frames bring it to the first notch
    // at 7.
    playFrames(5);
    EXPECT_EQ(lock->display(3)->currentFrame(), 7);
    EXPECT_FALSE(lock->display(3)->isPlaying()) << "it rests on its notch";
    // Button 4 gets one of its two taps, which leaves m4 on 7 and keeps the lock one tap from its
    // goal.
    for (auto [button, notches] : {std::pair{1, 3}, {2, 4}, {4, 1}})
      for (int n = 0; n < notches; ++n) {
        tap(*lock->button(button));
        // Seven frames are enough for a full run between notches, so the next tap starts from
        // rest.
        playFrames(7);
      }
    // Longer than the 1800 ms test delay, so no earlier test is still waiting and the next tap's
    // test alone decides the result.
    advance(2000);  // every test so far finds m4 short of its target
    EXPECT_EQ(lock->display(2)->currentFrame(), 28);
    EXPECT_FALSE(level->stored("puzzlesolved2"));
    tap(*lock->button(4));
    playFrames(7);
    EXPECT_EQ(lock->display(4)->currentFrame(), 14);
    // The test keeps its own pointer to the lock, so the object outlives the view; the pending
    // test must still come to nothing.
    if (c.leaveBeforeTest) leave(*lock);
    // The frames just played have used up part of the 1800 ms. Taking them off, and 2 ms more,
    // stops just before the test is due.
    advance(1800 - 7 * 1000.0 / rt::kFrameRate - 2);
    EXPECT_FALSE(level->stored("puzzlesolved2")) << "the last tap's test has not run yet";
    advance(2);
    EXPECT_EQ(level->stored("puzzlesolved2"), c.solved);
    EXPECT_EQ(level->removed, c.solved ? std::vector<int>{3} : std::vector<int>{});
    if (!c.solved) continue;
    EXPECT_FALSE(level->locked);
    // 1 + 1998 = 1999 ms since the win, so the solved view is due with the next millisecond.
    advance(1998);  // the win came with the test, 1 ms ago
    EXPECT_EQ(lock->currentFrame(), 1);
    advance(1);
    EXPECT_EQ(lock->currentFrame(), 2);
    EXPECT_FALSE(lock->isPlaying());
    EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved2"}) << "later tests change nothing";
  }
}

TEST_F(GaugeLockTest, NotchedDisplayStaysOnItsLastNotch) {
  auto lock = show<GaugeLock>(notchedGauges());
  // Four taps go through 7, 14, 21 and 28; the fifth and sixth must neither wrap round to the
  // start nor leave the display playing.
  for (int n = 0; n < 6; ++n) {
    tap(*lock->button(2));
    playFrames(8);
  }
  EXPECT_EQ(lock->display(2)->currentFrame(), 28);
  EXPECT_FALSE(lock->display(2)->isPlaying());
}

}  // namespace
}  // namespace engine::test
