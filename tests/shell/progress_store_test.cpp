/*
 * Pins down how a Progress becomes store entries and how it is rebuilt from them. The key tests
 * fix the names, order and defaults of the entries; the read tests put single values into a store
 * and expect each to be taken or replaced by its default with a log entry. The remaining tests
 * write through ProgressStore, reopen the file with a second rt::Store to see what reached the
 * disk, and count flushes inside and outside batches. Tests that need a file share a fixture that
 * gives each one its own folder.
 */
#include "shell/progress_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "runtime/log.h"
#include "runtime/store.h"

namespace shell::test {
namespace {

// Gives each test an empty store in a folder of its own and a cleared log, so neither saved values
// nor log entries leak between tests.
class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Log::clear();
    // Seeded once per process and then advanced by each test, so folder names differ between tests
    // and between test programs running at the same time.
    static std::mt19937_64 rng{std::random_device{}()};
    dir = std::filesystem::temp_directory_path() / ("escape-progress-test-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    store = std::make_unique<rt::Store>("room1", dir / "room1.json");
  }
  void TearDown() override {
    // The store goes first, so that nothing still holds the file when its folder is deleted. The
    // error_code overload does not throw, so a failed cleanup does not fail the test.
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::unique_ptr<rt::Store> store;
};

std::vector<std::string> keysOf(const std::vector<StoreEntry>& entries) {
  std::vector<std::string> keys;
  for (const auto& e : entries) keys.push_back(e.key);
  return keys;
}

TEST(ProgressKeys, CoinWriterSavesIndexThenChargeMarkThenBalance) {
  EXPECT_EQ(keysOf(ProgressStore::coinEntries(Progress{})),
            (std::vector<std::string>{"Index", "mycoinvar", "coinPoint"}));
}

TEST(ProgressKeys, OtherWriterSavesDaysThenFamiliesByLevelThenFlags) {
  auto keys = keysOf(ProgressStore::otherEntries(Progress{}));
  // 5 day keys, 3 keys for each of 30 levels and 5 flags: 5 + 90 + 5 = 100.
  ASSERT_EQ(keys.size(), 100u);
  // Eleven keys are the 5 days plus the complete groups of levels 1 and 2, enough to show that the
  // three families are interleaved by level.
  std::vector<std::string> head(keys.begin(), keys.begin() + 11);
  EXPECT_EQ(head, (std::vector<std::string>{"giftDay", "lastFbShare", "lastFbInvite", "lastTwShare",
                                            "lastcommanShare", "Walkthrough_1", "levelCompletedPoints_1",
                                            "levelopen_1", "Walkthrough_2", "levelCompletedPoints_2",
                                            "levelopen_2"}));
  // The group of level n starts at 5 + 3 * (n - 1); for level 30 that is 92, which leaves 95 to 99
  // for the flags.
  EXPECT_EQ(keys[5 + 3 * 29], "Walkthrough_30");
  std::vector<std::string> tail(keys.end() - 5, keys.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable",
                                            "commanShare", "alllevelCompleted"}));
}

// Reading and writing may differ in order but not in keys; a key on one side only would be saved
// and never restored, or looked up in vain. Sets hide duplicates, so the size, 3 + 100, is checked
// separately.
TEST(ProgressKeys, ReadOrderCoversExactlyTheWrittenKeys) {
  auto written = keysOf(ProgressStore::coinEntries(Progress{}));
  auto other = keysOf(ProgressStore::otherEntries(Progress{}));
  written.insert(written.end(), other.begin(), other.end());
  auto read = ProgressStore::readOrder();
  ASSERT_EQ(read.size(), 103u);
  EXPECT_EQ(std::set<std::string>(read.begin(), read.end()), std::set<std::string>(written.begin(), written.end()));
  EXPECT_EQ(read[8], "levelCompletedPoints_1") << "the families are read completion mark first";
}

TEST(ProgressKeys, DefaultsOfAFirstStart) {
  std::map<std::string, rt::Value> byKey;
  Progress p;
  for (const auto& e : ProgressStore::coinEntries(p)) byKey[e.key] = e.value;
  for (const auto& e : ProgressStore::otherEntries(p)) byKey[e.key] = e.value;
  EXPECT_EQ(byKey["Index"], rt::Value(1));
  EXPECT_EQ(byKey["coinPoint"], rt::Value(0));
  EXPECT_EQ(byKey["giftDay"], rt::Value(1));
  // NaN is unequal to itself as a double, so the unset day is tested with isnan.
  EXPECT_TRUE(std::isnan(byKey["lastFbShare"].asNumber(0))) << "an unset day is not-a-number";
  EXPECT_EQ(byKey["levelopen_1"], rt::Value(true));
  EXPECT_EQ(byKey["levelopen_2"], rt::Value(false));
  EXPECT_EQ(byKey["isFacebookAvaiable"], rt::Value(true));
  EXPECT_EQ(byKey["alllevelCompleted"], rt::Value(false));
}

