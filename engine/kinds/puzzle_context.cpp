/*
 * Links a puzzle kind to the level it sits in. A lookup climbs from a clip through its parents and
 * stops at the first that is a context itself or a `LevelAccess`; the latter is wrapped in an
 * adapter that forwards calls to the level and is kept for as long as that clip lives. Outside a
 * level the lookup gives nullptr, and a shared detached context can stand in. `ContextRef` keeps
 * the result of one lookup beside a weak pointer to the clip, so later steps can tell whether the
 * level is still there.
 */
#include "engine/kinds/puzzle_context.h"

#include <memory>
#include <vector>

#include "engine/data.h"
#include "engine/level_access.h"
#include "runtime/level_host.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {

bool openPageSetting(const std::string& settingKey) {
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

bool PuzzleContext::openPage(const std::string& settingKey) { return openPageSetting(settingKey); }

bool PuzzleContext::all(const Flags& flags) const {
  for (const auto& f : flags)
    if (!flag(f)) return false;
  return true;
}

namespace {

// The engine's game clip as the kinds see it.
class LevelAccessContext final : public PuzzleContext {
 public:
  explicit LevelAccessContext(LevelAccess& level) : level_(level) {}
  rt::Value state(const std::string& name) const override { return level_.data().get(name); }
  void saveState(const std::string& name, const rt::Value& value) override {
    // The store is written only after `Data` has accepted the name, so a refused name leaves no
    // stray key behind.
    if (level_.data().set(name, value)) level_.save(name, value);
  }
  void playsound(const std::string& id) override { level_.playsound(id); }
  void enablefalse() override { level_.enablefalse(); }
  void enabletrue() override { level_.enabletrue(); }
  void visiblefalse(int item) override { level_.visiblefalse(item); }
  void gotoLabel(const std::string& label) override { level_.gotoLabel(label); }
  bool hasShell() const override { return level_.theParent() != nullptr; }
  int langvar() const override {
    rt::LevelHost* host = level_.theParent();
    return host ? host->langvar() : 1;
  }
  void openSkipOffer(SkipRequest request) override {
    // The offer takes the puzzle by reference, so a request without one has to stop here.
    if (!request.puzzle) return;
    level_.offerSkip(*request.puzzle, SkipWin{std::move(request.win), {}, request.solvedFlag});
  }

 private:
  LevelAccess& level_;
};

// One view per live game clip; a view goes only after its game clip has gone.
struct LevelView {
  rt::ClipWeak clip;
  // Held by pointer: callers and `ContextRef` keep the raw address, which must stay the same when
  // the vector grows or an erase shifts its entries.
  std::unique_ptr<LevelAccessContext> context;
};

PuzzleContext* viewOf(rt::Clip& clip, LevelAccess& level) {
  static std::vector<LevelView> views;
  // Dropping views of dead clips on each lookup keeps the list from growing as levels come and go.
  std::erase_if(views, [](const LevelView& v) { return v.clip.expired(); });
  for (auto& v : views)
    if (v.clip.lock().get() == &clip) return v.context.get();
  views.push_back({clip.weak_from_this(), std::make_unique<LevelAccessContext>(level)});
  return views.back().context.get();
}

// The nearest ancestor that is a context, with the clip that carries it.
std::pair<rt::Clip*, PuzzleContext*> findContext(const rt::Clip& from) {
  for (const rt::Clip* at = &from; at; at = at->parent()) {
    auto* clip = const_cast<rt::Clip*>(at);
    // Tested before `LevelAccess`, so a clip that implements the context itself is used directly
    // and gets no adapter.
    if (auto* context = dynamic_cast<PuzzleContext*>(clip)) return {clip, context};
    if (auto* level = dynamic_cast<LevelAccess*>(clip)) return {clip, viewOf(*clip, *level)};
  }
  return {nullptr, nullptr};
}

}  // namespace

PuzzleContext* contextOf(const rt::Clip& clip) { return findContext(clip).second; }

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
  auto [clip, context] = findContext(from);
  // With no level above, both members stay empty and get() returns nullptr.
  if (!clip) return;
  clip_ = clip->weak_from_this();
  context_ = context;
}

PuzzleContext* ContextRef::get() const {
  // A destroyed clip may still be held by someone, so a successful lock alone is not enough. While
  // the clip lives, `context_` is valid: it is either the clip itself or its view, which is erased
  // only after the clip has expired.
  rt::ClipPtr clip = clip_.lock();
  return clip && !clip->destroyed() ? context_ : nullptr;
}

}  // namespace engine
