#include "levels/kit/item_looks.h"

#include <algorithm>

namespace levels::kit {

std::string written(const std::vector<int>& code, std::size_t perLine) {
  const bool digits = std::all_of(code.begin(), code.end(), [](int n) { return n >= 0 && n <= 9; });
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i > 0) out += perLine > 0 && i % perLine == 0 ? "\n" : digits ? "" : " ";
    out += std::to_string(code[i]);
  }
  return out;
}

}  // namespace levels::kit
