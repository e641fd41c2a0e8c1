#include "engine/kinds/puzzle_context.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {

void openPageSetting(const std::string& settingKey) {
  if (!rt::Runtime::exists()) return;
  auto& runtime = rt::Runtime::current();
  const std::string address = runtime.settings().get(settingKey);
  if (address.empty()) {
    rt::Log::line("no address is set for \"" + settingKey + "\": nothing opened");
    return;
  }
  if (!runtime.services().urls) {
    rt::Log::line("opening addresses is not supported here");
    return;
  }
  runtime.services().urls->open(address);  // refuses anything but http and https itself
}

void PuzzleContext::openPage(const std::string& settingKey) { openPageSetting(settingKey); }

bool PuzzleContext::all(const Flags& flags) const {
  for (const auto& f : flags)
    if (!flag(f)) return false;
  return true;
}

PuzzleContext* contextOf(const rt::Clip& clip) {
  for (const rt::Clip* at = &clip; at; at = at->parent()) {
    if (auto* context = dynamic_cast<PuzzleContext*>(const_cast<rt::Clip*>(at))) return context;
  }
  return nullptr;
}

namespace {
class DetachedContext final : public PuzzleContext {
 public:
  rt::Value state(const std::string&) const override { return {}; }
  void saveState(const std::string& name, const rt::Value&) override { drop("write " + name); }
  void playsound(const std::string&) override {}
  void enablefalse() override {}
  void enabletrue() override {}
  void visiblefalse(int item) override { drop("remove item " + std::to_string(item)); }
  void gotoLabel(const std::string& label) override { drop("go to " + label); }
  bool hasShell() const override { return false; }
  int langvar() const override { return 1; }
  void openSkipOffer(SkipRequest) override { drop("skip offer"); }

 private:
  static void drop(const std::string& what) {
    rt::Log::line("a puzzle kind outside a level cannot " + what + " (ignored)");
  }
};
}  // namespace

PuzzleContext& detachedContext() {
  static DetachedContext detached;
  return detached;
}

ContextRef::ContextRef(const rt::Clip& from) {
  for (const rt::Clip* at = &from; at; at = at->parent()) {
    if (auto* context = dynamic_cast<PuzzleContext*>(const_cast<rt::Clip*>(at))) {
      clip_ = const_cast<rt::Clip*>(at)->weak_from_this();
      context_ = context;
      return;
    }
  }
}

PuzzleContext* ContextRef::get() const {
  rt::ClipPtr clip = clip_.lock();
  return clip && !clip->destroyed() ? context_ : nullptr;
}

}  // namespace engine
