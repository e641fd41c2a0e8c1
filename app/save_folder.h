#pragma once
// The folder a run keeps its stores in. One game at a time holds it: two copies writing one
// folder would overwrite each other's stores, so the second is refused while the first runs.
// The hold is an advisory lock on a file in the folder, released by the system however the
// holder ends (a crash or a kill included).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {

// A fresh private folder under the system's temporary folder ("<prefix>-XXXXXX"), removed with
// all it holds when this goes; path() is empty when none could be made.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class SaveFolder {
 public:
  // The file in the folder that carries the lock (a store name never holds a '.').
  static constexpr const char* kLockFile = "save.lock";

  // The given folder, made when missing and held for this run; nullopt with *why when it is no
  // folder the game can write in or another copy of the game holds it. An empty `given` takes a
  // fresh temporary folder, removed when the run ends.
  static std::optional<SaveFolder> hold(const std::filesystem::path& given, std::string* why);
  ~SaveFolder();
  SaveFolder(SaveFolder&& other) noexcept;
  SaveFolder& operator=(SaveFolder&&) = delete;
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  SaveFolder() = default;

  std::unique_ptr<TemporaryFolder> scratch_;  // removed after the lock is let go
  std::filesystem::path path_;
  int lockFd_ = -1;
};

}  // namespace app
