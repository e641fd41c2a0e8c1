#pragma once
// Application lifecycle: activate, deactivate, user idle (no input for a settable threshold),
// user present (input after idleness), exit. Listeners are keyed by (event, name).
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "runtime/owner.h"
#include "runtime/scheduler.h"

namespace rt {

enum class LifecycleEvent { Activate, Deactivate, Idle, Present, Exit, NetworkChange };

class Lifecycle {
 public:
  using Handler = std::function<void()>;
  void on(LifecycleEvent event, const std::string& name, Handler handler, OwnerId owner);
  void off(LifecycleEvent event, const std::string& name);
  void releaseOwner(OwnerId owner);
  void fire(LifecycleEvent event);

  // Idle tracking: the driver reports input; the runtime checks the threshold on its clock.
  void setIdleThreshold(double ms);
  double idleThreshold() const { return idleMs_; }
  void noteInput(double nowMs);
  void checkIdle(double nowMs);
  bool isIdle() const { return idle_; }

  // Exit asked for (the back-key dialog's yes): stores are flushed, the driver stops.
  void requestExit();
  bool exitRequested() const { return exit_; }

 private:
  struct Entry {
    Handler handler;
    OwnerId owner;
  };
  std::map<std::pair<LifecycleEvent, std::string>, Entry> handlers_;
  double idleMs_ = 0;  // 0: never idle
  double lastInput_ = 0;
  bool idle_ = false;
  bool exit_ = false;
};

}  // namespace rt
