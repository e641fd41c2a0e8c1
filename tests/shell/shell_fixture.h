#pragma once
// A fresh runtime with the scripted service fakes and a shell on its stage, per test. The progress
// store can be seeded before the start; taps land where a finger would, through the hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"
#include "runtime/sound.h"
#include "runtime/store.h"
#include "runtime/text_field.h"
#include "shell/main.h"
#include "test_level.h"

namespace shell::test {

class ShellTest : public ::testing::Test {
 protected:
  static constexpr double kIntroMs = 5000;  // the intro's 107 frames at 24 per second, and a little

  void SetUp() override {
    rt::Log::clear();
    static std::mt19937_64 rng{std::random_device{}()};
    dir = std::filesystem::temp_directory_path() / ("escape-shell-test-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    main.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Before boot: a value in "room1", a setting.
  void seed(const std::string& key, rt::Value value) { seeds[key] = std::move(value); }
  void setting(const std::string& key, const std::string& value) { settings[key] = value; }

  void boot(int day = 10) {
    if (!seeds.empty()) {
      rt::StoreRegistry registry(dir);
      rt::Store* store = registry.open("room1");
      for (auto& [k, v] : seeds) store->set(k, v);
      store->flush();
    }
    rt::RuntimeOptions options;
    options.saveDir = dir;
    options.dayOfMonth = day;
    options.services = rt::Services::fakes();
    runtime = std::make_unique<rt::Runtime>(std::move(options));
    for (auto& [k, v] : settings) runtime->settings().set(k, v);
    fakes = rt::fakesOf(runtime->services());
    registerTestLevels(runtime->modules(), levels);
    main = std::make_shared<Main>();
    runtime->stage().addChild(main);
  }
  void bootToLevelSelect(int day = 10) {
    boot(day);
    advance(kIntroMs);
    ASSERT_EQ(main->screen(), "level");
  }
  // From level select: tap level n (paging to it) and let its module load.
  void startLevel(int n) {
    int page = (n - 1) / 3 + 1;
    while (main->aa < page) {
      tap("nextlevel");
      advance(600);
    }
    while (main->aa > page) {
      tap("prevlevel");
      advance(600);
    }
    tap("dragger.dragger.S" + std::to_string(n));
    advance(100);
  }
  TestLevelRoot* hosted() const {
    rt::Clip* holder = main->child("mc");
    if (!holder || holder->numChildren() == 0) return nullptr;
    return dynamic_cast<TestLevelRoot*>(holder->children().front().get());
  }
  void finishLevel() {
    ASSERT_NE(hosted(), nullptr);
    hosted()->finish();
    advance(100);
  }

  void advance(double ms) { runtime->advance(ms); }
  rt::Clip* at(const std::string& path) const { return main->find(path); }
  // A press and a release at the centre of the clip, as a finger would give them.
  void tap(const std::string& path) {
    rt::Clip* clip = at(path);
    ASSERT_NE(clip, nullptr) << "no clip " << path;
    ASSERT_TRUE(clip->shownOnStage()) << path << " is not shown";
    rt::Point c = clip->stageBounds().centre();
    runtime->stage().pointerDown(c.x, c.y);
    runtime->stage().pointerUp(c.x, c.y);
  }
  bool shown(const std::string& path) const {
    rt::Clip* clip = at(path);
    return clip && clip->shownOnStage();
  }
  std::string text(const std::string& path) const {
    auto* field = dynamic_cast<rt::TextField*>(at(path));
    return field ? field->text : "<no text field " + path + ">";
  }
  void backKey() { runtime->stage().key(rt::kBackKey); }

  rt::RecordingSound& sound() { return dynamic_cast<rt::RecordingSound&>(runtime->sound()); }
  // The channels now playing the shell's music.
  int musicPlaying() {
    int n = 0;
    for (rt::Channel c : sound().active())
      for (const auto& p : sound().plays())
        if (p.channel == c && p.id == "bgSound") ++n;
    return n;
  }
  // "room1" as it lies on the disk now.
  rt::Store onDisk() const { return rt::Store("room1", dir / "room1.json"); }
  int flushes() { return main->progressStore().flushCount(); }

  std::filesystem::path dir;
  std::map<std::string, rt::Value> seeds;
  std::map<std::string, std::string> settings;
  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<Main> main;
  rt::FakeServices fakes;
  TestLevelStats levels;
};

}  // namespace shell::test
