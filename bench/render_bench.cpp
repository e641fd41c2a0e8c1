// Offscreen rendering against floors drawn with plain SDL calls: a populated 300-clip stage
// against a clear plus one full-stage texture copy, and every level's costliest place (found by
// playing its road) against a floor that fills the same covered boxes in one colour.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot_registry.h"
#include "app/game_hooks.h"
#include "bench/bench_files.h"
#include "app/play_invariants.h"
#include "engine/game_clip.h"
#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/headless/script_runner.h"
#include "runtime/runtime.h"
#include "runtime/services.h"
#include "runtime/text_field.h"

namespace {

namespace fs = std::filesystem;
using bench::readText;
using bench::walkthroughOf;

std::unique_ptr<rt::Runtime> makeRuntime() {
  rt::RuntimeOptions o;
  o.saveDir = std::filesystem::temp_directory_path() / "escape-bench";
  o.dayOfMonth = 1;
  return std::make_unique<rt::Runtime>(std::move(o));
}

// A scene-like stage: a full-stage background, then 30 groups of boxes and labels (300 clips).
void populate(rt::Stage& stage) {
  auto background = std::make_shared<rt::Clip>();
  background->setBox({0, 0, rt::kStageWidth, rt::kStageHeight});
  background->art = [](const rt::Clip& c, rt::Canvas& cv) {
    cv.fillRect(c.localBox(), rt::Colour::hex(0xE8E0D0));
  };
  stage.addChild(background);
  for (int g = 0; g < 30; ++g) {
    auto group = std::make_shared<rt::Clip>();
    group->setBox({(g % 6) * 130.0 + 10, (g / 6) * 90.0 + 20, 120, 80});
    group->art = [](const rt::Clip& c, rt::Canvas& cv) {
      cv.fillRoundRect(c.localBox(), 8, rt::Colour::hex(0x6080A0));
    };
    stage.addChild(group);
    for (int i = 0; i < 9; ++i) {
      const rt::Rect box{(i % 3) * 38.0 + 4, (i / 3) * 25.0 + 4, 34, 22};
      if (i % 2 == 0) {
        auto label = std::make_shared<rt::TextField>(std::to_string(g * 10 + i));
        label->setBox(box);
        label->fontSize = 14;
        group->addChild(label);
      } else {
        auto c = std::make_shared<rt::Clip>();
        c->setBox(box);
        c->art = [](const rt::Clip& k, rt::Canvas& cv) {
          cv.fillRect(k.localBox(), rt::Colour::hex(0xF0F0F0));
          cv.strokeRect(k.localBox(), rt::Colour::hex(0x303030), 1);
        };
        group->addChild(c);
      }
    }
  }
}

void BM_RenderStage300Clips(benchmark::State& state) {
  auto runtime = makeRuntime();
  populate(runtime->stage());
  rt::OffscreenCanvas canvas;
  for (auto _ : state) {
    canvas.clear(rt::Colour::hex(rt::kStageBackground));
    rt::renderTree(runtime->stage(), canvas);
    canvas.present();  // the renderer batches: this makes it do the work now
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderStage300Clips)->Unit(benchmark::kMicrosecond);

// The floor: what a frame costs at least, the same pixels blitted from one ready texture onto a
// cleared software target.
class Floor {
 public:
  Floor()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        texture_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 480)) {
    std::vector<Uint32> pixels(800 * 480, 0xFF8060A0u);
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), 800 * 4);
  }
  ~Floor() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  void frame() {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
};

void BM_SoftwareRendererFloor(benchmark::State& state) {
  Floor floor;
  for (auto _ : state) floor.frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoftwareRendererFloor)->Unit(benchmark::kMicrosecond);

