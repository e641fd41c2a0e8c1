#pragma once
// The change log beside a store file ("<file>.log"): what changed since the file was last written
// whole, one line a turn, so a turn that sets one flag appends one short line instead of rewriting
// and renaming the whole file. A write the process finishes is kept by the kernel however the
// process dies; a line it did not finish fails its check and is dropped, as a rename that never
// happened would be.
//
// Each line is "<16 hex digits> <text>\n", the digits a hash of the text. The first line's text is
// "base <hash of the store file>": the log extends that file and no other, so a log left beside a
// newer or an older file (a kill between the two steps of a rewrite, a power loss, a fallback to the
// durable copy) is stale and ignored. Every other line is a JSON object of the entries set that turn,
// in the store file's own form; replayed in order over the file, they give the store as it was.
// A removal is never logged: it rewrites the file whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::filesystem::path changeLogOf(const std::filesystem::path& file);

// FNV-1a, 64 bits: enough to tell a torn or stale line from a whole one (no defence against a
// forger, who could as well edit the store file).
std::uint64_t changeHash(std::string_view bytes);

// The log's lines as written: the first of a log over `base`, and one turn's entries.
std::string logHeaderLine(std::string_view base);
std::string logEntriesLine(std::string_view entriesObject);

// What a log over the store file `base` holds.
struct LogContents {
  std::vector<std::string> entries;  // each a JSON object, oldest first
  bool stale = false;                // a log over another file (or no header): nothing applies
  std::size_t tornBytes = 0;         // an unfinished last line (a write cut short), dropped
  bool damaged = false;              // a whole line fails its check: it and all after it are dropped
};
LogContents readChangeLog(std::string_view log, std::string_view base);

// The open log a store appends to, with the store file it extends. Only a plain file of its own is
// written: it is made afresh (never opened through a link). Each append first checks that both
// files are still the ones it knows, with their one name each and the store file unchanged; a file
// removed, replaced or edited under the game fails the append, and the store is written whole.
class ChangeLog {
 public:
  ChangeLog() = default;
  ~ChangeLog();
  ChangeLog(const ChangeLog&) = delete;
  ChangeLog& operator=(const ChangeLog&) = delete;

  // Replaces the log at `path` by a fresh one over the store file `file`, which was just written
  // with `base`; "" or why it failed (it is then closed).
  std::string start(const std::filesystem::path& path, const std::filesystem::path& file, std::string_view base);
  // Appends one line whole; false (the log closed, cut back to what it held) when that failed or
  // the file is no longer the one this made: the caller then rewrites its store whole.
  bool append(std::string_view line);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  std::size_t bytes() const { return bytes_; }

 private:
  bool stillTheSame() const;

  int fd_ = -1;
  int fileFd_ = -1;  // the store file, read-only, to notice it being removed or rewritten
  std::size_t bytes_ = 0;
  struct FileState {
    unsigned long ino = 0;
    long size = 0;
    long mtimeSec = 0, mtimeNsec = 0;
  } file_;
};

}  // namespace rt
