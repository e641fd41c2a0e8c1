#pragma once
// A seeded random player: boots the shell or one level alone on the current runtime and plays
// thousands of random steps (taps on stage points and on visible clips, drags from inventory
// slots, the back key, leaving and continuing the level, idle time, deactivate and activate),
// checking the play invariants after every step. The same seed plays the same game.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/boot_registry.h"
#include "app/play_invariants.h"
#include "app/save_folder.h"
#include "runtime/geometry.h"
#include "runtime/headless/script_runner.h"
#include "runtime/module_loader.h"

namespace engine {
class GameClip;
}

namespace app {

struct RandomPlayOptions {
  std::uint64_t seed = 1;
  int steps = 1000;
  rt::BootTarget target;  // the whole game, or one level alone
  // A script played first (it starts the game itself, and then decides the target), so random
  // play can begin deep in a level.
  std::string prelude;
};

struct RandomPlayReport {
  rt::BootTarget target;             // what was played (a prelude decides it)
  int steps = 0;                     // steps played
  std::string fault;                 // the first invariant that broke; "" when none did
  std::vector<std::string> recent;   // the last steps, oldest first
  std::map<std::string, int> actions;  // steps played, by kind
  std::set<std::string> places;        // the labels of the game clip and the shell seen
  int mostUnits = 0;                   // the most units the inventory held at once
  // By level number: how many of its places were seen, and how many it has.
  std::map<int, std::pair<int, int>> coverage;
  std::map<int, std::vector<std::string>> unseen;  // by level number: its places not seen yet
  bool started = true;                 // false: the run could not begin (no such level, a prelude failed)
  bool ok() const { return fault.empty(); }
  // One paragraph: what was played, and the fault with the steps that led to it.
  std::string summary(const RandomPlayOptions& options) const;
};

class RandomPlayer {
 public:
  RandomPlayer(const BootRegistry& registry, RandomPlayOptions options);
  ~RandomPlayer();

  // Boots and plays on rt::Runtime::current(); stops at the first broken invariant.
  RandomPlayReport run();

 private:
  enum class Action { TapClip, TapPoint, Drag, Idle, BackKey, LeaveAndContinue, Deactivate, IdleEvent, SkipWin };

  std::string boot();
  std::string loadLevel();
  std::string step(Action action);
  Action pick();
  void note(RandomPlayReport& report);

  std::string tapClip();
  std::string tapPoint();
  std::string drag();
  std::string idle();
  std::string leaveAndContinue();
  std::string leaveHostedLevel();
  std::string deactivate();
  std::string skipWin();

  // Turns the bar toward an item held for a target here when its page is not on show.
  std::optional<std::string> turnBarToWantedItem(engine::GameClip& game);
  bool chance(int tenths);  // true in that many tenths of the draws
  rt::Point stagePoint();   // any point of the stage

  void tapAt(double x, double y);
  void turn();
  rt::Clip* randomClip(bool interesting);
  // A shown clip a player would aim at, chosen with a preference for what was not done yet.
  rt::Clip* novelClip();
  // How much a tap on (or a drop onto) `clip` is worth trying again: new places, pick-ups and the
  // controls of unsolved puzzles first, and less each time it was tried here.
  std::uint64_t novelty(rt::Clip& clip, const std::string& key) const;
  std::string tryKey(const rt::Clip& clip, const std::string& what) const;
  std::size_t pickWeighted(const std::vector<std::uint64_t>& weights);
  rt::Clip* shownNamed(const std::string& name);
  int number(int lo, int hi);

  const BootRegistry& registry_;
  RandomPlayOptions options_;
  std::mt19937_64 rng_;
  TemporaryFolder scratch_;  // where the invariants read the stores back
  PlayInvariants invariants_;
  rt::ClipPtr shell_;
  std::unique_ptr<rt::Loader> loader_;  // the level running alone, when this player loaded it
  std::unique_ptr<rt::GameHooks> preludeHooks_;  // what booted the game for the prelude
  std::map<std::string, int> tried_;          // taps and drops tried, by place and target
  std::set<std::string> seen_;                // labels seen
  std::set<std::string> wanted_;              // places where a held item has a target still open
  std::map<std::string, std::set<int>> wantedItems_;  // by such place: the items held for it
  void noteWanted();
  // What the player has learnt of the level's map: where a tap on a clip led (by tryKey), the
  // places each place leads to, the places last seen with something left to do there (an unsolved
  // puzzle, a thing to pick up), and each place's number of steps to the nearest place with
  // something to do (wanted or unfinished), so the player heads back to what it left undone.
  std::map<std::string, std::string> leadsTo_;
  std::map<std::string, std::set<std::string>> ways_;
  std::set<std::string> unfinished_;
  std::map<std::string, int> distance_;
  std::string lastTap_;  // the tryKey of this step's chosen tap, if any
  std::string currentPlace() const;
  void noteWays(const std::string& from, const std::string& key);
  void noteUnfinished();
  void measureDistances();
  void forgetTriesOnProgress(const std::string& place);
  int flagsRaised_ = -1;
  std::map<int, std::set<std::string>> levelPlaces_;  // each level's places, once entered
};

}  // namespace app
