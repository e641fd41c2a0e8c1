/*
 * Holds string settings in a map and fills it from a JSON file, all or nothing. loadFile() reads
 * the text, parses it without exceptions, checks its shape and then stores; each failing step
 * leaves through refuse(), which logs the reason, hands it to whyNot and returns false.
 */
#include "runtime/settings.h"

#include <nlohmann/json.hpp>

#include "runtime/file_reader.h"
#include "runtime/log.h"

namespace rt {

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void Settings::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool Settings::loadFile(const std::filesystem::path& file, std::string* whyNot) {
  auto refuse = [&](const std::string& why) {
    Log::line("settings: " + file.string() + ": " + why + ", file ignored");
    if (whyNot) *whyNot = why;
    return false;
  };
  std::string text, why;
  switch (readSmallFile(file, kMaxFileBytes, text, why)) {
    case FileRead::Read: break;
    case FileRead::Missing: return refuse("cannot be read (no such file)");
    default: return refuse("cannot be read (" + why + ")");
  }
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return refuse("not valid JSON");
  if (!json.is_object())
    return refuse(std::string("not a JSON object of strings but ") + json.type_name());
  // Check everything before taking anything, so a bad file changes nothing.
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string())
      return refuse("the value of \"" + printable(key) + "\" is " + value.type_name() + ", not a string");
  }
  // Merges over the held values: a key in the file replaces the old value, and one absent from it
  // keeps what it had.
  for (const auto& [key, value] : json.items()) values_[key] = value.get<std::string>();
  return true;
}

}  // namespace rt
