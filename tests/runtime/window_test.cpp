// The desktop driver without a real display: SDL's dummy video driver gives it a window in
// memory; an unusable driver must give a clear message and an error code, not a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/sdl/window.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

// Sets SDL's video driver for one test and puts the old choice back.
class WindowTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) saved_ = old;
  }
  void TearDown() override {
    if (saved_.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
    RuntimeTest::TearDown();
  }
  void useDriver(const char* name) { setenv("SDL_VIDEODRIVER", name, 1); }
  void countExits() {
    runtime->lifecycle().on(LifecycleEvent::Exit, "count", [this] { ++exits; }, kShellOwner);
  }
  int exits = 0;

 private:
  std::string saved_;
};

TEST_F(WindowTest, NoDisplayGivesAnErrorAndTheHeadlessHint) {
  useDriver("no-such-driver");
  EXPECT_EQ(runWindow(*runtime), 2);
  EXPECT_TRUE(Log::contains("--headless --script FILE"));
}

TEST_F(WindowTest, RunsTheClockAndFiresExitWhenItEnds) {
  useDriver("dummy");
  countExits();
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
  useDriver("dummy");
  countExits();
  scheduler().delay(30, [&] { runtime->lifecycle().requestExit(); }, kShellOwner);
  WindowOptions options;
  options.runForMs = 5000;  // the request must end it long before this
  ASSERT_EQ(runWindow(*runtime, options), 0);
  EXPECT_LT(scheduler().now(), 2000);
  EXPECT_EQ(exits, 1) << "the exit the game asked for is not fired again";
}

// The game boots on a second thread while the window opens; the window waits for it, and a boot
// that fails closes the window before any frame.
TEST_F(WindowTest, WaitsForWhatBootsBesideItsOpening) {
  useDriver("dummy");
  for (bool booted : {true, false}) {
    SCOPED_TRACE(booted ? "booted" : "the boot failed");
    Log::clear();
    bool ran = false;
    WindowOptions options;
    options.alongsideOpening = [&] {
      ran = true;
      return booted;
    };
    options.stopAfterFrames = 1;
    EXPECT_EQ(runWindow(*runtime, options), booted ? 0 : 2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Log::contains("first frame shown"), booted);
  }
}

}  // namespace
}  // namespace rt::test
