#pragma once
// The one door through which a clip of a level (an engine clip, a shared kind, a level's own kind)
// reaches its level: the state store, sounds, the input lock, the inventory's removal of items,
// the game clip's labels, the end of play, the shell seam and the paid skip. A clip finds its
// level with findLevel(*this) once it is inside the game clip. The engine's game clip implements
// it; the kinds' tests use a fake level.
//
// What the level promises:
//  - It is a clip, and it outlives every clip placed under it and every skip offer it opens (both
//    go when the level module is unloaded).
//  - A state write goes to `Data` and, in the same step, to the level store under the same key.
//  - Everything runs on the one game thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/condition.h"
#include "runtime/clip.h"
#include "runtime/level_host.h"
#include "runtime/value.h"

namespace engine {

// Flags that must all be true ("puzzlesolved1", "obj_taken6"); empty holds always.
using Flags = std::vector<std::string>;

// What a paid skip does once the coins are taken. `data` always runs (the solved flag, saved);
// `display` runs only while the puzzle that opened the offer is still on the stage.
struct SkipWin {
  std::function<void()> data;
  std::function<void()> display;
  std::string solvedFlag;  // a puzzle already solved when the offer is confirmed is not charged
};

class LevelAccess {
 public:
  virtual ~LevelAccess() = default;

  // ---- the state store
  // The value of a `Data` member ("open3", "storearr8"); null for a name that is no member.
  virtual rt::Value state(const std::string& name) const = 0;
  // Sets a `Data` member and writes the same value to the level store under its name. A name that
  // is no member is refused (logged, nothing written).
  virtual void saveState(const std::string& name, const rt::Value& value) = 0;

  // ---- sound, input, the inventory and the game clip
  virtual void playsound(const std::string& id) = 0;  // "but1", "but2", "draw" (never sounds)
  virtual void enablefalse() = 0;                     // input lock on (one switch, not counted)
  virtual void enabletrue() = 0;                      // input lock off
  // Takes the whole stack of an item out of the inventory; nothing when no slot holds it.
  virtual void visiblefalse(int item) = 0;
  // A pick-up a clip hands over itself (not an `object`N tapped): whether a slot has room for one
  // more unit of the item, and the pick-up proper (input lock, taken flag, slot and "saved"
  // written, the flight to the slot). The pick-up is false when nothing was taken. Without an
  // inventory there is never room.
  virtual bool hasRoomFor(int /*item*/) const { return false; }
  virtual bool clickFunction(int /*item*/, const std::string& /*flag*/) { return false; }
  // Sends the game clip to a scene or view label and stops it there (its frame script runs).
  virtual void gotoLabel(const std::string& label) = 0;
  // End of play: handlers off, clock stopped, score saved; then the level-complete panel.
  virtual void levelComplete() = 0;

  // ---- the shell, as the level sees it (`theParent`; none when the level runs alone)
  virtual rt::LevelHost* theParent() const = 0;
  virtual bool hasShell() const { return theParent() != nullptr; }
  virtual int langvar() const;  // the frame of language-dependent art (1 without the shell)

  // ---- the paid skip
  // Opens the level root's skip offer for one puzzle. The offer shows the balance and its confirm
  // face (25 coins or more) or its earn face. It holds one pending request: opening replaces it,
  // closing or "earn" clears it. On confirm the engine tests the balance and the solved flag
  // again, plays "but2", hides the offer, charges 25 coins (`Updatefun`, `storeobject1`) and only
  // then runs the win.
  virtual void offerSkip(rt::Clip& puzzle, SkipWin win) = 0;
  // A skip may be offered: the shell is there and every flag of the condition holds.
  bool skipAllowed(const Condition& condition) const { return hasShell() && holds(condition); }

  // ---- outside pages
  // Opens the address stored in the setting `settingKey` in the browser (http and https only);
  // an empty setting opens nothing. False when nothing could be opened (no address set, or no
  // way to open one here). The default uses the runtime's settings and address opener.
  virtual bool openPage(const std::string& settingKey);

  // ---- conveniences over state()
  bool flag(const std::string& name) const { return state(name).asBool(); }
  void setFlag(const std::string& name) { saveState(name, rt::Value(true)); }
  bool all(const Flags& flags) const;
  bool holds(const Condition& condition) const;
};

// The level of a clip: itself or its nearest ancestor that implements LevelAccess, or nullptr
// outside any level.
LevelAccess* findLevel(const rt::Clip& clip);

// Stands in where a clip is shown outside a level (a gallery, a screenshot): reads give false,
// writes and calls are dropped with one log line each.
LevelAccess& detachedLevel();

// The level of a clip, or the detached stand-in.
LevelAccess& levelOf(const rt::Clip& clip);

// A handle on a level that survives the clip that looked it up; get() is nullptr once the
// level's clip is gone. For data steps that may run after their clip has left the view.
class LevelRef {
 public:
  LevelRef() = default;
  explicit LevelRef(const rt::Clip& from);
  LevelAccess* get() const;

 private:
  rt::ClipWeak clip_;
  LevelAccess* level_ = nullptr;
};

// Opens an address setting without a level (the runtime's settings and address opener); false
// when no address is set or nothing here can open one.
bool openPageSetting(const std::string& settingKey);

}  // namespace engine
