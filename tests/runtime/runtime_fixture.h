#pragma once
// A fresh runtime per test, on the virtual clock, saving into a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt::test {

inline std::filesystem::path freshTempDir(const std::string& stem) {
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    dir = freshTempDir("escape-test");
    RuntimeOptions options;
    options.saveDir = dir;
    options.dayOfMonth = 5;
    runtime = std::make_unique<Runtime>(std::move(options));
  }
  void TearDown() override {
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Stage& stage() { return runtime->stage(); }
  Scheduler& scheduler() { return runtime->scheduler(); }

  // A clip with a box, added to `parent` (the stage by default).
  ClipPtr box(const std::string& name, Rect r, Clip* parent = nullptr) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setBox(r);
    (parent ? parent : &stage())->addChild(c);
    return c;
  }
  void tapAt(double x, double y) {
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }

  std::filesystem::path dir;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace rt::test
