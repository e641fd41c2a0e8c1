#pragma once
// The clock, the end of play and the score, pause, the music and sound-effect buttons, and
// `playsound`, the one way a level plays a sound.
//
// The clock counts whole seconds while the pause overlay is hidden and saves the count every
// second. The music button and a resume from pause govern the shell's background music; without
// the shell nothing plays.
#include <memory>
#include <string>

#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/timer.h"

namespace engine {

class GameClip;

class PlayControls {
 public:
  static constexpr double kEffectVolume = 0.2;
  explicit PlayControls(GameClip& game);

  bool pausesound = false;   // the music is switched off
  bool pausemusic = false;   // the sound effects are switched off
  rt::Channel subSoundChannel = rt::kSilentChannel;
  bool ended = false;        // removel1 has run

  void create();    // the set-up frame: a 1000 ms timer, not yet started
  void hook();      // startfun: the buttons and the clock
  void shutdown();  // the game clip is going away
  void cancelInterval();

  void timerFun();
  void removel1();
  void pause_fun();
  void mute_fun();
  void sound_fun();
  void playsound(const std::string& id);
  bool paused() const;
  rt::Timer* clock() const { return time_.get(); }

 private:
  void music(bool on);     // a resume: the music follows
  void switched(bool on);  // the music button: the shell keeps the choice
  // Shows the shell's one music state on the music button while play is not paused.
  void showMusicState();
  GameClip& game_;
  rt::TaskId musicWatch_ = 0;
  std::unique_ptr<rt::Timer> time_;
};

}  // namespace engine
