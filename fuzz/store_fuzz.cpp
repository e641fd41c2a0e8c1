// The store reader against any bytes: a value text (rt::decodeValue), a whole store file, and a
// change log over a store file (after a whole header, so the lines themselves are read).
// Whatever reads must write back and read again as the same values; nothing may crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/log.h"
#include "runtime/store.h"

namespace {

namespace fs = std::filesystem;

// The stores' folder for the whole run, removed when the fuzzer exits.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "escape-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& folder() {
  static const ScratchFolder dir;
  return dir.path;
}

void roundTrip(const rt::Value& value) {
  std::string text = rt::encodeValue(value);
  if (text.empty()) return;  // nested deeper than a store keeps
  auto again = rt::decodeValue(text);
  if (!again || !(*again == value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto value = rt::decodeValue(bytes)) roundTrip(*value);

  fs::path file = folder() / "fuzzed.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  {
    rt::Store store("fuzzed", file);
    for (const auto& [key, value] : store.values()) roundTrip(value);
  }
  const std::string base = "{\"a\":1}\n";
  for (const std::string& log : {rt::logHeaderLine(base) + std::string(bytes), std::string(bytes)}) {
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << base;
    std::ofstream(rt::changeLogOf(file), std::ios::binary | std::ios::trunc) << log;
    rt::Store store("fuzzed", file);
    for (const auto& [key, value] : store.values()) roundTrip(value);
  }
  std::error_code ec;
  fs::remove_all(folder(), ec);  // a damaged file moved aside goes too
  fs::create_directories(folder(), ec);
  rt::Log::clear();
  return 0;
}
