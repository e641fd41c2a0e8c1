// The desktop driver without a real display: SDL's dummy video driver gives it a window in
// memory; an unusable driver must give a clear message and an error code, not a crash.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sdl/window.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

class WindowTest : public RuntimeTest {
 protected:
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    RuntimeTest::TearDown();
  }
};

TEST_F(WindowTest, NoDisplayGivesAnErrorAndTheHeadlessHint) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_EQ(runWindow(*runtime), 2);
  EXPECT_TRUE(Log::contains("--headless --script FILE"));
}

TEST_F(WindowTest, RunsTheClockAndFiresExitWhenItEnds) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  int exits = 0;
  runtime->lifecycle().on(LifecycleEvent::Exit, "count", [&] { ++exits; }, kShellOwner);
  int ran = 0;
  scheduler().delay(50, [&] { ++ran; }, kShellOwner);
  WindowOptions options;
  options.runForMs = 300;
  ASSERT_EQ(runWindow(*runtime, options), 0);
  EXPECT_EQ(ran, 1) << "a delay due in real time ran";
  EXPECT_GE(scheduler().now(), 250);
  EXPECT_EQ(exits, 1);
}

TEST_F(WindowTest, ExitRequestStopsTheLoop) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  scheduler().delay(30, [&] { runtime->lifecycle().requestExit(); }, kShellOwner);
  WindowOptions options;
  options.runForMs = 5000;  // the request must end it long before this
  ASSERT_EQ(runWindow(*runtime, options), 0);
  EXPECT_LT(scheduler().now(), 2000);
}

}  // namespace
}  // namespace rt::test
