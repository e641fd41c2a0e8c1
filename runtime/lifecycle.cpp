/*
 * Keeps named handlers per event and runs them when asked or on a state change: input ending
 * idleness, the idle threshold passing, the first exit request. The idle and exit flags change
 * before their handlers run, so a handler sees the new state and a nested call does not fire the
 * event twice. Times come from the caller and must share one clock.
 */
#include "runtime/lifecycle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/runtime.h"

namespace rt {

void Lifecycle::on(LifecycleEvent event, const std::string& name, Handler handler, OwnerId owner) {
  // The same (event, name) registered again keeps the first: the game's scripts rely on it.
  handlers_.try_emplace({event, name}, Entry{std::move(handler), owner, nextOrder_++});
}

void Lifecycle::off(LifecycleEvent event, const std::string& name) {
  handlers_.erase({event, name});
}

void Lifecycle::releaseOwner(OwnerId owner) {
  std::erase_if(handlers_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void Lifecycle::fire(LifecycleEvent event) {
  struct Due {
    std::string name;
    std::uint64_t order;
  };
  // A snapshot of names and orders, since handlers may change the map during the loop.
  std::vector<Due> due;
  // The empty string sorts before other names, so this finds the event's first entry.
  for (auto it = handlers_.lower_bound({event, std::string()});
       it != handlers_.end() && it->first.first == event; ++it)
    due.push_back({it->first.second, it->second.order});
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });

  for (const Due& d : due) {
    auto it = handlers_.find({event, d.name});
    // Removed meanwhile, or removed and registered anew: not this time.
    if (it == handlers_.end() || it->second.order != d.order) continue;
    Handler handler = it->second.handler;  // the handler may remove itself
    const OwnerId owner = it->second.owner;
    if (Runtime::exists()) {
      Runtime::OwnerScope scope(owner);
      handler();
    } else {
      handler();
    }
  }
}

// A zero, negative, infinite or NaN threshold turns idle tracking off.
void Lifecycle::setIdleThreshold(double ms) { idleMs_ = (std::isfinite(ms) && ms > 0) ? ms : 0; }

void Lifecycle::noteInput(double nowMs) {
  lastInput_ = nowMs;
  if (!idle_) return;
  idle_ = false;
  fire(LifecycleEvent::Present);
}

double Lifecycle::idleDue() const { return idle_ || idleMs_ <= 0 ? INFINITY : lastInput_ + idleMs_; }

void Lifecycle::checkIdle(double nowMs) {
  // With a threshold of 5000 and input at 2000, a check at 6999 returns and one at 7000 fires.
  if (idle_ || idleMs_ <= 0 || nowMs - lastInput_ < idleMs_) return;
  idle_ = true;
  fire(LifecycleEvent::Idle);
}

void Lifecycle::requestExit() {
  if (exit_) return;
  exit_ = true;
  fire(LifecycleEvent::Exit);
}

}  // namespace rt
