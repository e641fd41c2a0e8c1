#pragma once
// Settings: outside addresses and service identifiers, empty by default. Read from a JSON file
// (--settings, or settings.json in the save folder); nothing is contacted when a value is empty.
#include <filesystem>
#include <map>
#include <string>

namespace rt {

class Settings {
 public:
  std::string get(const std::string& key) const;  // "" when unset
  void set(const std::string& key, std::string value);
  // Loads a flat JSON object of strings; a bad file is reported in the log and ignored.
  bool loadFile(const std::filesystem::path& file);
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace rt
