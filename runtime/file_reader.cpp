/*
 * Checks the path, opens it, checks the open descriptor again, then reads in 64 KiB pieces up to
 * the cap. Failures after the open close the descriptor, and out is left empty on every result but
 * Read.
 */
#include "runtime/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

FileRead readSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                       std::string& why) {
  out.clear();
  struct stat info {};
  // Checked before opening, since opening a device can itself have effects. stat follows symbolic
  // links, so a link to a regular file is accepted.
  if (::stat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) return FileRead::Missing;
    why = std::strerror(errno);
    return FileRead::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
    return FileRead::NotRegular;
  }
  // Non-blocking, in case the file was swapped for a FIFO since the check; fstat tells.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // The file can vanish between stat and open; that still counts as Missing.
    if (errno == ENOENT) return FileRead::Missing;
    why = std::strerror(errno);
    return FileRead::Failed;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    why = "not a regular file";
    return FileRead::NotRegular;
  }
  auto tooLarge = [&] {
    ::close(fd);
    out.clear();
    why = "larger than " + std::to_string(maxBytes) + " bytes";
    return FileRead::TooLarge;
  };
  // The cap is inclusive: with maxBytes 10, a file of 10 bytes is read and one of 11 refused.
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return tooLarge();
  out.reserve(static_cast<std::size_t>(info.st_size));
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      ::close(fd);
      out.clear();
      return FileRead::Failed;
    }
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) return tooLarge();  // it grew while being read
  }
  ::close(fd);
  return FileRead::Read;
}

}  // namespace rt
