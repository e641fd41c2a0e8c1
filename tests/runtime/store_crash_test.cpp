// A process killed at any moment of a flush leaves the previous complete file or the new one,
// never a mix and never a file that has to be moved aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "runtime/log.h"
#include "runtime/store.h"
#include "tests/runtime/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using rt::List;
using rt::Store;
using rt::Value;

constexpr int kKeys = 300;
constexpr int kKills = 200;

// Two large contents that differ in every key, in value types and in size.
std::map<std::string, Value> contents(char which) {
  std::map<std::string, Value> values;
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "key" + std::to_string(i);
    if (which == 'A') {
      switch (i % 4) {
        case 0: values[key] = i; break;
        case 1: values[key] = "text A " + std::string(static_cast<std::size_t>(i % 50), 'a'); break;
        case 2: values[key] = (i % 8) == 2; break;
        default: values[key] = List{i, "A", Value()}; break;
      }
    } else {
      switch (i % 3) {
        case 0: values[key] = -i - 0.5; break;
        case 1: values[key] = List{List{"B", i}, std::nan("")}; break;
        default: values[key] = "B"; break;
      }
    }
  }
  return values;
}

void fill(Store& store, const std::map<std::string, Value>& values) {
  store.clear();
  for (const auto& [key, value] : values) store.set(key, value);
}

[[noreturn]] void rewriteForever(const fs::path& file) {
  Store store("crash", file);
  const auto a = contents('A');
  const auto b = contents('B');
  for (bool useA = false;; useA = !useA) {
    fill(store, useA ? a : b);
    if (!store.flush()) _exit(2);
  }
}

bool anyDamagedCopy(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  return false;
}

TEST(StoreCrashTest, KilledFlushLeavesOldOrNewFileWhole) {
  testing_support::ScratchDir dir;
  const fs::path file = dir.path() / "crash.json";
  const auto a = contents('A');
  const auto b = contents('B');
  {
    Store first("crash", file);
    fill(first, a);
    ASSERT_TRUE(first.flush());
  }

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 40000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int kills = 0, sawA = 0, sawB = 0;
  for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) rewriteForever(file);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, status " << status;

    rt::Log::clear();
    Store reopened("crash", file);
    ASSERT_FALSE(anyDamagedCopy(dir.path())) << "after kill " << kills;
    ASSERT_TRUE(rt::Log::lines().empty()) << rt::Log::lines().front();
    const auto& values = reopened.values();
    ASSERT_TRUE(values == a || values == b) << "mixed content after kill " << kills;
    (values == a ? sawA : sawB)++;
  }
  EXPECT_GE(kills, 50) << "too few kills within the time bound";
  // Both contents showing up means the kills really landed between and inside flushes.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

}  // namespace
