#pragma once
// Clips created by kind name ("Container", "DialLock"): each kind registers its factory once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace rt {

class KindRegistry {
 public:
  static KindRegistry& global();
  void add(const std::string& kind, ClipMaker maker);
  bool has(const std::string& kind) const;
  // A fresh clip of the kind; an unknown kind gives a plain clip of that kind name and a log line.
  ClipPtr create(const std::string& kind) const;
  std::vector<std::string> kinds() const;

 private:
  std::map<std::string, ClipMaker> makers_;
};

}  // namespace rt
