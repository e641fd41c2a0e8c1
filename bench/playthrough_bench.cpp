// Every built level played through headlessly by its walkthrough script
// (tests/scenarios/levelNN/play_through.script): the CPU time of one whole play, and how many
// seconds of game time pass per second of CPU time. Levels join as they land.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/boot_registry.h"
#include "app/game_hooks.h"
#include "bench/bench_files.h"
#include "runtime/headless/script_runner.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

namespace {

namespace fs = std::filesystem;
using bench::readText;
using bench::walkthroughOf;

void BM_PlayThrough(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  // Its includes are read once, here, so the plays themselves read no file.
  const fs::path file = walkthroughOf(level);
  std::string why;
  const auto whole = rt::ScriptRunner::inlined(readText(file), file.string(), &why);
  if (!whole) {
    state.SkipWithError(why.c_str());
    return;
  }
  const std::string& script = *whole;
  const fs::path saveDir = fs::temp_directory_path() / ("escape-playthrough-bench-" + std::to_string(level));
  double gameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    state.ResumeTiming();
    rt::RuntimeOptions options;
    options.saveDir = saveDir;
    options.services = rt::Services::fakes();
    rt::Runtime runtime(std::move(options));
    app::LiveGameHooks hooks;
    std::ostringstream out;
    rt::ScriptRunner runner(hooks, out);
    if (runner.run(script, "play_through.script") != rt::ScriptRunner::kPassed) {
      state.SkipWithError(("the walkthrough failed: " + out.str()).c_str());
      break;
    }
    gameMs += runtime.scheduler().now();
  }
  fs::remove_all(saveDir);
  // Seconds of game time per second of CPU time.
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameMs / 1000, benchmark::Counter::kIsRate);
}

const bool registered = [] {
  for (int level : app::BootRegistry::global().levels())
    if (fs::exists(walkthroughOf(level)))
      benchmark::RegisterBenchmark("BM_PlayThrough", BM_PlayThrough)
          ->Arg(level)
          ->MeasureProcessCPUTime()  // the background writer's syncs count too
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
