#pragma once
// The script runner's view of the real game: boots the shell or one level module from the boot
// registry, and answers from what is on the stage: the shell's root (its screen, its coins) and
// the running level's game clip (hosted by the shell or alone).
#include <memory>
#include <string>

#include "app/boot_registry.h"
#include "runtime/headless/script_runner.h"
#include "runtime/module_loader.h"

namespace engine {
class GameClip;
}

namespace app {

class LiveGameHooks : public rt::GameHooks {
 public:
  explicit LiveGameHooks(const BootRegistry& registry = BootRegistry::global());
  ~LiveGameHooks() override;

  std::string boot(const rt::BootTarget& target) override;
  std::string label() const override;
  std::string screen() const override;
  std::optional<bool> flag(const std::string& name) const override;
  int itemCount(int item) const override;
  std::optional<double> coins() const override;
  rt::Clip* pressSlotOf(int item) override;
  bool settled() const override;

 private:
  std::string bootShell();
  std::string bootLevel(int level);
  engine::GameClip* game() const;  // the running level's game clip, or nullptr

  const BootRegistry& registry_;
  rt::ClipPtr shell_;
  std::unique_ptr<rt::Loader> loader_;  // a level running alone
};

}  // namespace app
