// Offscreen rendering against the floor of the software renderer itself (a clear plus one
// full-stage texture copy): a populated 300-clip stage, and the game's busiest place, level 1's
// lamp panel, whose run also times the floor and reports the ratio beside it.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_hooks.h"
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

// Level 1's lamp panel (zoom15), the place with the most clips on show, drawn frame after frame
// as the window would draw it. After the timed frames the floor is timed for as many frames, so
// one run shows both and their ratio ("x_floor").
void BM_BusiestPlace(benchmark::State& state) {
  SDL_SetMainReady();
  const fs::path dir = fs::temp_directory_path() / "escape-bench-busiest";
  fs::remove_all(dir);
  fs::create_directories(dir);
  rt::RuntimeOptions options;
  options.saveDir = dir;
  options.services = rt::Services::fakes();
  options.dayOfMonth = 5;
  rt::Runtime runtime(std::move(options));
  app::LiveGameHooks hooks;
  std::ostringstream out;
  rt::ScriptRunner runner(hooks, out);
  // Inside the shell, every room open, the welcome panel gone: the place as a player finds it.
  const char* script =
      "seed escape011 saved \"saved\"\n"
      "seed escape011 obj_hit1 true\nseed escape011 open6 true\nseed escape011 open20 true\n"
      "seed escape011 currentlabel \"main1\"\nstart shell\nsettle\ntap S1\nsettle\ntap continue_btn\nsettle\n";
  engine::GameClip* game = nullptr;
  if (runner.run(script, "bench") == rt::ScriptRunner::kPassed) game = app::findGameClip(runtime.stage());
  if (!game) {
    state.SkipWithError(("level 1 did not start: " + out.str()).c_str());
    return;
  }
  game->gotoAndStop("zoom15");
  runtime.advance(100);
  if (hooks.label() != "zoom15") {
    state.SkipWithError("the lamp panel is not on show");
    return;
  }
  rt::OffscreenCanvas canvas;
  const double placeStart = threadCpuSeconds();
  for (auto _ : state) {
    canvas.clear(rt::Colour::hex(rt::kStageBackground));
    rt::renderTree(runtime.stage(), canvas);
    canvas.present();
  }
  const double place = threadCpuSeconds() - placeStart;
  Floor floor;
  const double floorStart = threadCpuSeconds();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) floor.frame();
  const double floorTime = threadCpuSeconds() - floorStart;
  state.counters["clips"] = shownClips(runtime.stage());
  state.counters["floor_us"] = floorTime * 1e6 / static_cast<double>(state.iterations());
  state.counters["x_floor"] = floorTime > 0 ? place / floorTime : 0;
  state.SetItemsProcessed(state.iterations());
  fs::remove_all(dir);
}
BENCHMARK(BM_BusiestPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
