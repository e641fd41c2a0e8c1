/*
 * Turns a play time in seconds into clock text, a score that shrinks as the time grows, and a rank
 * from 1 to 5.
 */
#include "engine/score.h"

#include <cmath>

namespace engine {
namespace {
std::string twoDigits(long long v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

std::string clockText(double seconds) {
  long long t = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
  return twoDigits(t / 60) + ":" + twoDigits(t % 60);
}

double scoreFor(double seconds) {
  double t = std::isfinite(seconds) && seconds >= 1 ? seconds : 1;
  // 300 s give 5000; the one-second minimum caps the score at 1500000.
  return std::trunc(150.0 * 10000.0 / t);
}

int rankFor(double t) {
  if (t > 1500) return 5;
  if (t > 1200) return 4;
  if (t > 900) return 3;
  if (t > 600) return 2;
  return 1;
}

}  // namespace engine
