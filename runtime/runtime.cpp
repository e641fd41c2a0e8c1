/*
 * Wires the stage, scheduler, lifecycle and stores together through hooks, then lets the scheduler
 * drive them: a tick moves tweens before timelines, and the end of a turn checks for idleness
 * before it flushes dirty stores. The constructor makes the new runtime current and the destructor
 * puts back the one before it, so nested runtimes must end in reverse order of creation.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/log.h"
#include "runtime/tween.h"

namespace rt {
namespace {
Runtime* currentRuntime = nullptr;

int todaysDay() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_mday;
}

// Pre-order walk of the playing clips, taken before any advances, so a clip made during the
// tick starts playing on the next one.
void collectPlaying(Clip& c, std::vector<ClipWeak>& out) {
  if (c.isPlaying()) out.push_back(c.weak_from_this());
  for (const auto& k : c.children()) collectPlaying(*k, out);
}

bool anyPlaying(const Clip& c) {
  if (c.isPlaying()) return true;
  for (const auto& k : c.children())
    if (anyPlaying(*k)) return true;
  return false;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : stage_(std::make_shared<Stage>()),
      stores_(std::make_unique<StoreRegistry>(options.saveDir)),
      sound_(options.sound ? std::move(options.sound) : std::make_unique<RecordingSound>()),
      services_(std::move(options.services)),
      day_(options.dayOfMonth > 0 ? options.dayOfMonth : todaysDay()) {
  previous_ = currentRuntime;
  currentRuntime = this;
  stage_->setOwner(kShellOwner);
  stage_->startTimeline();
  scheduler_.onTick = [this] { frameTick(); };
  scheduler_.tickBusy = [this] { return Tween::active() > 0 || anyPlaying(*stage_); };
  scheduler_.onTurnEnd = [this] {
    lifecycle_.checkIdle(scheduler_.now());
    stores_->flushDirty();
  };
  stage_->onInput = [this] { lifecycle_.noteInput(scheduler_.now()); };
}

// The tree is destroyed while current() still names this runtime, so code that runs during the
// teardown can reach it.
Runtime::~Runtime() {
  stores_->flushAll();
  Tween::clearAll();
  stage_->destroyTree();
  currentRuntime = previous_;
}

Runtime& Runtime::current() { return *currentRuntime; }
bool Runtime::exists() { return currentRuntime != nullptr; }

// The idle threshold is rounded up to a tick because checkIdle runs only at the end of a turn, and
// the tick supplies one.
double Runtime::nextDue() const {
  return std::min(scheduler_.nextDue(), scheduler_.tickAtOrAfter(lifecycle_.idleDue()));
}

void Runtime::frameTick() {
  Tween::updateAll(scheduler_.now());
  std::vector<ClipWeak> playing;
  collectPlaying(*stage_, playing);
  for (auto& w : playing) {
    ClipPtr c = w.lock();
    // A clip advanced earlier in this loop may have destroyed or removed this one, hence the
    // second look just before it advances.
    if (c && !c->destroyed() && c->onStage()) c->advanceFrame();
  }
}

void Runtime::releaseOwner(OwnerId owner) {
  // The shell's holdings outlast every module, so its id is refused here.
  if (owner == kNoOwner || owner == kShellOwner) return;
  scheduler_.cancelOwner(owner);
  sound_->stopOwner(owner);
  lifecycle_.releaseOwner(owner);
  stage_->releaseOwner(owner);
}

Runtime::OwnerScope::OwnerScope(OwnerId owner) : saved_(exists() ? current().currentOwner_ : kShellOwner) {
  if (exists()) current().currentOwner_ = owner == kNoOwner ? kShellOwner : owner;
}

Runtime::OwnerScope::~OwnerScope() {
  if (Runtime::exists()) Runtime::current().currentOwner_ = saved_;
}

}  // namespace rt
