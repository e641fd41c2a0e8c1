/*
 * Builds a small level that starts a sound and a 100 ms interval when it enters the stage, both
 * tied to its owner so that an unload can end them. Builds and ticks are counted in one stats
 * object shared by all registered levels.
 */
#include "test_level.h"

#include <string>

#include "runtime/level_host.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace shell::test {

TestLevelRoot::TestLevelRoot(int level, TestLevelStats& stats)
    : rt::Clip("TestLevelRoot"), level_(level), stats_(stats) {
  w = rt::kStageWidth;
  h = rt::kStageHeight;
  auto game = std::make_shared<rt::Clip>("GameClip");
  game->setName("gameMc");
  game->setFrames(2);
  game->addLabel(1, "game");
  game->addLabel(2, "end");
  // Keeps the clip on frame 1 until finish() sends it to "end".
  game->autoPlay = false;
  addChild(game);
  ++stats_.built;
}

void TestLevelRoot::onAdded() {
  if (rt::LevelHost* host = rt::findLevelHost(*this))
    if (rt::Clip* loading = host->LoaderAnim()) loading->visible = false;
  auto& runtime = rt::Runtime::current();
  runtime.sound().play("but1", 100, 1.0, owner());
  runtime.scheduler().interval(100, [this] { ++stats_.stepTicks; }, owner());
}

void TestLevelRoot::finish() { child("gameMc")->gotoAndStop("end"); }

void registerTestLevels(rt::ModuleRegistry& modules, TestLevelStats& stats) {
  // The level number is copied but stats is held by reference, so stats must outlive every level
  // made here.
  for (int n = 1; n <= 15; ++n)
    modules.add("swf/level" + std::to_string(n), [n, &stats] { return std::make_shared<TestLevelRoot>(n, stats); });
}

}  // namespace shell::test
