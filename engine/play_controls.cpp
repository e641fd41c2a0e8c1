/*
 * Runs the clock, the pause, the sound buttons and the closing score on the game clip's children
 * and fields. create() has to come before hook(), which starts the clock only if the timer exists.
 * From then on each tick saves the time, and a per-frame task keeps the music button in step with
 * the shell until shutdown() cancels it. removel1() ends play: it takes handlers off, stops the
 * clock and stores the score. The visible state of "pauseBg" is the pause state itself, with no
 * separate flag.
 */
#include "engine/play_controls.h"

#include <cmath>

#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/score.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace engine {

PlayControls::PlayControls(GameClip& game) : game_(game) {}

void PlayControls::create() {
  time_ = std::make_unique<rt::Timer>(1000, 0, game_.owner());
  ended = false;
}

void PlayControls::hook() {
  using rt::PointerType;
  // removel1() takes the mute and pause handlers off by these same names, so a name changed here
  // must change there too.
  if (rt::Clip* b = game_.child("mutebtn")) b->on(PointerType::Click, "mute_fun", [this](rt::PointerEvent&) { mute_fun(); });
  if (rt::Clip* b = game_.child("soundbtn")) b->on(PointerType::Click, "sound_fun", [this](rt::PointerEvent&) { sound_fun(); });
  if (rt::Clip* b = game_.child("pausebtn")) b->on(PointerType::Click, "pause_fun", [this](rt::PointerEvent&) { pause_fun(); });
  if (time_) {
    time_->onTick = [this] { timerFun(); };
    time_->start();
  }
  // The shell's options can switch the music while the level is shown: the button follows.
  showMusicState();
  // The zero test keeps a second hook() from starting a second watch; shutdown() sets the id back
  // to 0.
  if (rt::Runtime::exists() && musicWatch_ == 0)
    musicWatch_ = rt::Runtime::current().scheduler().everyFrame([this] { showMusicState(); }, game_.owner(),
                                                                game_.weak_from_this());
}

void PlayControls::shutdown() {
  if (time_) time_->stop();
  if (musicWatch_ != 0 && rt::Runtime::exists()) rt::Runtime::current().scheduler().cancel(musicWatch_);
  musicWatch_ = 0;
}

void PlayControls::showMusicState() {
  rt::LevelHost* host = game_.theParent();
  std::optional<bool> on = host ? host->musicOn() : std::nullopt;
  rt::Clip* mute = game_.child("mutebtn");
  // While paused the button is held on frame 2 whatever the shell reports; without this test the
  // next frame would undo what pause_fun() showed. No host, or a host with no answer, leaves the
  // button and pausesound as they are.
  if (!on || !mute || paused() || ended) return;
  pausesound = !*on;
  const int frame = *on ? 1 : 2;
  if (mute->currentFrame() != frame) mute->gotoAndStop(frame);
}

void PlayControls::cancelInterval() {
  // Zero stands for no task, so calling this twice does no harm.
  if (game_.tId1 != 0 && rt::Runtime::exists()) rt::Runtime::current().scheduler().cancel(game_.tId1);
  game_.tId1 = 0;
}

bool PlayControls::paused() const {
  rt::Clip* p = game_.child("pauseBg");
  return p && p->visible;
}

void PlayControls::timerFun() {
  // The timer is not stopped by a pause; its ticks are dropped here instead, so paused time never
  // reaches the count or the store.
  if (paused()) return;
  game_.timeCount += 1;
  game_.save("timeCount", rt::Value(game_.timeCount));
  if (auto* t = game_.childAs<rt::TextField>("time_txt")) t->text = clockText(game_.timeCount);
}

void PlayControls::removel1() {
  using rt::PointerType;
  game_.inventory().unhook();
  if (rt::Stage* s = game_.stage()) {
    s->off(PointerType::Click, "zoomfun");
    s->off(PointerType::Release, "upfun");
    s->off(PointerType::StageLeave, "leavefun");
  }
  if (rt::Clip* b = game_.child("mutebtn")) b->off(PointerType::Click, "mute_fun");
  if (rt::Clip* b = game_.child("pausebtn")) b->off(PointerType::Click, "pause_fun");
  if (rt::Clip* b = game_.child("downbtn")) b->off(PointerType::Click, "down_Fun");
  if (rt::Clip* b = game_.child("upbtn")) b->off(PointerType::Click, "up_Fun");
  if (time_) {
    time_->onTick = nullptr;
    time_->stop();
  }
  game_.gameScore = scoreFor(game_.timeCount);
  game_.save("gameScore", rt::Value(game_.gameScore));
  // Makes showMusicState() return early, though its per-frame task runs on until shutdown().
  ended = true;
}

void PlayControls::pause_fun() {
  playsound("but1");
  rt::Clip* overlay = game_.child("pauseBg");
  rt::Clip* mute = game_.child("mutebtn");
  if (!overlay) return;
  if (!overlay->visible) {
    overlay->visible = true;
    if (mute) mute->gotoAndStop(2);
    if (rt::Runtime::exists()) rt::Runtime::current().sound().stopAll();
  } else {
    overlay->visible = false;
    // pause_fun() never writes pausesound, so music the player had switched off stays off after a
    // resume.
    if (!pausesound) {
      if (mute) mute->gotoAndStop(1);
      music(true);
    }
  }
}

void PlayControls::mute_fun() {
  playsound("but1");
  rt::Clip* mute = game_.child("mutebtn");
  if (!mute) return;
  if (mute->currentFrame() <= 1) {
    mute->gotoAndStop(2);
    pausesound = true;
    switched(false);
  } else {
    mute->gotoAndStop(1);
    pausesound = false;
    switched(true);
  }
}

void PlayControls::sound_fun() {
  playsound("but1");
  rt::Clip* btn = game_.child("soundbtn");
  if (!btn) return;
  if (btn->currentFrame() <= 1) {
    if (rt::Runtime::exists()) rt::Runtime::current().sound().stop(subSoundChannel);
    btn->gotoAndStop(2);
    pausemusic = true;
  } else {
    btn->gotoAndStop(1);
    pausemusic = false;
  }
}

void PlayControls::playsound(const std::string& id) {
  // The id "draw" is silent whatever the switches say. Only the latest effect's channel is kept,
  // so that is the one sound_fun() stops.
  if (pausemusic || id == "draw" || !rt::Runtime::exists()) return;
  subSoundChannel = rt::Runtime::current().sound().play(id, 0, kEffectVolume, game_.owner());
}

void PlayControls::music(bool on) {
  if (rt::LevelHost* host = game_.theParent()) host->levelMusic(on);
}

void PlayControls::switched(bool on) {
  if (rt::LevelHost* host = game_.theParent()) host->musicSwitched(on);
}

}  // namespace engine
