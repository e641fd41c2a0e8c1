/*
 * Rebuilds a level's state from the key-value store, treating each stored value as possibly
 * missing or malformed. sharedfun fills Data member by member, falling back to defaults, and then
 * settles layouts and fields that must not repeat. readInventory does not take the slot records at
 * their word: it reconciles them with item accounts computed from Data, so Data has to be restored
 * before it is called. Apart from storearrshard, which writes fresh layouts, the functions here
 * leave the store untouched.
 */
#include "engine/level_store.h"

#include <algorithm>
#include <cmath>

#include "engine/data.h"
#include "engine/item_ledger.h"
#include "runtime/log.h"

namespace engine::level_store {
namespace {

// Rejects non-numbers, NaN, infinities and fractions before the range test, which is what lets
// callers cast the result to int.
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
  // The default goes into Data alone; the bad value stays in the store until something saves that
  // key.
  data.set(name, data.initial(name));
  return false;
}

}  // namespace

std::string slotKey(int n) { return "inv" + std::to_string(n); }

rt::Value slotValue(int n, const std::optional<SlotRecord>& rec) {
  // An empty slot is an empty list. Slot 2 holding 3 units of item 7 is the list true, 2, 7, 3.
  if (!rec) return rt::Value(rt::List{});
  return rt::Value(rt::List{rt::Value(true), rt::Value(n), rt::Value(rec->item), rt::Value(rec->count)});
}

std::vector<SlotRecord> readInventory(const rt::Store& store, const LevelSpec& spec, const Data& data,
                                      int slots, bool* repaired) {
  // What the records say, item by item in the order they first appear.
  std::vector<SlotRecord> stored;
  bool damaged = false;  // a record that may have held an item nobody can tell
  for (int n = 1; n <= slots; ++n) {
    auto v = store.get(slotKey(n));
    // A missing key or an empty list is an ordinary empty slot and does not count as damage.
    if (!v || (v->isList() && v->asList().empty())) continue;
    // Four or more entries make a filled record; its item and count decide, the rest is form.
    const rt::List* l = v->isList() ? &v->asList() : nullptr;
    if (!l || l->size() < 4 || !whole((*l)[2], 1, spec.itemCount()) || !whole((*l)[3], 1, 1e9)) {
      damaged = true;
      continue;
    }
    int item = static_cast<int>((*l)[2].asNumber());
    int count = static_cast<int>((*l)[3].asNumber());
    // Records of the same item merge into the first one. The sum is taken in double and capped at
    // 1e9, so it cannot overflow an int.
    auto same = std::find_if(stored.begin(), stored.end(), [&](const SlotRecord& r) { return r.item == item; });
    if (same == stored.end()) stored.push_back({item, count});
    else same->count = static_cast<int>(std::min<double>(1e9, double(same->count) + count));
  }

  const auto accounts = accountItems(spec, data, puzzleItemUses(spec));
  auto accountOf = [&](int item) {
    auto it = accounts.find(item);
    return it == accounts.end() ? ItemAccount{} : it->second;
  };
  std::vector<SlotRecord> held;
  for (const SlotRecord& r : stored) {
    ItemAccount a = accountOf(r.item);
    // When units may have gone, the record can lower the count but not raise it above what is
    // left; otherwise the account alone decides. With 3 left and a record of 1, the result is 1 in
    // the first case and 3 in the second.
    int units = a.mayBeGone ? std::min(r.count, a.left()) : a.left();
    if (units > 0) held.push_back({r.item, units});
  }
  // An item with no record comes back if it cannot be gone, or if a damaged record might have been
  // its own.
  for (const auto& [item, a] : accounts) {
    bool listed = std::any_of(stored.begin(), stored.end(), [&](const SlotRecord& r) { return r.item == item; });
    if (!listed && a.left() > 0 && (!a.mayBeGone || damaged)) held.push_back({item, a.left()});
  }
  // Items added back by the loop above are at the end, so they are the first to be cut when slots
  // run out.
  if (static_cast<int>(held.size()) > slots) held.resize(static_cast<std::size_t>(slots));

  if (repaired) {
    *repaired = false;
    // Held items are packed from slot 1, so a gap counts as a repair: one item recorded in slot 2
    // now belongs in slot 1. A missing key counts too, even for an empty slot.
    for (int n = 1; n <= slots && !*repaired; ++n) {
      std::optional<SlotRecord> rec;
      if (n <= static_cast<int>(held.size())) rec = held[static_cast<std::size_t>(n - 1)];
      auto v = store.get(slotKey(n));
      *repaired = !v || !(*v == slotValue(n, rec));
    }
  }
  return held;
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
      // A skipped layout or dealt flag keeps whatever Data already holds; it is not reset.
      if (layoutKind && spec.kind != RestoreSpec::Full && !listed(name)) continue;
      bool ok = restoreMember(data, store, name);
      if (!ok && fam.type == MemberType::Layout && spec.kind == RestoreSpec::Full) missing.push_back(name);
    }
  }
  if (spec.kind == RestoreSpec::Full) storearrshard(data, store, missing);
  for (const Field& f : variant.added) restoreMember(data, store, f.name);
  // The first field in group order keeps a repeated value and later ones fall back. With default
  // 0, the values 3, 3, 0 become 3, 0, 0; defaults themselves may repeat. This runs last because
  // it compares restored values.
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

// Replaces the default that restoreMember has just set, and writes Data and store together so both
// hold the same layout.
void storearrshard(Data& data, rt::Store& store, const std::vector<std::string>& missing) {
  for (const auto& name : missing) {
    rt::List fresh = defaultLayout(50);
    data.set(name, rt::Value(fresh));
    store.set(name, rt::Value(fresh));
  }
}

}  // namespace engine::level_store
