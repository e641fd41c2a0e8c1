// Store flush cost: the whole of a level-sized store, and the end-of-turn write of one change.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <time.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 300;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "escape-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Flags, counters, labels, layouts and the odd NaN, as a level store holds them.
void fillMixed(rt::Store& store) {
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "obj_hit" + std::to_string(i);
    switch (i % 5) {
      case 0: store.set(key, i % 2 == 0); break;
      case 1: store.set(key, i * 1.5); break;
      case 2: store.set(key, "main" + std::to_string(i % 7)); break;
      case 3: store.set(key, rt::List{i, i + 1, i + 2, "piece", true}); break;
      default: store.set(key, i % 10 == 4 ? std::nan("") : -i); break;
    }
  }
}

void BM_Flush300Keys(benchmark::State& state) {
  BenchDir dir;
  rt::Store store("bench", dir.path() / "bench.json");
  fillMixed(store);
  for (auto _ : state) {
    if (!store.flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_Flush300Keys)->Unit(benchmark::kMicrosecond);

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What one change costs the frame thread: the turn's flush encodes what changed, appends it to the
// store's change log and hands the store's text to the background writer, and every few hundred
// turns writes the file whole (over the spare beside it, then one swap); the fsyncs are the
// writer's (its thread's CPU is not counted here). The same run then encodes the store as often
// ("encode_us", "x_encode").
void BM_SetOneKeyThenFlushDirty(benchmark::State& state) {
  BenchDir dir;
  rt::StoreRegistry stores(dir.path());
  rt::Store* store = stores.open("bench");
  fillMixed(*store);
  stores.flushDirty();
  int turn = 0;
  const double cpu0 = threadCpuSeconds();
  for (auto _ : state) {
    store->set("obj_hit7", ++turn);
    stores.flushDirty();
  }
  const double flushCpu = threadCpuSeconds() - cpu0;
  if (store->dirty()) state.SkipWithError("flush failed");
  stores.flushAll();
  const double encode0 = threadCpuSeconds();
  for (int i = 0; i < turn; ++i) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : store->values()) bytes += rt::encodeValue(key).size() + rt::encodeValue(value).size();
    benchmark::DoNotOptimize(bytes);
  }
  const double encodeCpu = threadCpuSeconds() - encode0;
  state.counters["encode_us"] = turn > 0 ? encodeCpu / turn * 1e6 : 0;
  state.counters["x_encode"] = encodeCpu > 0 ? flushCpu / encodeCpu : 0;
}
BENCHMARK(BM_SetOneKeyThenFlushDirty)->Unit(benchmark::kMicrosecond);

// Beside it, the whole file put in place with nothing made durable, as a store does when it writes
// the file whole: the bytes of the store's text (kept by the store's test hook), written over a
// spare beside the file and swapped with it by one rename, never synced. "fresh_file" is the same
// with a temp file made anew and renamed over, the kernel's making and freeing of one file a time.
void BM_WriteAndRenameUnsynced(benchmark::State& state) {
  BenchDir dir;
  rt::Store store("bench", dir.path() / "bench.json");
  fillMixed(store);
  std::string bytes;
  rt::Store::onFlushed = [&](const rt::Store&, const std::string& written) { bytes = written; };
  if (!store.flush()) state.SkipWithError("flush failed");
  rt::Store::onFlushed = nullptr;
  const fs::path file = dir.path() / "plain.json", temp = dir.path() / "plain.json.tmp";
  const bool freshFile = state.range(0) != 0;
  for (const auto& path : freshFile ? std::vector<fs::path>{file} : std::vector<fs::path>{file, temp}) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::close(fd) != 0) state.SkipWithError("set-up failed");
  }
  for (auto _ : state) {
    const int fd = freshFile ? ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)
                             : ::open(temp.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         (freshFile || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0);
    const bool closed = fd >= 0 && ::close(fd) == 0;
    const bool placed = freshFile ? ::rename(temp.c_str(), file.c_str()) == 0
                                  : ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0;
    if (!written || !closed || !placed) {
      state.SkipWithError("write failed");
      break;
    }
  }
}
BENCHMARK(BM_WriteAndRenameUnsynced)->ArgName("fresh_file")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same store's encoding alone, to separate the JSON work from the disk.
void BM_Encode300Keys(benchmark::State& state) {
  BenchDir dir;
  rt::Store store("bench", dir.path() / "bench.json");
  fillMixed(store);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : store.values()) bytes += rt::encodeValue(value).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_Encode300Keys)->Unit(benchmark::kMicrosecond);

// Beside it, the way the file was made before: a JSON tree of the whole store, dumped indented.
nlohmann::json treeOf(const rt::Value& value) {
  if (value.isBool()) return value.asBool();
  if (value.isNumber()) {
    double d = value.asNumber();
    if (std::isnan(d)) return {{"number", "NaN"}};
    return d;
  }
  if (value.isText()) return value.asText();
  if (value.isList()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : value.asList()) out.push_back(treeOf(item));
    return out;
  }
  return nullptr;
}

void BM_Encode300KeysAsATree(benchmark::State& state) {
  BenchDir dir;
  rt::Store store("bench", dir.path() / "bench.json");
  fillMixed(store);
  for (auto _ : state) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : store.values()) object[key] = treeOf(value);
    std::string text = object.dump(1);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Encode300KeysAsATree)->Unit(benchmark::kMicrosecond);

}  // namespace
