#include "runtime/durable_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include "runtime/change_log.h"
#include "runtime/file_sync.h"

namespace rt {

std::filesystem::path durableCopyOf(const std::filesystem::path& file) {
  std::filesystem::path copy = file;
  copy += ".durable";
  return copy;
}

DurableWriter::~DurableWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DurableWriter::submit(const std::filesystem::path& file, std::string bytes) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = pending_.empty();  // else the writer is already gathering: no need to wake it
    pending_[file] = std::move(bytes);
    ++handed_;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  if (first) wake_.notify_one();
}

void DurableWriter::waitDurable() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = handed_;
  if (durable_ >= target) return;
  ++waiting_;
  wake_.notify_one();  // no more gathering: someone waits
  written_.wait(lock, [&] { return durable_ >= target; });
  --waiting_;
}

std::vector<std::string> DurableWriter::takeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, std::vector<std::string>{});
}

std::uint64_t DurableWriter::batches() const {
  std::lock_guard lock(mutex_);
  return batches_;
}

void DurableWriter::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping, with nothing left
    // Gathers the changes of a short while into one batch, unless someone waits for them.
    wake_.wait_for(lock, kGatherFor, [&] { return stopping_ || waiting_ > 0; });
    std::map<std::filesystem::path, std::string> batch;
    batch.swap(pending_);
    const std::uint64_t upTo = handed_;
    lock.unlock();
    writeBatch(batch);
    lock.lock();
    durable_ = upTo;
    ++batches_;
    written_.notify_all();
  }
}

namespace {

// The store file's own bytes are synced too, and its change log's, before the folder: the frame
// thread rewrote the file in place of an earlier version and appended to the log, and only a sync
// keeps a power loss from leaving them half old. Whatever this misses, the durable copy holds (a
// log torn by a power loss keeps its whole lines). What is not a plain file is skipped.
void syncStoreFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fdatasync(fd);
  ::close(fd);
}

}  // namespace

void DurableWriter::writeBatch(std::map<std::filesystem::path, std::string>& batch) {
  std::vector<std::string> failed;
  std::set<std::filesystem::path> folders;
  std::vector<const std::filesystem::path*> written;  // the store files whose copies were written
  for (const auto& [file, bytes] : batch) {
    const std::filesystem::path copy = durableCopyOf(file);
    // Only this thread writes the copy and its spare; what a killed run left there is written
    // over or removed, never followed.
    if (std::string why = replaceBySpare(copy, bytes, /*sync=*/true, canSwap_); !why.empty()) {
      failed.push_back("could not keep the durable copy " + copy.string() + " (" + why + ")");
      continue;
    }
    syncStoreFile(file);
    syncStoreFile(changeLogOf(file));
    folders.insert(copy.parent_path());
    written.push_back(&file);
  }
  // One fsync per folder: it makes the copies' renames durable, and the store files' own.
  std::set<std::filesystem::path> unsynced;
  for (const auto& folder : folders)
    if (!fsyncFolder(folder)) {
      unsynced.insert(folder);
      failed.push_back("could not sync the save folder " + folder.string() + " (" + std::strerror(errno) + ")");
    }
  if (onDurable)
    for (const auto* file : written)
      if (!unsynced.count(file->parent_path())) onDurable(durableCopyOf(*file), batch[*file]);
  if (failed.empty()) return;
  std::lock_guard lock(mutex_);
  for (auto& f : failed) failures_.push_back(std::move(f));
}

}  // namespace rt
