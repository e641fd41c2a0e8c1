/*
 * Replaces a file by filling a spare beside it and then renaming, so the name passes from the old
 * bytes to the new in one step. Where the system can exchange two names, the old file becomes the
 * spare and the next call writes over it; otherwise a plain rename uses the spare up. The folder
 * is not synced here: a caller that needs the rename to survive a power loss calls fsyncFolder
 * afterwards.
 */
#include "runtime/file_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part: if 4 of 10 bytes go out, the next pass sends the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool fsyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

namespace {

// Opens the spare for writing over; `size` is what it held (0 for a fresh one).
int openSpare(const std::filesystem::path& spare, off_t& size) {
  auto create = [&] { return ::open(spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644); };
  size = 0;
  int fd = ::open(spare.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd >= 0) {
    struct stat st {};
    // Only a plain file of this user with a single link is reused; with a second hard link,
    // writing here would change the other name's contents too. Other kinds are unlinked and made
    // afresh.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid()) {
      size = st.st_size;
      return fd;
    }
    ::close(fd);
  } else if (errno == ENOENT) {
    return create();
  } else if (errno == EISDIR) {
    return -1;  // a folder is never removed
  }
  if (::unlink(spare.c_str()) != 0 && errno != ENOENT) return -1;
  return create();
}

bool plainFile(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string failed(const std::string& what) {
  // Building the string may change errno, so it is kept and put back.
  const int saved = errno;
  std::string why = what + ": " + std::strerror(saved);
  errno = saved;
  return why;
}

}  // namespace

std::string replaceBySpare(const std::filesystem::path& file, std::string_view bytes, bool sync, bool& canSwap) {
  std::filesystem::path spare = file;
  spare += ".tmp";
  off_t spareSize = 0;
  const int fd = openSpare(spare, spareSize);
  if (fd < 0) return failed("cannot create " + spare.string());
  // A spare longer than the new bytes is cut to them (a shorter one grows as they are written).
  const auto size = static_cast<off_t>(bytes.size());
  // The sync must precede the rename, or a power loss could leave the name on unwritten data.
  bool ok = writeAll(fd, bytes) && (spareSize <= size || ::ftruncate(fd, size) == 0) && (!sync || ::fsync(fd) == 0);
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(spare.c_str());
    errno = saved;
    return failed("writing " + spare.string());
  }
  if (canSwap && plainFile(file)) {
    if (::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return {};
    // These errors mean exchange is unsupported, so the caller's flag stops later attempts. After
    // any failed exchange the plain rename below is tried.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) canSwap = false;
  }
  if (::rename(spare.c_str(), file.c_str()) != 0) {
    saved = errno;
    ::unlink(spare.c_str());
    errno = saved;
    return failed("replacing it");
  }
  return {};
}

}  // namespace rt
