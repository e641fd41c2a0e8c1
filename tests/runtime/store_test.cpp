/*
 * Tests a key-value store kept in a JSON file, its registry and its value encoding, on real files
 * in a scratch folder. Most tests follow one path: set values, flush, then open a second store on
 * the same file and compare what it reads with what was set. Others plant something at the store's
 * path or its neighbours first, such as damaged bytes, a folder, a FIFO or a link, and check what
 * the store leaves on disk. The log is shared static state, so tests that loop over a table and
 * search it clear it for each case.
 */
#include "runtime/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/log.h"
#include "tests/runtime/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using rt::List;
using rt::Log;
using rt::Store;
using rt::StoreRegistry;
using rt::Value;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::writeBytes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Same value down to the sign of zero, which operator== does not see.
bool sameBits(const Value& a, const Value& b) {
  // NaN compares unequal even to itself, so two NaNs are matched by kind, whatever their sign or
  // payload. For other numbers x == y alone would take 0 and -0 as the same, hence the signbit
  // test.
  if (a.isNumber() && b.isNumber()) {
    double x = a.asNumber(), y = b.asNumber();
    return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
  }
  // Lists are walked here rather than left to operator==, so that a lost sign inside them, as in
  // [-0.0] read back as [0], is found at any depth.
  if (a.isList() && b.isList()) {
    // Sizes must match before the loop, which indexes both lists by the length of the first.
    if (a.asList().size() != b.asList().size()) return false;
    for (std::size_t i = 0; i < a.asList().size(); ++i)
      if (!sameBits(a.asList()[i], b.asList()[i])) return false;
    return true;
  }
  // Reached by nulls, bools, texts and pairs of different types, where no sign of zero can hide.
  return a == b;
}

// Wraps the number 1 in the given count of lists: nested(0) is 1 and nested(2) is [[1]]. The tests
// use it on both sides of the limit, kMaxDepth being accepted and kMaxDepth + 1 refused.
Value nested(int depth) {
  Value v = 1;
  for (int i = 0; i < depth; ++i) v = List{v};
  return v;
}

class StoreTest : public ::testing::Test {
 protected:
  // Lines logged by an earlier test in the same process would otherwise satisfy Log::contains or
  // break the checks that nothing was logged.
  void SetUp() override { Log::clear(); }
  // Gives the same path the registry picks for that name when it is opened on dir.path(), so a
  // test can reach one file through either.
  fs::path file(const std::string& name) const { return dir.path() / (name + ".json"); }

  ScratchDir dir;
};

// ---- values survive a flush and a fresh open ----

struct RoundTripCase {
  // Also the key under which the value is stored, so labels in the table must be unique.
  const char* label;
  Value value;
};

// Picked for the edges of each type: the ends of the double range, numbers JSON cannot spell, a
// text that looks like a wrapped number, and bytes that need escaping. The text with a NUL is
// given its length, since a plain literal would end at the NUL and store just "a".
const RoundTripCase kRoundTrips[] = {
    {"null", Value()},
    {"true", true},
    {"false", false},
    {"zero", 0},
    {"negative zero", -0.0},
    {"integer", 42},
    {"negative fraction", -1.25},
    {"a third", 1.0 / 3.0},
    {"largest", std::numeric_limits<double>::max()},
    {"lowest", std::numeric_limits<double>::lowest()},
    {"tiniest subnormal", std::numeric_limits<double>::denorm_min()},
    {"beyond int64", 1e19},
    {"NaN", kNaN},
    {"Infinity", kInf},
    {"-Infinity", -kInf},
    {"empty text", ""},
    {"text", "main1"},
    {"text spelling NaN", "NaN"},
    {"text with quotes and controls", "a\"b\\c\n\t\x01\x7f"},
    {"text with a NUL", std::string("a\0b", 3)},
    {"unicode text", "caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x94\x91"},
    {"empty list", List{}},
    {"mixed list", List{Value(), true, 3.5, "x", kNaN, -kInf}},
    {"nested lists", List{List{}, List{1, List{"deep", List{kInf}}}, List{Value()}}},
    {"deepest list allowed", nested(Store::kMaxDepth)},
};

