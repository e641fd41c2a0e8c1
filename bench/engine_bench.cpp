// The engine's hot operations: one pick-up (flag, slot, records, flight set-up) and one release
// tested against 20 drop rules.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/drag_drop.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/level_root.h"
#include "engine/drop_target.h"
#include "runtime/runtime.h"

namespace {

std::shared_ptr<engine::LevelSpec> benchSpec() {
  auto s = std::make_shared<engine::LevelSpec>();
  s->number = 98;
  s->storeName = "bench98";
  s->str_name = {""};
  for (int i = 1; i <= 40; ++i) s->str_name.push_back("Item " + std::to_string(i));
  s->str_name.push_back("");
  s->checkArr.assign(51, 0);
  for (int r = 1; r <= 20; ++r) {
    engine::DropRule rule{20, "main1", "obj_hit" + std::to_string(r), {}, "zm" + std::to_string(r)};
    s->drops.push_back(rule);
    s->places["main1"].push_back(engine::dropTarget("zm" + std::to_string(r), {10.0 + (r % 10) * 60, 60.0 + (r / 10) * 60, 50, 50},
                                                    engine::DropTargetParams{rule.flag, 4}));
  }
  return s;
}

struct Level {
  Level() {
    rt::RuntimeOptions o;
    o.saveDir = std::filesystem::temp_directory_path() / "escape-engine-bench";
    std::filesystem::create_directories(o.saveDir);
    runtime = std::make_unique<rt::Runtime>(std::move(o));
    root = std::dynamic_pointer_cast<engine::LevelRoot>(engine::makeLevelModule(benchSpec()));
    runtime->stage().addChild(root);
    game = root->gameMc();
    game->playfun();
    runtime->advance(10);
  }
  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<engine::LevelRoot> root;
  engine::GameClip* game = nullptr;
};

void BM_PickUpOneItem(benchmark::State& state) {
  Level level;
  engine::Inventory& inv = level.game->inventory();
  for (auto _ : state) {
    inv.clickFunction(7, "obj_taken7");
    state.PauseTiming();
    level.runtime->advance(600);  // the flight lands
    inv.visiblefalse(7);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickUpOneItem)->Unit(benchmark::kMicrosecond);

void BM_ReleaseAgainst20Rules(benchmark::State& state) {
  Level level;
  // Every rule names this item and label, so each one finds its target and tests its frame and
  level.game->inventory().clickFunction(20, "obj_taken20");
  level.runtime->advance(600);
  auto proxy = std::make_shared<rt::Clip>();
  proxy->setBox({600, 400, 10, 10});  // overlap; released over no target, none fires
  level.game->addChild(proxy);
  for (auto _ : state) benchmark::DoNotOptimize(level.game->dragDrop().release(20, *proxy));
}
BENCHMARK(BM_ReleaseAgainst20Rules)->Unit(benchmark::kMicrosecond);

}  // namespace
