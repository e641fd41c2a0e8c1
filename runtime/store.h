#pragma once
// A key-value store opened by name and kept as one JSON file in the save folder.
// A store kept durable by a background writer (a registry's stores) saves a turn's changes as one
// line on the end of its change log (see change_log.h), which a killed process cannot tear, and now
// and then writes the file whole: beside it, then one rename, so a kill leaves the old file or the
// new one. It waits for no fsync: the writer syncs the file, the log and a durable copy beside them
// (see durable_writer.h). Alone, a store writes the file whole at every flush and fsyncs the file
// and its folder itself; either kind reads the log when it opens. A file that does not parse is moved aside (never deleted) and the
// store opens from its durable copy when that reads, else empty. A value no store can hold (an
// object, lists too deep) is dropped with its key, the rest is kept, and a copy of the file as it
// was goes beside it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/change_log.h"
#include "runtime/value.h"

namespace rt {

class DurableWriter;

class Store {
 public:
  Store(std::string name, std::filesystem::path file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  bool has(const std::string& key) const;
  // The stored value, or nullopt for a missing key (a stored null is a value).
  std::optional<Value> get(const std::string& key) const;
  // Typed reads: the fallback when the key is missing or holds another type.
  bool getBool(const std::string& key, bool fallback = false) const;
  double getNumber(const std::string& key, double fallback = 0) const;
  std::string getText(const std::string& key, const std::string& fallback = {}) const;

  // Each change marks the store dirty only when it really changes something. A value nested
  // deeper than kMaxDepth lists is refused with a log line (it could not be read back).
  void set(const std::string& key, Value value);
  void remove(const std::string& key);
  void clear();
  bool empty() const { return values_.empty(); }
  const std::map<std::string, Value>& values() const { return values_; }

  bool dirty() const { return dirty_; }
  // Saves the changes now (a line on the change log, or the file written whole); false (with a log
  // line) when that failed. Nothing in memory changes, the store stays dirty and what is on disk
  // stays as it was.
  bool flush();
  // Reads the file and its log again, dropping unflushed changes (used by tests and reload checks).
  void reload();
  // From now on the store keeps a change log, and each flush hands its text to `writer` instead of
  // waiting for the disk.
  void keepDurableBy(DurableWriter* writer) { writer_ = writer; }

  static constexpr int kMaxDepth = 64;
  // A change log longer than this is folded into the file at the next save.
  static constexpr std::size_t kLogLimit = 64u << 10;
  // A store file larger than this is no save of the game (a real one is a few kilobytes): it is
  // moved aside unread.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  // Test hook: called after each flush that saved, with the store's whole text as a file written
  // whole would hold it, so a crash test can tell the states a run passed through. Empty in the game.
  static inline std::function<void(const Store&, const std::string& bytes)> onFlushed;

 private:
  void load();
  void replayChangeLog(const std::string& base);
  std::string writeWhole(const std::string& text);
  bool moveAside(const std::string& why);
  void dropUnstorable(const std::vector<std::string>& keys, const std::string& bytes);
  void fallBackToDurableCopy();
  void reportFailure(const std::string& message);

  std::string name_;
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  // The text of each entry as the file holds it ("key":value), made at a flush and dropped when
  // the entry changes; a key missing here is encoded afresh.
  struct Encoded {
    std::string text;
    bool replaced = false;  // a byte of the key or value was not valid UTF-8
  };
  std::map<std::string, Encoded> encoded_;
  bool dirty_ = false;
  // Set when the file on disk could not be read or moved aside: writing would destroy it.
  std::string keepFileReason_;
  // The last flush failure, logged once rather than on every retry.
  std::string lastFailure_;
  std::size_t lastSize_ = 0;  // the bytes of the last file written, to size the next at once
  DurableWriter* writer_ = nullptr;
  bool swapWithSpare_ = true;  // false once the file system has refused to swap two files
  ChangeLog log_;
  bool rewriteWhole_ = true;  // the next save writes the file whole (a removal, a fresh run)
  bool logOnDisk_ = false;    // something is at the log's name (a standalone store removes it)
  std::string logTrouble_;    // why no change log could be started, logged once
};

// The stores of one run, by name, in one save folder.
class StoreRegistry {
 public:
  explicit StoreRegistry(std::filesystem::path saveDir);
  ~StoreRegistry();  // everything written is made durable first

  // A name is letters, digits, '_' and '-' only (never a path); a bad name is refused with a
  // log line and nullptr.
  static bool validName(std::string_view name);
  Store* open(const std::string& name);
  const std::filesystem::path& saveDir() const { return saveDir_; }
  // The stores opened so far, in name order.
  std::vector<const Store*> opened() const;

  // Written at the end of each event-loop turn in which a store changed; made durable later.
  void flushDirty();
  // Exit, deactivate and the end of a run: every store with unsaved changes (including those
  // whose last flush failed) is written, and this waits until everything written is durable.
  void flushAll();
  const DurableWriter& writer() const { return *writer_; }

 private:
  void logWriterFailures();
  std::unique_ptr<DurableWriter> writer_;  // made before the stores, gone after them
  std::filesystem::path saveDir_;
  std::map<std::string, std::unique_ptr<Store>> stores_;
};

// JSON form of one value: null, true/false, numbers, strings, arrays; a non-finite number is
// written as {"number": "NaN"} / "Infinity" / "-Infinity" so it survives a round trip.
// Any other object is not a value. A text that is not valid UTF-8 is written with U+FFFD in
// place of the bad bytes. encodeValue gives "" for a value nested deeper than Store::kMaxDepth.
std::string encodeValue(const Value& value);
std::optional<Value> decodeValue(std::string_view json);

}  // namespace rt
