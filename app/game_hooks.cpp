/*
 * Boots the shell or a single level onto the stage, then answers questions about the running game
 * by searching the stage afresh on each call. Boot functions return an empty string on success and
 * a message otherwise. The shell clip and the loader are kept as members, while the game clip is
 * never stored, so it can come and go between calls.
 */
#include "app/game_hooks.h"

#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "runtime/level_host.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// Depth first, parent before children. A destroyed clip is skipped with everything below it.
engine::GameClip* findGame(rt::Clip& clip) {
  for (const auto& child : clip.children()) {
    if (child->destroyed()) continue;
    if (auto* g = dynamic_cast<engine::GameClip*>(child.get())) return g;
    if (auto* g = findGame(*child)) return g;
  }
  return nullptr;
}

}  // namespace

LiveGameHooks::LiveGameHooks(const BootRegistry& registry) : registry_(registry) {}

LiveGameHooks::~LiveGameHooks() = default;

std::string LiveGameHooks::boot(const rt::BootTarget& target) {
  // Has to come before bootLevel, which loads by module path and finds only what is installed.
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
  // The callbacks hold references to this function's locals, while loader_ lives on as a member.
  // Without clearing them, an answer arriving after the last turn would write to variables that no
  // longer exist.
  loader_->onComplete = nullptr;
  loader_->onIOError = nullptr;
  if (!done) return "level " + std::to_string(level) + " did not finish loading";
  return error;
}

engine::GameClip* LiveGameHooks::game() const { return findGame(rt::Runtime::current().stage()); }

std::string LiveGameHooks::label() const {
  auto* g = game();
  return g ? g->currentLabel() : "";
}

std::string LiveGameHooks::screen() const {
  return shell_ && !shell_->destroyed() ? shell_->currentLabel() : "";
}

std::optional<bool> LiveGameHooks::flag(const std::string& name) const {
  auto* g = game();
  // The type is tested before the read, so a member that is not a flag gives nullopt, the same as
  // an unknown name or no running game.
  if (!g || !g->data().has(name) || g->data().type(name) != engine::MemberType::Flag)
    return std::nullopt;
  return g->data().flag(name);
}

int LiveGameHooks::itemCount(int item) const {
  auto* g = game();
  return g ? g->inventory().units(item) : 0;
}

std::optional<double> LiveGameHooks::coins() const {
  if (!shell_ || shell_->destroyed()) return std::nullopt;
  auto* host = dynamic_cast<rt::LevelHost*>(shell_.get());
  if (!host) return std::nullopt;
  return host->coinPoint();
}

// Pages the bar as the player's arrows would, until the slot holding the item is shown.
rt::Clip* LiveGameHooks::pressSlotOf(int item) {
  auto* g = game();
  if (!g) return nullptr;
  engine::Inventory& inventory = g->inventory();
  int n = inventory.getspace(item);
  if (n == 0) return nullptr;
  // Slots count from 1 and pages from 0, hence the minus one. If a page held 5 slots, slot 5 would
  // give 4 / 5 = page 0 and slot 6 would give 5 / 5 = page 1.
  const int page = (n - 1) / engine::InventoryBar::kPerPage;
  for (int turns = 0; turns < engine::InventoryBar::kSlots && inventory.invcnt != page; ++turns) {
    int before = inventory.invcnt;
    if (inventory.invcnt < page) inventory.down_Fun();
    else inventory.up_Fun();
    if (inventory.invcnt == before) break;  // the bar does not page further
  }
  return g->bar() ? g->bar()->slot(n) : nullptr;
}

bool LiveGameHooks::settled() const {
  auto* g = game();
  // With no game on the stage there is nothing to wait for, so that counts as settled.
  return !g || !g->inventory().flying();
}

}  // namespace app
