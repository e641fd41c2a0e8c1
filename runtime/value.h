#pragma once
// A stored value: null, bool, number, text, or a list of these. Numbers are doubles, so a NaN can
// be stored and read back, and is distinct from a missing key.
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace rt {

struct Value;
using List = std::vector<Value>;

struct Value {
  using Data = std::variant<std::monostate, bool, double, std::string, List>;
  Data data;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data(b) {}
  Value(int n) : data(static_cast<double>(n)) {}
  Value(long n) : data(static_cast<double>(n)) {}
  Value(double d) : data(d) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(List l) : data(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(data); }
  bool isBool() const { return std::holds_alternative<bool>(data); }
  bool isNumber() const { return std::holds_alternative<double>(data); }
  bool isText() const { return std::holds_alternative<std::string>(data); }
  bool isList() const { return std::holds_alternative<List>(data); }

  // Typed reads with a fallback for a value of another type.
  bool asBool(bool fallback = false) const { return isBool() ? std::get<bool>(data) : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(data) : fallback; }
  std::string asText(const std::string& fallback = {}) const {
    return isText() ? std::get<std::string>(data) : fallback;
  }
  const List& asList() const {
    static const List empty;
    return isList() ? std::get<List>(data) : empty;
  }

  // Equality treats two NaNs as equal, so a stored NaN compares equal to itself after a reload.
  friend bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
      double x = std::get<double>(a.data), y = std::get<double>(b.data);
      return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    if (a.isList() && b.isList()) {
      const auto& l = std::get<List>(a.data);
      const auto& r = std::get<List>(b.data);
      if (l.size() != r.size()) return false;
      for (std::size_t i = 0; i < l.size(); ++i)
        if (!(l[i] == r[i])) return false;
      return true;
    }
    return a.data == b.data;
  }
};

}  // namespace rt
