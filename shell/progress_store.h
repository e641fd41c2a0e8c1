#pragma once
// The progress store "room1": reading it at start with every value checked, the two writers
// (`storeobject` for the coin keys, `storeobject1` for the rest), and batches that turn the writes
// of one paid or rewarded action into one flush, so a crash can never keep half an action.
#include <string>
#include <vector>

#include "runtime/store.h"
#include "runtime/value.h"
#include "shell/progress.h"

namespace shell {

struct StoreEntry {
  std::string key;
  rt::Value value;
};

class ProgressStore {
 public:
  static constexpr const char* kName = "room1";
  // Coin counts above this are taken as a damaged file, not as earnings.
  static constexpr double kMaxCoins = 1e9;

  // `store` may be null: then nothing is read or saved.
  explicit ProgressStore(rt::Store* store);

  // The progress the store holds: each key it has and whose value passes its check; a missing key
  // or a bad value (wrong type, NaN where a number is needed, out of range) keeps the default.
  Progress read() const;

  // The keys each writer saves, in the order it saves them.
  static std::vector<StoreEntry> coinEntries(const Progress& p);   // storeobject
  static std::vector<StoreEntry> otherEntries(const Progress& p);  // storeobject1
  // Every key of the store, in the order it is read at start.
  static std::vector<std::string> readOrder();

  void storeobject(const Progress& p);
  void storeobject1(const Progress& p);

  // While a batch is open the writers only set their keys; the outermost batch flushes once.
  class Batch {
   public:
    explicit Batch(ProgressStore& store) : store_(store) { ++store_.depth_; }
    ~Batch() { store_.closeBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ProgressStore& store_;
  };
  Batch batch() { return Batch(*this); }

  int flushCount() const { return flushes_; }
  rt::Store* store() const { return store_; }

 private:
  void write(const std::vector<StoreEntry>& entries);
  void closeBatch();
  void flush();

  rt::Store* store_;
  int depth_ = 0;
  bool pending_ = false;
  int flushes_ = 0;
};

}  // namespace shell
