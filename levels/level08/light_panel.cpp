#include "levels/level08/light_panel.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level08 {
namespace {

namespace kind_art = engine::kind_art;

// Where the switch stands: under the panel's title, above its caption, no taller than a key, so
// its ON stays on one line.
rt::Rect leverBox(double w, double h) {
  const double room = std::max(40.0, h - 38 - 36), tall = std::min(room, 90.0);
  return {w / 2 - 50, 38 + (room - tall) / 2, 100, tall};
}

engine::DialLockParams withSwitchFrames(engine::DialLockParams lock) {
  lock.puzzle.solved.first = LightPanel::kSwitchFrame;
  lock.puzzle.solved.last = LightPanel::kSwitchFrame + 2;
  return lock;
}

}  // namespace

LightPanel::LightPanel(LightPanelParams params)
    : engine::DialLock(withSwitchFrames(params.lock)), params_(std::move(params)) {
  place({"mc", [] {
           auto mc = std::make_shared<rt::Clip>("LightSwitch");
           mc->buttonMode = true;
           return mc;
         },
         {}, kSwitchFrame, kSwitchFrame + 2, [this](rt::Clip& mc) { mc.setBox(leverBox(w, h)); }});
  // A solved panel's entry goes to its last frame, which hands over to the switch.
  setScript(kSwitchFrame, [this] { enterSwitch(); });
  setScript(kSwitchFrame + 1, [this] { playLight(); });
  setScript(kSwitchFrame + 2, [this] { gotoAndStop(kSwitchFrame); });
}

void LightPanel::enterSwitch() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (level) level->enabletrue();
  if (rt::Clip* mc = child("mc")) {
    mc->buttonMode = true;
    mc->on(rt::PointerType::Click, "switchfun", [this](rt::PointerEvent&) { switchOn(); });
  }
}

void LightPanel::switchOn() {
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->playsound("draw");
  level->setFlag(params_.switchFlag);
  play();
}

void LightPanel::playLight() {
  // The room's light stands beside the room's copy of the panel; the view's copy has none.
  if (rt::Clip* room = parent())
    if (rt::Clip* light = room->child(params_.light)) light->gotoAndPlay(2);
}

void LightPanel::draw(rt::Canvas& canvas) const {
  if (currentFrame() < kSwitchFrame) {
    DialLock::draw(canvas);
    return;
  }
  const rt::Rect r = area();
  kind_art::panel(canvas, r);
  kind_art::caption(canvas, {0, 6, w, 28}, "Light switch", 18, kind_art::kLightInk);
  engine::LevelAccess* level = engine::findLevel(*this);
  const bool on = level && level->flag(params_.switchFlag);
  kind_art::key(canvas, leverBox(w, h), on ? "ON" : "OFF", on ? kind_art::kAccent : kind_art::kKey);
  kind_art::caption(canvas, {0, h - 32, w, 28}, "Tap the switch", 16, kind_art::kLightInk);
}

}  // namespace levels::level08
