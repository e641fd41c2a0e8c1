#include "app/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace app {
namespace {

std::string errnoText() { return std::strerror(errno); }

// Makes the folder when missing; "" when it is a folder the game can write in, else why not.
std::string prepare(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot make the save folder " + dir.string() + ": " + ec.message();
  if (!fs::is_directory(dir, ec)) return "the save folder " + dir.string() + " is not a folder";
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    return "cannot write in the save folder " + dir.string() + ": " + errnoText();
  return "";
}

// The process number the holder wrote in the lock file, as text; "" when it reads as none.
std::string holderOf(int fd) {
  char buf[24] = {};
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  std::string digits;
  for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) digits += buf[i];
  return digits;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

std::optional<SaveFolder> SaveFolder::hold(const fs::path& given, std::string* why) {
  SaveFolder folder;
  if (given.empty()) {
    folder.scratch_ = std::make_unique<TemporaryFolder>("escape-run");
    if (folder.scratch_->path().empty()) {
      *why = "cannot make a temporary save folder";
      return std::nullopt;
    }
    folder.path_ = folder.scratch_->path();
  } else {
    folder.path_ = given;
  }
  if (std::string bad = prepare(folder.path_); !bad.empty()) {
    *why = bad;
    return std::nullopt;
  }

  // Not following a link and not blocking on a FIFO: only a plain file of our own carries the lock.
  const fs::path lock = folder.path_ / kLockFile;
  folder.lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  struct stat st {};
  if (folder.lockFd_ < 0 || ::fstat(folder.lockFd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = "cannot lock the save folder " + folder.path_.string() + ": " + lock.string() +
           (folder.lockFd_ < 0 ? " cannot be opened (" + errnoText() + ")" : " is not a regular file");
    return std::nullopt;
  }
  if (::flock(folder.lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      const std::string holder = holderOf(folder.lockFd_);
      *why = "the save folder " + folder.path_.string() + " is in use by another copy of the game" +
             (holder.empty() ? "" : " (process " + holder + ")") +
             ": close it first, or give another folder with --save-dir DIR";
    } else {
      *why = "cannot lock the save folder " + folder.path_.string() + ": " + errnoText();
    }
    return std::nullopt;
  }
  // Who holds it, for the message of a second copy; the lock itself does not depend on it.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(folder.lockFd_, 0) == 0) (void)!::pwrite(folder.lockFd_, pid.data(), pid.size(), 0);
  return folder;
}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : scratch_(std::move(other.scratch_)), path_(std::move(other.path_)), lockFd_(other.lockFd_) {
  other.lockFd_ = -1;
}

SaveFolder::~SaveFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing lets the lock go
}

}  // namespace app
