/*
 * Drives the fixture's scheduler by hand on the virtual clock and checks what ran, in which order
 * and at what time. Most tests schedule steps that append a name to a shared trace, call advance,
 * then compare the whole trace, so a missing, extra or misplaced step shows up. No real time
 * passes: a step runs when advance or runUntil carries the clock to its due time. The last tests
 * ask the runtime how long a driver may sleep and how it catches up afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "runtime/timer.h"
#include "runtime/tween.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

class SchedulerTest : public RuntimeTest {
 protected:
  // The step keeps its own copy of the text but only a pointer to the fixture, whose trace
  // outlives the runtime that TearDown drops.
  std::function<void()> note(std::string s) {
    return [this, s] { trace.push_back(s); };
  }
  std::vector<std::string> trace;
};

TEST_F(SchedulerTest, RunsByTimeThenCreationOrder) {
  // The latest step is created first, so creation order alone cannot give the expected trace; a10
  // and b10 share a time and fall back on it.
  scheduler().delay(30, note("c30"), kShellOwner);
  scheduler().delay(10, note("a10"), kShellOwner);
  scheduler().delay(10, note("b10"), kShellOwner);
  scheduler().delay(20, note("x20"), kShellOwner);
  scheduler().advance(100);
  EXPECT_EQ(trace, (std::vector<std::string>{"a10", "b10", "x20", "c30"}));
  EXPECT_DOUBLE_EQ(scheduler().now(), 100);
}

TEST_F(SchedulerTest, ZeroDelayRunsOnTheNextTurnNotInsideTheCaller) {
  scheduler().delay(0, [&] {
    trace.push_back("outer");
    scheduler().delay(0, note("inner"), kShellOwner);
    trace.push_back("outer-end");
  }, kShellOwner);
  EXPECT_TRUE(trace.empty());
  // Zero milliseconds are enough for both steps: inner becomes due at the same time, but waits
  // until outer has returned.
  scheduler().advance(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer", "outer-end", "inner"}));
}

// A tap handled with nothing due is a loop turn of its own: what it stored reaches disk when the
// turn ends, not at the next frame tick.
TEST_F(SchedulerTest, AnIdleTurnStillEndsWithTheStoresFlushed) {
  Store* store = runtime->stores().open("turns");
  auto c = box("target", {0, 0, 100, 100});
  c->on(PointerType::Click, "take", [store](PointerEvent&) { store->set("taken", Value(true)); });
  tapAt(50, 50);
  scheduler().advance(0);
  EXPECT_FALSE(store->dirty());
  // A second store on the same file sees just what was written there, so it proves the flush and
  // not merely the value in memory.
  Store onDisk("copy", store->file());
  EXPECT_TRUE(onDisk.getBool("taken"));
}

TEST_F(SchedulerTest, IntervalsRepeatUntilCancelled) {
  int n = 0;
  TaskId id = scheduler().interval(100, [&] { ++n; }, kShellOwner);
  // Runs at 100, 200 and 300; the fourth would be due at 400, after the cancel.
  scheduler().advance(350);
  EXPECT_EQ(n, 3);
  scheduler().cancel(id);
  scheduler().advance(1000);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(scheduler().pending(id));
}

TEST_F(SchedulerTest, CancellingAnOwnerDropsOnlyItsSteps) {
  scheduler().delay(10, note("shell"), kShellOwner);
  scheduler().delay(10, note("module"), 9);
  scheduler().interval(10, note("module-interval"), 9);
  scheduler().everyFrame(note("module-frame"), 9);
  // One call has to drop three kinds of step: a delay, an interval and a per-frame step. The
  // shell's delay at the same 10 ms stays.
  scheduler().cancelOwner(9);
  scheduler().advance(200);
  EXPECT_EQ(trace, (std::vector<std::string>{"shell"}));
}

TEST_F(SchedulerTest, StepsAnchoredToADestroyedClipNeverRunButDataStepsDo) {
  auto lamp = box("lamp", {0, 0, 10, 10});
  // The last argument ties the step to the lamp without keeping it alive; the data step has no
  // such tie and runs regardless.
  scheduler().delay(50, note("display"), kShellOwner, lamp->weak_from_this());
  scheduler().delay(50, note("data"), kShellOwner);
  lamp->removeAndDestroy();
  scheduler().advance(100);
  EXPECT_EQ(trace, (std::vector<std::string>{"data"}));
}

TEST_F(SchedulerTest, FrameTicksComeAfterTasksDueAtTheSameTime) {
  scheduler().everyFrame(note("frame"), kShellOwner);
  scheduler().delay(1000.0 / kFrameRate, note("task"), kShellOwner);
  scheduler().advance(1000.0 / kFrameRate);
  EXPECT_EQ(trace, (std::vector<std::string>{"task", "frame"}));
  scheduler().advance(1000);
  // One tick from the first advance and 24 from the further 1000 ms.
  EXPECT_EQ(scheduler().ticks(), 25u);
}

TEST_F(SchedulerTest, EndlessZeroDelayChainIsCutOff) {
  // The lambda schedules itself through a reference, so the variable has to outlive the advance
  // below.
  std::function<void()> again = [&] { scheduler().delay(0, again, kShellOwner); };
  scheduler().delay(0, again, kShellOwner);
  scheduler().advance(10);
  EXPECT_TRUE(Log::contains("endless chain"));
}

TEST_F(SchedulerTest, PendingDelaysExcludeRepeatingSteps) {
  scheduler().interval(1000, [] {}, kShellOwner);
  scheduler().everyFrame([] {}, kShellOwner);
  EXPECT_FALSE(scheduler().hasPendingDelays());
  scheduler().delay(5, [] {}, kShellOwner);
  EXPECT_TRUE(scheduler().hasPendingDelays());
  scheduler().advance(5);
  EXPECT_FALSE(scheduler().hasPendingDelays());
}

TEST_F(SchedulerTest, TimerCountsStopsAndCompletes) {
  Timer clock(1000);
  int ticks = 0;
  clock.onTick = [&] { ++ticks; };
  clock.start();
  scheduler().advance(3500);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(clock.currentCount(), 3);
  clock.stop();
  scheduler().advance(3000);
  EXPECT_EQ(ticks, 3);
  // The second argument limits the count: ticks at 200 and 400, then onComplete, and the timer
  // stops by itself.
  Timer once(200, 2);
  bool done = false;
  once.onComplete = [&] { done = true; };
  once.start();
  scheduler().advance(1000);
  EXPECT_TRUE(done);
  EXPECT_EQ(once.currentCount(), 2);
  EXPECT_FALSE(once.running());
}

// What a window sleeps until: the next thing that can change anything. A tick counts only while
// it moves something (a tween, a playing clip, a per-frame step); the idle threshold wakes it on
// the tick that fires Idle.
TEST_F(SchedulerTest, NextDueIsTheFirstThingThatCanChangeAnything) {
  const double tick = 1000.0 / 24;
  EXPECT_TRUE(std::isinf(runtime->nextDue())) << "a still stage with nothing pending";

  const TaskId later = scheduler().delay(5000, note("later"), kShellOwner);
  EXPECT_DOUBLE_EQ(runtime->nextDue(), 5000);

  auto moving = box("moving", {0, 0, 10, 10});
  Tween::to(*moving, 100, {{TweenProp::X, 50}});
  EXPECT_DOUBLE_EQ(runtime->nextDue(), tick) << "a tween runs on the next tick";
  // The 100 ms tween needs the tick at 125 ms to finish, so 200 ms is enough.
  scheduler().advance(200);
  EXPECT_DOUBLE_EQ(runtime->nextDue(), 5000) << "the tween is over";

  auto looping = box("looping", {0, 0, 10, 10});
  looping->setFrames(3);
  looping->play();
  // The small nudge keeps a tick that falls exactly on now from being taken for the next one.
  EXPECT_NEAR(runtime->nextDue(), scheduler().tickAtOrAfter(scheduler().now() + 1e-6), 1e-9);
  looping->stop();

  const TaskId each = scheduler().everyFrame([] {}, kShellOwner);
  EXPECT_LT(runtime->nextDue(), 5000) << "a per-frame step runs every tick";
  // Both earlier steps must go, or the 5000 ms delay and the frame step would still take part in
  // the answers below.
  scheduler().cancel(each);
  scheduler().cancel(later);

  runtime->lifecycle().setIdleThreshold(1000);
  runtime->lifecycle().noteInput(scheduler().now());
  // Now is 200, so the threshold passes at 1200, between ticks 28 and 29; the expected wake-up is
  // tick 29, at about 1208.3 ms.
  const double idleAt = scheduler().now() + 1000;
  EXPECT_DOUBLE_EQ(runtime->nextDue(), scheduler().tickAtOrAfter(idleAt));
  EXPECT_GE(runtime->nextDue(), idleAt);
  EXPECT_LT(runtime->nextDue(), idleAt + tick);
}

// A driver that slept through quiet ticks catches up at once; what is due then runs as it would
// have, and the tick count is what running every tick would have left.
TEST_F(SchedulerTest, QuietTicksPassWithoutRunning) {
  const double tick = 1000.0 / 24;
  int ticks = 0;
  scheduler().onTick = [&] { ++ticks; };
  // Declares the ticks idle, which lets the clock pass them without calling onTick.
  scheduler().tickBusy = [] { return false; };
  scheduler().delay(10000, note("due"), kShellOwner);

  runtime->passQuietTime(60000);
  EXPECT_LT(scheduler().now(), 10000) << "never past what is due";
  // The allowed sleep of 60000 ms is cut short by the delay, yet must end less than two ticks,
  // about 83 ms, before it.
  EXPECT_GT(scheduler().now(), 10000 - 2 * tick);
  scheduler().runUntil(10000);
  EXPECT_EQ(trace, (std::vector<std::string>{"due"}));
  EXPECT_LE(ticks, 1) << "the quiet ticks were counted, not run";
  EXPECT_EQ(scheduler().ticks(), 240u) << "tick 240 falls on 10000 ms";
}

}  // namespace
}  // namespace rt::test
