/*
 * Builds the flag lists and tests them against the store; joining works on a copy, so both
 * operands stay unchanged.
 */
#include "engine/condition.h"

#include "engine/data.h"

namespace engine {

Condition Condition::range(const std::string& prefix, int first, int last, const std::string& suffix) {
  Condition c;
  // Both ends count: 16 to 19 adds four flags. With first above last none are added, and the empty
  // condition holds.
  for (int i = first; i <= last; ++i) c.flags.push_back(Data::compose(prefix, i, suffix));
  return c;
}

Condition Condition::unless(std::string flag) {
  Condition c;
  c.unset.push_back(std::move(flag));
  return c;
}

Condition Condition::operator&&(const Condition& more) const {
  Condition c = *this;
  c.flags.insert(c.flags.end(), more.flags.begin(), more.flags.end());
  c.unset.insert(c.unset.end(), more.unset.begin(), more.unset.end());
  return c;
}

bool Condition::holds(const Data& data) const {
  for (const auto& f : flags)
    if (!data.flag(f)) return false;
  for (const auto& f : unset)
    if (data.flag(f)) return false;
  return true;
}

}  // namespace engine
