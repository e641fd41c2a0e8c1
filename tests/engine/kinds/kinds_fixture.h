#pragma once
// A fresh runtime on the virtual clock with scripted services, a fake level on the stage, and
// pointer helpers that tap or drag clips where they stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"
#include "tests/engine/kinds/fake_level.h"

namespace engine::test {

class KindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Log::clear();
    static std::mt19937_64 rng{std::random_device{}()};
    dir = std::filesystem::temp_directory_path() / ("escape-kinds-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    rt::RuntimeOptions options;
    options.saveDir = dir;
    options.dayOfMonth = 5;
    options.services = rt::Services::fakes();
    runtime = std::make_unique<rt::Runtime>(std::move(options));
    level = std::make_shared<FakeLevel>();
    stage().addChild(level);
  }
  void TearDown() override {
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A new runtime and level for the next row of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  rt::Stage& stage() { return runtime->stage(); }
  rt::FakeUrlOpener& urls() { return *rt::fakesOf(runtime->services()).urls; }
  void advance(double ms) { runtime->advance(ms); }
  // Enough stage ticks for a clip to play `frames` frames.
  void playFrames(int frames) { advance(frames * 1000.0 / rt::kFrameRate + 1); }

  // Places a kind on the fake level, as a view's frame would.
  template <class Kind, class Params>
  std::shared_ptr<Kind> show(const Params& params, rt::Point at = {20, 20}) {
    auto clip = std::make_shared<Kind>(params);
    clip->x = at.x;
    clip->y = at.y;
    level->addChild(clip);
    return clip;
  }
  template <class Kind>
  std::shared_ptr<Kind> showNew(rt::Point at = {20, 20}) {
    auto clip = std::make_shared<Kind>();
    clip->x = at.x;
    clip->y = at.y;
    level->addChild(clip);
    return clip;
  }
  // Leaves the view: the clip is destroyed as a frame change would.
  void leave(rt::Clip& clip) { clip.removeAndDestroy(); }

  static rt::Point centre(const rt::Clip& c) { return c.stageBounds().centre(); }
  void tap(const rt::Clip& c) {
    const rt::Point p = centre(c);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
  }
  void drag(const rt::Clip& c, rt::Point to) {
    const rt::Point p = centre(c);
    stage().pointerDown(p.x, p.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
  }
  int soundCount(const std::string& id) const {
    int n = 0;
    for (const auto& s : level->sounds) n += s == id;
    return n;
  }

  std::filesystem::path dir;
  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<FakeLevel> level;
};

}  // namespace engine::test
