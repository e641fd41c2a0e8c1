/*
 * Drives LiveGameHooks through boots and text scripts, against a small two-scene level built by
 * twoRooms(). The tests that boot something fill a BootRegistry of their own with level or shell
 * factories and pass it to the hooks. They then either call the hooks directly or let run() feed a
 * script through a ScriptRunner and compare its exit code and report. HostShell hosts the same
 * level inside a shell, so a level alone and a hosted level can both be asked for labels, flags
 * and coins.
 */
#include "app/game_hooks.h"

#include <sstream>

#include "../runtime/runtime_fixture.h"
#include "engine/caption_button.h"
#include "engine/drop_target.h"
#include "engine/level_root.h"
#include "engine/level_tables.h"
#include "engine/pickup.h"
#include "runtime/level_host.h"

namespace app {
namespace {

using rt::BootTarget;

// Two scenes: seven items lying on main1 (more than a page of the bar), a lock on main2 that
// takes item 7.
std::shared_ptr<engine::LevelSpec> twoRooms() {
  auto s = std::make_shared<engine::LevelSpec>();
  s->number = 2;
  s->title = "Two rooms";
  s->storeName = "hooks2";
  // Item n has its name at index n, so index 0 is blank; this list and checkArr both have nine
  // entries, 0 to 8.
  s->str_name = {"", "Cup", "Pen", "Hat", "Map", "Bell", "Rope", "Key", ""};
  s->checkArr.assign(9, 0);
  // The rule and the target in main2 must agree on both the name zm1 and the flag obj_hit1, or the
  // script's drag has nothing to land on.
  s->drops = {engine::DropRule{7, "main2", "obj_hit1", {}, "zm1"}};
  s->places["main1"] = {engine::captionButton("main2", {560, 300, 100, 50}, "Next room")};
  // Item 1 starts at x 20 and item 7 at 20 + 6 * 90 = 560. At 70 wide they lie 20 apart, so a tap
  // on the centre of one cannot hit its neighbour.
  for (int n = 1; n <= 7; ++n)
    s->places["main1"].push_back(engine::pickup(n, {20.0 + (n - 1) * 90, 100, 70, 70}, "Item"));
  s->places["main2"] = {
      engine::captionButton("main1", {20, 300, 100, 50}, "Back room"),
      engine::dropTarget("zm1", {300, 100, 150, 150},
                         engine::DropTargetParams{"obj_hit1", 2, {}, "Lock"}),
  };
  return s;
}

// A shell root: a host with coins, on its "level" screen, hosting the level at once.
class HostShell : public rt::Clip, public rt::LevelHost {
 public:
  HostShell() {
    setName("Main");
    w = 800;
    h = 480;
    setFrames(2);
    addLabel(1, "level");
    addLabel(2, "game");
    // Holds the shell on frame 1, so its screen stays "level" instead of playing on to "game".
    setScript(1, [this] { stop(); });
    auto loader = std::make_shared<rt::Clip>();
    // LoaderAnim() finds this clip by its name, so the two strings must stay the same.
    loader->setName("LoaderAnim");
    addChild(loader);
    addChild(engine::makeLevelModule(twoRooms()));
  }
  double coins = 55, hints = 0;
  double& coinPoint() override { return coins; }
  double& hintPoint() override { return hints; }
  void Updatefun() override {}
  void storeobject1() override {}
  void purchaseEarn() override {}
  int langvar() const override { return 1; }
  rt::Clip* LoaderAnim() override { return child("LoaderAnim"); }
};

class GameHooksTest : public rt::test::RuntimeTest {
 protected:
  // Returns the runner's exit code and leaves its report in `output`; the name "live.script" is
  // what the report puts before a failed line's number.
  int run(LiveGameHooks& hooks, const std::string& script) {
    std::ostringstream out;
    rt::ScriptRunner runner(hooks, out);
    int code = runner.run(script, "live.script");
    output = out.str();
    return code;
  }
  std::string output;
};

TEST_F(GameHooksTest, MissingPiecesAreNamed) {
  BootRegistry empty;
  LiveGameHooks hooks(empty);
  EXPECT_EQ(hooks.boot(BootTarget{true, 0}), "the shell is not built yet");
  EXPECT_EQ(hooks.boot(BootTarget{false, 3}), "level 3 is not built yet");
  EXPECT_EQ(hooks.label(), "");
  EXPECT_EQ(hooks.screen(), "");
  // A balance or flag nobody holds is nullopt, which keeps it apart from a real 0 or false.
  EXPECT_EQ(hooks.coins(), std::nullopt);
  EXPECT_EQ(hooks.flag("obj_taken1"), std::nullopt);
  EXPECT_EQ(hooks.pressSlotOf(1), nullptr);
}

TEST_F(GameHooksTest, ALoadThatFailsIsReported) {
  BootRegistry registry;
  registry.registerLevelModule(5, [] { return engine::makeLevelModule(twoRooms()); });
  // The module is registered, so the failure comes from the load itself and not from a missing
  // piece. The failing name is built from the registered number 5, although the spec inside says
  // 2.
  runtime->modules().failLoads("swf/level5");
  LiveGameHooks hooks(registry);
  EXPECT_EQ(hooks.boot(BootTarget{false, 5}), "cannot load swf/level5");
  EXPECT_EQ(hooks.label(), "");
}

// A walkthrough of the level alone: pick-ups (each flight locks input until it lands, hence the
// settles), the bar paged to the seventh item, a drop, scenes.
TEST_F(GameHooksTest, LevelAlonePlaysThroughAScript) {
  BootRegistry registry;
  registry.registerLevelModule(2, [] { return engine::makeLevelModule(twoRooms()); });
  LiveGameHooks hooks(registry);
  const char* script = R"(start level 2
tap play_btn
wait 10
expect label main1
expect flag obj_taken7 false
tap object1
settle
tap object2
settle
tap object3
settle
tap object4
settle
tap object5
settle
tap object6
settle
tap object7
settle
expect item 7 1
expect flag obj_taken7 true
expect flag currentlabel true
go main2
drag 7 zm1
expect flag obj_hit1 true
expect item 7 0
expect item 1 1
go main1
expect label main1
expect coins 0
)";
  EXPECT_EQ(run(hooks, script), 1) << output;
  EXPECT_EQ(output,
            "live.script:22: failed: expect flag currentlabel true (no level has that flag)\n"
            "live.script:30: failed: expect coins 0 (no shell holds a balance)\n"
            "8 passed, 2 failed\n");
  EXPECT_TRUE(runtime->modules().has("swf/level2"));
}

// The screen and the coins come from the shell, while the label comes from the level it hosts.
TEST_F(GameHooksTest, ShellGivesScreenCoinsAndItsHostedLevel) {
  BootRegistry registry;
  registry.registerShellBoot([] { return std::make_shared<HostShell>(); });
  LiveGameHooks hooks(registry);
  const char* script = R"(start shell
expect screen level
expect coins 55
tap play_btn
wait 10
expect label main1
)";
  EXPECT_EQ(run(hooks, script), 0) << output;
}

}  // namespace
}  // namespace app
