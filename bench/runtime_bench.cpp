// Frame tick over a populated stage, and pointer dispatch through deep nesting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/runtime.h"

namespace {

std::unique_ptr<rt::Runtime> makeRuntime() {
  rt::RuntimeOptions o;
  o.saveDir = std::filesystem::temp_directory_path() / "escape-bench";
  o.dayOfMonth = 1;
  return std::make_unique<rt::Runtime>(std::move(o));
}

// 300 clips in 30 groups, a third of them playing a 10-frame timeline with a script per frame.
void BM_FrameTick300Clips(benchmark::State& state) {
  auto runtime = makeRuntime();
  int scripts = 0;
  for (int g = 0; g < 30; ++g) {
    auto group = std::make_shared<rt::Clip>();
    group->setBox({g * 20.0, 0, 20, 20});
    runtime->stage().addChild(group);
    for (int i = 0; i < 9; ++i) {
      auto c = std::make_shared<rt::Clip>();
      c->setBox({0, i * 2.0, 10, 10});
      if (i % 3 == 0) {
        c->setFrames(10);
        for (int f = 1; f <= 10; ++f) c->setScript(f, [&scripts] { ++scripts; });
      } else {
        c->autoPlay = false;
      }
      group->addChild(c);
    }
  }
  const double tick = 1000.0 / rt::kFrameRate;
  for (auto _ : state) runtime->scheduler().advance(tick);
  benchmark::DoNotOptimize(scripts);
}
BENCHMARK(BM_FrameTick300Clips)->Unit(benchmark::kMicrosecond);

// A tap on the innermost of ten nested clips, each with a click listener (full bubbling).
void BM_PointerDispatchNested10(benchmark::State& state) {
  auto runtime = makeRuntime();
  rt::Clip* at = &runtime->stage();
  int heard = 0;
  for (int d = 0; d < 10; ++d) {
    auto c = std::make_shared<rt::Clip>();
    c->setBox({2, 2, 400 - d * 10.0, 300 - d * 10.0});
    c->on(rt::PointerType::Click, "count", [&heard](rt::PointerEvent&) { ++heard; });
    at = at->addChild(c);
  }
  for (auto _ : state) {
    runtime->stage().pointerDown(30, 30);
    runtime->stage().pointerUp(30, 30);
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PointerDispatchNested10)->Unit(benchmark::kMicrosecond);

}  // namespace
