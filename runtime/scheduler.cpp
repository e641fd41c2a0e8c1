/*
 * Runs timed tasks and frame ticks one at a time, in due order, on a virtual clock that never goes
 * back. tasks_ holds each pending task, while queue_ orders just the timed ones, so delays and
 * intervals must enter and leave both together. advance() repeats runOne() up to its target time,
 * and runOne() either runs the first queued task or hands over to tick().
 */
#include "runtime/scheduler.h"

#include <cmath>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace rt {
namespace {
constexpr double kTickMs = 1000.0 / kFrameRate;
constexpr long kMaxTurnsAtOneTime = 200000;
}

Scheduler::Scheduler() = default;

TaskId Scheduler::add(Kind kind, double due, double period, std::function<void()> fn, OwnerId owner,
                      ClipWeak anchor) {
  TaskId id = nextId_++;
  // Recorded now, before the anchor is moved away: later an anchor that was never given and one
  // whose clip has died would both look expired.
  bool anchored = !anchor.expired();
  if (owner == kNoOwner) owner = Runtime::exists() ? Runtime::current().currentOwner() : kShellOwner;
  tasks_.emplace(id, Task{id, kind, due, period, std::move(fn), owner, std::move(anchor), anchored});
  if (kind != Kind::Frame) queue_.insert({due, id});
  return id;
}

TaskId Scheduler::delay(double ms, std::function<void()> fn, OwnerId owner, ClipWeak anchor) {
  return add(Kind::Delay, now_ + std::max(0.0, ms), 0, std::move(fn), owner, std::move(anchor));
}

TaskId Scheduler::interval(double ms, std::function<void()> fn, OwnerId owner, ClipWeak anchor) {
  // The floor of 1 ms makes each repeat move the clock on, so an interval cannot loop for ever at
  // one time.
  double period = std::max(1.0, ms);
  return add(Kind::Interval, now_ + period, period, std::move(fn), owner, std::move(anchor));
}

TaskId Scheduler::everyFrame(std::function<void()> fn, OwnerId owner, ClipWeak anchor) {
  return add(Kind::Frame, 0, 0, std::move(fn), owner, std::move(anchor));
}

void Scheduler::cancel(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // The queue entry is found by its exact due time, so a task's due must change only together with
  // its entry, as runOne() does.
  if (it->second.kind != Kind::Frame) queue_.erase({it->second.due, id});
  tasks_.erase(it);
}

bool Scheduler::pending(TaskId id) const { return tasks_.count(id) != 0; }

