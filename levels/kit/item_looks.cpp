/*
 * Joins a code's numbers into lines of text, breaking them by count or by width.
 */
#include "levels/kit/item_looks.h"

#include <algorithm>

namespace levels::kit {

std::string written(const std::vector<int>& code, std::size_t perLine) {
  const bool digits = std::all_of(code.begin(), code.end(), [](int n) { return n >= 0 && n <= 9; });
  constexpr std::size_t kLineChars = 6;  // what a slot's note holds on a line
  std::string out, line;
  std::size_t onLine = 0;
  for (int n : code) {
    const std::string number = std::to_string(n);
    const std::size_t gap = line.empty() || digits ? 0 : 1;
    // The width test counts the gap too: 10, 20, 30 gives "10 20" and then "30", because 5 + 1 + 2
    // is over six.
    const bool full = perLine > 0 ? onLine == perLine : line.size() + gap + number.size() > kLineChars;
    if (!line.empty() && full) {
      out += (out.empty() ? "" : "\n") + line;
      line.clear();
      onLine = 0;
    }
    line += (line.empty() || digits ? "" : " ") + number;
    ++onLine;
  }
  if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
  return out;
}

}  // namespace levels::kit
