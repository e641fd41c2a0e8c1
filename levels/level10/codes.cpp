#include "levels/level10/codes.h"

#include <algorithm>

namespace levels::level10::codes {

std::vector<int> pressTargets(const std::vector<int>& presses) {
  std::vector<int> targets;
  for (int p : presses) targets.push_back(p + 1);
  return targets;
}

std::string partial(const std::vector<int>& code, int from, int to) {
  std::string out;
  for (int k = 0; k < static_cast<int>(code.size()); ++k) {
    if (k) out += "  ";
    out += k >= from && k <= to ? std::to_string(code[k]) : "_";
  }
  return out;
}

}  // namespace levels::level10::codes
