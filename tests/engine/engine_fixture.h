#pragma once
// A runtime per test with the fixture level loaded, standalone or inside a fake shell, and the
// taps and drags a player would make.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/drag_drop.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "engine/level_root.h"
#include "fixture_level.h"
#include "runtime/level_host.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace engine::test {

// The shell as a level sees it: coins, free hints, and a record of the calls made to it.
class FakeShell : public rt::Clip, public rt::LevelHost {
 public:
  FakeShell() : rt::Clip("Main") {
    setName("Main");
    w = 800;
    h = 480;
    auto loader = std::make_shared<rt::Clip>("LoaderAnim");
    loader->setName("LoaderAnim");
    addChild(loader);
  }
  double coins = 0, hints = 0;
  std::vector<std::string> calls;
  std::vector<double> coinsAtUpdate;
  double& coinPoint() override { return coins; }
  double& hintPoint() override { return hints; }
  void Updatefun() override {
    calls.push_back("Updatefun");
    coinsAtUpdate.push_back(coins);
  }
  void storeobject1() override { calls.push_back("storeobject1"); }
  void purchaseEarn() override { calls.push_back("purchaseEarn"); }
  int langvar() const override { return 1; }
  rt::Clip* LoaderAnim() override { return child("LoaderAnim"); }
  void levelMusic(bool on) override { calls.push_back(on ? "music on" : "music off"); }
  std::optional<bool> music;  // the one music state, when the test gives the shell one
  std::optional<bool> musicOn() const override { return music; }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Log::clear();
    static std::mt19937_64 rng{std::random_device{}()};
    dir = std::filesystem::temp_directory_path() / ("escape-engine-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    startRuntime();
  }
  void TearDown() override {
    unload();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void startRuntime() {
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.dayOfMonth = 5;
    runtime = std::make_unique<rt::Runtime>(std::move(o));
  }
  // A fresh module instance, as every load of the level makes.
  void load(bool withShell = false, std::shared_ptr<LevelSpec> s = nullptr) {
    unload();
    spec = s ? s : fixtureSpec();
    owner = runtime->newOwner();
    rt::ClipPtr r;
    {
      rt::Runtime::OwnerScope as(owner);
      r = makeLevelModule(spec);
    }
    r->setOwner(owner);
    root = std::dynamic_pointer_cast<LevelRoot>(r);
    if (withShell) {
      shell = std::make_shared<FakeShell>();
      runtime->stage().addChild(shell);
      shell->addChild(r);
    } else {
      runtime->stage().addChild(r);
    }
  }
  void unload() {
    if (root) {
      runtime->releaseOwner(owner);
      root->removeAndDestroy();
      root.reset();
    }
    if (shell) {
      shell->removeAndDestroy();
      shell.reset();
    }
  }
  // Load, then "play" (or "continue") and wait until play has started.
  void start(bool withShell = false, const char* button = "play_btn") {
    load(withShell);
    tap(button);
    wait(10);
  }

  GameClip& game() { return *root->gameMc(); }
  Data& data() { return game().data(); }
  rt::Store& store() { return *runtime->stores().open(spec->storeName); }
  Inventory& inv() { return game().inventory(); }
  InventorySlot* slot(int n) { return game().bar()->slot(n); }
  std::string label() { return game().currentLabel(); }
  rt::Clip* at(const std::string& path) {
    if (rt::Clip* c = game().find(path)) return c;
    return root->find(path);
  }
  bool shown(const std::string& path) {
    rt::Clip* c = at(path);
    return c && c->shownOnStage();
  }
  std::string text(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(at(path));
    return t ? t->text : "<no text field " + path + ">";
  }
  void wait(double ms) { runtime->advance(ms); }
  rt::Point centre(rt::Clip* c) { return c->stageBounds().centre(); }
  // A finger on the centre of the clip: whatever the hit test finds there gets the tap.
  void tap(const std::string& path) {
    rt::Clip* c = at(path);
    ASSERT_NE(c, nullptr) << "no clip " << path;
    rt::Point p = centre(c);
    runtime->stage().pointerDown(p.x, p.y);
    runtime->stage().pointerUp(p.x, p.y);
  }
  void go(const std::string& path) { tap(path); }
  // Picks up `object`N from where it lies and lets the flight land.
  void take(const std::string& path) {
    tap(path);
    wait(600);
  }
  // Presses the slot that holds `item`, paging to it, moves to the centre of `path`, releases.
  void drag(int item, const std::string& path) {
    int n = inv().getspace(item);
    ASSERT_NE(n, 0) << "item " << item << " is not held";
    while (game().bar()->parked(n)) game().inventory().up_Fun();
    while (!slot(n)->visible) game().inventory().down_Fun();
    rt::Point from = centre(slot(n));
    rt::Clip* c = at(path);
    ASSERT_NE(c, nullptr) << "no clip " << path;
    rt::Point to = centre(c);
    runtime->stage().pointerDown(from.x, from.y);
    runtime->stage().pointerMove(to.x, to.y);
    runtime->stage().pointerUp(to.x, to.y);
  }
  void pressSlotOf(int item) {
    rt::Point p = centre(slot(inv().getspace(item)));
    runtime->stage().pointerDown(p.x, p.y);
    runtime->stage().pointerUp(p.x, p.y);
  }
  int units(int item) { return inv().units(item); }

  std::filesystem::path dir;
  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<LevelSpec> spec;
  std::shared_ptr<LevelRoot> root;
  std::shared_ptr<FakeShell> shell;
  rt::OwnerId owner = 0;
};

}  // namespace engine::test
