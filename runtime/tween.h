#pragma once
// Tweens: move numeric properties of a clip to targets over a duration with the one default
// easing (quadratic ease-out). The completion callback is a display step: it is dropped when the
// clip is destroyed first. Data effects never belong in a tween's completion.
#include <functional>
#include <string>
#include <vector>

#include "runtime/scheduler.h"

namespace rt {

enum class TweenProp { X, Y, Alpha, ScaleX, ScaleY, Width, Height };

struct TweenTarget {
  TweenProp prop;
  double to;
};

double easeOut(double t);  // 0..1 -> 0..1

class Tween {
 public:
  // Starts at once; returns the scheduler task that finishes it (cancel it to kill the tween).
  static TaskId to(Clip& clip, double durationMs, std::vector<TweenTarget> targets,
                   std::function<void()> onComplete = {});
  static void killTweensOf(Clip& clip);
  // Tick hook: the runtime calls it every frame tick.
  static void updateAll(double nowMs);
  static std::size_t active();
  static void clearAll();  // a runtime ending drops every tween
};

}  // namespace rt
