#include "levels/level01/codes.h"

#include <algorithm>

namespace levels::level01::codes {

std::vector<std::string> lampFaces() {
  std::vector<std::string> faces;
  for (int n : kLampOrder) faces.push_back(std::to_string(n));
  for (int n = 1; n <= kLampButtons; ++n)
    if (std::find(kLampOrder.begin(), kLampOrder.end(), n) == kLampOrder.end()) faces.push_back(std::to_string(n));
  return faces;
}

}  // namespace levels::level01::codes
