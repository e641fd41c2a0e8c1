/*
 * Builds number runs, n down to 1 or 1 up to n; zero or a negative n gives an empty vector.
 */
#include "levels/level07/codes.h"

namespace levels::level07::codes {

std::vector<int> reversed(int n) {
  std::vector<int> out;
  for (int k = n; k >= 1; --k) out.push_back(k);
  return out;
}

std::vector<int> inOrder(int n) {
  std::vector<int> out;
  for (int k = 1; k <= n; ++k) out.push_back(k);
  return out;
}

}  // namespace levels::level07::codes
