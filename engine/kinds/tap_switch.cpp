/*
 * Shows a lever that steps up one frame per tap and writes a flag through the level. The
 * constructor places the lever and sets the script that runs enter(), which puts the lever back to
 * frame 1 and hooks the tap; clickFun() then does the step and the write. The picture is drawn
 * from the lever's frame alone, so it tells nothing about a flag set on an earlier visit.
 */
#include "engine/kinds/tap_switch.h"

#include <algorithm>
#include <string>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

TapSwitch::TapSwitch(TapSwitchParams params) : rt::Clip("TapSwitch"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  if (!params_.flag.empty()) setName(params_.flag);
  // A count below 2 is raised to 2, so the first tap of a visit has a step to make.
  const int positions = std::max(2, params_.positions);
  place({"s1",
         [positions] {
           auto s = std::make_shared<rt::Clip>("SwitchLever");
           s->setFrames(positions);
           s->autoPlay = false;
           s->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             const rt::Rect r = c.localBox();
             const double on = c.totalFrames() > 1
                                   ? static_cast<double>(std::max(1, c.currentFrame()) - 1) / (c.totalFrames() - 1)
                                   : 0;
             canvas.fillRoundRect(r, r.w / 2, rt::Colour::hex(kind_art::kWell));
             const double knob = r.w - 8;
             // In the 60 by 110 box the knob is 52 wide and has 50 of travel, so frame 2 of 3 (on
             // = 0.5) puts it 29 below the top.
             const rt::Rect k{r.x + 4, r.y + 4 + (r.h - 8 - knob) * (1 - on), knob, knob};
             canvas.fillEllipse(k, rt::Colour::hex(on > 0 ? kind_art::kSolved : kind_art::kKey));
             // Its state in words: off at the bottom, on at the top, steps between counted.
             const int at = std::max(1, c.currentFrame()), last = c.totalFrames();
             const std::string state = at <= 1      ? "OFF"
                                       : at >= last ? "ON"
                                                    : std::to_string(at - 1) + " / " + std::to_string(last - 1);
             kind_art::caption(canvas, {r.x - 10, r.y + r.h + 4, r.w + 20, 20}, state, 14, kind_art::kLightInk, true);
           };
           return s;
         },
         {}, 1, 1, [this](rt::Clip& s) { s.setBox({w / 2 - 30, h / 2 - 60, 60, 110}); }});
  setScript(1, [this] { enter(); });
}

void TapSwitch::enter() {
  stop();
  rt::Clip* s = button();
  if (!s) return;
  s->buttonMode = true;
  s->gotoAndStop(1);
  s->on(rt::PointerType::Click, "clickFun", [this](rt::PointerEvent&) { clickFun(); });
}

void TapSwitch::clickFun() {
  LevelAccess& ctx = levelOf(*this);
  ctx.playsound("but2");
  if (rt::Clip* s = button(); s && s->currentFrame() < s->totalFrames()) s->gotoAndStop(s->currentFrame() + 1);
  // Outside the frame test above, so a tap at the last position still writes the flag.
  ctx.setFlag(params_.flag);
}

void TapSwitch::draw(rt::Canvas& canvas) const {
  kind_art::panel(canvas, {0, 0, w, h});
  kind_art::caption(canvas, {0, 6, w, 26}, params_.caption, 18);
}

}  // namespace engine
