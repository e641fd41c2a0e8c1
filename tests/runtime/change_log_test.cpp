// A game's store saves most turns as one line on its change log. What opens is the file with the
// log's whole lines replayed over it; a torn last line, a damaged line, a stale log and whatever
// stands at the log's name must each open as a state the store really held, and lose nothing kept.
#include "runtime/change_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "runtime/log.h"
#include "runtime/store.h"
#include "tests/runtime/scratch_dir.h"
#include "tests/runtime/stored_text.h"

namespace {

namespace fs = std::filesystem;
using rt::List;
using rt::Log;
using rt::Store;
using rt::StoreRegistry;
using rt::Value;
using testing_support::readBytes;
using testing_support::ScratchDir;
using testing_support::storedText;
using testing_support::writeBytes;

// Looks at the names directly in the folder, not in its subfolders, for a copy that an opening set
// aside.
bool anyAside(const fs::path& folder) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
  return false;
}

// ---- what a log holds ----

const std::string kBase = "{\"a\":1,\"b\":\"x\"}\n";
// A line carries just the keys its turn changed, with their new values. Replayed in order over
// kBase, the three take a from 1 to 2 to 3, turn b from x to y and add c.
const std::string kTurn1 = rt::logEntriesLine("{\"a\":2}");
const std::string kTurn2 = rt::logEntriesLine("{\"b\":\"y\",\"c\":[1,true]}");
const std::string kTurn3 = rt::logEntriesLine("{\"a\":3}");

// One log laid over a file holding kBase, with what the store must then open as, report and keep a
// copy of.
struct LogCase {
  const char* name;
  std::string log;
  std::string opensAs;  // the store's text once opened
  const char* says;     // a log line it must write ("" for none)
  bool copiedAside;
};

std::vector<LogCase> logCases() {
  const std::string header = rt::logHeaderLine(kBase);
  std::string damaged = kTurn2;
  // The byte is changed in place, so the line keeps its length and its ending and must count as
  // damaged, not as cut short.
  damaged[damaged.size() - 3] = '9';  // the text no longer matches its hash
  // Replay stops at the first bad line even if sound ones follow: in the damaged case kTurn3 is
  // intact, yet a stays 2 because the line before it failed. Logs that are merely torn or stale
  // are dropped without a copy; damaged ones must leave one.
  return {
      {"WholeLinesAllApply", header + kTurn1 + kTurn2 + kTurn3, "{\"a\":3,\"b\":\"y\",\"c\":[1,true]}\n", "", false},
      {"ALastLineCutShortIsDropped", header + kTurn1 + kTurn2 + kTurn3.substr(0, 20),
       "{\"a\":2,\"b\":\"y\",\"c\":[1,true]}\n", "was cut short", false},
      {"ADamagedLineStopsTheReplayAndIsKeptAside", header + kTurn1 + damaged + kTurn3, "{\"a\":2,\"b\":\"x\"}\n",
       "is damaged after 1 change", true},
      {"ALineNoStoreWritesIsDamage", header + rt::logEntriesLine("[1,2]") + kTurn3, kBase, "is damaged after 0 changes",
       true},
      {"AValueNoStoreHoldsIsDamage", header + kTurn1 + rt::logEntriesLine("{\"a\":{\"x\":1}}"),
       "{\"a\":2,\"b\":\"x\"}\n", "is damaged after 1 change", true},
      {"ALogOverAnotherFileIsStale", rt::logHeaderLine("{\"a\":1}\n") + kTurn1, kBase, "", false},
      {"ALogWithoutAHeaderIsStale", kTurn1 + kTurn2, kBase, "", false},
      {"AHeaderCutShortLeavesTheFile", header.substr(0, 10), kBase, "", false},
      {"AnEmptyLogLeavesTheFile", "", kBase, "", false},
      {"ZerosAfterAPowerLossAreATornLine", header + kTurn1 + std::string(64, '\0'), "{\"a\":2,\"b\":\"x\"}\n",
       "was cut short", false},
  };
}

class LogContentsTest : public ::testing::TestWithParam<LogCase> {};

