#include "runtime/change_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/file_sync.h"

namespace rt {
namespace {

constexpr std::size_t kHashDigits = 16;

std::string hex(std::uint64_t value) {
  char buf[kHashDigits + 1];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
  return std::string(buf, kHashDigits);
}

std::string line(std::string_view text) {
  std::string out = hex(changeHash(text));
  out += ' ';
  out += text;
  out += '\n';
  return out;
}

std::string headerText(std::string_view base) { return "base " + hex(changeHash(base)); }

// The text of one whole line ("" with ok false when its check fails).
std::string_view checked(std::string_view whole, bool& ok) {
  ok = whole.size() > kHashDigits && whole[kHashDigits] == ' ';
  if (!ok) return {};
  std::string_view text = whole.substr(kHashDigits + 1);
  ok = whole.substr(0, kHashDigits) == hex(changeHash(text));
  return ok ? text : std::string_view();
}

}  // namespace

std::filesystem::path changeLogOf(const std::filesystem::path& file) {
  std::filesystem::path log = file;
  log += ".log";
  return log;
}

std::uint64_t changeHash(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string logHeaderLine(std::string_view base) { return line(headerText(base)); }
std::string logEntriesLine(std::string_view entriesObject) { return line(entriesObject); }

LogContents readChangeLog(std::string_view log, std::string_view base) {
  LogContents contents;
  bool first = true;
  while (!log.empty()) {
    const std::size_t end = log.find('\n');
    if (end == std::string_view::npos) {
      contents.tornBytes = log.size();
      break;
    }
    bool ok = false;
    std::string_view text = checked(log.substr(0, end), ok);
    if (first) {
      // A log whose header does not name this very file holds nothing for it.
      if (!ok || text != headerText(base)) {
        contents.stale = true;
        return contents;
      }
      first = false;
    } else if (!ok) {
      contents.damaged = true;
      break;
    } else {
      contents.entries.emplace_back(text);
    }
    log.remove_prefix(end + 1);
  }
  if (first) contents.stale = true;  // no whole header: nothing applies
  return contents;
}

ChangeLog::~ChangeLog() { close(); }

void ChangeLog::close() {
  if (fd_ >= 0) ::close(fd_);
  if (fileFd_ >= 0) ::close(fileFd_);
  fd_ = fileFd_ = -1;
  bytes_ = 0;
}

bool ChangeLog::stillTheSame() const {
  struct stat log {}, file {};
  return ::fstat(fd_, &log) == 0 && log.st_nlink == 1 && static_cast<std::size_t>(log.st_size) == bytes_ &&
         ::fstat(fileFd_, &file) == 0 && file.st_nlink == 1 && file.st_ino == file_.ino && file.st_size == file_.size &&
         file.st_mtim.tv_sec == file_.mtimeSec && file.st_mtim.tv_nsec == file_.mtimeNsec;
}

std::string ChangeLog::start(const std::filesystem::path& path, const std::filesystem::path& file, std::string_view base) {
  close();
  auto fail = [&](const std::string& why) {
    const std::string text = why + ": " + std::strerror(errno);
    close();
    return text;
  };
  // The old log goes first, whatever happens next: it extends an older file, which may read the
  // same as this one. A link, a FIFO or a second name in its place is removed, never followed (a
  // folder fails here), and a kill before the new header is whole leaves no log at all.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return fail("cannot remove " + path.string());
  fileFd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fileFd_ < 0) return fail("cannot follow " + file.string());
  struct stat st {};
  if (::fstat(fileFd_, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != base.size()) {
    errno = ESTALE;
    return fail("cannot follow " + file.string());
  }
  file_ = {static_cast<unsigned long>(st.st_ino), static_cast<long>(st.st_size), static_cast<long>(st.st_mtim.tv_sec),
           static_cast<long>(st.st_mtim.tv_nsec)};
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail("cannot create " + path.string());
  const std::string header = logHeaderLine(base);
  if (!writeAll(fd, header)) {
    const std::string why = fail("writing " + path.string());
    ::close(fd);
    ::unlink(path.c_str());
    return why;
  }
  fd_ = fd;
  bytes_ = header.size();
  return {};
}

bool ChangeLog::append(std::string_view text) {
  if (fd_ < 0) return false;
  // A log or file removed or replaced under the game (its folder deleted, another file moved in)
  // would swallow the line unseen: the store is written whole instead, which puts both back.
  if (!stillTheSame()) {
    close();
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(bytes_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A part of a line is no change, but it would hide the lines after it: cut it off.
      // Should the cut fail too, the next rewrite starts the log afresh.
      (void)!::ftruncate(fd_, static_cast<off_t>(bytes_));
      close();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  bytes_ += done;
  return true;
}

}  // namespace rt
