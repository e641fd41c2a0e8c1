#pragma once
// A condition of the level tables: a conjunction of state-store flags, each tested for true, and
// of flags that must still be false (a scene button that shows only once its gate is open).
// An empty condition always holds.
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Data;

struct Condition {
  std::vector<std::string> flags;
  std::vector<std::string> unset;  // flags that must be false

  Condition() = default;
  Condition(std::initializer_list<std::string> all) : flags(all) {}
  Condition(const char* one) : flags{one} {}
  Condition(std::string one) : flags{std::move(one)} {}

  // prefix + first .. prefix + last, all true ("obj_hit", 16, 19).
  static Condition range(const std::string& prefix, int first, int last, const std::string& suffix = {});
  // Holds while the flag is false.
  static Condition unless(std::string flag);
  Condition operator&&(const Condition& more) const;

  bool empty() const { return flags.empty() && unset.empty(); }
  bool holds(const Data& data) const;
};

}  // namespace engine
