// The waits a player sees: start-up to the first drawn frame (a fresh runtime, the shell built
// and put on the stage, its first frame drawn), and a level's load (a tap on its button in level
// select until its start screen is drawn). Drawn on the offscreen canvas, headless.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/boot_registry.h"
#include "app/game_hooks.h"
#include "app/play_invariants.h"
#include "engine/game_clip.h"
#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/headless/script_runner.h"
#include "runtime/runtime.h"
#include "runtime/services.h"
#include "shell/main.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTickMs = 1000.0 / 24;

fs::path freshFolder(const char* name) {
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::unique_ptr<rt::Runtime> makeRuntime(const fs::path& dir) {
  rt::RuntimeOptions o;
  o.saveDir = dir;
  o.services = rt::Services::fakes();
  o.dayOfMonth = 5;
  return std::make_unique<rt::Runtime>(std::move(o));
}

void draw(rt::OffscreenCanvas& canvas) {
  canvas.clear(rt::Colour::hex(rt::kStageBackground));
  rt::renderTree(rt::Runtime::current().stage(), canvas);
}

rt::Clip* shownNamed(rt::Clip& clip, const std::string& name) {
  for (const auto& child : clip.children()) {
    if (!child->visible || child->destroyed()) continue;
    if (child->name() == name) return child.get();
    if (rt::Clip* found = shownNamed(*child, name)) return found;
  }
  return nullptr;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  SDL_SetMainReady();
  const fs::path dir = fs::temp_directory_path() / "escape-bench-startup";
  for (auto _ : state) {
    state.PauseTiming();
    freshFolder("escape-bench-startup");  // a first start: no saves yet
    state.ResumeTiming();
    auto runtime = makeRuntime(dir);
    app::LiveGameHooks hooks;
    if (std::string why = hooks.boot(rt::BootTarget{true, 0}); !why.empty()) {
      state.SkipWithError(why.c_str());
      break;
    }
    runtime->advance(0);
    rt::OffscreenCanvas canvas;
    draw(canvas);
    benchmark::DoNotOptimize(canvas);
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// Level select, then for each load: the tap on the level's button, the turns until the level's
// start screen stands on the stage, and its first drawing.
void BM_LevelLoadToStartScreen(benchmark::State& state) {
  SDL_SetMainReady();
  const int level = static_cast<int>(state.range(0));
  const fs::path dir = freshFolder("escape-bench-load");
  auto runtime = makeRuntime(dir);
  app::LiveGameHooks hooks;
  std::ostringstream out;
  rt::ScriptRunner runner(hooks, out);
  if (runner.run("start shell\nsettle\nexpect screen level\n", "bench") != rt::ScriptRunner::kPassed) {
    state.SkipWithError(("level select not reached: " + out.str()).c_str());
    return;
  }
  shell::Main* main = nullptr;
  for (const auto& c : runtime->stage().children())
    if (auto* m = dynamic_cast<shell::Main*>(c.get())) main = m;
  rt::OffscreenCanvas canvas;
  std::string button = "S";
  button += std::to_string(level);  // not "S" + ...: GCC 12 warns falsely on that in Release
  for (auto _ : state) {
    rt::Clip* b = shownNamed(runtime->stage(), button);
    if (!b || !main) {
      state.SkipWithError(("no level button " + button).c_str());
      break;
    }
    rt::Point p = b->stageBounds().centre();
    runtime->stage().pointerDown(p.x, p.y);
    runtime->stage().pointerUp(p.x, p.y);
    engine::GameClip* game = nullptr;
    for (int ticks = 0; ticks < 24 * 30; ++ticks) {
      runtime->advance(0);
      game = app::findGameClip(runtime->stage());
      if (game && game->currentFrame() == 1 && game->shownOnStage() && !shownNamed(runtime->stage(), "LoaderAnim"))
        break;
      runtime->advance(kTickMs);
    }
    if (!game) {
      state.SkipWithError("the level did not load");
      break;
    }
    draw(canvas);
    state.PauseTiming();
    main->levelSelectfun();
    runtime->advance(2000);
    state.ResumeTiming();
  }
  runtime.reset();
  fs::remove_all(dir);
}
// Every level the program is built with, as levels land.
const bool levelLoadsRegistered = [] {
  for (int level : app::BootRegistry::global().levels())
    if (level <= 15)
      benchmark::RegisterBenchmark("BM_LevelLoadToStartScreen", BM_LevelLoadToStartScreen)
          ->Arg(level)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
