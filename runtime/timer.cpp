/*
 * Counts ticks of one scheduler interval task, whose id in task_ doubles as the running flag.
 */
#include "runtime/timer.h"

#include "runtime/runtime.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount, OwnerId owner)
    : delay_(delayMs), repeat_(repeatCount),
      owner_(owner != kNoOwner ? owner : (Runtime::exists() ? Runtime::current().currentOwner() : kShellOwner)) {}

Timer::~Timer() { stop(); }

void Timer::start() {
  if (task_ || !Runtime::exists()) return;
  task_ = Runtime::current().scheduler().interval(delay_, [this] {
    ++count_;
    bool last = repeat_ > 0 && count_ >= repeat_;
    // Stopping before the callbacks lets them start the timer again without this step cancelling
    // the new task.
    if (last) stop();
    if (onTick) onTick();
    if (last && onComplete) onComplete();
  }, owner_);
}

void Timer::stop() {
  if (task_ && Runtime::exists()) Runtime::current().scheduler().cancel(task_);
  task_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

}  // namespace rt
