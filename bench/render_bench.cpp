// Offscreen rendering of a populated stage against the floor of the software renderer itself
// (a clear plus one full-stage texture copy). The aim: a full frame within 3x that floor.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace {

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

void BM_SoftwareRendererFloor(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 480);
  std::vector<Uint32> pixels(800 * 480, 0xFF8060A0u);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  state.SetItemsProcessed(state.iterations());
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareRendererFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