TEST_F(StoreTest, EveryValueTypeSurvivesFlushAndReopen) {
  {
    // The inner block ends this store before the file is opened again, so the second one can know
    // the values from disk alone.
    Store store("values", file("values"));
    for (const auto& c : kRoundTrips) store.set(c.label, c.value);
    ASSERT_TRUE(store.flush());
  }
  Store reopened("values", file("values"));
  // Catches extra keys, which the loop over expected labels would miss, and also two table rows
  // that share a label.
  EXPECT_EQ(reopened.values().size(), std::size(kRoundTrips));
  for (const auto& c : kRoundTrips) {
    auto got = reopened.get(c.label);
    ASSERT_TRUE(got.has_value()) << c.label;
    EXPECT_TRUE(sameBits(*got, c.value)) << c.label << ": " << rt::encodeValue(*got);
  }
  // None of these values may be reported, not even the list that sits exactly at the depth limit.
  EXPECT_TRUE(Log::lines().empty());
}

// Takes the same table through the encoding without a file, so a failure here points at
// encodeValue or decodeValue rather than at saving.
TEST_F(StoreTest, EveryValueTypeSurvivesEncodeAndDecode) {
  for (const auto& c : kRoundTrips) {
    std::string json = rt::encodeValue(c.value);
    auto back = rt::decodeValue(json);
    ASSERT_TRUE(back.has_value()) << c.label << ": " << json;
    EXPECT_TRUE(sameBits(*back, c.value)) << c.label << ": " << json;
  }
}

TEST_F(StoreTest, NaNNullAndMissingKeyStayDistinctAfterReopen) {
  {
    Store store("s", file("s"));
    store.set("nan", kNaN);
    store.set("null", nullptr);
    ASSERT_TRUE(store.flush());
  }
  Store store("s", file("s"));
  ASSERT_TRUE(store.has("nan"));
  EXPECT_TRUE(store.get("nan")->isNumber());
  // The fallback 7 would come back if NaN had been saved as null, which is what many JSON writers
  // do with it.
  EXPECT_TRUE(std::isnan(store.getNumber("nan", 7)));

  ASSERT_TRUE(store.has("null"));
  EXPECT_TRUE(store.get("null")->isNull());
  // The key exists but null is no number, so the typed read gives the fallback just as it does for
  // a missing key. Code that must tell the two apart has to use has or get.
  EXPECT_EQ(store.getNumber("null", 7), 7);

  EXPECT_FALSE(store.has("missing"));
  EXPECT_FALSE(store.get("missing").has_value());
  EXPECT_EQ(store.getNumber("missing", 7), 7);
  EXPECT_EQ(store.getText("missing", "dflt"), "dflt");
  EXPECT_TRUE(store.getBool("missing", true));
}

TEST_F(StoreTest, TypedReadsFallBackOnAnotherType) {
  Store store("s", file("s"));
  store.set("flag", true);
  store.set("count", 3);
  store.set("label", "x");
  EXPECT_TRUE(store.getBool("flag"));
  // Typed reads do not convert. A count of 3 turned into a bool would be true, so false shows that
  // the fallback was used.
  EXPECT_FALSE(store.getBool("count", false));
  EXPECT_EQ(store.getNumber("count"), 3);
  EXPECT_EQ(store.getNumber("label", -1), -1);
  EXPECT_EQ(store.getText("label"), "x");
  EXPECT_EQ(store.getText("flag", "no"), "no");
}

TEST_F(StoreTest, FileIsAReadableJsonObjectWithWrappedNonFiniteNumbers) {
  Store store("s", file("s"));
  store.set("n", kNaN);
  store.set("up", kInf);
  store.set("down", List{-kInf});
  store.set("one", 1);
  ASSERT_TRUE(store.flush());
  auto json = nlohmann::json::parse(readBytes(file("s")));
  // Compared as parsed JSON, so key order and spacing do not matter here, and 1 equals 1.0. JSON
  // has no literal for NaN or the infinities, hence the one-key object around their names.
  EXPECT_EQ(json, nlohmann::json::parse(
                      R"({"n":{"number":"NaN"},"up":{"number":"Infinity"},)"
                      R"("down":[{"number":"-Infinity"}],"one":1.0})"));
}

