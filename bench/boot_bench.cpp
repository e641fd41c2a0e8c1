// The waits a player sees: start-up to the first drawn frame (a fresh runtime, the shell built
// and put on the stage, its first frame drawn), and a level's load (a tap on its button in level
// select until its start screen is drawn). Drawn on the offscreen canvas, headless. Beside them,
// the whole program started as a player starts it, window and all, against a bare SDL window.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

extern "C" char** environ;

// What the window writes to the log (echoed with --verbose), and the bare window to stderr.
constexpr const char* kFirstFrameShown = "first frame shown";

// Runs a program with SDL's dummy video driver and times it from its start until it says on
// stderr that its first frame is shown; then lets it close. A negative time: it never said so, or
// did not exit with 0.
double timeToFirstFrame(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env{"SDL_VIDEODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int said[2];
  if (pipe2(said, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(said[1]);
  double took = -1;
  std::string text;
  char buffer[4096];
  for (ssize_t n; !failed && (n = read(said[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
    if (took < 0 && text.find(kFirstFrameShown) != std::string::npos)
      took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(said[0]);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return took;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The game as a player starts it for the first time (no saves): from exec until its window has
// shown the shell's first frame, against a bare SDL window opened and shown the same way, run in
// turns so both see the same load. The time is the game's; "ratio" is the median of
// the game's runs over the bare window's.
void BM_WindowStartUpBesideBareWindow(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "escape-bench-window";
  std::vector<double> game, bare;
  for (auto _ : state) {
    freshFolder("escape-bench-window");
    const double floor = timeToFirstFrame({ESCAPE_BARE_WINDOW});
    const double took =
        timeToFirstFrame({ESCAPE_BINARY, "--save-dir", dir.string(), "--quit-after-frames", "1", "--verbose"});
    if (floor < 0 || took < 0) {
      state.SkipWithError("a program did not start and close cleanly");
      break;
    }
    bare.push_back(floor);
    game.push_back(took);
    state.SetIterationTime(took);
  }
  const double floor = median(bare);
  state.counters["bare_ms"] = floor * 1000;
  state.counters["game_ms"] = median(game) * 1000;
  state.counters["ratio"] = floor > 0 ? median(game) / floor : 0;
  fs::remove_all(dir);
}
BENCHMARK(BM_WindowStartUpBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
