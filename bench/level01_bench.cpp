// Level 1 played through headlessly, from "play" to "end", by its walkthrough script: the CPU
// time of one whole play, and how many seconds of game time pass per second of CPU time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_hooks.h"
#include "runtime/headless/script_runner.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

namespace {

std::string walkthrough() {
  const auto file = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "scenarios" /
                    "level01" / "play_through.script";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_Level1PlayThrough(benchmark::State& state) {
  const std::string script = walkthrough();
  if (script.empty()) {
    state.SkipWithError("the walkthrough script is missing");
    return;
  }
  const auto saveDir = std::filesystem::temp_directory_path() / "escape-level1-bench";
  double gameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir);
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
  std::filesystem::remove_all(saveDir);
  // Seconds of game time per second of CPU time.
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameMs / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1PlayThrough)->Unit(benchmark::kMillisecond);

}  // namespace
