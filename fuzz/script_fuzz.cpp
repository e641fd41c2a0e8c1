// The script reader against any text: it either reads or names the first line it cannot read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/headless/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why = rt::ScriptRunner::check(text);
  if (!why.empty() && why.rfind("line ", 0) != 0) std::abort();
  return 0;
}