TEST_F(StoreTest, DecodeRefusesShapesThatAreNotValues) {
  // An object counts as a value only as {"number": ...} with exactly one key and one of the three
  // exact names. One bad element refuses the whole list around it, as in [1,{"number":"NaN"},{}].
  // The last four are not one complete JSON text.
  const char* refused[] = {
      R"({})",
      R"({"x":1})",
      R"({"number":"nan"})",
      R"({"number":"Inf"})",
      R"({"number":1})",
      R"({"number":null})",
      R"({"number":"NaN","extra":1})",
      R"([1,{"number":"NaN"},{}])",
      R"(tru)",
      R"()",
      R"([1,2)",
      R"(1 2)",
  };
  for (const char* json : refused) EXPECT_FALSE(rt::decodeValue(json).has_value()) << json;

  auto wrapped = rt::decodeValue(R"([{"number":"NaN"},{"number":"-Infinity"},7])");
  ASSERT_TRUE(wrapped.has_value());
  // This passes only because Value's own equality takes NaN as equal to NaN, unlike the comparison
  // of plain doubles. The dirty tracking tests below rely on the same rule.
  EXPECT_EQ(*wrapped, Value(List{kNaN, -kInf, 7}));
}

TEST_F(StoreTest, ValueNestedTooDeepIsRefusedAndTheRestStillSaves) {
  Store store("s", file("s"));
  store.set("ok", 1);
  // The limit is enforced when the value is set, so the refused key never enters the store and
  // cannot make a later flush fail for the other keys.
  store.set("deep", nested(Store::kMaxDepth + 1));
  EXPECT_FALSE(store.has("deep"));
  EXPECT_TRUE(Log::contains("nests deeper"));
  EXPECT_EQ(rt::encodeValue(nested(Store::kMaxDepth + 1)), "");
  EXPECT_TRUE(store.flush());
}

TEST_F(StoreTest, BadUtf8TextIsSavedWithReplacementCharacters) {
  Store store("s", file("s"));
  // The literal is split because a hex escape takes every hex digit that follows: "\xffb" would be
  // read as one escape too large for a char.
  store.set("t", "a\xff" "b");
  store.set("ok", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(Log::contains("not valid UTF-8"));
  Store reopened("s", file("s"));
  // The three bytes EF BF BD are U+FFFD in UTF-8. They take the place of the one bad byte, and the
  // letters on both sides stay.
  EXPECT_EQ(reopened.getText("t"), "a\xef\xbf\xbd" "b");
  EXPECT_EQ(reopened.getNumber("ok"), 2);
}

TEST_F(StoreTest, ReloadDropsUnflushedChanges) {
  Store store("s", file("s"));
  store.set("kept", 1);
  ASSERT_TRUE(store.flush());
  store.set("kept", 2);
  store.set("lost", true);
  // Memory is replaced by the file's state: the changed key goes back to 1, the new key
  // disappears, and nothing is left to flush.
  store.reload();
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(store.getNumber("kept"), 1);
  EXPECT_FALSE(store.has("lost"));
}

TEST_F(StoreTest, SaveFolderIsCreatedOnFirstFlush) {
  StoreRegistry stores(dir.path() / "a" / "b");
  Store* store = stores.open("s");
  ASSERT_NE(store, nullptr);
  // Opening a store creates nothing on disk. The flush below has to make both missing levels, a
  // and then b.
  EXPECT_FALSE(fs::exists(dir.path() / "a"));
  store->set("k", 1);
  ASSERT_TRUE(store->flush());
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "a" / "b" / "s.json"));
}

// ---- damaged files ----

struct DamageCase {
  const char* label;
  // A std::string rather than a C string, because the bytes may hold NULs.
  std::string bytes;
};

// Files that fail as a whole, either because they do not parse or because the top level is not an
// object. The garbage row starts with a NUL and so needs its explicit length of 12: three bytes,
// the seven letters and two more bytes.
const DamageCase kDamaged[] = {
    {"truncated JSON", R"({"a": 1, "b": [1, 2)"},
    {"garbage bytes", std::string("\x00\xff\x13garbage\x80\x00", 12)},
    {"empty file", ""},
    {"top level is a list", R"([1, 2, 3])"},
    {"top level is a text", R"("room1")"},
    {"top level is a number", "5"},
    {"invalid UTF-8 in a text", "{\"a\": \"\xff\"}"},
    {"trailing garbage", R"({"a": 1} x)"},
};

