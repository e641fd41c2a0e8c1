#pragma once
// What must hold after every turn of play, whatever the player did: the inventory agrees with its
// slot records and with the taken and used flags, no flag goes from true to false during play,
// every open store on disk reads back as what memory holds, the input lock is never left on with
// nothing playing or pending, and the coin balance stays a whole number of at least 0.
//
// The checker keeps what it saw last (the flags of the running level) to judge the next turn.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {
class GameClip;
}

namespace app {

// The running level's game clip under `clip` (hosted by the shell or alone), or nullptr.
engine::GameClip* findGameClip(rt::Clip& clip);

class PlayInvariants {
 public:
  // `scratch` is a private folder where store files are copied to be read back.
  explicit PlayInvariants(std::filesystem::path scratch);

  // Checks the current runtime after a turn; returns what broke ("" when all holds).
  std::string check();
  // The level was unloaded and loaded again: its flags start afresh.
  void forgetLevel() { lastGame_ = nullptr; }

  // The flags of the running level, for a check across leaving and continuing.
  using Flags = std::map<std::string, bool>;
  static Flags flagsOf(engine::GameClip& game);
  // The flags a continue brings back: all of them but the dealt flags a short restore re-deals.
  static Flags restoredFlags(const engine::GameClip& game, const Flags& flags);

  // Each part of check() on its own, "" when it holds.
  static std::string inventoryAgrees(engine::GameClip& game, const Flags& flags);
  std::string storesMatchDisk();
  std::string inputLockReleased(engine::GameClip& game);
  std::string flagsOnlyRise(engine::GameClip& game, const Flags& flags);
  static std::string balanceSound();

 private:
  std::filesystem::path scratch_;
  std::map<std::string, std::string> verified_;  // each store's file as last found matching memory
  bool sawFolder_ = false;
  std::set<std::string> asideBefore_;  // damaged files already kept aside when play began
  // Last turn's view of the running level.
  const engine::GameClip* lastGame_ = nullptr;
  Flags lastFlags_;
  bool lastAllowedReset_ = false;  // last turn stood on the start screen or the end frame
  std::optional<double> lockedSince_;  // virtual ms when the input lock went on
};

}  // namespace app
