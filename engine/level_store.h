#pragma once
// The level store's keys beyond the state store's own members: the slot records ("inv"N), the
// clock and score, and the restore that the start screen runs when the store holds a save.
// Restored values are checked: a value of the wrong type or out of range takes its default.
#include <optional>
#include <string>

#include "engine/level_tables.h"
#include "runtime/store.h"

namespace engine {
class Data;
}

namespace engine::level_store {

struct SlotRecord {
  int item = 0;
  int count = 0;
};

std::string slotKey(int n);  // "inv"N
// The clean record of slot N holding `rec` ([true, N, item, count]), or an empty list.
rt::Value slotValue(int n, const std::optional<SlotRecord>& rec);

// The inventory a saved store holds, slot 1 upwards, agreeing with the taken and used flags:
// an item the flags say is held and not used up is there once with the units they leave; records
// of one item join, and never hold more than the flags leave; a record the flags know nothing of
// is left out (its object was never taken, so it still lies where it was). Where a use may have
// taken the stack, the records decide, unless a damaged record may have been that item. Sets
// *repaired when the records on disk are not the clean form of the result.
std::vector<SlotRecord> readInventory(const rt::Store& store, const LevelSpec& spec, const Data& data,
                                      int slots, bool* repaired);
// "timeCount" or "gameScore": a finite number of at least 0, else 0 (whole seconds for the clock).
double readSeconds(const rt::Store& store, const std::string& key);

// The level restore: every member the restore brings back takes its stored value, a key without a
// (valid) value giving the member's default.
void sharedfun(Data& data, rt::Store& store, const RestoreSpec& spec);
// Every layout `storearr`1..20 still missing gets a list of "" and fifty 1s, also written back.
void storearrshard(Data& data, rt::Store& store, const std::vector<std::string>& missing);

}  // namespace engine::level_store
