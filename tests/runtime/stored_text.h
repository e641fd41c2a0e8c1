#pragma once
// What a store file and its change log open as, in the text a whole write of it holds: tests that
// compare what is on disk with a state a run passed through compare these texts.
#include <filesystem>
#include <map>
#include <string>

#include "runtime/store.h"

namespace testing_support {

inline std::string storedText(const std::map<std::string, rt::Value>& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    if (text.size() > 1) text += ',';
    text += rt::encodeValue(rt::Value(key)) + ":" + rt::encodeValue(value);
  }
  return text + "}\n";
}

inline std::string storedText(const std::filesystem::path& file) {
  return storedText(rt::Store("stored", file).values());
}

}  // namespace testing_support