// ---- reading with validation

struct ReadCase {
  // Used in failure messages and, once cleaned up, as the test's name, so it must be unique in the
  // list.
  const char* name;
  const char* key;
  rt::Value stored;
  bool taken;  // the value passes its check
};

class ProgressReadTest : public ProgressStoreTest, public ::testing::WithParamInterface<ReadCase> {};

// Maps a key to its member for the cases below. A new numeric case with a key not listed here
// fails through ADD_FAILURE instead of quietly comparing 0 with 0.
double numberField(const Progress& p, const std::string& key) {
  if (key == "Index") return p.Index;
  if (key == "mycoinvar") return p.mycoinvar;
  if (key == "coinPoint") return p.coinPoint;
  if (key == "giftDay") return p.giftDay;
  if (key == "lastFbShare") return p.lastFbShare;
  if (key == "lastcommanShare") return p.lastcommanShare;
  ADD_FAILURE() << "no number field " << key;
  return 0;
}

// Only one key is stored per case. An accepted value must appear in the field without a complaint;
// a refused one must leave the default and log its key.
TEST_P(ProgressReadTest, ValueIsTakenOnlyWhenItPassesItsCheck) {
  const ReadCase& c = GetParam();
  store->set(c.key, c.stored);
  Progress read = ProgressStore(store.get()).read();
  Progress defaults;
  rt::Value got, fallback;
  std::string key = c.key;
  // rfind at position 0 is a prefix test. The level is not parsed from the key, so an open mark
  // case has to use level 2.
  if (key.rfind("levelopen_", 0) == 0) {
    got = read.levelopen_[2];
    fallback = defaults.levelopen_[2];
  } else if (key == "isFacebookAvaiable") {
    got = read.isFacebookAvaiable;
    fallback = defaults.isFacebookAvaiable;
  } else {
    got = numberField(read, key);
    fallback = numberField(defaults, key);
  }
  if (c.taken) {
    // For the unset share day both sides hold NaN, so this relies on rt::Value treating two NaNs
    // as equal.
    EXPECT_EQ(got, c.stored) << c.name;
    // For that same case the default is NaN too, so only the missing log entry shows that the
    // value was accepted.
    EXPECT_FALSE(rt::Log::contains("bad value")) << c.name;
  } else {
    EXPECT_EQ(got, fallback) << c.name << ": the default stays";
    EXPECT_TRUE(rt::Log::contains(std::string("bad value under \"") + c.key + "\"")) << c.name;
  }
}

const double kNaN = std::nan("");

