/*
 * Loads a registered module through a Loader and checks when it arrives, what unloading takes away
 * and how failures are reported. The fixture registers a builder under a path, and counters in the
 * fixture record builds, timer ticks and clicks. A load only finishes once the scheduler is
 * advanced, so each test calls load(), then advance(), and then looks at the result.
 */
#include "runtime/module_loader.h"

#include "runtime/timer.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

// A module whose root counts how often it was built and starts a step, a sound and listeners.
class LoaderTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    runtime->modules().add("swf/level1", [this] {
      ++built;
      auto root = std::make_shared<Clip>("Module");
      root->setName("root");
      root->setBox({0, 0, 100, 100});
      root->setScript(1, [this, r = root.get()] {
        // The step is started without an owner of its own, yet it has to stop when the module is
        // unloaded, so it must be tied to the module whose script is running.
        runtime->scheduler().interval(100, [this] { ++ticks; }, kNoOwner);
        runtime->sound().play("but1", 10);
        runtime->stage().on(PointerType::Click, "moduleClick", [this](PointerEvent&) { ++clicks; });
      });
      return root;
    });
  }
  int built = 0, ticks = 0, clicks = 0;
};

TEST_F(LoaderTest, LoadCompletesOnALaterTurnWithAFreshInstance) {
  Loader loader;
  ClipPtr got;
  loader.onComplete = [&](ClipPtr root) { got = root; };
  ASSERT_TRUE(loader.load("swf/level1"));
  EXPECT_EQ(got, nullptr) << "never inside the call that started it";
  scheduler().advance(0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(built, 1);
  // Holding the old root keeps the object in memory past the unload, so the test can ask it
  // whether it was destroyed and compare it with the new one.
  ClipPtr first = got;
  stage().addChild(first);
  loader.unload();
  loader.load("swf/level1");
  scheduler().advance(0);
  EXPECT_EQ(built, 2);
  EXPECT_NE(loader.content(), first);
  EXPECT_TRUE(first->destroyed());
}

TEST_F(LoaderTest, UnloadReleasesStepsSoundsListenersAndClips) {
  Loader loader;
  loader.onComplete = [&](ClipPtr root) { stage().addChild(root); };
  loader.load("swf/level1");
  scheduler().advance(0);
  ClipWeak root = loader.content();
  // At an interval of 100, 250 gives ticks at 100 and 200.
  scheduler().advance(250);
  EXPECT_EQ(ticks, 2);
  // The point lies outside the root's 100 by 100 box, so the click is heard by the listener the
  // module put on the stage.
  tapAt(500, 300);
  EXPECT_EQ(clicks, 1);
  auto& sound = dynamic_cast<RecordingSound&>(runtime->sound());
  EXPECT_EQ(sound.active().size(), 1u);
  loader.unload();
  scheduler().advance(1000);
  tapAt(500, 300);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(sound.active().empty());
  EXPECT_TRUE(root.expired() || root.lock()->destroyed());
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(LoaderTest, AbandonedLoadNeverCompletes) {
  Loader loader;
  bool completed = false;
  loader.onComplete = [&](ClipPtr) { completed = true; };
  loader.load("swf/level1");
  EXPECT_TRUE(loader.loading());
  loader.close();
  scheduler().advance(100);
  EXPECT_FALSE(completed);
  // Closing in time also spares the build, since the builder does not run inside load().
  EXPECT_EQ(built, 0);
}

TEST_F(LoaderTest, MissingOrFailingModuleReportsAnIOError) {
  // One path was never registered and the other is told to fail. In both cases load() still
  // returns true and the error comes on the next turn; only the empty path is refused at once.
  for (const char* path : {"swf/level99", "swf/level1"}) {
    if (std::string(path) == "swf/level1") runtime->modules().failLoads(path);
    Loader loader;
    std::string error;
    bool completed = false;
    loader.onComplete = [&](ClipPtr) { completed = true; };
    loader.onIOError = [&](const std::string& m) { error = m; };
    EXPECT_TRUE(loader.load(path));
    scheduler().advance(0);
    EXPECT_FALSE(completed) << path;
    EXPECT_NE(error.find(path), std::string::npos) << path;
  }
  Loader empty;
  EXPECT_FALSE(empty.load(""));
  EXPECT_NE(empty.errorCode, 0);
}

}  // namespace
}  // namespace rt::test