// A file that parses but holds values no store can hold under some keys.
const DamageCase kUnstorable[] = {
    {"an object", R"({"a": 1, "b": {"x": 1}, "c": [true]})"},
    {"a misspelled number wrapper", R"({"a": 1, "b": {"number": "nan"}, "c": [true]})"},
    {"lists nested too deep", "{\"a\": 1, \"b\": " + std::string(Store::kMaxDepth + 1, '[') +
                                  std::string(Store::kMaxDepth + 1, ']') + ", \"c\": [true]}"},
    {"a list holding an object", R"({"a": 1, "b": [1, {}], "c": [true]})"},
};

TEST_F(StoreTest, UnstorableValueIsDroppedTheRestKeptAndTheFileCopiedAside) {
  for (const auto& c : kUnstorable) {
    SCOPED_TRACE(c.label);
    Log::clear();
    const fs::path saved = file("lvl");
    // The number after "damaged-" starts at 1 and rises while names are taken, so this exact name
    // depends on a folder without leftovers.
    const fs::path aside = dir.path() / "lvl.json.damaged-1";
    writeBytes(saved, c.bytes);

    StoreRegistry stores(dir.path());
    Store* store = stores.open("lvl");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getNumber("a"), 1);
    EXPECT_EQ(store->get("c"), Value(List{true}));
    EXPECT_FALSE(store->has("b"));
    // Being dirty from the start is what makes the flushDirty below rewrite the file without key
    // b, though no caller has changed anything.
    EXPECT_TRUE(store->dirty()) << "the file still holds what the store dropped";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readBytes(aside), c.bytes) << "the copy is the file as it was";
    EXPECT_TRUE(Log::contains(saved.string() + ": key \"b\" holds no storable value"));
    EXPECT_TRUE(Log::contains("copied to " + aside.string()));

    stores.flushDirty();
    EXPECT_EQ(readBytes(aside), c.bytes);
    // The rewritten file now holds just storable values, so this open must find nothing to drop
    // and make no damaged-2.
    Store again("lvl", saved);
    EXPECT_EQ(again.values(), store->values());
    EXPECT_FALSE(again.dirty()) << "the clean file needs no second copy";
    EXPECT_FALSE(fs::exists(dir.path() / "lvl.json.damaged-2"));

    // The next case expects damaged-1 to be free and its own file to be the only one, so the
    // folder is emptied.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
  }
}

TEST_F(StoreTest, AnUnstorableValueThatCannotBeCopiedAsideKeepsTheFileUnwritten) {
  const std::string bytes = R"({"a": 1, "b": {}})";
  // A file name so long that no longer name beside it can be made.
  const fs::path saved = dir.path() / (std::string(250, 'l') + ".json");
  writeBytes(saved, bytes);
  Store store("lvl", saved);
  EXPECT_EQ(store.getNumber("a"), 1);
  EXPECT_TRUE(Log::contains("could not be copied to"));
  EXPECT_TRUE(Log::contains("the file is kept and not written"));
  // Gives the store something to write. The flush must still fail, because the file holds the only
  // copy of what was under b.
  store.set("a", 2);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(readBytes(saved), bytes);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideKeptAndNeverOverwritten) {
  for (const auto& c : kDamaged) {
    SCOPED_TRACE(c.label);
    Log::clear();
    const fs::path damaged = file("lvl");
    const fs::path aside = dir.path() / "lvl.json.damaged-1";
    writeBytes(damaged, c.bytes);

    StoreRegistry stores(dir.path());
    Store* store = stores.open("lvl");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->empty());
    // Unlike a file with one unstorable value, a damaged one is moved rather than copied. The
    // store starts empty and clean, with no file at its own path until something is set and
    // flushed.
    EXPECT_FALSE(store->dirty());
    EXPECT_FALSE(fs::exists(damaged));
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readBytes(aside), c.bytes);
    EXPECT_TRUE(Log::contains(damaged.string() + " does not parse"));
    EXPECT_TRUE(Log::contains("moved aside to " + aside.string()));

    store->set("fresh", 1);
    ASSERT_TRUE(store->flush());
    // The fresh save goes to the original path and must not touch the bytes set aside.
    EXPECT_EQ(readBytes(aside), c.bytes);
    EXPECT_EQ(Store("lvl", damaged).getNumber("fresh"), 1);

    stores.flushAll();  // its durable copy is written before the folder goes
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
  }
}