// Values sit on both sides of the limits: Index takes 16 but not 0 or 17, giftDay takes 31 but not
// 32. The type must fit as well: true is no number, 1 is no flag and "320" is no balance. NaN is
// refused for coinPoint and giftDay but valid for a share day, where it means unset.
INSTANTIATE_TEST_SUITE_P(
    Values, ProgressReadTest,
    ::testing::Values(ReadCase{"balance", "coinPoint", 320, true},
                      ReadCase{"balance as text", "coinPoint", "320", false},
                      ReadCase{"negative balance", "coinPoint", -25, false},
                      ReadCase{"NaN balance", "coinPoint", kNaN, false},
                      ReadCase{"absurd balance", "coinPoint", 1e12, false},
                      ReadCase{"furthest level", "Index", 16, true},
                      ReadCase{"furthest level zero", "Index", 0, false},
                      ReadCase{"furthest level past the end", "Index", 17, false},
                      ReadCase{"furthest level fraction", "Index", 2.5, false},
                      ReadCase{"furthest level as a flag", "Index", true, false},
                      ReadCase{"charge mark", "mycoinvar", 1, true},
                      ReadCase{"charge mark out of range", "mycoinvar", 7, false},
                      ReadCase{"spin day", "giftDay", 31, true},
                      ReadCase{"spin day NaN", "giftDay", kNaN, false},
                      ReadCase{"spin day 32", "giftDay", 32, false},
                      ReadCase{"share day unset", "lastFbShare", kNaN, true},
                      ReadCase{"share day", "lastFbShare", 12, true},
                      ReadCase{"share day 0", "lastcommanShare", 0, false},
                      ReadCase{"share day as text", "lastcommanShare", "12", false},
                      ReadCase{"open mark", "levelopen_2", true, true},
                      ReadCase{"open mark as number", "levelopen_2", 1, false},
                      ReadCase{"open mark null", "levelopen_2", nullptr, false},
                      ReadCase{"used flag as text", "isFacebookAvaiable", "false", false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "balance as text" becomes
      // "balance_as_text".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The balance is more lenient than Index: 40.75 becomes 40, while an Index of 2.5 is refused
// altogether.
TEST_F(ProgressStoreTest, FractionOfACoinIsCutAndTheCoinsKept) {
  store->set("coinPoint", 40.75);
  EXPECT_EQ(ProgressStore(store.get()).read().coinPoint, 40);
}

TEST_F(ProgressStoreTest, MissingKeysKeepTheirDefaults) {
  store->set("coinPoint", 75);
  Progress p = ProgressStore(store.get()).read();
  EXPECT_EQ(p.coinPoint, 75);
  EXPECT_EQ(p.Index, 1);
  EXPECT_TRUE(p.levelopen_[1]);
  EXPECT_TRUE(std::isnan(p.lastcommanShare));
}

// Both writers are needed, since Index and coinPoint are saved by storeobject and the other fields
// by storeobject1. Reading through a second store on the same file proves that the values passed
// through the disk.
TEST_F(ProgressStoreTest, WrittenProgressReadsBackTheSame) {
  Progress p;
  p.Index = 7;
  p.coinPoint = 1234;
  p.giftDay = 9;
  p.lastFbShare = 9;
  p.Walkthrough_[5] = true;
  p.levelCompletedPoints_[3] = true;
  p.levelopen_[16] = true;
  p.alllevelCompleted = true;
  ProgressStore writer(store.get());
  writer.storeobject(p);
  writer.storeobject1(p);
  rt::Store disk("room1", dir / "room1.json");
  Progress back = ProgressStore(&disk).read();
  EXPECT_EQ(back.Index, 7);
  EXPECT_EQ(back.coinPoint, 1234);
  EXPECT_EQ(back.giftDay, 9);
  EXPECT_EQ(back.lastFbShare, 9);
  // Never set above, so the unset state has to survive the file as well.
  EXPECT_TRUE(std::isnan(back.lastTwShare));
  EXPECT_TRUE(back.Walkthrough_[5]);
  EXPECT_TRUE(back.levelCompletedPoints_[3]);
  EXPECT_TRUE(back.levelopen_[16]);
  EXPECT_TRUE(back.alllevelCompleted);
}

// ---- one flush per action

TEST_F(ProgressStoreTest, EachWriterFlushesOnItsOwn) {
  ProgressStore writer(store.get());
  writer.storeobject(Progress{});
  writer.storeobject1(Progress{});
  EXPECT_EQ(writer.flushCount(), 2);
}

TEST_F(ProgressStoreTest, BatchFlushesOnceWhenItsOutermostScopeCloses) {
  ProgressStore writer(store.get());
  Progress p;
  {
    // The batch lasts as long as this object, so it must be kept in a variable; an unnamed result
    // would end at once.
    auto outer = writer.batch();
    p.coinPoint = 25;
    writer.storeobject1(p);
    {
      auto inner = writer.batch();
      writer.storeobject(p);
    }
    // The inner batch has closed by now, yet it must not flush while the outer one is open.
    EXPECT_EQ(writer.flushCount(), 0);
    EXPECT_FALSE(rt::Store("room1", dir / "room1.json").has("coinPoint")) << "nothing reaches the disk mid-action";
  }
  EXPECT_EQ(writer.flushCount(), 1);
  // The balance was written in the inner scope, so the one late flush has to include it.
  EXPECT_EQ(rt::Store("room1", dir / "room1.json").getNumber("coinPoint"), 25);
}

TEST_F(ProgressStoreTest, BatchWithoutWritesFlushesNothing) {
  ProgressStore writer(store.get());
  { auto batch = writer.batch(); }
  EXPECT_EQ(writer.flushCount(), 0);
}

// Without a store, reading yields the defaults and writing is a harmless no-op that does not count
// as a flush.
TEST(ProgressStoreWithoutFile, NullStoreReadsDefaultsAndSavesNothing) {
  ProgressStore none(nullptr);
  EXPECT_EQ(none.read().Index, 1);
  none.storeobject(Progress{});
  EXPECT_EQ(none.flushCount(), 0);
}

}  // namespace
}  // namespace shell::test
