#pragma once
// Files the benchmarks share: a level's walkthrough, read whole, and a scratch save folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline std::filesystem::path walkthroughOf(int level) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "level%02d", level);
  return std::filesystem::path(ESCAPE_SOURCE_DIR) / "tests" / "scenarios" / folder / "play_through.script";
}

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A save folder of its own, made empty first and removed last.
struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(const std::string& name) : path(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace bench