int shownClips(const rt::Clip& clip) {
  if (!clip.visible || clip.alpha <= 0) return 0;
  int n = 1;
  for (const auto& child : clip.children())
    if (child) n += shownClips(*child);
  return n;
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// ---- every level's costliest place

// A canvas that draws nothing and notes the device box of every shape and text a frame draws:
// what the floor of a place covers.
class CoverNotes : public rt::Canvas {
 public:
  std::vector<SDL_Rect> boxes;
  void clear(rt::Colour) override { boxes.clear(); }

 protected:
  void note(const rt::Rect& r) {
    const int x0 = static_cast<int>(std::max(0.0, r.x)), y0 = static_cast<int>(std::max(0.0, r.y));
    const int x1 = static_cast<int>(std::min(800.0, r.x + r.w)), y1 = static_cast<int>(std::min(480.0, r.y + r.h));
    if (x1 > x0 && y1 > y0) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  void deviceFillRect(const rt::Rect& r, rt::Colour) override { note(r); }
  void deviceFillRoundRect(const rt::Rect& r, double, rt::Colour) override { note(r); }
  void deviceFillEllipse(const rt::Rect& r, rt::Colour) override { note(r); }
  void deviceLine(rt::Point a, rt::Point b, rt::Colour, double width) override {
    note({std::min(a.x, b.x) - width / 2, std::min(a.y, b.y) - width / 2, std::abs(b.x - a.x) + width,
          std::abs(b.y - a.y) + width});
  }
  void deviceText(const std::string&, const rt::Rect& box, double, rt::Colour, rt::Align, bool) override {
    note(box);
  }
  void deviceStrokeRoundRect(const rt::Rect& r, double, rt::Colour, double) override { note(r); }
  void deviceStrokeEllipse(const rt::Rect& r, rt::Colour, double) override { note(r); }
};

// The floor of one place: a clear, then every box the place's frame covers filled in one plain
// colour with SDL's own rectangle fill, on the same kind of software target.
class CoverFloor {
 public:
  explicit CoverFloor(std::vector<SDL_Rect> boxes)
      : boxes_(std::move(boxes)),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~CoverFloor() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  CoverFloor(const CoverFloor&) = delete;
  CoverFloor& operator=(const CoverFloor&) = delete;
  void frame() {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, 96, 128, 160, 255);
    SDL_RenderFillRects(renderer_, boxes_.data(), static_cast<int>(boxes_.size()));
    SDL_RenderPresent(renderer_);
  }

 private:
  std::vector<SDL_Rect> boxes_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

void drawFrame(rt::OffscreenCanvas& canvas, const rt::Clip& stage) {
  canvas.clear(rt::Colour::hex(rt::kStageBackground));
  rt::renderTree(stage, canvas);
  canvas.present();
}

// One fresh game in its own folder, for a run of (part of) a level's road.
struct Road {
  bench::ScratchFolder dir;  // made first, removed last
  std::unique_ptr<rt::Runtime> runtime;
  app::LiveGameHooks hooks;
  std::ostringstream out;
  explicit Road(int level) : dir("escape-bench-road-" + std::to_string(level)) {
    rt::RuntimeOptions options;
    options.saveDir = dir.path;
    options.services = rt::Services::fakes();
    options.dayOfMonth = 5;
    runtime = std::make_unique<rt::Runtime>(std::move(options));
  }
};

struct Costliest {
  std::size_t afterLine = 0;  // the road's commands up to and with this one lead there
  std::string label;
  double cpu = 0;
};

// Plays the road, drawing the stage after every command (the best of three draws), and keeps
// where a frame cost most.
Costliest findCostliest(int level, const std::vector<std::string>& road, std::string& why) {
  Road play(level);
  std::string probed;
  for (std::size_t i = 0; i < road.size(); ++i) probed += road[i] + "\nscreenshot probe" + std::to_string(i) + ".png\n";
  rt::OffscreenCanvas canvas;
  Costliest most;
  rt::ScriptRunner runner(play.hooks, play.out);
  runner.screenshot = [&](const std::string& file) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
      const double start = threadCpuSeconds();
      drawFrame(canvas, play.runtime->stage());
      best = std::min(best, threadCpuSeconds() - start);
    }
    if (best > most.cpu) {
      most.cpu = best;
      most.afterLine = std::stoul(file.substr(5, file.size() - 9));
      most.label = play.hooks.label();
    }
    return std::string();
  };
  if (runner.run(probed, "road") != rt::ScriptRunner::kPassed) why = "the road failed: " + play.out.str();
  return most;
}

// Every level's costliest place, found by playing its road and timing the frame after every
// step, drawn frame after frame; then its floor (the same covered boxes, plain fills) for as many
// frames. "x_floor" is the place over its floor, "place" the game's label there.
void BM_CostliestPlace(benchmark::State& state) {
  SDL_SetMainReady();
  const int level = static_cast<int>(state.range(0));
  std::string why;
  const auto whole = rt::ScriptRunner::inlined(readText(walkthroughOf(level)), walkthroughOf(level).string(), &why);
  if (!whole) {
    state.SkipWithError(why.c_str());
    return;
  }
  std::vector<std::string> road;
  std::istringstream lines(*whole);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) road.push_back(line);
  const Costliest most = findCostliest(level, road, why);
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  Road there(level);
  std::string prefix;
  for (std::size_t i = 0; i <= most.afterLine && i < road.size(); ++i) prefix += road[i] + "\n";
  rt::ScriptRunner runner(there.hooks, there.out);
  runner.run(prefix, "road");
  const rt::Clip& stage = there.runtime->stage();
  rt::OffscreenCanvas canvas;
  const double placeStart = threadCpuSeconds();
  for (auto _ : state) drawFrame(canvas, stage);
  const double place = threadCpuSeconds() - placeStart;
  CoverNotes notes;
  notes.clear({});
  rt::renderTree(stage, notes);
  CoverFloor floor(notes.boxes);
  const double floorStart = threadCpuSeconds();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) floor.frame();
  const double floorTime = threadCpuSeconds() - floorStart;
  state.SetLabel(there.hooks.label());
  state.counters["clips"] = shownClips(stage);
  state.counters["floor_us"] = floorTime * 1e6 / static_cast<double>(state.iterations());
  state.counters["x_floor"] = floorTime > 0 ? place / floorTime : 0;
  state.SetItemsProcessed(state.iterations());
}

const bool costliestRegistered = [] {
  for (int level : app::BootRegistry::global().levels())
    if (fs::exists(walkthroughOf(level)))
      benchmark::RegisterBenchmark("BM_CostliestPlace", BM_CostliestPlace)->Arg(level)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
