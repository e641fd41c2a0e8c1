// What the window costs while the player looks: CPU per second of a still screen (level select,
// nothing moving) against a bare SDL loop that only waits for events, and CPU per frame while
// something moves against a bare loop that copies one full-stage texture a frame. Both sides run
// in this process, in turns, on the same SDL video driver (dummy unless SDL_VIDEODRIVER says
// otherwise) and the same renderer choice, so they see the same load; the game side has no sound
// device (the recording one), so the figures are the window loop's and the stage's own.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "bench/bench_files.h"
#include "runtime/canvas.h"
#include "runtime/headless/script_runner.h"
#include "runtime/runtime.h"
#include "runtime/sdl/window.h"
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
  BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  ~BareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

constexpr double kRunMs = 3000;
// A still screen is timed from this long after its first frame, when the window has settled
// (its own first events handled), to the end of the run.
constexpr double kSettleMs = 500;

// CPU seconds per second of a bare window that shows one frame, then waits for events (timed
// from kSettleMs on, as the game's still screen is).
double bareWaitingCpuPerSecond() {
  BareWindow bare;
  if (!bare.renderer) return -1;
  SDL_RenderClear(bare.renderer);
  SDL_RenderPresent(bare.renderer);
  const Uint64 start = SDL_GetTicks64();
  double cpu0 = -1;
  Uint64 settled = start;
  for (Uint64 now = start; now - start < kRunMs; now = SDL_GetTicks64()) {
    if (cpu0 < 0 && now - start >= kSettleMs) {
      cpu0 = cpuSeconds();
      settled = now;
    }
    const double until = cpu0 < 0 ? kSettleMs : kRunMs;
    SDL_Event e;
    SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(until - static_cast<double>(now - start))));
  }
  return (cpuSeconds() - cpu0) / (static_cast<double>(SDL_GetTicks64() - settled) / 1000);
}

// CPU seconds per frame of a bare loop that clears, copies one full-stage texture and shows it,
// at the stage's 24 frames a second, waiting for events in between as the game's loop does.
double bareCopyCpuPerFrame() {
  BareWindow bare;
  if (!bare.renderer) return -1;
  SDL_Texture* texture =
      SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 480);
  if (!texture) return -1;
  std::vector<Uint32> pixels(800 * 480, 0xFF8040C0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);
  const double cpu0 = cpuSeconds();
  const Uint64 start = SDL_GetTicks64();
  int frames = 0;
  for (Uint64 now = start; now - start < kRunMs; now = SDL_GetTicks64()) {
    SDL_RenderClear(bare.renderer);
    SDL_RenderCopy(bare.renderer, texture, nullptr, nullptr);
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

// Runs the game's window on level select for kRunMs; `moving` keeps a clip moving the whole time.
// Returns the CPU seconds from `settleMs` after the first frame to the end and counts the frames
// shown meanwhile, and the real seconds it timed.
double gameWindowCpu(Game& game, bool moving, int& frames, double settleMs, double& seconds) {
  rt::Runtime& rt = *game.runtime;
  if (moving) {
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
  }
  double cpuFrom = 0;
  int shown = 0, shownBefore = 0;
  Uint64 from = 0;
  auto startTiming = [&] {
    cpuFrom = cpuSeconds();
    shownBefore = shown;
    from = SDL_GetTicks64();
  };
  rt::WindowOptions options;
  options.runForMs = kRunMs;
  options.framesShown = &shown;
  options.afterFirstFrame = [&] {
    if (settleMs <= 0) startTiming();
    else rt.scheduler().delay(settleMs, startTiming, rt::kShellOwner);
  };
  // The run's end is timed as the loop stops (Exit fires first), before the window is closed.
  double cpuTo = 0;
  Uint64 to = 0;
  rt.lifecycle().on(rt::LifecycleEvent::Exit, "bench", [&] {
    cpuTo = cpuSeconds();
    to = SDL_GetTicks64();
  }, rt::kShellOwner);
  if (rt::runWindow(rt, options) != 0) return -1;
  frames = shown - shownBefore;
  seconds = static_cast<double>(to - from) / 1000;
  return cpuTo - cpuFrom;
}

void BM_StillScreenBesideBareWait(benchmark::State& state) {
  SDL_SetMainReady();
  useDummyVideoUnlessSet();
  std::vector<double> game, bare;
  for (auto _ : state) {
    Game g;
    if (!g.failed.empty()) {
      state.SkipWithError(g.failed.c_str());
      break;
    }
    const double floor = bareWaitingCpuPerSecond();
    int frames = 0;
    double seconds = 0;
    const double cpu = gameWindowCpu(g, false, frames, kSettleMs, seconds);
    if (floor < 0 || cpu < 0 || seconds <= 0) {
      state.SkipWithError("no window could be opened");
      break;
    }
    const double perSecond = cpu / seconds;
    bare.push_back(floor);
    game.push_back(perSecond);
    state.counters["frames_timed"] = frames;
    state.SetIterationTime(perSecond);
  }
  state.counters["game_cpu_ms_per_s"] = median(game) * 1000;
  state.counters["bare_cpu_ms_per_s"] = median(bare) * 1000;
  state.counters["ratio"] = median(bare) > 0 ? median(game) / median(bare) : 0;
}
BENCHMARK(BM_StillScreenBesideBareWait)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AnimatedFrameBesideTextureCopy(benchmark::State& state) {
  SDL_SetMainReady();
  useDummyVideoUnlessSet();
  std::vector<double> game, bare;
  for (auto _ : state) {
    Game g;
    if (!g.failed.empty()) {
      state.SkipWithError(g.failed.c_str());
      break;
    }
    const double floor = bareCopyCpuPerFrame();
    int frames = 0;
    double seconds = 0;
    const double cpu = gameWindowCpu(g, true, frames, 0, seconds);
    if (floor < 0 || cpu < 0 || frames <= 0) {
      state.SkipWithError("no window could be opened, or nothing was drawn");
      break;
    }
    bare.push_back(floor);
    game.push_back(cpu / frames);
    state.counters["frames_per_s"] = frames / seconds;
    state.SetIterationTime(cpu / frames);
  }
  state.counters["game_cpu_us_per_frame"] = median(game) * 1e6;
  state.counters["bare_cpu_us_per_frame"] = median(bare) * 1e6;
  state.counters["ratio"] = median(bare) > 0 ? median(game) / median(bare) : 0;
}
BENCHMARK(BM_AnimatedFrameBesideTextureCopy)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace
