#include "runtime/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/log.h"

namespace rt {

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void Settings::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool Settings::loadFile(const std::filesystem::path& file) {
  const std::string where = "settings: " + file.string() + ": ";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::line(where + "cannot be read, ignored");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    Log::line(where + "not a JSON object, ignored");
    return false;
  }
  // Check everything before taking anything, so a bad file changes nothing.
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      Log::line(where + "the value of \"" + key + "\" is not a string, file ignored");
      return false;
    }
  }
  for (const auto& [key, value] : json.items()) values_[key] = value.get<std::string>();
  return true;
}

}  // namespace rt
