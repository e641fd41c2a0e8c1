#pragma once
// What a clip of a level (a puzzle, a prop) may reach of its level: the state store, the level
// store, sounds, the input lock, the game clip, the inventory's use of items, the shell seam and
// the paid skip. A clip finds its level with findLevel(*this) once it is inside the game clip.
#include <functional>
#include <string>

#include "engine/condition.h"
#include "runtime/clip.h"
#include "runtime/level_host.h"
#include "runtime/owner.h"
#include "runtime/value.h"

namespace engine {

class Data;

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

  // ---- state
  virtual Data& data() = 0;
  // Writes one key of the level store (a flag, a layout); the store reaches disk by itself.
  virtual void save(const std::string& key, const rt::Value& value) = 0;
  // Sets a flag true in the state store and in the level store, in one step.
  void setFlag(const std::string& flag);

  // ---- sound and input
  virtual void playsound(const std::string& id) = 0;
  virtual void enablefalse() = 0;
  virtual void enabletrue() = 0;

  // ---- the game clip
  virtual rt::Clip& gameClip() = 0;
  virtual void gotoLabel(const std::string& label) = 0;
  // End of play: handlers off, clock stopped, score saved; then the level-complete panel.
  virtual void levelComplete() = 0;

  // ---- the inventory
  virtual bool holds(int item) const = 0;
  virtual void visiblefalse(int item) = 0;   // take the whole stack of an item out
  virtual void rearrange1() = 0;             // use one unit of the slot pressed last
  virtual bool clickFunction(int item, const std::string& flag) = 0;  // false: no room

  // ---- the shell, and the paid skip (none without the shell)
  virtual rt::LevelHost* theParent() = 0;
  // A skip may be offered: the shell is there and every flag of the condition holds.
  bool skipAllowed(const Condition& condition);
  // Opens the skip offer for `puzzle`, replacing any offer still open.
  virtual void offerSkip(rt::Clip& puzzle, SkipWin win) = 0;

  virtual rt::OwnerId owner() const = 0;
};

// The level a clip belongs to (its nearest game clip ancestor, or itself), or nullptr.
LevelAccess* findLevel(const rt::Clip& clip);

}  // namespace engine
