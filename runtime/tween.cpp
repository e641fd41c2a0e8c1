/*
 * Animates clip properties from a shared list of running tweens. Tween::to() records the starting
 * values and queues a finishing task, updateAll() sets the values in between, and the finishing
 * task sets the exact end values, removes the entry and calls the completion. An entry whose task
 * is no longer pending is dropped at the next update.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <list>

#include "runtime/runtime.h"

namespace rt {
namespace {

struct Running {
  ClipWeak clip;
  double start = 0, duration = 0;
  std::vector<std::pair<TweenProp, double>> from;
  std::vector<TweenTarget> targets;
  TaskId finish = 0;
};

// A list, because each finishing task keeps an iterator to its entry, which must stay valid while
// others come and go.
std::list<Running>& running() {
  static std::list<Running> all;
  return all;
}

double& prop(Clip& c, TweenProp p) {
  switch (p) {
    case TweenProp::X: return c.x;
    case TweenProp::Y: return c.y;
    case TweenProp::Alpha: return c.alpha;
    case TweenProp::ScaleX: return c.scaleX;
    case TweenProp::ScaleY: return c.scaleY;
    case TweenProp::Width: return c.w;
    case TweenProp::Height: return c.h;
  }
  return c.x;
}

void apply(Running& r, Clip& c, double t) {
  // Halfway through, easeOut(0.5) is 0.75, so a move from 100 to 200 stands at 175.
  double e = easeOut(std::clamp(t, 0.0, 1.0));
  for (std::size_t i = 0; i < r.targets.size(); ++i)
    prop(c, r.targets[i].prop) = r.from[i].second + (r.targets[i].to - r.from[i].second) * e;
}

}  // namespace

double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

TaskId Tween::to(Clip& clip, double durationMs, std::vector<TweenTarget> targets,
                 std::function<void()> onComplete) {
  auto& sched = Runtime::current().scheduler();
  Running r;
  r.clip = clip.weak_from_this();
  r.start = sched.now();
  r.duration = std::max(0.0, durationMs);
  // Built in the order of targets, since apply() pairs the two by index.
  for (auto& t : targets) r.from.push_back({t.prop, prop(clip, t.prop)});
  r.targets = std::move(targets);
  auto& all = running();
  all.push_back(std::move(r));
  auto it = std::prev(all.end());
  // The finishing step sets the exact targets; it is anchored, so a destroyed clip drops it.
  it->finish = sched.delay(
      it->duration,
      [it, onComplete = std::move(onComplete)]() {
        ClipPtr c = it->clip.lock();
        if (c) apply(*it, *c, 1);
        // Removed before the callback, so a callback that kills or starts tweens on this clip does
        // not meet the finished one.
        running().erase(it);
        if (c && !c->destroyed() && onComplete) onComplete();
      },
      clip.owner(), clip.weak_from_this());
  return it->finish;
}

void Tween::killTweensOf(Clip& clip) {
  auto& all = running();
  for (auto it = all.begin(); it != all.end();) {
    ClipPtr c = it->clip.lock();
    if (c.get() == &clip) {
      if (Runtime::exists()) Runtime::current().scheduler().cancel(it->finish);
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}

void Tween::updateAll(double nowMs) {
  auto& all = running();
  auto& sched = Runtime::current().scheduler();
  for (auto it = all.begin(); it != all.end();) {
    ClipPtr c = it->clip.lock();
    if (!c || c->destroyed() || !sched.pending(it->finish)) {
      // The task holds an iterator to this entry, so it must not run once the entry is erased.
      if (c && sched.pending(it->finish)) sched.cancel(it->finish);
      it = all.erase(it);
      continue;
    }
    // A zero duration would divide by zero; such a tween is left to its finishing task.
    if (it->duration > 0) apply(*it, *c, (nowMs - it->start) / it->duration);
    ++it;
  }
}

std::size_t Tween::active() { return running().size(); }
void Tween::clearAll() { running().clear(); }

}  // namespace rt
