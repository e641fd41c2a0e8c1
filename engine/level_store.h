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
// A filled record of slot N whose item and count are valid, else nothing.
std::optional<SlotRecord> readSlot(const rt::Store& store, int n, int itemCount);
// True when slot N's record is neither a valid filled record nor an empty list.
bool slotRecordInvalid(const rt::Store& store, int n);
// "timeCount" or "gameScore": a finite number of at least 0, else 0 (whole seconds for the clock).
double readSeconds(const rt::Store& store, const std::string& key);

// The level restore: every member the restore brings back takes its stored value, a key without a
// (valid) value giving the member's default.
void sharedfun(Data& data, rt::Store& store, const RestoreSpec& spec);
// Every layout `storearr`1..20 still missing gets a list of "" and fifty 1s, also written back.
void storearrshard(Data& data, rt::Store& store, const std::vector<std::string>& missing);

}  // namespace engine::level_store
