// What the window costs while the player looks: CPU per second of a still screen (level select,
// nothing moving) against a bare SDL loop that only waits for events, and CPU per frame while
// something moves against a bare loop that copies one full-stage texture a frame. Both sides run
// in this process, in turns, on the same SDL video driver (dummy unless SDL_VIDEODRIVER says
// otherwise) and the same renderer choice (SDL_RENDER_DRIVER forces one), so they see the same
// load; the game side has no sound device (the recording one), so the figures are the window
// loop's and the stage's own. Each runs at the stage's own size and at a large window.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_hooks.h"
#include "bench/bench_files.h"
#include "runtime/canvas.h"
#include "runtime/headless/script_runner.h"
#include "runtime/letterbox.h"
#include "runtime/runtime.h"
#include "runtime/sdl/window.h"
#include "runtime/sdl/window_renderer.h"
#include "runtime/services.h"
#include "runtime/tween.h"

namespace {

namespace fs = std::filesystem;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void useDummyVideoUnlessSet() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

// The game as a player finds it: a fresh runtime, the shell booted and settled on level select.
struct Game {
  bench::ScratchFolder dir{"escape-bench-window-cpu"};  // made first, removed last
  std::unique_ptr<rt::Runtime> runtime;
  app::LiveGameHooks hooks;
  std::string failed;

  Game() {
    rt::RuntimeOptions o;
    o.saveDir = dir.path;
    o.services = rt::Services::fakes();
    o.dayOfMonth = 5;
    runtime = std::make_unique<rt::Runtime>(std::move(o));
    std::ostringstream out;
    rt::ScriptRunner runner(hooks, out);
    if (runner.run("start shell\nsettle\nexpect screen level\n", "bench") != rt::ScriptRunner::kPassed)
      failed = "level select not reached: " + out.str();
  }
};

// Opens a window as the game's driver does (same flags, same renderer choice).
struct BareWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  BareWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return;
    renderer = rt::openWindowRenderer(window).renderer;
  }
  ~BareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

constexpr double kRunMs = 3000;
// A still screen is timed from this long after its first frame, when the window has settled
// (its own first events handled), for kStillMs: the loop being measured neither starts nor stops
// meanwhile, so what is timed is only what the process spends while the screen stands still.
constexpr double kSettleMs = 500;
constexpr double kStillMs = 2000;

// Reads the process's CPU time (every thread's) at the two ends of a still period from a thread
// of its own that sleeps in between: no turn of the loop measured is made to start or end the
// timing, as a timer of the loop's own would.
class StillPeriod {
 public:
  void begin() {
    thread_ = std::thread([this] {
      SDL_Delay(static_cast<Uint32>(kSettleMs));
      const Uint64 from = SDL_GetTicks64();
      const double cpu0 = cpuSeconds();
      SDL_Delay(static_cast<Uint32>(kStillMs));
      const double cpu1 = cpuSeconds();
      perSecond_ = (cpu1 - cpu0) / (static_cast<double>(SDL_GetTicks64() - from) / 1000);
    });
  }
  // CPU seconds per second of the period (-1 when it was never begun).
  double end() {
    if (thread_.joinable()) thread_.join();
    return perSecond_;
  }

 private:
  std::thread thread_;
  double perSecond_ = -1;
};

// CPU seconds per second of a bare window that shows one frame, then waits for events.
double bareWaitingCpuPerSecond(int width, int height) {
  BareWindow bare(width, height);
  if (!bare.renderer) return -1;
  SDL_RenderClear(bare.renderer);
  SDL_RenderPresent(bare.renderer);
  StillPeriod still;
  still.begin();
  const Uint64 start = SDL_GetTicks64();
  for (Uint64 now = start; now - start < kRunMs; now = SDL_GetTicks64()) {
    SDL_Event e;
    SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(kRunMs - static_cast<double>(now - start))));
  }
  return still.end();
}

// CPU seconds per frame of a bare loop that clears, copies one texture over the stage's box and
// shows it, at the stage's 24 frames a second, waiting for events in between as the game's loop does.
double bareCopyCpuPerFrame(int width, int height) {
  BareWindow bare(width, height);
  if (!bare.renderer) return -1;
  // The stage's box on the window, as the game draws it: the texture is copied to it unscaled.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(bare.renderer, &outW, &outH);
  const rt::Rect box = rt::Letterbox::fit(outW, outH).stageBox();
  const SDL_Rect to{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(std::lround(box.w)),
                    static_cast<int>(std::lround(box.h))};
  SDL_Texture* texture =
      SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, to.w, to.h);
  if (!texture) return -1;
  std::vector<Uint32> pixels(static_cast<std::size_t>(to.w) * to.h, 0xFF8040C0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), to.w * 4);
  const double cpu0 = cpuSeconds();
  const Uint64 start = SDL_GetTicks64();
  int frames = 0;
  for (Uint64 now = start; now - start < kRunMs; now = SDL_GetTicks64()) {
    SDL_RenderClear(bare.renderer);
    SDL_RenderCopy(bare.renderer, texture, nullptr, &to);
    SDL_RenderPresent(bare.renderer);
    ++frames;
    const Uint64 next = start + static_cast<Uint64>((frames * 1000.0) / rt::kFrameRate);
    for (Uint64 t = SDL_GetTicks64(); t < next; t = SDL_GetTicks64()) {
      SDL_Event e;
      SDL_WaitEventTimeout(&e, static_cast<int>(next - t));
    }
  }
  const double cpu = cpuSeconds() - cpu0;
  SDL_DestroyTexture(texture);
  return frames > 0 ? cpu / frames : -1;
}

