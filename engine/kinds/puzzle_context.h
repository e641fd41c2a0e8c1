#pragma once
// The one door through which the shared puzzle and display kinds reach their level. A kind finds
// its context by walking up its ancestors to the first clip that implements PuzzleContext; the
// engine's game clip serves as it stands (contextOf() sees its LevelAccess through a
// PuzzleContext), and tests use a fake level.
//
// What the context promises:
//  - It is a clip, and it outlives every kind placed under it and every skip offer it opens (both
//    go when the level module is unloaded).
//  - A state write goes to `Data` and, in the same step, to the level store under the same key.
//  - Everything runs on the one game thread.
#include <functional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/value.h"

namespace engine {

// Flags that must all be true ("puzzlesolved1", "obj_taken6"); empty holds always.
using Flags = std::vector<std::string>;

class PuzzleContext {
 public:
  virtual ~PuzzleContext() = default;

  // ---- the state store
  // The value of a `Data` member ("open3", "storearr8"); null for a name that is no member.
  virtual rt::Value state(const std::string& name) const = 0;
  // Sets a `Data` member and writes the same value to the level store under its name. A name that
  // is no member is refused by the engine (logged, nothing written).
  virtual void saveState(const std::string& name, const rt::Value& value) = 0;

  // ---- the game clip's services
  virtual void playsound(const std::string& id) = 0;  // "but1", "but2", "draw" (never sounds)
  virtual void enablefalse() = 0;                     // input lock on (one switch, not counted)
  virtual void enabletrue() = 0;                      // input lock off
  // Takes the whole stack of an item out of the inventory; nothing when no slot holds it.
  virtual void visiblefalse(int item) = 0;
  // Sends the game clip to a scene or view label and stops it there (its frame script runs).
  virtual void gotoLabel(const std::string& label) = 0;

  // ---- the shell, as the level sees it (`theParent`)
  virtual bool hasShell() const = 0;
  virtual int langvar() const = 0;  // the frame of language-dependent art; only read with a shell

  // ---- the paid skip
  struct SkipRequest {
    rt::Clip* puzzle = nullptr; // the puzzle that opens the offer
    std::string solvedFlag;     // its solved flag: a puzzle solved meanwhile should not be charged
    // The skip win, run once after the charge: it records the win in any case and shows it only
    // while the puzzle is still on the stage.
    std::function<void()> win;
  };
  // Opens the level root's skip offer for one puzzle. The offer shows the balance and its confirm
  // face (25 coins or more) or its earn face. It holds one pending request: opening replaces it,
  // closing or "earn" clears it. On confirm the engine tests the balance again, plays "but2",
  // hides the offer, charges 25 coins (`Updatefun`, `storeobject1`) and only then runs `win`.
  virtual void openSkipOffer(SkipRequest request) = 0;

  // ---- outside pages
  // Opens the address stored in the setting `settingKey` in the browser (http and https only);
  // an empty setting opens nothing. False when nothing could be opened (no address set, or no
  // way to open one here). The default uses the runtime's settings and address opener.
  virtual bool openPage(const std::string& settingKey);

  // ---- conveniences over state()
  bool flag(const std::string& name) const { return state(name).asBool(); }
  void setFlag(const std::string& name) { saveState(name, rt::Value(true)); }
  bool all(const Flags& flags) const;
};

// The context of a clip: itself or its nearest ancestor that implements PuzzleContext (or the
// engine's LevelAccess, seen through a PuzzleContext), or nullptr outside any level.
PuzzleContext* contextOf(const rt::Clip& clip);

// Stands in where a kind is shown outside a level (a gallery, a screenshot): reads give false,
// writes and calls are dropped with one log line each.
PuzzleContext& detachedContext();

// A handle on a context that survives the clip that looked it up; get() is nullptr once the
// context's clip is gone. For data steps that may run after their kind has left the view.
class ContextRef {
 public:
  ContextRef() = default;
  explicit ContextRef(const rt::Clip& from);
  PuzzleContext* get() const;

 private:
  rt::ClipWeak clip_;
  PuzzleContext* context_ = nullptr;
};

// Opens an address setting without a level (the runtime's settings and address opener); false
// when no address is set or nothing here can open one.
bool openPageSetting(const std::string& settingKey);

}  // namespace engine
