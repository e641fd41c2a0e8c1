#pragma once
// A control's number is read from its instance name: the digits after its letters ("s12" is 12,
// "a7" is 7, "N0" is 0). A name without trailing digits gives -1.
#include <string>

namespace engine {

inline int numberInName(const std::string& name) {
  std::size_t at = name.size();
  while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
  if (at == name.size() || name.size() - at > 6) return -1;
  return std::stoi(name.substr(at));
}

}  // namespace engine
