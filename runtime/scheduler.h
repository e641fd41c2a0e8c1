#pragma once
// The scheduler: one thread, virtual milliseconds. Serves one-shot delays, repeating intervals,
// per-frame callbacks and the stage's frame ticks in one deterministic order:
//   - by due time; at equal times, tasks before the frame tick, and tasks in creation order;
//   - a delay of 0 ms runs in the next loop turn, never inside the call that made it;
//   - one due task is one loop turn; the end-of-turn hook (store flushes) runs after each turn;
//   - a frame tick (every 1000/24 ms) runs the tick hook: tweens, then playing timelines, then
//     per-frame callbacks in creation order.
// Every task has an owner (the shell or a loaded module) and may have an anchor clip: a task
// whose anchor was destroyed is dropped without running (display steps never touch a dead clip).
// Data steps are scheduled without an anchor and run while their owner is loaded.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "runtime/clip.h"
#include "runtime/owner.h"

namespace rt {

using TaskId = std::uint64_t;

class Scheduler {
 public:
  Scheduler();

  double now() const { return now_; }

  TaskId delay(double ms, std::function<void()> fn, OwnerId owner, ClipWeak anchor = {});
  TaskId interval(double ms, std::function<void()> fn, OwnerId owner, ClipWeak anchor = {});
  TaskId everyFrame(std::function<void()> fn, OwnerId owner, ClipWeak anchor = {});
  void cancel(TaskId id);
  bool pending(TaskId id) const;
  void cancelOwner(OwnerId owner);

  // Runs everything due up to now + ms, in order, advancing the virtual clock.
  void advance(double ms);
  // Advances to the next due item (task or tick) and runs it; returns false if nothing is due
  // before `limit` ms from now.
  bool step(double limit);
  // Real-time drivers: set the clock to `ms` (never backwards) and run what is due.
  void runUntil(double ms);

  // The earliest virtual time at which running the clock can change anything: the first timed
  // task, or the next frame tick when a tick has work (per-frame callbacks, or tickBusy says so);
  // INFINITY when nothing is pending. A real-time driver sleeps until then.
  double nextDue() const;
  // Counts the frame ticks before `ms` as run without running them: for a driver that slept
  // through ticks that would have moved nothing (see nextDue).
  void countTicksBefore(double ms);
  // The first frame tick at or after `ms`.
  double tickAtOrAfter(double ms) const;

  // True when a one-shot delay is pending (intervals and per-frame callbacks excepted).
  bool hasPendingDelays() const;
  std::size_t taskCount() const { return tasks_.size(); }
  std::uint64_t ticks() const { return tickCount_; }

  std::function<void()> onTick;     // the stage tick: tweens, timelines (set by the runtime)
  std::function<void()> onTurnEnd;  // after each turn: flush dirty stores
  std::function<bool()> tickBusy;   // true while a tick moves something (unset: always)

 private:
  enum class Kind { Delay, Interval, Frame };
  struct Task {
    TaskId id;
    Kind kind;
    double due;
    double period;
    std::function<void()> fn;
    OwnerId owner;
    ClipWeak anchor;
    bool anchored;
  };
  TaskId add(Kind kind, double due, double period, std::function<void()> fn, OwnerId owner,
             ClipWeak anchor);
  bool runOne(double limitTime);
  void tick();
  double nextTickTime() const;
  bool anchorDead(const Task& t) const;

  double now_ = 0;
  std::uint64_t tickCount_ = 0;
  TaskId nextId_ = 1;
  std::map<TaskId, Task> tasks_;                       // all tasks, by creation order
  std::set<std::pair<double, TaskId>> queue_;          // timed tasks by (due, creation)
};

}  // namespace rt
