// A registry's stores wait for no fsync: each change is put in place on the frame thread (a line on
// the change log, or now and then the file written beside itself and renamed, which a kill cannot
// tear), and a background writer keeps a durable copy beside each file. After a power loss a torn
// file falls back to that copy, and a torn log keeps its whole lines; the end of a run waits until
// everything is durable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "runtime/durable_writer.h"
#include "runtime/log.h"
#include "runtime/store.h"
#include "tests/runtime/scratch_dir.h"
#include "tests/runtime/stored_text.h"

namespace {

namespace fs = std::filesystem;
using rt::Log;
using rt::StoreRegistry;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::storedText;
using testing_support::writeBytes;

// Records what the hooks see: every state a store file was put in, and what was durable when.
class Recorder {
 public:
  Recorder() {
    rt::Store::onFlushed = [this](const rt::Store& store, const std::string& bytes) {
      std::lock_guard lock(mutex_);
      written_[store.file()] = bytes;
    };
    rt::DurableWriter::onDurable = [this](const fs::path& copy, const std::string& bytes) {
      std::lock_guard lock(mutex_);
      durable_[copy] = bytes;
    };
  }
  ~Recorder() {
    rt::Store::onFlushed = nullptr;
    rt::DurableWriter::onDurable = nullptr;
  }
  std::string written(const fs::path& file) {
    std::lock_guard lock(mutex_);
    return written_[file];
  }
  std::string durable(const fs::path& copy) {
    std::lock_guard lock(mutex_);
    return durable_.count(copy) ? durable_[copy] : std::string();
  }

 private:
  std::mutex mutex_;
  std::map<fs::path, std::string> written_, durable_;
};

TEST(StoreDurabilityTest, AChangeIsInPlaceAtOnceAndDurableOnceTheRunEnds) {
  ScratchDir dir;
  Recorder seen;
  const fs::path file = dir.path() / "room1.json";
  {
    StoreRegistry stores(dir.path());
    rt::Store* room = stores.open("room1");
    for (int i = 0; i < 50; ++i) {
      room->set("turn", double(i));
      stores.flushDirty();
      EXPECT_FALSE(room->dirty());
      ASSERT_EQ(storedText(file), seen.written(file)) << "in place before the turn ends";
    }
    EXPECT_GT(fs::file_size(rt::changeLogOf(file)), 0u) << "the turns after the first went on the log";
    stores.flushAll();  // deactivate and quit wait here
    EXPECT_EQ(readBytes(rt::durableCopyOf(file)), storedText(file));
    EXPECT_EQ(seen.durable(rt::durableCopyOf(file)), storedText(file));
    EXPECT_LE(stores.writer().batches(), 50u);
    room->set("turn", 99.0);
    stores.flushDirty();
  }  // the end of a run waits too
  EXPECT_EQ(readBytes(rt::durableCopyOf(file)), R"({"turn":99}
)");
  EXPECT_EQ(storedText(file), readBytes(rt::durableCopyOf(file)));
}

// A power loss leaves each file as it was at its last fsync: the store file may be empty, cut
// short or garbage; its durable copy is whole, as the writer last synced it. (A log cut short over
// a whole file is change_log_test.cpp's.) At many moments of a run, that folder must open as the last durable state.
struct TornCase {
  const char* name;
  std::string (*tear)(const std::string& bytes);
};

class PowerLossTest : public ::testing::TestWithParam<TornCase> {};

TEST_P(PowerLossTest, ATornStoreOpensFromItsLastDurableCopy) {
  ScratchDir dir, after;
  Recorder seen;
  const fs::path file = dir.path() / "level07.json";
  const fs::path copy = rt::durableCopyOf(file);
  std::mt19937 random(7);
  StoreRegistry stores(dir.path());
  rt::Store* level = stores.open("level07");
  int cuts = 0;
  for (int turn = 0; turn < 400; ++turn) {
    level->set("flag" + std::to_string(turn % 37), double(turn));
    level->set("clock", double(turn) * 41.5);
    // Now and then the run waits until all is durable (a deactivate), so a synced state always
    // lies behind the turns, however fast or slow the background writer is on this machine.
    if (turn % 25 == 0) stores.flushAll();
    else stores.flushDirty();
    if (random() % 40 != 0) continue;
    // The power goes now: the disk holds what was synced, and a torn store file.
    const std::string durable = seen.durable(copy);
    if (durable.empty()) continue;  // nothing synced yet
    ++cuts;
    SCOPED_TRACE("power lost at turn " + std::to_string(turn));
    fs::remove_all(after.path());
    fs::create_directories(after.path());
    writeBytes(rt::durableCopyOf(after.path() / "level07.json"), durable);
    writeBytes(after.path() / "level07.json", GetParam().tear(seen.written(file)));
    // The change log, whole or not, extends a file that is gone: it must not apply to the copy.
    writeBytes(rt::changeLogOf(after.path() / "level07.json"), readBytes(rt::changeLogOf(file)));
    Log::clear();
    {
      StoreRegistry reopened(after.path());
      rt::Store* back = reopened.open("level07");
      rt::Store expected("expected", [&] {
        const fs::path p = after.path() / "expected.json";
        writeBytes(p, durable);
        return p;
      }());
      EXPECT_EQ(back->values(), expected.values()) << "the state last made durable";
      EXPECT_TRUE(Log::contains("opened from its last durable copy"));
      reopened.flushAll();
      EXPECT_EQ(readBytes(after.path() / "level07.json"), durable) << "the store's own file is whole again";
    }
    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(after.path()))
      keptAside |= e.path().filename().string().rfind("level07.json.damaged-", 0) == 0;
    EXPECT_TRUE(keptAside) << "the torn file is kept for a look";
    EXPECT_TRUE(fs::exists(after.path() / "level07.json.log.damaged-1")) << "and the log that extends it";
  }
  EXPECT_GE(cuts, 5);
}

INSTANTIATE_TEST_SUITE_P(
    TornFiles, PowerLossTest,
    ::testing::Values(TornCase{"Empty", [](const std::string&) { return std::string(); }},
                      TornCase{"CutInHalf", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
                      TornCase{"Zeros", [](const std::string& b) { return std::string(b.size(), '\0'); }},
                      TornCase{"OldBlocksOfOtherBytes",
                               [](const std::string& b) { return "{\"flag1\":3" + std::string(b.size(), 'x'); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What a killed writer leaves (a torn spare copy, or a link in its place) is overwritten or
// removed, never followed, and the durable copy stays whole meanwhile.
TEST(StoreDurabilityTest, WhatAKilledWriterLeftIsReplaced) {
  ScratchDir dir, elsewhere;
  const fs::path file = dir.path() / "room1.json";
  const fs::path temp = fs::path(rt::durableCopyOf(file).string() + ".tmp");
  const fs::path target = elsewhere.path() / "not-a-save";
  writeBytes(target, "keep me");
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link" : "a torn temp copy");
    fs::remove(temp);
    if (link) fs::create_symlink(target, temp);
    else writeBytes(temp, "{\"torn");
    StoreRegistry stores(dir.path());
    stores.open("room1")->set("k", link ? 2.0 : 1.0);
    stores.flushAll();
    EXPECT_EQ(readBytes(rt::durableCopyOf(file)), link ? "{\"k\":2}\n" : "{\"k\":1}\n");
    const auto spare = fs::symlink_status(temp);
    EXPECT_TRUE(!fs::exists(spare) || fs::is_regular_file(spare)) << "no link is left in its place";
    EXPECT_EQ(readBytes(target), "keep me");
  }
}

}  // namespace