rt::WindowOptions windowOf(int width, int height, int& shown) {
  rt::WindowOptions options;
  options.width = width;
  options.height = height;
  options.runForMs = kRunMs;
  options.framesShown = &shown;
  return options;
}

// CPU seconds per second of the game's window standing still on level select, from kSettleMs
// after its first frame; `frames` counts the frames shown after the first.
double gameStillCpuPerSecond(Game& game, int width, int height, int& frames) {
  int shown = 0;
  rt::WindowOptions options = windowOf(width, height, shown);
  StillPeriod still;
  options.afterFirstFrame = [&] { still.begin(); };
  const int status = rt::runWindow(*game.runtime, options);
  const double perSecond = still.end();
  frames = shown - 1;
  return status == 0 ? perSecond : -1;
}

// CPU seconds per frame of the game's window on level select with one clip moving the whole
// time, from its first frame until the loop stops; `fps` is the frames shown per second.
double gameMovingCpuPerFrame(Game& game, int width, int height, double& fps) {
  rt::Runtime& rt = *game.runtime;
  auto mover = std::make_shared<rt::Clip>();
  mover->setBox({0, 200, 60, 60});
  mover->art = [](const rt::Clip& c, rt::Canvas& canvas) {
    canvas.fillRoundRect(c.localBox(), 12, rt::Colour::hex(0xC04020));
  };
  rt.stage().addChild(mover);
  // Back and forth across the stage, one tween after another.
  auto sweep = std::make_shared<std::function<void(bool)>>();
  *sweep = [mover, sweep](bool right) {
    rt::Tween::to(*mover, 1000, {{rt::TweenProp::X, right ? 740.0 : 0.0}}, [sweep, right] { (*sweep)(!right); });
  };
  (*sweep)(true);
  int shown = 0, shownBefore = 0;
  double cpuFrom = 0;
  Uint64 from = 0;
  rt::WindowOptions options = windowOf(width, height, shown);
  options.afterFirstFrame = [&] {
    cpuFrom = cpuSeconds();
    shownBefore = shown;
    from = SDL_GetTicks64();
  };
  // The run's end is timed as the loop stops (Exit fires first), before the window is closed.
  double cpuTo = 0;
  Uint64 to = 0;
  rt.lifecycle().on(rt::LifecycleEvent::Exit, "bench", [&] {
    cpuTo = cpuSeconds();
    to = SDL_GetTicks64();
  }, rt::kShellOwner);
  if (rt::runWindow(rt, options) != 0) return -1;
  const int frames = shown - shownBefore;
  if (frames <= 0 || to <= from) return -1;
  fps = frames / (static_cast<double>(to - from) / 1000);
  return (cpuTo - cpuFrom) / frames;
}

// The game and its bare floor, measured in turns over the iterations; the medians are reported,
// `scale` turning seconds into the counters' unit.
struct SideBySide {
  const char* gameCounter;
  const char* bareCounter;
  double scale;
  const char* failure;
};

template <class Floor, class Measure>
void besideFloor(benchmark::State& state, const SideBySide& side, Floor floorOf, Measure measure) {
  SDL_SetMainReady();
  useDummyVideoUnlessSet();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  std::vector<double> game, bare;
  for (auto _ : state) {
    Game g;
    if (!g.failed.empty()) {
      state.SkipWithError(g.failed.c_str());
      break;
    }
    const double floor = floorOf(width, height);
    const double figure = measure(g, width, height);
    if (floor < 0 || figure < 0) {
      state.SkipWithError(side.failure);
      break;
    }
    bare.push_back(floor);
    game.push_back(figure);
    state.SetIterationTime(figure);
  }
  state.counters[side.gameCounter] = median(game) * side.scale;
  state.counters[side.bareCounter] = median(bare) * side.scale;
  state.counters["ratio"] = median(bare) > 0 ? median(game) / median(bare) : 0;
}

void BM_StillScreenBesideBareWait(benchmark::State& state) {
  besideFloor(state, {"game_cpu_ms_per_s", "bare_cpu_ms_per_s", 1000, "no window could be opened"},
              bareWaitingCpuPerSecond, [&](Game& g, int width, int height) {
                int frames = 0;
                const double perSecond = gameStillCpuPerSecond(g, width, height, frames);
                state.counters["frames_after_first"] = frames;
                return perSecond;
              });
}

void BM_AnimatedFrameBesideTextureCopy(benchmark::State& state) {
  besideFloor(state, {"game_cpu_us_per_frame", "bare_cpu_us_per_frame", 1e6, "no window could be opened, or nothing was drawn"},
              bareCopyCpuPerFrame, [&](Game& g, int width, int height) {
                double fps = 0;
                const double perFrame = gameMovingCpuPerFrame(g, width, height, fps);
                state.counters["frames_per_s"] = fps;
                return perFrame;
              });
}

// The stage's own size, and a large window (bars at the sides).
void windowSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"})->Args({800, 480})->Args({1920, 1080});
}
BENCHMARK(BM_StillScreenBesideBareWait)->Apply(windowSizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnimatedFrameBesideTextureCopy)->Apply(windowSizes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace
