/*
 * Builds the tables from which Data creates its members. A level starts from standard and adjusts
 * it before Data's constructor reads it; the adjusting calls return the variant itself, so they
 * can be chained.
 */
#include "engine/data_variant.h"

#include "engine/data.h"

namespace engine {

DataVariant DataVariant::standard() {
  DataVariant v;
  // Listed in the order a reset walks them.
  v.families = {
      {"zoomhint", 50},           {"puzzlesolved", 25}, {"obj_taken", 65}, {"obj_hit", 65},
      {"Clue", 25, MemberType::Flag, "_saw"}, {"open", 40}, {"swapvar", 10},
      {"storearr", 20, MemberType::Layout},
  };
  v.fields = {
      {"currentlabel", MemberType::Text, rt::Value("main1")},
      {"charVar", MemberType::Number, rt::Value(0)},
      {"charName", MemberType::Text, rt::Value("")},
      {"storearr", MemberType::Layout, rt::Value(defaultLayout())},
  };
  return v;
}

DataVariant& DataVariant::widen(const std::string& prefix, int count) {
  // A family only grows: asking for 40 "obj_hit" flags leaves the standard 65, and an unknown
  // prefix changes nothing.
  for (auto& f : families)
    if (f.prefix == prefix && count > f.count) f.count = count;
  return *this;
}

DataVariant& DataVariant::add(Field field) {
  added.push_back(std::move(field));
  return *this;
}

DataVariant& DataVariant::addNumbers(const std::string& prefix, int first, int last, double initial,
                                     double min, double max) {
  // Both ends are included: 1 to 4 adds four fields, and first > last adds none.
  for (int i = first; i <= last; ++i)
    add({Data::compose(prefix, i), MemberType::Number, rt::Value(initial), min, max});
  return *this;
}

const Family* DataVariant::family(const std::string& prefix) const {
  for (const auto& f : families)
    if (f.prefix == prefix) return &f;
  return nullptr;
}

rt::List defaultLayout(int cells) {
  rt::List l;
  l.reserve(cells + 1);
  // The leading "" puts cell i at index i, counting from 1.
  l.emplace_back("");
  for (int i = 0; i < cells; ++i) l.emplace_back(1);
  return l;
}

}  // namespace engine
