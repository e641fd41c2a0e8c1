#pragma once
// The runtime of one run: stage, scheduler, stores, sound, services, lifecycle, modules, settings
// and the device's day of the month. One is current at a time (the game, or a test's fixture);
// clips and kinds reach it through Runtime::current().
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/lifecycle.h"
#include "runtime/module_loader.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "runtime/store.h"

namespace rt {

struct RuntimeOptions {
  std::filesystem::path saveDir;
  std::unique_ptr<Sound> sound;   // default: RecordingSound
  Services services;              // a service left empty counts as not supported
  int dayOfMonth = 0;             // 0: today's, from the system clock
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  Stage& stage() { return *stage_; }
  Scheduler& scheduler() { return scheduler_; }
  StoreRegistry& stores() { return *stores_; }
  Sound& sound() { return *sound_; }
  Services& services() { return services_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  ModuleRegistry& modules() { return modules_; }
  Settings& settings() { return settings_; }
  int dayOfMonth() const { return day_; }
  void setDayOfMonth(int day) { day_ = day; }

  // Owners: the shell is kShellOwner; each module load gets a new id.
  OwnerId newOwner() { return nextOwner_++; }
  // Cancels an owner's steps, sounds and listeners.
  void releaseOwner(OwnerId owner);
  // The owner of the code running now (a frame script, a handler, a task); kShellOwner outside.
  OwnerId currentOwner() const { return currentOwner_; }
  class OwnerScope {
   public:
    OwnerScope(OwnerId owner);
    ~OwnerScope();
   private:
    OwnerId saved_;
  };

  // Advances the virtual clock (headless) or catches up with real time (window).
  void advance(double ms) { scheduler_.advance(ms); }
  // The earliest virtual time at which running the clock may change anything (a task, a tick that
  // moves something, the idle threshold); INFINITY when only input can.
  double nextDue() const;
  // Passes the quiet stretch before `ms` (the ticks before nextDue, which move nothing) without
  // running it tick by tick: a driver that slept through it catches up at once.
  void passQuietTime(double ms) { scheduler_.countTicksBefore(std::min(ms, nextDue())); }

  // Flushes every store (exit, deactivate).
  void flushStores() { stores_->flushAll(); }

 private:
  void frameTick();
  std::shared_ptr<Stage> stage_;
  Scheduler scheduler_;
  std::unique_ptr<StoreRegistry> stores_;
  std::unique_ptr<Sound> sound_;
  Services services_;
  Lifecycle lifecycle_;
  ModuleRegistry modules_;
  Settings settings_;
  int day_ = 1;
  OwnerId nextOwner_ = kShellOwner + 1;
  OwnerId currentOwner_ = kShellOwner;
  Runtime* previous_ = nullptr;
  friend class OwnerScope;
};

}  // namespace rt
