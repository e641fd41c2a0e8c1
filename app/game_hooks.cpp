#include "app/game_hooks.h"

#include "runtime/level_host.h"
#include "runtime/runtime.h"

namespace app {
namespace {

rt::LevelProbe* findProbe(rt::Clip& clip) {
  for (const auto& child : clip.children()) {
    if (child->destroyed()) continue;
    if (auto* p = dynamic_cast<rt::LevelProbe*>(child.get())) return p;
    if (auto* p = findProbe(*child)) return p;
  }
  return nullptr;
}

}  // namespace

LiveGameHooks::LiveGameHooks(const BootRegistry& registry) : registry_(registry) {}

LiveGameHooks::~LiveGameHooks() = default;

std::string LiveGameHooks::boot(const rt::BootTarget& target) {
  registry_.installModules(rt::Runtime::current().modules());
  return target.shell ? bootShell() : bootLevel(target.level);
}

std::string LiveGameHooks::bootShell() {
  const auto* factory = registry_.shell();
  if (!factory) return "the shell is not built yet";
  rt::Runtime::OwnerScope as(rt::kShellOwner);
  shell_ = (*factory)();
  if (!shell_) return "the shell built nothing";
  rt::Runtime::current().stage().addChild(shell_);
  return "";
}

std::string LiveGameHooks::bootLevel(int level) {
  if (!registry_.level(level)) return "level " + std::to_string(level) + " is not built yet";
  auto& runtime = rt::Runtime::current();
  std::string error;
  bool done = false;
  loader_ = std::make_unique<rt::Loader>();
  loader_->onComplete = [&runtime, &done](rt::ClipPtr root) {
    runtime.stage().addChild(root);
    done = true;
  };
  loader_->onIOError = [&error, &done](const std::string& message) {
    error = message;
    done = true;
  };
  if (!loader_->load(BootRegistry::modulePath(level))) return loader_->errorMessage;
  // The loader answers on a later loop turn.
  for (int turn = 0; turn < 100 && !done; ++turn) runtime.scheduler().advance(0);
  loader_->onComplete = nullptr;
  loader_->onIOError = nullptr;
  if (!done) return "level " + std::to_string(level) + " did not finish loading";
  return error;
}

rt::LevelProbe* LiveGameHooks::probe() const { return findProbe(rt::Runtime::current().stage()); }

std::string LiveGameHooks::label() const {
  auto* p = probe();
  return p ? p->gameLabel() : "";
}

std::string LiveGameHooks::screen() const {
  return shell_ && !shell_->destroyed() ? shell_->currentLabel() : "";
}

std::optional<bool> LiveGameHooks::flag(const std::string& name) const {
  auto* p = probe();
  return p ? p->probeFlag(name) : std::nullopt;
}

int LiveGameHooks::itemCount(int item) const {
  auto* p = probe();
  return p ? p->probeItemCount(item) : 0;
}

std::optional<double> LiveGameHooks::coins() const {
  if (!shell_ || shell_->destroyed()) return std::nullopt;
  auto* host = dynamic_cast<rt::LevelHost*>(shell_.get());
  if (!host) return std::nullopt;
  return host->coinPoint();
}

rt::Clip* LiveGameHooks::pressSlotOf(int item) {
  auto* p = probe();
  return p ? p->probeSlotOf(item) : nullptr;
}

bool LiveGameHooks::settled() const {
  auto* p = probe();
  return !p || p->probeSettled();
}

}  // namespace app
