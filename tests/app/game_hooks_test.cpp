#include "app/game_hooks.h"

#include <map>
#include <sstream>

#include "../runtime/runtime_fixture.h"
#include "runtime/level_host.h"

namespace app {
namespace {

using rt::BootTarget;

// A level root as the engine would make one: it answers the probe from its own fields.
class ProbeRoot : public rt::Clip, public rt::LevelProbe {
 public:
  ProbeRoot() : Clip("LevelRoot") {
    setName("level");
    auto slot = std::make_shared<rt::Clip>();
    slot->setName("slot1");
    addChild(slot);
  }
  std::map<std::string, bool> flags{{"open5", true}};
  std::string gameLabel() const override { return "main7"; }
  std::optional<bool> probeFlag(const std::string& name) const override {
    auto it = flags.find(name);
    return it == flags.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  int probeItemCount(int item) const override { return item == 3 ? 2 : 0; }
  rt::Clip* probeSlotOf(int item) override { return item == 3 ? child("slot1") : nullptr; }
  bool probeSettled() const override { return false; }
};

// A shell root: a host with coins, on its "level" screen, hosting level 2 at once.
class HostShell : public rt::Clip, public rt::LevelHost {
 public:
  HostShell() {
    setName("Main");
    setFrames(2);
    addLabel(1, "level");
    addLabel(2, "game");
    setScript(1, [this] { stop(); });
    addChild(std::make_shared<ProbeRoot>());
  }
  double coins = 55, hints = 0;
  double& coinPoint() override { return coins; }
  double& hintPoint() override { return hints; }
  void Updatefun() override {}
  void storeobject1() override {}
  void purchaseEarn() override {}
  int langvar() const override { return 1; }
  rt::Clip* LoaderAnim() override { return nullptr; }
};

class GameHooksTest : public rt::test::RuntimeTest {};

TEST_F(GameHooksTest, MissingPiecesAreNamed) {
  BootRegistry empty;
  LiveGameHooks hooks(empty);
  EXPECT_EQ(hooks.boot(BootTarget{true, 0}), "the shell is not built yet");
  EXPECT_EQ(hooks.boot(BootTarget{false, 3}), "level 3 is not built yet");
  EXPECT_EQ(hooks.label(), "");
  EXPECT_EQ(hooks.screen(), "");
  EXPECT_EQ(hooks.coins(), std::nullopt);
  EXPECT_EQ(hooks.flag("open5"), std::nullopt);
}

TEST_F(GameHooksTest, LevelAloneAnswersThroughItsProbe) {
  BootRegistry registry;
  registry.registerLevelModule(2, [] { return std::make_shared<ProbeRoot>(); });
  LiveGameHooks hooks(registry);
  ASSERT_EQ(hooks.boot(BootTarget{false, 2}), "");
  EXPECT_NE(stage().child("level"), nullptr);
  EXPECT_TRUE(runtime->modules().has("swf/level2"));
  EXPECT_EQ(hooks.label(), "main7");
  EXPECT_EQ(hooks.flag("open5"), true);
  EXPECT_EQ(hooks.flag("open6"), std::nullopt);
  EXPECT_EQ(hooks.itemCount(3), 2);
  EXPECT_EQ(hooks.pressSlotOf(3), stage().find("level.slot1"));
  EXPECT_EQ(hooks.pressSlotOf(4), nullptr);
  EXPECT_FALSE(hooks.settled());
  EXPECT_EQ(hooks.screen(), "");
  EXPECT_EQ(hooks.coins(), std::nullopt);  // standalone: no shell, no balance
}

TEST_F(GameHooksTest, ALoadThatFailsIsReported) {
  BootRegistry registry;
  registry.registerLevelModule(5, [] { return std::make_shared<ProbeRoot>(); });
  runtime->modules().failLoads("swf/level5");
  LiveGameHooks hooks(registry);
  EXPECT_EQ(hooks.boot(BootTarget{false, 5}), "cannot load swf/level5");
  EXPECT_EQ(hooks.label(), "");
}

TEST_F(GameHooksTest, ShellGivesScreenCoinsAndItsHostedLevel) {
  BootRegistry registry;
  registry.registerShellBoot([] { return std::make_shared<HostShell>(); });
  LiveGameHooks hooks(registry);
  ASSERT_EQ(hooks.boot(BootTarget{true, 0}), "");
  EXPECT_EQ(hooks.screen(), "level");
  EXPECT_EQ(hooks.coins(), 55);
  EXPECT_EQ(hooks.label(), "main7");
}

TEST_F(GameHooksTest, ScriptRunsAgainstTheLiveHooks) {
  BootRegistry registry;
  registry.registerLevelModule(2, [] { return std::make_shared<ProbeRoot>(); });
  LiveGameHooks hooks(registry);
  std::ostringstream out;
  rt::ScriptRunner runner(hooks, out);
  const char* script =
      "start level 2\nexpect label main7\nexpect item 3 2\nexpect flag open5 true\n";
  int code = runner.run(script, "live.script");
  EXPECT_EQ(code, 0) << out.str();
  EXPECT_EQ(out.str(), "3 passed, 0 failed\n");
}

}  // namespace
}  // namespace app
