/*
 * Inspects the running game between turns and returns the first broken rule as text, or an empty
 * string when all hold. Stores and the coin balance are checked with or without a level; flags,
 * inventory and input lock need a game clip on the stage. Some rules compare with the previous
 * check, so one object has to be kept for the whole play and called after each turn's stores are
 * flushed.
 */
#include "app/play_invariants.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "engine/item_ledger.h"
#include "engine/level_store.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/tween.h"
#include "shell/main.h"
#include "shell/progress_store.h"

namespace fs = std::filesystem;

namespace app {
namespace {

// Searching backwards from position 0 can match only at the very start of the string.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Play has started: the slots are built and the game stands on one of its places.
bool onPlace(const engine::GameClip& game) {
  const std::string label = game.currentLabel();
  return game.bar() && (startsWith(label, "main") || startsWith(label, "zoom") || startsWith(label, "iner"));
}

std::string describe(const rt::Value& v) {
  std::string text = rt::encodeValue(v);
  return text.empty() ? "(unprintable)" : text;
}

// Visits parents before children. A hidden or destroyed clip takes its whole subtree out of the
// walk, even children that are themselves visible.
template <class Fn>
void forEachShown(rt::Clip& clip, Fn&& fn) {
  for (const auto& child : clip.children()) {
    if (!child->visible || child->destroyed()) continue;
    fn(*child);
    forEachShown(*child, fn);
  }
}

// Looks only at the stage's direct children, not deeper.
shell::Main* findShell() {
  for (const auto& child : rt::Runtime::current().stage().children())
    if (auto* m = dynamic_cast<shell::Main*>(child.get()); m && !m->destroyed()) return m;
  return nullptr;
}

// The items each puzzle of the level uses up, built once per level.
const engine::PuzzleItemUses& usedByPuzzles(const engine::GameClip& game) {
  // Keyed by the spec's address, so a spec must stay in place and unchanged while the program
  // runs; an altered one would still get the old answer.
  static std::map<const engine::LevelSpec*, engine::PuzzleItemUses> known;
  const engine::LevelSpec* spec = &game.spec();
  auto it = known.find(spec);
  if (it == known.end()) it = known.emplace(spec, engine::puzzleItemUses(*spec)).first;
  return it->second;
}

}  // namespace

engine::GameClip* findGameClip(rt::Clip& clip) {
  for (const auto& child : clip.children()) {
    if (child->destroyed()) continue;
    if (auto* g = dynamic_cast<engine::GameClip*>(child.get())) return g;
    if (auto* g = findGameClip(*child)) return g;
  }
  return nullptr;
}

PlayInvariants::PlayInvariants(fs::path scratch) : scratch_(std::move(scratch)) {}

std::string PlayInvariants::check() {
  std::string why = storesMatchDisk();
  if (why.empty()) why = balanceSound();
  if (engine::GameClip* game = findGameClip(rt::Runtime::current().stage())) {
    Flags flags = flagsOf(*game);
    // Once a rule has failed, the remaining ones are skipped for this call, and what they remember
    // from the last check stays as it was.
    if (why.empty()) why = flagsOnlyRise(*game, flags);
    if (why.empty()) why = inventoryAgrees(*game, flags);
    if (why.empty()) why = inputLockReleased(*game);
  } else {
    // Forgetting the clip keeps a later game from being compared with the flags of this one, even
    // if it is allocated at the same address.
    lastGame_ = nullptr;
    lockedSince_.reset();
  }
  return why;
}

PlayInvariants::Flags PlayInvariants::flagsOf(engine::GameClip& game) {
  Flags flags;
  engine::Data& data = game.data();
  for (const auto& name : data.names())
    if (data.type(name) == engine::MemberType::Flag) flags[name] = data.flag(name);
  return flags;
}

PlayInvariants::Flags PlayInvariants::restoredFlags(const engine::GameClip& game, const Flags& flags) {
  const engine::RestoreSpec& restore = game.spec().restore;
  // A Full restore keeps every flag. Otherwise names starting with "swapvar" are dropped unless
  // the restore keys list them: with swapvar1 and door as flags and no keys listed, only door is
  // kept. Flags that are off are kept too, with their value.
  if (restore.kind == engine::RestoreSpec::Full) return flags;
  Flags kept;
  for (const auto& [name, on] : flags) {
    bool dealt = startsWith(name, "swapvar");
    bool listed = std::find(restore.keys.begin(), restore.keys.end(), name) != restore.keys.end();
    if (!dealt || listed) kept[name] = on;
  }
  return kept;
}

// ------------------------------------------------------------------ the inventory

std::string PlayInvariants::inventoryAgrees(engine::GameClip& game, const Flags& flags) {
  // Away from the places of play, or without a store, the inventory is not judged.
  if (!onPlace(game) || !game.sharedobj) return "";
  engine::InventoryBar* bar = game.bar();
  engine::Data& data = game.data();
  const engine::LevelSpec& spec = game.spec();
  const rt::Store& store = *game.sharedobj;

  // Slots against their records; taken slots stand together from slot 1, one slot per item.
  std::map<int, int> held;  // item -> units
  bool gap = false;
  for (int n = 1; n <= engine::InventoryBar::kSlots; ++n) {
    engine::InventorySlot* s = bar->slot(n);
    if (!s) return "slot " + std::to_string(n) + " is missing from the bar";
    // Despite its name, free is 1 for a taken slot. Slot 3 with 2 units of item 7 must have the
    // record [true, 3, 7, 2], and a slot that is not filled must have an empty list.
    bool filled = s->free == 1 && s->objectId > 0;
    rt::Value expected = filled ? rt::Value(rt::List{true, n, s->objectId, s->count}) : rt::Value(rt::List{});
    auto record = store.get(engine::level_store::slotKey(n));
    if (!record || !(*record == expected))
      return "slot " + std::to_string(n) + " holds " + describe(expected) + " but its record is " +
             (record ? describe(*record) : "missing");
    if (!filled) {
      // An empty slot has both fields at 0, so free at 1 with no item, or an item with free at 0,
      // is reported.
      if (s->free != 0 || s->objectId != 0) return "slot " + std::to_string(n) + " is half empty";
      gap = true;
      continue;
    }
    if (gap) return "slot " + std::to_string(n) + " is taken after an empty slot";
    if (s->count < 1) return "slot " + std::to_string(n) + " holds " + std::to_string(s->count) + " units";
    if (held.count(s->objectId)) return "item " + std::to_string(s->objectId) + " fills two slots";
    held[s->objectId] = s->count;
  }

  // A flag set in play is in the store, so a reload keeps it.
  for (const auto& [name, on] : flags)
    if (on && !store.getBool(name))
      return "flag " + name + " is set in play but not in the level store";

  // Items against the taken and used flags.
  const auto accounts = engine::accountItems(spec, data, usedByPuzzles(game));
  // From the slots to the accounts: nothing may be held beyond what was taken and not used. With
  // left() at 2, holding 3 fails here, while holding 1 is left to the loop below.
  for (const auto& [item, units] : held) {
    auto it = accounts.find(item);
    const engine::ItemAccount a = it == accounts.end() ? engine::ItemAccount{} : it->second;
    if (a.taken == 0) return "item " + std::to_string(item) + " is held but none of its objects is taken";
    if (units > a.left())
      return "item " + std::to_string(item) + ": " + std::to_string(units) + " held and " +
             std::to_string(a.unitsUsed) + " used, but only " + std::to_string(a.taken) + " taken";
  }
  for (const auto& [item, a] : accounts) {
    // From the accounts to the slots, where the number must match exactly. Items that may be gone
    // are excused from this, though the loop above still limits them. An account with nothing left
    // needs no test, since any unit held has already failed there.
    if (a.mayBeGone || a.left() == 0) continue;
    auto it = held.find(item);
    if (it == held.end())
      return "item " + std::to_string(item) + " was taken and is neither in the inventory nor used";
    if (it->second != a.left())
      return "item " + std::to_string(item) + ": " + std::to_string(it->second) + " held, but " +
             std::to_string(a.taken) + " taken and " + std::to_string(a.unitsUsed) + " used";
  }
  return "";
}

// ------------------------------------------------------------------ the stores

std::string PlayInvariants::storesMatchDisk() {
  // Compares each store in memory with a second store loaded from a copy of its files, so the real
  // files are never opened by the store under test twice.
  auto& runtime = rt::Runtime::current();
  const fs::path& dir = runtime.stores().saveDir();
  // A store whose flush failed (a save folder it cannot write in, a file in the way) has lost
  // what a kill would take with it.
  for (const rt::Store* store : runtime.stores().opened())
    if (store->dirty()) return "store \"" + store->name() + "\" could not be saved: its changes are only in memory";
  std::error_code ec;
  std::vector<std::string> names;
  const bool first = !sawFolder_;
  sawFolder_ = true;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const fs::path& p = entry.path();
    std::string file = p.filename().string();
    if (file.find(".damaged-") != std::string::npos) {
      // Files moved aside before play began are old news; one moved aside during play is not.
      if (first) asideBefore_.insert(file);
      if (!asideBefore_.count(file)) return "a store was moved aside as damaged: " + file;
      continue;
    }
    // Names are gathered first and stores opened afterwards, so the folder is not being walked
    // while a store may touch it. The settings file is not a store and is left out.
    if (p.extension() == ".json" && file != "settings.json") names.push_back(p.stem().string());
  }
  for (const auto& name : names) {
    rt::Store* store = runtime.stores().open(name);
    if (!store) continue;
    if (store->dirty()) return "store \"" + name + "\" still has unsaved changes after the turn";
    // Memory changes only through writes that the turn's flush puts on disk, so a file and change
    // log that read as they did last turn still match memory.
    auto readAll = [](const fs::path& path, bool& present) {
      std::ifstream in(path, std::ios::binary);
      present = static_cast<bool>(in);
      std::ostringstream text;
      text << in.rdbuf();
      return std::move(text).str();
    };
    bool hasFile = false, hasLog = false;
    const std::string bytes = readAll(store->file(), hasFile);
    const std::string logBytes = readAll(rt::changeLogOf(store->file()), hasLog);
    // A reference into the map, written only after a full match at the end of the loop, so a store
    // that failed is compared again on the next call.
    auto& last = verified_[name];
    // The zero byte marks where the file ends and the log begins; without it "ab" with log "c"
    // would look the same as "a" with log "bc". An empty or absent main file is never skipped.
    if (!bytes.empty() && bytes + '\0' + logBytes == last) continue;
    fs::path copy = scratch_ / "copy.json";
    {
      std::ofstream out(copy, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    // The same copy name serves every store, so a log left by the previous one would otherwise be
    // read as part of this one.
    fs::remove(rt::changeLogOf(copy), ec);
    if (hasLog) {
      std::ofstream out(rt::changeLogOf(copy), std::ios::binary | std::ios::trunc);
      out << logBytes;
    }
    rt::Store reread("copy", copy);
    // A file moved aside next to the copy is the sign that loading failed. It is removed before
    // returning, or the next check would blame it on another store.
    for (const auto& entry : fs::directory_iterator(scratch_, ec))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        fs::remove(entry.path(), ec);
        return "store \"" + name + "\" on disk does not load";
      }
    // With equal key counts, finding each key of memory on disk also proves that the disk has no
    // extra keys, so the loop below needs to run one way only.
    if (reread.values().size() != store->values().size())
      return "store \"" + name + "\" holds " + std::to_string(store->values().size()) +
             " keys in memory but " + std::to_string(reread.values().size()) + " on disk";
    for (const auto& [key, value] : store->values()) {
      auto onDisk = reread.get(key);
      if (!onDisk || !(*onDisk == value))
        return "store \"" + name + "\" key \"" + key + "\" is " + describe(value) + " in memory but " +
               (onDisk ? describe(*onDisk) : "missing") + " on disk";
    }
    last = bytes + '\0' + logBytes;
  }
  return "";
}

// ------------------------------------------------------------------ the input lock

std::string PlayInvariants::inputLockReleased(engine::GameClip& game) {
  auto& runtime = rt::Runtime::current();
  if (!game.data().locked()) {
    lockedSince_.reset();
    return "";
  }
  double now = runtime.scheduler().now();
  // Time counts from the first check that saw the lock on, not from the moment it was set. Any
  // check that finds it off starts the count over.
  if (!lockedSince_) lockedSince_ = now;
  bool playing = false;
  forEachShown(runtime.stage(), [&](rt::Clip& c) {
    // A clip with a single frame can report that it is playing without ever changing, so it does
    // not count as a reason for the lock.
    if (c.isPlaying() && c.totalFrames() > 1) playing = true;
  });
  bool pending = runtime.scheduler().hasPendingDelays() || rt::Tween::active() > 0 ||
                 game.inventory().flying();
  if (!playing && !pending) return "the input lock is on with nothing playing or pending";
  constexpr double kLongestLockMs = 60000;
  // Applies even while something is playing or pending, so an endless animation cannot excuse a
  // lock for ever. Exactly 60000 ms still passes.
  if (now - *lockedSince_ > kLongestLockMs) return "the input lock has been on for over a minute";
  return "";
}

// ------------------------------------------------------------------ flags

std::string PlayInvariants::flagsOnlyRise(engine::GameClip& game, const Flags& now) {
  // The start screen's play and the end frame reset every flag; so does a fresh load.
  bool resetHere = game.currentFrame() == 1 || game.currentLabel() == "end";
  std::string why;
  // Flags are compared only for the same clip, and only if neither this check nor the last one
  // stood where a reset is allowed. The last one matters because a reset begun on frame 1 may
  // first be seen on the next place.
  if (lastGame_ == &game && !lastAllowedReset_ && !resetHere) {
    for (const auto& [name, on] : lastFlags_) {
      auto it = now.find(name);
      // A flag that has disappeared counts as fallen, the same as one that is now off.
      if (on && (it == now.end() || !it->second)) {
        why = "flag " + name + " went from true to false on " + game.currentLabel();
        break;
      }
    }
  }
  // Updated after a failure too, so the same drop is reported once and not on each later check.
  lastGame_ = &game;
  lastFlags_ = now;
  lastAllowedReset_ = resetHere;
  return why;
}

// ------------------------------------------------------------------ coins

std::string PlayInvariants::balanceSound() {
  shell::Main* main = findShell();
  if (!main) return "";
  double coins = main->progress.coinPoint;
  // Rejects NaN, infinities, negative and fractional balances: 12.5 fails because its floor is 12.
  if (!std::isfinite(coins) || coins < 0 || coins != std::floor(coins))
    return "the coin balance is " + std::to_string(coins);
  rt::Store* room = rt::Runtime::current().stores().open(shell::ProgressStore::kName);
  // The balance is known not to be negative by now, so the fallback of -1 can never pass for a
  // match. A store without the key is not compared.
  if (room && room->has("coinPoint") && room->getNumber("coinPoint", -1) != coins)
    return "the balance is " + std::to_string(coins) + " but \"room1\" keeps " +
           std::to_string(room->getNumber("coinPoint", -1));
  return "";
}

}  // namespace app
