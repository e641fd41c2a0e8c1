/*
 * Turns a slice of a numeric sequence into a spaced list of face names.
 */
#include "levels/level04/codes.h"

namespace levels::level04::codes {

std::string faces(const std::vector<std::string>& names, const std::vector<int>& sequence, std::size_t from,
                  std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < sequence.size(); ++i) {
    const int v = sequence[i];
    // Values count from 1, so 0 or one past the names is skipped.
    if (v < 1 || v > static_cast<int>(names.size())) continue;
    out += (out.empty() ? "" : "  ") + names[v - 1];
  }
  return out;
}

}  // namespace levels::level04::codes