// Opens the store twice: first on its own, to check the state, the messages and that the file is
// untouched, then through a registry, to check that saving works after each kind of log.
TEST_P(LogContentsTest, OpensAsTheWholeLinesBeforeAnyDamage) {
  const LogCase& c = GetParam();
  ScratchDir dir;
  const fs::path file = dir.path() / "s.json";
  writeBytes(file, kBase);
  writeBytes(rt::changeLogOf(file), c.log);
  Log::clear();
  Store store("s", file);
  EXPECT_EQ(storedText(store.values()), c.opensAs);
  // An empty `says` is a check too: the opening must then write no message at all, so a stale log
  // is passed over in silence.
  if (*c.says) {
    EXPECT_TRUE(Log::contains(c.says));
  } else {
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
  }
  EXPECT_EQ(anyAside(dir.path()), c.copiedAside);
  if (c.copiedAside) {
    EXPECT_EQ(readBytes(rt::changeLogOf(file).string() + ".damaged-1"), c.log);
  }
  EXPECT_EQ(readBytes(file), kBase) << "opening writes nothing";

  // The next save starts the log afresh over a file that holds what opened (and the change).
  {
    // There is no flush here: the change has to be on disk once the registry goes out of scope.
    StoreRegistry stores(dir.path());
    stores.open("s")->set("z", 1);
  }
  std::string expected = c.opensAs;
  // The text ends in "}\n", so size() - 2 is the place of the closing brace: {"a":2,"b":"x"}
  // becomes {"a":2,"b":"x","z":1}. The key z sorts after a, b and c, so it belongs last in every
  // case.
  expected.insert(expected.size() - 2, ",\"z\":1");
  EXPECT_EQ(storedText(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Logs, LogContentsTest, ::testing::ValuesIn(logCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a power loss leaves the log cut anywhere ----

// The run's states, one a turn, and what its store file and log held at the end.
struct PlayedRun {
  // states[i] is the store after turn i + 1, so states[0] is what the first whole write put in the
  // file.
  std::vector<std::string> states;
  std::string file, log;
};

// Plays a small game with one flush a turn. The clock changes on every turn, so no turn is without
// something to save, and the cut test can match log lines to turns one for one. Turn 3 also sets a
// flag, turn 4 the slot, and turn 12 both; the quotes in the slot's text put escaped characters on
// the log.
PlayedRun playTurns(const fs::path& folder, int turns) {
  PlayedRun run;
  StoreRegistry stores(folder);
  Store* store = stores.open("level07");
  for (int turn = 1; turn <= turns; ++turn) {
    store->set("clock", turn * 1.5);
    if (turn % 3 == 0) store->set("flag" + std::to_string(turn), true);
    if (turn % 4 == 0) store->set("slot", List{turn, "Key \"brass\""});
    stores.flushDirty();
    run.states.push_back(storedText(store->values()));
  }
  stores.flushAll();
  run.file = readBytes(folder / "level07.json");
  run.log = readBytes(rt::changeLogOf(folder / "level07.json"));
  return run;
}

// Tries every length of the log, from empty to complete, beside the same store file. Whatever the
// cut, the store must open as the state after the last turn whose line is whole, with nothing set
// aside as damaged.
TEST(ChangeLogPowerLoss, ALogCutAtAnyByteOpensAsATurnThePlayPassedThrough) {
  ScratchDir played, after;
  const PlayedRun run = playTurns(played.path(), 40);
  ASSERT_EQ(storedText(played.path() / "level07.json"), run.states.back());
  // The first turn wrote the file whole; each later one is a line.
  const std::size_t header = rt::logHeaderLine(run.file).size();
  ASSERT_GT(run.log.size(), header);
  // A power loss can leave a file short, or at its full length with zeros where the data never
  // arrived; both forms are tried at each cut.
  for (bool zeros : {false, true}) {
    std::size_t lastWhole = 0;  // turns whose lines are whole in the cut
    for (std::size_t cut = 0; cut <= run.log.size(); ++cut) {
      SCOPED_TRACE((zeros ? "zeros after byte " : "cut at byte ") + std::to_string(cut));
      // The newline completes a line, so one byte less still opens as the turn before. The
      // header's own newline, at cut == header, is not counted: lastWhole stays 0 there and the
      // file alone gives states[0]. One full line more gives states[1].
      if (cut > header && run.log[cut - 1] == '\n') ++lastWhole;
      // Each cut starts from an empty folder, so nothing an earlier opening left there can affect
      // this one.
      fs::remove_all(after.path());
      fs::create_directories(after.path());
      writeBytes(after.path() / "level07.json", run.file);
      writeBytes(rt::changeLogOf(after.path() / "level07.json"),
                 run.log.substr(0, cut) + (zeros ? std::string(run.log.size() - cut, '\0') : ""));
      Log::clear();
      const std::string opened = storedText(after.path() / "level07.json");
      ASSERT_EQ(opened, run.states[lastWhole]) << "the state after turn " << lastWhole + 1;
      ASSERT_FALSE(anyAside(after.path()));
    }
    // 40 turns must give 39 lines, the first turn being in the file. This also shows that the log
    // was not folded during the run, which would break the match of lines to states.
    EXPECT_EQ(lastWhole, run.states.size() - 1);
  }
}

// ---- the log is folded into the file, and a removal writes it whole ----

TEST(ChangeLogFolding, ALongLogIsFoldedIntoTheFileAndARemovalWritesItWhole) {
  ScratchDir dir;
  const fs::path file = dir.path() / "s.json";
  const fs::path log = rt::changeLogOf(file);
  StoreRegistry stores(dir.path());
  Store* store = stores.open("s");
  // Makes each turn's text over 200 bytes, so the 2000 turns produce more than 400,000 bytes of
  // changes to save.
  const std::string filler(200, 'f');
  std::size_t longest = 0, folds = 0;
  std::uintmax_t fileSize = 0;
  for (int turn = 0; turn < 2000; ++turn) {
    store->set("turn", turn);
    store->set("text", filler + std::to_string(turn));
    stores.flushDirty();
    // This form of file_size throws if there is no file, so the log has to exist after every
    // flush, the first included.
    const auto size = fs::file_size(log);
    if (turn > 0 && size < longest) ++folds;
    longest = std::max<std::size_t>(longest, size);
    if (turn == 0) fileSize = fs::file_size(file);
  }
  EXPECT_GE(folds, 3u);
  EXPECT_LT(longest, Store::kLogLimit + 1024);
  EXPECT_EQ(storedText(file), storedText(store->values()));
  EXPECT_GT(fileSize, 0u);

  // The last turn of the loop was 1999, so that is the one entry left. The log must then be a bare
  // header made from the new file's bytes, since a header for other bytes would mark it as stale.
  store->remove("text");
  stores.flushDirty();
  EXPECT_EQ(readBytes(file), "{\"turn\":1999}\n") << "written whole, without the key";
  EXPECT_EQ(readBytes(log), rt::logHeaderLine(readBytes(file))) << "the log starts afresh";
}

// A save that had to write the file whole and could not is retried whole: a line after it would
// leave out the entries it had encoded.
TEST(ChangeLogFolding, AFailedWholeWriteIsRetriedWholeNeverByALine) {
  ScratchDir dir;
  const fs::path file = dir.path() / "s.json";
  StoreRegistry stores(dir.path());
  Store* store = stores.open("s");
  const std::string filler(200, 'f');
  // Fills the log until it is within 350 bytes of its limit. One more 400-byte value then goes
  // past the limit, while a short entry would still fit as a line, which is the situation the test
  // needs.
  for (int turn = 0; fs::exists(rt::changeLogOf(file)) ? fs::file_size(rt::changeLogOf(file)) < Store::kLogLimit - 350 : true; ++turn) {
    store->set("text", filler + std::to_string(turn));
    stores.flushDirty();
  }
  // A folder with something in it can neither be opened as a file nor be removed by a plain
  // remove, so it keeps the temporary name blocked until remove_all below.
  fs::create_directories(dir.path() / "s.json.tmp" / "x");  // no whole write can happen now
  store->set("big", std::string(400, 'b'));                   // past the log's limit: whole
  stores.flushDirty();
  EXPECT_TRUE(store->dirty());
  store->set("small", 1);
  stores.flushDirty();
  EXPECT_TRUE(store->dirty()) << "a short line must not stand in for the failed whole write";
  fs::remove_all(dir.path() / "s.json.tmp");
  // Nothing was set since the failures: the store has to have stayed dirty by itself for this
  // flush to write both big and small.
  stores.flushDirty();
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(storedText(file), storedText(store->values()));
}

// ---- changes under the game ----

struct UnderTheGame {
  const char* name;
  void (*change)(const fs::path& file);
};

// Each change leaves the disk different from what the open store last wrote there, while the store
// in memory still holds everything.
const UnderTheGame kUnderTheGame[] = {
    {"TheLogRemoved", [](const fs::path& f) { fs::remove(rt::changeLogOf(f)); }},
    {"TheFileRemoved", [](const fs::path& f) { fs::remove(f); }},
    {"TheFolderRemoved", [](const fs::path& f) { fs::remove_all(f.parent_path()); }},
    {"TheFileEditedInPlace", [](const fs::path& f) { writeBytes(f, "{\"edited\":1}\n"); }},
    {"TheLogReplacedByAnother",
     [](const fs::path& f) {
       // The new log's header matches the file, so it would open without complaint, but the line
       // that held b is gone. Its contents alone do not show that it was replaced.
       writeBytes(f.string() + ".other", rt::logHeaderLine(readBytes(f)));
       fs::rename(f.string() + ".other", rt::changeLogOf(f));
     }},
};

class ChangedUnderTheGame : public ::testing::TestWithParam<UnderTheGame> {};

// When the change strikes, a is in the file and b is just on the log. Adding c as one more line
// could then lose either of them, so the store must write out all it holds in memory, making the
// folder again if that is gone.
TEST_P(ChangedUnderTheGame, TheNextSaveWritesTheStoreWhole) {
  ScratchDir dir;
  const fs::path folder = dir.path() / "save";
  fs::create_directories(folder);
  const fs::path file = folder / "s.json";
  StoreRegistry stores(folder);
  Store* store = stores.open("s");
  store->set("a", 1);
  stores.flushDirty();
  store->set("b", 2);
  stores.flushDirty();  // on the log
  GetParam().change(file);
  store->set("c", 3);
  stores.flushDirty();
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(storedText(file), "{\"a\":1,\"b\":2,\"c\":3}\n");
  store->set("d", 4);
  stores.flushDirty();
  EXPECT_EQ(storedText(file), "{\"a\":1,\"b\":2,\"c\":3,\"d\":4}\n") << "and the log goes on after it";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedUnderTheGame, ::testing::ValuesIn(kUnderTheGame),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what stands at the log's name ----

TEST(ChangeLogName, ALinkAFifoOrAFolderThereIsNeverWrittenThrough) {
  // Three turns are saved with each of these at the log's name, so both the first whole write and
  // the later saves meet it.
  for (const char* what : {"link", "fifo", "folder"}) {
    SCOPED_TRACE(what);
    ScratchDir dir, elsewhere;
    const fs::path file = dir.path() / "s.json";
    const fs::path log = rt::changeLogOf(file);
    const fs::path outside = elsewhere.path() / "not-a-save";
    writeBytes(outside, "keep me");
    const std::string name = what;
    if (name == "link") fs::create_symlink(outside, log);
    if (name == "fifo") {
      // Opening a fifo blocks until the other end is opened too, so a store that simply opened
      // this one would hang the test.
      ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    }
    if (name == "folder") fs::create_directories(log / "x");
    Log::clear();
    {
      StoreRegistry stores(dir.path());
      Store* store = stores.open("s");
      for (int turn = 1; turn <= 3; ++turn) {
        store->set("turn", turn);
        stores.flushDirty();
        EXPECT_FALSE(store->dirty());
      }
    }
    EXPECT_EQ(readBytes(outside), "keep me");
    EXPECT_EQ(storedText(file), "{\"turn\":3}\n");
    if (name == "folder") {
      EXPECT_TRUE(fs::is_directory(log)) << "a folder is never removed";
      EXPECT_TRUE(Log::contains("each save writes the file whole"));
    } else {
      // symlink_status does not follow links; plain status would report the link's target and
      // accept a link still in place.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log))) << "a plain log of its own took its place";
    }
  }
}

TEST(ChangeLogName, ALogTooLargeToBeAGamesIsMovedAsideUnread) {
  ScratchDir dir;
  const fs::path file = dir.path() / "s.json";
  writeBytes(file, kBase);
  // One byte past the largest size accepted, and without a single newline, so there is no whole
  // line in it to replay.
  const std::string huge(Store::kMaxFileBytes + 1, 'x');
  writeBytes(rt::changeLogOf(file), huge);
  Log::clear();
  {
    StoreRegistry stores(dir.path());
    Store* store = stores.open("s");
    EXPECT_EQ(storedText(store->values()), kBase);
    EXPECT_TRUE(Log::contains("moved aside to"));
    store->set("z", 1);
  }
  // The log was moved rather than cut down, so the whole size is still there under the new name,
  // and the save of z has gone ahead without it.
  EXPECT_EQ(fs::file_size(rt::changeLogOf(file).string() + ".damaged-1"), huge.size()) << "kept byte for byte";
  EXPECT_EQ(storedText(file), "{\"a\":1,\"b\":\"x\",\"z\":1}\n");
}

}  // namespace
