#include "engine/level_store.h"

#include <algorithm>
#include <cmath>

#include "engine/data.h"
#include "runtime/log.h"

namespace engine::level_store {
namespace {

bool whole(const rt::Value& v, double lo, double hi) {
  if (!v.isNumber()) return false;
  double d = v.asNumber();
  return std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi;
}

// Takes the stored value of one member when it is valid; else the member's default. Returns
// false when the key had no valid value.
bool restoreMember(Data& data, const rt::Store& store, const std::string& name) {
  auto v = store.get(name);
  if (v && data.valid(name, *v)) {
    data.set(name, *v);
    return true;
  }
  if (v) rt::Log::line("level store: invalid value of \"" + name + "\" restored as its default");
  data.set(name, data.initial(name));
  return false;
}

}  // namespace

std::string slotKey(int n) { return "inv" + std::to_string(n); }

std::optional<SlotRecord> readSlot(const rt::Store& store, int n, int itemCount) {
  auto v = store.get(slotKey(n));
  if (!v || !v->isList()) return std::nullopt;
  const rt::List& l = v->asList();
  if (l.size() < 4) return std::nullopt;
  if (!whole(l[2], 1, itemCount) || !whole(l[3], 1, 9999)) return std::nullopt;
  return SlotRecord{static_cast<int>(l[2].asNumber()), static_cast<int>(l[3].asNumber())};
}

bool slotRecordInvalid(const rt::Store& store, int n) {
  auto v = store.get(slotKey(n));
  return !(v && v->isList() && v->asList().empty());
}

double readSeconds(const rt::Store& store, const std::string& key) {
  auto v = store.get(key);
  if (!v) return 0;
  if (!whole(*v, 0, 1e9)) {
    rt::Log::line("level store: invalid \"" + key + "\" read as 0");
    return 0;
  }
  return v->asNumber();
}

void sharedfun(Data& data, rt::Store& store, const RestoreSpec& spec) {
  const DataVariant& variant = data.variant();
  auto listed = [&](const std::string& name) {
    return std::find(spec.keys.begin(), spec.keys.end(), name) != spec.keys.end();
  };
  for (const Field& f : variant.fields) restoreMember(data, store, f.name);
  std::vector<std::string> missing;
  for (const Family& fam : variant.families) {
    // Layouts and their dealt flags come back only in the full restore or when listed.
    bool layoutKind = fam.type == MemberType::Layout || fam.prefix == "swapvar";
    for (int i = 1; i <= fam.count; ++i) {
      std::string name = Data::compose(fam.prefix, i, fam.suffix);
      if (layoutKind && spec.kind != RestoreSpec::Full && !listed(name)) continue;
      bool ok = restoreMember(data, store, name);
      if (!ok && fam.type == MemberType::Layout && spec.kind == RestoreSpec::Full) missing.push_back(name);
    }
  }
  if (spec.kind == RestoreSpec::Full) storearrshard(data, store, missing);
  for (const Field& f : variant.added) restoreMember(data, store, f.name);
  for (const auto& group : spec.exclusive) {
    std::vector<rt::Value> seen;
    for (const auto& name : group) {
      const rt::Value& v = data.get(name);
      if (v == data.initial(name)) continue;
      if (std::find(seen.begin(), seen.end(), v) != seen.end()) {
        rt::Log::line("level store: \"" + name + "\" repeats another field's value; restored as its default");
        data.set(name, data.initial(name));
        continue;
      }
      seen.push_back(v);
    }
  }
}

void storearrshard(Data& data, rt::Store& store, const std::vector<std::string>& missing) {
  for (const auto& name : missing) {
    rt::List fresh = defaultLayout(50);
    data.set(name, rt::Value(fresh));
    store.set(name, rt::Value(fresh));
  }
}

}  // namespace engine::level_store