void Scheduler::cancelOwner(OwnerId owner) {
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if (it->second.owner == owner) {
      if (it->second.kind != Kind::Frame) queue_.erase({it->second.due, it->first});
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Scheduler::anchorDead(const Task& t) const {
  if (!t.anchored) return false;
  auto c = t.anchor.lock();
  return !c || c->destroyed();
}

bool Scheduler::hasPendingDelays() const {
  for (const auto& [id, t] : tasks_)
    if (t.kind == Kind::Delay && !anchorDead(t)) return true;
  return false;
}

double Scheduler::nextTickTime() const { return static_cast<double>(tickCount_ + 1) * kTickMs; }

double Scheduler::tickAtOrAfter(double ms) const {
  return std::max(nextTickTime(), std::ceil(ms / kTickMs) * kTickMs);
}

void Scheduler::countTicksBefore(double ms) {
  if (!std::isfinite(ms)) return;
  // With 24 ticks a second, 125 ms is tick 3: 3 - 1e-9 rounds up to 3, less 1 gives 2, and tick 3
  // is left to run. The small margin keeps a rounding error just above 3 from skipping it.
  const double before = std::ceil(ms / kTickMs - 1e-9) - 1;  // the last tick strictly before ms
  if (before <= static_cast<double>(tickCount_)) return;
  tickCount_ = static_cast<std::uint64_t>(before);
  now_ = std::max(now_, static_cast<double>(tickCount_) * kTickMs);
}

double Scheduler::nextDue() const {
  double due = queue_.empty() ? INFINITY : queue_.begin()->first;
  bool tickWork = !tickBusy || tickBusy();
  for (auto it = tasks_.begin(); !tickWork && it != tasks_.end(); ++it)
    tickWork = it->second.kind == Kind::Frame;
  return tickWork ? std::min(due, nextTickTime()) : due;
}

void Scheduler::tick() {
  ++tickCount_;
  if (onTick) onTick();
  // Per-frame callbacks in creation order; ones added during this pass wait for the next tick.
  std::vector<TaskId> frameTasks;
  // Ids are gathered first because a callback may add or cancel tasks; each is looked up again
  // before it runs.
  for (const auto& [id, t] : tasks_)
    if (t.kind == Kind::Frame) frameTasks.push_back(id);
  for (TaskId id : frameTasks) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;
    if (anchorDead(it->second)) {
      tasks_.erase(it);
      continue;
    }
    // A copy, since the callback may cancel its own task and so destroy the stored function while
    // it runs.
    auto fn = it->second.fn;
    Runtime::OwnerScope as(it->second.owner);
    fn();
  }
  if (onTurnEnd) onTurnEnd();
}

// Runs the earliest due item at or before limitTime; false when there is none.
bool Scheduler::runOne(double limitTime) {
  double taskDue = queue_.empty() ? INFINITY : queue_.begin()->first;
  double tickDue = nextTickTime();
  if (taskDue > limitTime && tickDue > limitTime) return false;
  // The next tick's time is finite, so this branch is taken only when the queue has an entry.
  if (taskDue <= tickDue) {  // tasks before the tick at equal times
    auto [due, id] = *queue_.begin();
    queue_.erase(queue_.begin());
    now_ = std::max(now_, due);
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return true;
    Task& t = it->second;
    if (anchorDead(t)) {
      tasks_.erase(it);
      return true;
    }
    auto fn = t.fn;
    OwnerId owner = t.owner;
    // A delay is gone before its callback runs, so pending() is already false inside it; an
    // interval is queued again first, so its callback can cancel it.
    if (t.kind == Kind::Delay) {
      tasks_.erase(it);
    } else {
      // Counted from the due time, not the clock, so a late run causes no drift: a 100 ms interval
      // due at 100 is next due at 200 even if it ran at 130.
      t.due = due + t.period;
      queue_.insert({t.due, id});
    }
    {
      Runtime::OwnerScope as(owner);
      fn();
    }
    if (onTurnEnd) onTurnEnd();
    return true;
  }
  now_ = std::max(now_, tickDue);
  tick();
  return true;
}

void Scheduler::advance(double ms) {
  double target = now_ + std::max(0.0, ms);
  // A 0-ms step still gives one loop turn: due delays (made "for the next turn") run now.
  // A chain of 0-ms delays that never ends is cut off rather than hanging the game.
  double lastTime = now_;
  long sameTimeTurns = 0;
  bool turned = false;
  while (runOne(target)) {
    turned = true;
    if (now_ != lastTime) {
      lastTime = now_;
      sameTimeTurns = 0;
    } else if (++sameTimeTurns > kMaxTurnsAtOneTime) {
      Log::line("scheduler: endless chain of 0-ms steps cut off at " + std::to_string(now_) + " ms");
      break;
    }
  }
  // A turn with nothing due still ends like any other: input handled in it reaches the stores.
  if (!turned && onTurnEnd) onTurnEnd();
  // After a cut-off chain the clock still reaches the target; the steps left over are then overdue
  // and run first in the next advance.
  now_ = std::max(now_, target);
}

// Unlike advance(), this leaves the clock at the item it ran, or unmoved when nothing was due.
bool Scheduler::step(double limit) { return runOne(now_ + limit); }

void Scheduler::runUntil(double ms) {
  if (ms < now_) ms = now_;
  advance(ms - now_);
}

}  // namespace rt
