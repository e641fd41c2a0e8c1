#pragma once
// A repeating timer with a delay and a repeat count (0: forever), started and stopped at will;
// its ticks are interval steps of the scheduler owned by whoever made the timer.
#include <functional>

#include "runtime/scheduler.h"

namespace rt {

class Timer {
 public:
  Timer(double delayMs, int repeatCount = 0, OwnerId owner = kNoOwner);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> onTick;
  std::function<void()> onComplete;  // after the last of repeatCount ticks
  void start();
  void stop();
  void reset();  // stop and count from zero
  bool running() const { return task_ != 0; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }

 private:
  double delay_;
  int repeat_;
  OwnerId owner_;
  int count_ = 0;
  TaskId task_ = 0;
};

}  // namespace rt
