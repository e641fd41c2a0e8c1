#pragma once
// Application lifecycle: activate, deactivate, user idle (no input for a settable threshold),
// user present (input after idleness), exit. Listeners are keyed by (event, name).
#include <cstdint>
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
  // Runs the event's handlers in the order they were registered, each under its owner. A handler
  // may add or remove handlers: one removed meanwhile does not run, one added waits for the next.
  void fire(LifecycleEvent event);

  // Idle tracking: the driver reports input; the runtime checks the threshold on its clock.
  void setIdleThreshold(double ms);
  double idleThreshold() const { return idleMs_; }
  void noteInput(double nowMs);   // fires Present when it ends idleness
  void checkIdle(double nowMs);   // fires Idle once per idle spell
  bool isIdle() const { return idle_; }
  // When checkIdle would next fire Idle with no input meanwhile (INFINITY: not before input).
  double idleDue() const;

  // Exit asked for (the back-key dialog's yes, the window closed): fires Exit the first time;
  // the driver then flushes the stores and stops.
  void requestExit();
  bool exitRequested() const { return exit_; }

 private:
  struct Entry {
    Handler handler;
    OwnerId owner;
    std::uint64_t order;  // registration order: handlers run in it
  };
  std::map<std::pair<LifecycleEvent, std::string>, Entry> handlers_;
  std::uint64_t nextOrder_ = 0;
  double idleMs_ = 0;  // 0: never idle
  double lastInput_ = 0;
  bool idle_ = false;
  bool exit_ = false;
};

}  // namespace rt
