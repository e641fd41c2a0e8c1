#pragma once
// The seam between a level module and the shell that hosts it: the shell's root as a level sees
// it (`theParent`). A level finds it among the ancestors of its root when it joins the stage;
// standalone there is none, and hints, skips and the earn panel are not offered.
#include <optional>

namespace rt {

class Clip;

class LevelHost {
 public:
  virtual ~LevelHost() = default;
  virtual double& coinPoint() = 0;
  virtual double& hintPoint() = 0;
  // Shows the balance everywhere and saves the coin fields.
  virtual void Updatefun() = 0;
  // Saves the rest of the progress store.
  virtual void storeobject1() = 0;
  // Opens the shell's earn panel.
  virtual void purchaseEarn() = 0;
  // The frame of the language-dependent art (always 1).
  virtual int langvar() const = 0;
  // The shell's loading animation, hidden by the level once it is on the stage.
  virtual Clip* LoaderAnim() = 0;
  // The level's music button and a resume from pause: off stops the shell's background music,
  // on restarts it unless the shell is muted.
  virtual void levelMusic(bool /*on*/) {}
  // The level's music button was switched: a shell that keeps one music state for every screen
  // takes it over; by default the music only follows, as on a resume.
  virtual void musicSwitched(bool on) { levelMusic(on); }
  // That one music state (true: on), shown alike by the shell's options and the level's button;
  // none when the host keeps no such state.
  virtual std::optional<bool> musicOn() const { return std::nullopt; }
};

// The nearest ancestor of `clip` that hosts levels, or nullptr.
LevelHost* findLevelHost(const Clip& clip);

}  // namespace rt