TEST_F(StoreTest, MovingAsideTakesTheFirstFreeName) {
  // With names 1 and 2 taken, the damaged file must go to 3. The earlier ones hold different
  // bytes, so overwriting either of them would show.
  writeBytes(dir.path() / "lvl.json.damaged-1", "first");
  writeBytes(dir.path() / "lvl.json.damaged-2", "second");
  writeBytes(file("lvl"), "third {");

  Store store("lvl", file("lvl"));
  EXPECT_TRUE(store.empty());
  EXPECT_EQ(readBytes(dir.path() / "lvl.json.damaged-1"), "first");
  EXPECT_EQ(readBytes(dir.path() / "lvl.json.damaged-2"), "second");
  EXPECT_EQ(readBytes(dir.path() / "lvl.json.damaged-3"), "third {");
  EXPECT_TRUE(Log::contains("lvl.json.damaged-3"));
}

TEST_F(StoreTest, UnreadableFileIsNeverOverwritten) {
  // A folder at the file's path makes reading fail. The folder inside it keeps it from being
  // empty, so a plain remove or rename could not replace it either.
  fs::create_directories(file("s") / "inside");
  Store store("s", file("s"));
  EXPECT_TRUE(store.empty());
  EXPECT_TRUE(Log::contains("could not be read"));
  store.set("k", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(fs::is_directory(file("s") / "inside"));
  // The failed flush leaves the change pending instead of counting it as saved.
  EXPECT_TRUE(store.dirty());
}

// The file is written straight from the values: compact, in key order, so one state always
// gives the same bytes, whatever order it was set in.
TEST_F(StoreTest, TheSameStateIsTheSameCompactBytes) {
  // A vector of pairs, not a map, so that the order of setting really differs: the first store
  // gets b first, the second gets h first.
  const std::vector<std::pair<std::string, Value>> values{
      {"b", List{1, 2.5, "x", List{}}}, {"a", true}, {"c", "tab\there \"q\" \\ \x01"},
      {"d", -0.0}, {"e", 1e300}, {"f", kNaN}, {"g", Value()}, {"h", 123456789.0}};
  Store forward("s", file("s"));
  for (const auto& [k, v] : values) forward.set(k, v);
  ASSERT_TRUE(forward.flush());
  const std::string bytes = readBytes(file("s"));
  Store backward("t", file("t"));
  for (auto it = values.rbegin(); it != values.rend(); ++it) backward.set(it->first, it->second);
  ASSERT_TRUE(backward.flush());
  EXPECT_EQ(readBytes(file("t")), bytes);
  // The first newline is also the last byte, so the tab and the control character inside the text
  // must have been escaped and no line is broken.
  EXPECT_EQ(bytes.find('\n'), bytes.size() - 1) << "one line: " << bytes;
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. Whole numbers appear without a fraction: 1, not 1.0.
  EXPECT_EQ(bytes.rfind("{\"a\":true,\"b\":[1,2.5,\"x\",[]],", 0), 0u) << bytes;
  Store back("s", file("s"));
  for (const auto& [k, v] : values) EXPECT_TRUE(sameBits(*back.get(k), v)) << k;
}

TEST_F(StoreTest, AFifoWhereTheFileShouldBeIsNeverOpenedNorReplaced) {
  ASSERT_EQ(::mkfifo(file("s").c_str(), 0600), 0);
  Store store("s", file("s"));  // would block for ever if the FIFO were opened for reading
  EXPECT_TRUE(store.empty());
  EXPECT_TRUE(Log::contains("not a regular file"));
  store.set("k", 1);
  EXPECT_FALSE(store.flush());
  struct stat info {};
  // lstat looks at the name itself without opening it, so the check cannot block on the FIFO as a
  // read would.
  ASSERT_EQ(::lstat(file("s").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(StoreTest, AFileLargerThanAnySaveIsMovedAsideUnreadAndTheStoreSavesAgain) {
  // The text around the filler adds nine bytes, so the file is nine over the limit. It is valid
  // JSON, which leaves its size as the only ground for moving it aside.
  const std::string big = "{\"k\": \"" + std::string(Store::kMaxFileBytes, 'x') + "\"}";
  writeBytes(file("s"), big);
  Store store("s", file("s"));
  EXPECT_TRUE(store.empty());
  EXPECT_TRUE(Log::contains("larger than"));
  EXPECT_EQ(fs::file_size(dir.path() / "s.json.damaged-1"), big.size()) << "kept whole";
  store.set("k", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(Store("s", file("s")).getNumber("k"), 1);
}

TEST_F(StoreTest, AStaleTempFileThatIsALinkIsRemovedNotFollowed) {
  const fs::path elsewhere = dir.path() / "elsewhere.txt";
  writeBytes(elsewhere, "not the game's");
  fs::create_symlink(elsewhere, dir.path() / "s.json.tmp");
  Store store("s", file("s"));
  store.set("k", 2);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(Store("s", file("s")).getNumber("k"), 2);
  EXPECT_EQ(readBytes(elsewhere), "not the game's");
  // symlink_status does not follow links, so a link left under this name would be seen even if its
  // target were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "s.json.tmp")));
}

// Each flush writes over the spare beside the file and swaps the two. Whatever a killed run or
// someone else left under the spare's name is never written through: only a plain file of its own
// is reused (and cut to the new length), anything else is removed and made again.
struct SpareCase {
  const char* label;
  // A plain function pointer, so the lambdas in the table cannot capture and get both paths as
  // arguments.
  void (*plant)(const fs::path& spare, const fs::path& outsider);
  bool outsiderKept;  // the outsider's bytes must stay as they were
};

// The 5000 braces are far longer than a save such as {"k":2} with its newline, so a spare that was
// not cut would leave some behind. A hard link looks like a plain file, but writing into it would
// change the outsider too, as both names share one content.
const SpareCase kSpares[] = {
    {"a longer file torn by a killed run",
     [](const fs::path& spare, const fs::path&) { testing_support::writeBytes(spare, std::string(5000, '{')); }, false},
    {"a link to another file",
     [](const fs::path& spare, const fs::path& outsider) { fs::create_symlink(outsider, spare); }, true},
    {"a second name of another file",
     [](const fs::path& spare, const fs::path& outsider) { fs::create_hard_link(outsider, spare); }, true},
    {"a FIFO", [](const fs::path& spare, const fs::path&) { ::mkfifo(spare.c_str(), 0644); }, false},
};

TEST_F(StoreTest, TheSpareBesideTheFileIsReusedOnlyWhenItIsItsOwnPlainFile) {
  for (const auto& c : kSpares) {
    SCOPED_TRACE(c.label);
    const fs::path saveDir = dir.path() / "save";
    fs::create_directories(saveDir);
    const fs::path outsider = dir.path() / "outsider.txt";
    writeBytes(outsider, "not the game's");
    const fs::path spare = saveDir / "s.json.tmp";
    {
      Store store("s", saveDir / "s.json");
      store.set("k", 1);
      ASSERT_TRUE(store.flush());
      // The first flush had no older file to swap out, so the spare's name is still free. Creating
      // a link would throw if the name were taken.
      c.plant(spare, outsider);
      store.set("k", 2);
      ASSERT_TRUE(store.flush());
      EXPECT_EQ(Store("s", saveDir / "s.json").getNumber("k"), 2);
      // The spare now holds the version before, and the next flush writes over it.
      EXPECT_EQ(readBytes(spare), "{\"k\":1}\n");
      store.set("k", 3);
      ASSERT_TRUE(store.flush());
      // The two files trade places on each flush: after k=2 the spare holds 1, and after k=3 it
      // holds 2.
      EXPECT_EQ(readBytes(saveDir / "s.json"), "{\"k\":3}\n");
      EXPECT_EQ(readBytes(spare), "{\"k\":2}\n");
    }
    if (c.outsiderKept) {
      EXPECT_EQ(readBytes(outsider), "not the game's");
    }
    fs::remove_all(saveDir);
  }
}

// ---- store names ----

TEST_F(StoreTest, BadNamesAreRefusedAndWriteNothing) {
  // The refused names cover path parts, dots, spaces, control characters, a NUL, non-ASCII letters
  // and lengths 0 and 65. The accepted names in the next test use just ASCII letters, digits, "_"
  // and "-", up to 64 characters.
  const std::string refused[] = {
      "",  "../x", "a/b", "/abs", "a b", ".", "..", "room1.json", "x\n", "tab\t",
      std::string("nul\0x", 5), "caf\xc3\xa9", std::string(65, 'a'), std::string(10000, 'z'),
  };
  StoreRegistry stores(dir.path() / "save");
  for (const auto& name : refused) {
    Log::clear();
    EXPECT_FALSE(StoreRegistry::validName(name)) << name;
    EXPECT_EQ(stores.open(name), nullptr) << name;
    EXPECT_TRUE(Log::contains("refused")) << name;
    // One line for each refused open, so validName must log nothing of its own.
    ASSERT_EQ(Log::lines().size(), 1u);
    // The refused name may hold a newline or be 10000 characters long, yet the report must stay
    // one short line.
    EXPECT_EQ(Log::lines()[0].find('\n'), std::string::npos);
    EXPECT_LT(Log::lines()[0].size(), 200u);
  }
  stores.flushAll();
  EXPECT_FALSE(fs::exists(dir.path() / "save"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(StoreTest, GoodNamesOpenOneStoreEach) {
  const std::string accepted[] = {"a", "room1", "level_2-save", "ABC_xyz-09", std::string(64, 'n')};
  StoreRegistry stores(dir.path());
  for (const auto& name : accepted) {
    EXPECT_TRUE(StoreRegistry::validName(name)) << name;
    Store* store = stores.open(name);
    ASSERT_NE(store, nullptr) << name;
    // Opening a name again gives the same object, so all callers share one state and one dirty
    // flag for a file.
    EXPECT_EQ(store, stores.open(name)) << name;
    EXPECT_EQ(store->file(), dir.path() / (name + ".json"));
  }
}

// ---- dirty tracking ----

struct DirtyCase {
  const char* label;
  void (*change)(Store&);
  // What dirty() must say after the change, starting from a store that was just flushed.
  bool dirty;
};

// Starting from a flushed store holding n=1, nan=NaN, zero=0, flag=true, list=[1,"a"].
const DirtyCase kDirtyCases[] = {
    {"set a new key", [](Store& s) { s.set("new", 1); }, true},
    {"set a new key to null", [](Store& s) { s.set("new", nullptr); }, true},
    {"set the same number", [](Store& s) { s.set("n", 1); }, false},
    {"set another number", [](Store& s) { s.set("n", 2); }, true},
    {"set NaN over NaN", [](Store& s) { s.set("nan", kNaN); }, false},
    {"set a number over NaN", [](Store& s) { s.set("nan", 0); }, true},
    {"set -0 over 0", [](Store& s) { s.set("zero", -0.0); }, true},
    {"set the same bool", [](Store& s) { s.set("flag", true); }, false},
    {"set a number over a bool", [](Store& s) { s.set("flag", 1); }, true},
    {"set an equal list", [](Store& s) { s.set("list", List{1, "a"}); }, false},
    {"set a longer list", [](Store& s) { s.set("list", List{1, "a", 2}); }, true},
    {"set a refused value", [](Store& s) { s.set("deep", nested(Store::kMaxDepth + 1)); }, false},
    {"remove a missing key", [](Store& s) { s.remove("missing"); }, false},
    {"remove a key", [](Store& s) { s.remove("n"); }, true},
    {"clear", [](Store& s) { s.clear(); }, true},
    {"set then set back", [](Store& s) { s.set("n", 5); s.set("n", 1); }, true},
};

TEST_F(StoreTest, OnlyRealChangesMarkDirty) {
  for (const auto& c : kDirtyCases) {
    Store store("s", file("s"));
    // The cases share one file, so each store opens with what the case before flushed. Without
    // this clear, setting the same values again would be no change.
    store.clear();
    store.set("n", 1);
    store.set("nan", kNaN);
    store.set("zero", 0);
    store.set("flag", true);
    store.set("list", List{1, "a"});
    ASSERT_TRUE(store.flush());
    ASSERT_FALSE(store.dirty());
    c.change(store);
    // Dirty records that a change took place, not that memory differs from the file: n set to 5
    // and back to 1 still counts.
    EXPECT_EQ(store.dirty(), c.dirty) << c.label;
  }
}

TEST_F(StoreTest, ClearingAnEmptyStoreIsNoChange) {
  Store store("s", file("s"));
  store.clear();
  store.remove("x");
  EXPECT_FALSE(store.dirty());
}

TEST_F(StoreTest, FlushDirtyWritesOnlyChangedStores) {
  StoreRegistry stores(dir.path());
  Store* a = stores.open("a");
  Store* b = stores.open("b");
  Store* idle = stores.open("idle");
  a->set("k", 1);
  b->set("k", 1);
  stores.flushDirty();
  EXPECT_TRUE(fs::exists(file("a")));
  EXPECT_TRUE(fs::exists(file("b")));
  EXPECT_FALSE(fs::exists(file("idle")));
  EXPECT_FALSE(a->dirty() || b->dirty() || idle->dirty());

  // A rewrite of b would bring its file back.
  fs::remove(file("b"));
  a->set("k", 2);
  stores.flushDirty();
  EXPECT_EQ(Store("a", file("a")).getNumber("k"), 2);
  EXPECT_FALSE(fs::exists(file("b")));

  b->set("k", 3);
  // Even flushAll writes no file for a store that was never changed, as the last check shows for
  // idle.
  stores.flushAll();
  EXPECT_EQ(Store("b", file("b")).getNumber("k"), 3);
  EXPECT_FALSE(fs::exists(file("idle")));
}

// ---- failed flushes ----

struct FailureCase {
  const char* label;
  void (*obstruct)(const fs::path& saveDir);
  void (*clearUp)(const fs::path& saveDir);
  // False where the obstruction itself takes the old file away, so there is nothing left to
  // compare.
  bool oldFileSurvives;
};

// The folders planted here hold a folder x, so they are not empty and cannot be removed or
// replaced in one simple step.
const FailureCase kFailures[] = {
    {"temp file path is a folder",
     [](const fs::path& d) { fs::create_directories(d / "s.json.tmp" / "x"); },
     [](const fs::path& d) { fs::remove_all(d / "s.json.tmp"); }, true},
    {"store file path is a folder",
     [](const fs::path& d) {
       fs::remove(d / "s.json");
       fs::create_directories(d / "s.json" / "x");
     },
     [](const fs::path& d) { fs::remove_all(d / "s.json"); }, false},
    {"save folder is a file",
     [](const fs::path& d) {
       fs::remove_all(d);
       testing_support::writeBytes(d, "not a folder");
     },
     [](const fs::path& d) { fs::remove(d); }, false},
};

TEST_F(StoreTest, FailedFlushReportsAndKeepsMemoryAndOldFile) {
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.label);
    Log::clear();
    const fs::path saveDir = dir.path() / "save";
    fs::create_directories(saveDir);
    StoreRegistry stores(saveDir);
    Store* store = stores.open("s");
    store->set("k", "old");
    ASSERT_TRUE(store->flush());
    stores.flushAll();  // durable before the way is blocked
    const std::string oldBytes = readBytes(saveDir / "s.json");

    c.obstruct(saveDir);
    store->remove("k");  // a removal writes the file whole
    store->set("k", "new");
    store->set("extra", List{1, 2});
    // A snapshot of the state with k, extra and no leftovers. The failed flush must not alter it,
    // and the later retry must write exactly this.
    const auto before = store->values();
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(Log::contains("could not save " + (saveDir / "s.json").string()));
    EXPECT_EQ(store->values(), before);
    EXPECT_TRUE(store->dirty());
    if (c.oldFileSurvives) {
      EXPECT_EQ(readBytes(saveDir / "s.json"), oldBytes);
      EXPECT_EQ(Store("s", saveDir / "s.json").getText("k"), "old");
    }

    // The retries of later turns fail quietly; once the way is clear the store saves again.
    const auto linesAfterFailure = Log::lines().size();
    stores.flushDirty();
    // The first failure was reported. Repeating it on each retry would fill the log while the
    // obstruction lasts.
    EXPECT_EQ(Log::lines().size(), linesAfterFailure);
    c.clearUp(saveDir);
    // In the last case the save folder no longer exists at this point, so the retry has to create
    // it again before it can write.
    stores.flushDirty();
    EXPECT_FALSE(store->dirty());
    EXPECT_TRUE(Log::contains("saved again"));
    EXPECT_EQ(Store("s", saveDir / "s.json").values(), before);
    const auto spare = fs::symlink_status(saveDir / "s.json.tmp");
    EXPECT_TRUE(!fs::exists(spare) || fs::is_regular_file(spare)) << "nothing but a plain spare is left";

    stores.flushAll();
    fs::remove_all(saveDir);
  }
}

}  // namespace
