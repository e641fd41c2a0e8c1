// A process killed at any moment of a flush leaves the previous complete file or the new one,
// never a mix and never a file that has to be moved aside; a game's store, which puts most turns on
// its change log, opens as a turn it passed through.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "runtime/change_log.h"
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

// Runs `work` (which never returns) in a child process and kills it after `micros`.
void killMidway(const std::function<void()>& work, int micros) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    _exit(3);
  }
  std::this_thread::sleep_for(std::chrono::microseconds(micros));
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, status " << status;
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
    ASSERT_NO_FATAL_FAILURE(killMidway([&] { rewriteForever(file); }, delayMicros(random)));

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

// A game's store: each turn sets its number twice and one of fifty slots, with enough text that the
// log is folded into the file every few hundred turns, so kills land in appends and in rewrites.
// The child tells the last turn whose save returned in `saved` (memory shared with the parent).
[[noreturn]] void playTurnsForever(const fs::path& folder, volatile double* saved) {
  rt::StoreRegistry stores(folder);
  Store* store = stores.open("game");
  const double start = store->getNumber("turn");
  for (double turn = start + 1;; ++turn) {
    store->set("turn", turn);
    store->set("slot" + std::to_string(static_cast<int>(turn) % 50), List{turn, std::string(120, 'x')});
    store->set("again", turn);
    if (static_cast<int>(turn) % 97 == 0) store->remove("slot" + std::to_string((static_cast<int>(turn) + 1) % 50));
    stores.flushDirty();
    if (store->dirty()) _exit(2);
    *saved = turn;
  }
}

// What a turn leaves: the number twice, its slot holding it, and no slot ahead of it.
std::string whyNotATurn(const std::map<std::string, Value>& values) {
  const auto turn = values.find("turn");
  const auto again = values.find("again");
  if (turn == values.end() && again == values.end() && values.empty()) return "";  // before the first turn
  if (turn == values.end() || again == values.end() || !(turn->second == again->second)) return "turn and again differ";
  const int n = static_cast<int>(turn->second.asNumber());
  const auto slot = values.find("slot" + std::to_string(n % 50));
  if (slot == values.end() || !(slot->second.asList().at(0) == Value(double(n)))) return "turn " + std::to_string(n) + " without its slot";
  for (const auto& [key, value] : values)
    if (key.rfind("slot", 0) == 0 && value.asList().at(0).asNumber() > n) return key + " is ahead of turn " + std::to_string(n);
  return "";
}

TEST(StoreCrashTest, KilledGameStoreOpensAsATurnItPassedThrough) {
  testing_support::ScratchDir dir;
  std::mt19937 random(20270101);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int kills = 0;
  double lastTurn = 0;
  void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* saved = static_cast<volatile double*>(shared);
  for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
    *saved = lastTurn;
    ASSERT_NO_FATAL_FAILURE(killMidway([&] { playTurnsForever(dir.path(), saved); }, delayMicros(random)));

    rt::Log::clear();
    Store reopened("game", dir.path() / "game.json");
    ASSERT_FALSE(anyDamagedCopy(dir.path())) << "after kill " << kills;
    for (const auto& line : rt::Log::lines())
      ASSERT_NE(line.find("was cut short"), std::string::npos) << line;  // a kill inside a write, at most
    ASSERT_EQ(whyNotATurn(reopened.values()), "") << "after kill " << kills;
    // The kill may land inside the next turn's save, which then may or may not have happened.
    const double turn = reopened.getNumber("turn");
    ASSERT_TRUE(turn == *saved || turn == *saved + 1) << "turn " << turn << " opens, " << *saved << " was saved";
    lastTurn = turn;
  }
  munmap(shared, sizeof(double));
  EXPECT_GE(kills, 50) << "too few kills within the time bound";
  EXPECT_GT(lastTurn, 2.0 * rt::Store::kLogLimit / 150) << "the kills never reached a rewrite of the file";
}

}  // namespace
