#include "engine/kinds/scene_switch.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {
SceneSwitch::SceneSwitch(SceneSwitchParams params) : rt::Clip("SceneSwitch"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  if (!params_.flag.empty()) setName(params_.flag);
  params_.frames = std::max(2, params_.frames);
  if (params_.jumpFrame >= params_.frames) params_.jumpFrame = 0;
  setFrames(params_.frames);
  place({"mc", [] { return std::make_shared<rt::Clip>("SwitchControl"); }, {}, 1, params_.frames,
         [this](rt::Clip& mc) { mc.setBox({w / 2 - 45, h / 2 - 55, 90, 110}); }});
  setScript(1, [this] { enter(); });
  if (params_.jumpFrame > 1) setScript(params_.jumpFrame, [this] { jump(); });
  setScript(params_.frames, [this] { finish(); });
}

std::string SceneSwitch::handlerName() const {
  const int n = numberInName(params_.flag);
  return "movefun" + (n >= 0 ? std::to_string(n) : std::string());
}

bool SceneSwitch::armed() const { return armed_; }

void SceneSwitch::enter() {
  stop();
  auto& ctx = levelOf(*this);
  rt::Clip* mc = control();
  if (!mc) return;
  // The armed form ignores taps, and shows the switch off, until its prerequisite is met.
  if (!params_.prerequisite.empty() && !ctx.flag(params_.prerequisite)) return;
  armed_ = true;
  mc->buttonMode = true;
  mc->on(rt::PointerType::Click, handlerName(), [this](rt::PointerEvent&) { tap(); });
  if (ctx.flag(params_.flag)) gotoAndStop(params_.frames);
}

void SceneSwitch::tap() {
  auto& ctx = levelOf(*this);
  ctx.playsound("draw");
  ctx.setFlag(params_.flag);
  // The animated form plays on to its jump frame; a thrown switch (or the immediate form) goes
  // to the scene at once. The switch is left behind with its view.
  if (params_.jumpFrame > 1 && currentFrame() < params_.jumpFrame) {
    play();
    return;
  }
  ctx.gotoLabel(params_.target);
}

void SceneSwitch::jump() {
  if (!isPlaying()) return;  // an entry's jump to the thrown frame passes no jump frame
  levelOf(*this).gotoLabel(params_.target);
}

void SceneSwitch::finish() {
  stop();
  if (params_.jumpFrame > 1) levelOf(*this).enabletrue();
}

void SceneSwitch::draw(rt::Canvas& canvas) const {
  const rt::Rect r{0, 0, w, h};
  kind_art::panel(canvas, r);
  kind_art::caption(canvas, {0, 6, w, 24}, params_.caption, 18);
  const double thrown = static_cast<double>(std::max(1, currentFrame()) - 1) / (params_.frames - 1);
  const rt::Rect slot{w / 2 - 30, h / 2 - 50, 60, 100};
  canvas.fillRoundRect(slot, 12, rt::Colour::hex(armed_ || params_.prerequisite.empty() ? kind_art::kWell : 0x555555));
  const rt::Rect lever{slot.x + 6, slot.y + 6 + (slot.h - 56) * (1 - thrown), slot.w - 12, 44};
  canvas.fillRoundRect(lever, 8, rt::Colour::hex(thrown >= 1 ? kind_art::kSolved : kind_art::kKey));
  kind_art::caption(canvas, {0, h - 30, w, 24}, thrown >= 1 ? "ON" : "OFF", 16);
}

}  // namespace engine
