#pragma once
// The background writer that makes saves durable off the frame thread. The frame thread puts each
// turn's changes in place itself (a line on the store's change log, or the file written beside
// itself and renamed: a killed process loses nothing), then hands the store's whole text here; this
// thread writes it as the store's durable copy beside it (over its spare, fsync, one rename), syncs
// the store file and its change log, then syncs the folder, which makes the frame thread's renames
// durable too. A batch gathers what is handed over for kGatherFor (less when someone waits) and
// takes the latest text of every store at once, so a power loss takes at most that fraction of a
// second. The copy always holds a whole file, so after a power loss a store that does not parse
// falls back to it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

class DurableWriter {
 public:
  DurableWriter() = default;
  ~DurableWriter();  // makes everything handed over durable first
  DurableWriter(const DurableWriter&) = delete;
  DurableWriter& operator=(const DurableWriter&) = delete;

  // Hands over the whole text of store `file` just saved, to keep as its durable copy; bytes
  // handed earlier for the same file and not yet written are dropped (the newer ones hold them).
  void submit(const std::filesystem::path& file, std::string bytes);
  // Returns once everything handed over so far is durable (or has failed).
  void waitDurable();
  // What failed since the last call, one line each, for the caller's log (this thread writes no log).
  std::vector<std::string> takeFailures();
  std::uint64_t batches() const;

  static constexpr std::chrono::milliseconds kGatherFor{100};

  // Test hook: called on the writer's thread for each copy once it and its folder are synced,
  // with its bytes: what a power loss could no longer take.
  static inline std::function<void(const std::filesystem::path& copy, const std::string& bytes)> onDurable;

 private:
  void run();
  void writeBatch(std::map<std::filesystem::path, std::string>& batch);

  mutable std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::map<std::filesystem::path, std::string> pending_;  // by store file
  std::uint64_t handed_ = 0, durable_ = 0, batches_ = 0;
  int waiting_ = 0;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  bool canSwap_ = true;  // the writer's thread only
  std::thread thread_;  // started on the first hand-over
};

// Where a store file's durable copy lives: beside it, "<file>.durable".
std::filesystem::path durableCopyOf(const std::filesystem::path& file);

}  // namespace rt
