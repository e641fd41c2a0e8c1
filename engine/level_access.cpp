#include "engine/level_access.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {

bool openPageSetting(const std::string& settingKey) {
  // Runtime::current() is reached once a runtime is known to exist; without one the call returns
  // false and logs nothing.
  if (!rt::Runtime::exists()) return false;
  auto& runtime = rt::Runtime::current();
  const std::string address = runtime.settings().get(settingKey);
  if (address.empty()) {
    rt::Log::line("no address is set for \"" + settingKey + "\": nothing opened");
    return false;
  }
  if (!runtime.services().urls) {
    rt::Log::line("opening addresses is not supported here");
    return false;
  }
  return runtime.services().urls->open(address);  // refuses anything but http and https itself
}

bool LevelAccess::openPage(const std::string& settingKey) { return openPageSetting(settingKey); }

int LevelAccess::langvar() const {
  rt::LevelHost* host = theParent();
  return host ? host->langvar() : 1;
}

bool LevelAccess::all(const Flags& flags) const {
  for (const auto& f : flags)
    if (!flag(f)) return false;
  return true;
}

// With flags {a, b} and unset {c}, this holds when a and b read true and c reads false. An empty
// condition holds.
bool LevelAccess::holds(const Condition& condition) const {
  for (const auto& f : condition.flags)
    if (!flag(f)) return false;
  for (const auto& f : condition.unset)
    if (flag(f)) return false;
  return true;
}

namespace {

// The nearest ancestor that is a level, with the clip that carries it.
std::pair<rt::Clip*, LevelAccess*> nearestLevel(const rt::Clip& from) {
  // The walk starts at the clip itself, so a level passed in is its own level.
  for (const rt::Clip* at = &from; at; at = at->parent()) {
    auto* clip = const_cast<rt::Clip*>(at);
    if (auto* level = dynamic_cast<LevelAccess*>(clip)) return {clip, level};
  }
  return {nullptr, nullptr};
}

class DetachedLevel final : public LevelAccess {
 public:
  rt::Value state(const std::string&) const override { return {}; }
  void saveState(const std::string& name, const rt::Value&) override { drop("write " + name); }
  // Sounds and the input lock are dropped silently, unlike the calls that go through drop().
  void playsound(const std::string&) override {}
  void enablefalse() override {}
  void enabletrue() override {}
  void visiblefalse(int item) override { drop("remove item " + std::to_string(item)); }
  void gotoLabel(const std::string& label) override { drop("go to " + label); }
  void levelComplete() override { drop("end the level"); }
  rt::LevelHost* theParent() const override { return nullptr; }
  void offerSkip(rt::Clip&, SkipWin) override { drop("skip offer"); }

 private:
  static void drop(const std::string& what) {
    rt::Log::line("a clip outside a level cannot " + what + " (ignored)");
  }
};

}  // namespace

LevelAccess* findLevel(const rt::Clip& clip) { return nearestLevel(clip).second; }

LevelAccess& detachedLevel() {
  static DetachedLevel detached;
  return detached;
}

LevelAccess& levelOf(const rt::Clip& clip) {
  LevelAccess* found = findLevel(clip);
  return found ? *found : detachedLevel();
}

LevelRef::LevelRef(const rt::Clip& from) {
  auto [clip, level] = nearestLevel(from);
  if (!clip) return;
  clip_ = clip->weak_from_this();
  level_ = level;
}

LevelAccess* LevelRef::get() const {
  // level_ belongs to the object clip_ tracks, so it may be used just while that clip lives. The
  // destroyed() test covers a clip that some pointer still holds after its teardown.
  rt::ClipPtr clip = clip_.lock();
  return clip && !clip->destroyed() ? level_ : nullptr;
}

}  // namespace engine
