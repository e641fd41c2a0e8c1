// The desktop driver without a real display: SDL's dummy video driver gives it a window in
// memory; an unusable driver must give a clear message and an error code, not a crash.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/sdl/window.h"
#include "runtime/tween.h"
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

// A still stage is drawn once and then left alone, even with a step pending that draws nothing
// new; a frame is drawn again only while something moves, and no more often than the ticks move it.
TEST_F(WindowTest, AStillStageIsDrawnOnce) {
  useDriver("dummy");
  auto still = box("still", {0, 0, 40, 40});
  still->art = [](const Clip& c, Canvas& canvas) { canvas.fillRect(c.localBox(), Colour::hex(0xFF0000)); };
  int ran = 0;
  for (double at : {150, 400, 650}) scheduler().delay(at, [&] { ++ran; }, kShellOwner);
  int frames = 0;
  WindowOptions options;
  options.runForMs = 800;
  options.framesShown = &frames;
  ASSERT_EQ(runWindow(*runtime, options), 0);
  EXPECT_EQ(ran, 3);
  // The first frame, and at most once more when the window reports itself shown.
  EXPECT_LE(frames, 2) << "nothing changed after the first frame";
}

TEST_F(WindowTest, AMovingClipIsDrawnOnItsTicksOnly) {
  useDriver("dummy");
  WindowOptions options;
  auto moving = box("moving", {0, 0, 40, 40});
  moving->art = [](const Clip& c, Canvas& canvas) { canvas.fillRect(c.localBox(), Colour::hex(0xFF0000)); };
  int animated = 0;
  scheduler().delay(100, [&] {
    Tween::to(*moving, 500, {{TweenProp::X, 600}});
  }, kShellOwner);
  options.runForMs = 800;
  options.framesShown = &animated;
  ASSERT_EQ(runWindow(*runtime, options), 0);
  EXPECT_GE(animated, 8) << "a 500 ms tween shows on about 12 ticks";
  EXPECT_LE(animated, 16) << "no frame is drawn between ticks, nor after the tween ends";
}

// The stage keeps its proportions in a window of another shape; a tap lands where the stage
// point under it is drawn, and a press on a bar presses nothing.
TEST_F(WindowTest, TapsMapThroughTheLetterbox) {
  useDriver("dummy");
  std::vector<Point> presses;
  auto target = box("target", {0, 0, 800, 480});
  target->on(PointerType::Press, "note", [&](PointerEvent& e) { presses.push_back({e.stageX, e.stageY}); });
  auto send = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  };
  // 1000 x 700: the stage is drawn 1000 x 600 with bars of 50 above and below.
  scheduler().delay(50, [&] {
    send(SDL_MOUSEBUTTONDOWN, 500, 350);
    send(SDL_MOUSEBUTTONUP, 500, 350);
    send(SDL_MOUSEBUTTONDOWN, 125, 50 + 75);
    send(SDL_MOUSEBUTTONUP, 125, 125);
    send(SDL_MOUSEBUTTONDOWN, 500, 20);  // on the top bar
    send(SDL_MOUSEBUTTONUP, 500, 20);
  }, kShellOwner);
  WindowOptions options;
  options.width = 1000;
  options.height = 700;
  options.runForMs = 300;
  ASSERT_EQ(runWindow(*runtime, options), 0);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_NEAR(presses[0].x, 400, 1e-9);
  EXPECT_NEAR(presses[0].y, 240, 1e-9);
  EXPECT_NEAR(presses[1].x, 100, 1e-9);
  EXPECT_NEAR(presses[1].y, 60, 1e-9);
}

// With nothing due the window waits for input alone; the clock still follows real time, so a tap
// after a long look lands at the time it was made.
TEST_F(WindowTest, TheClockFollowsRealTimeWhileTheWindowWaitsForInput) {
  useDriver("dummy");
  std::thread player;
  scheduler().delay(0, [&] {
    player = std::thread([] {
      SDL_Delay(1300);
      SDL_Event e{};
      e.type = SDL_USEREVENT;
      SDL_PushEvent(&e);
      SDL_Delay(100);
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    });
  }, kShellOwner);
  ASSERT_EQ(runWindow(*runtime), 0);
  player.join();
  EXPECT_GE(scheduler().now(), 1250) << "the long wait was not dropped from the clock";
}

// On SDL's software renderer the window shows, pixel for pixel, what the offscreen canvas (the
// screenshots) draws of the same stage: at the stage's own size, letterboxed in a larger window,
// and after the window is resized (its surface is then a new one).
struct ShownSize {
  const char* name;
  int width, height;
  int openedWidth = 0, openedHeight = 0;  // the size the window opens at, when it is resized after
};
class WindowPicture : public WindowTest, public ::testing::WithParamInterface<ShownSize> {};

TEST_P(WindowPicture, IsTheOffscreenPicture) {
  useDriver("dummy");
  auto wall = box("wall", {0, 0, 800, 480});
  wall->art = [](const Clip& c, Canvas& canvas) {
    canvas.fillRect(c.localBox(), Colour::hex(0x305070));
    canvas.fillRoundRect({40, 40, 300, 200}, 24, Colour::hex(0xE0C080, 160));
    canvas.strokeEllipse({420, 60, 200, 140}, Colour::hex(0x20A040), 6);
    canvas.line({60, 400}, {700, 300}, Colour::hex(0xFFFFFF, 200), 3);
    canvas.text("Level select", {100, 260, 400, 60}, 32, Colour::hex(0xFFFFFF));
    canvas.text("faint", {500, 380, 200, 40}, 20, Colour::hex(0x000000, 128));
  };
  const int w = GetParam().width, h = GetParam().height;
  OffscreenCanvas offscreen(w, h);
  offscreen.clear(Colour::hex(kStageBackground));
  renderTree(runtime->stage(), offscreen);
  const std::vector<Colour> expected = offscreen.pixels(0, 0, w, h);

  auto theWindow = [] {
    SDL_Window* window = nullptr;  // the one window open
    for (Uint32 id = 1; !window && id < 1000; ++id) window = SDL_GetWindowFromID(id);
    return window;
  };
  std::vector<Colour> shown;
  WindowOptions options;
  const bool resized = GetParam().openedWidth > 0;
  options.width = resized ? GetParam().openedWidth : w;
  options.height = resized ? GetParam().openedHeight : h;
  options.runForMs = 150;
  options.afterFirstFrame = [&] {
    if (SDL_Window* window = theWindow(); window && resized) SDL_SetWindowSize(window, w, h);
  };
  // Read in a later turn: the frame the resize asks for is drawn by then.
  scheduler().delay(80, [&] {
    SDL_Window* window = theWindow();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->w != w || surface->h != h) return;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Colour c;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b);
        shown.push_back(c);
      }
  }, kShellOwner);
  ASSERT_EQ(runWindow(*runtime, options), 0);
  ASSERT_EQ(shown.size(), expected.size()) << "the window's surface was not read";
  int differ = 0;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i].r != expected[i].r || shown[i].g != expected[i].g || shown[i].b != expected[i].b) ++differ;
  EXPECT_EQ(differ, 0) << differ << " of " << shown.size() << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowPicture,
                         ::testing::Values(ShownSize{"StageSize", 800, 480}, ShownSize{"Letterboxed", 1000, 700},
                                           ShownSize{"ResizedWider", 1600, 600, 800, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt::test
