/*
 * A drop target whose handle plays a short rattle and falls back to rest. A tap on `mc` starts the
 * clip playing from its current frame, and the script on `rattleEnd` returns it to frame 1. The
 * opening lies behind that frame, so a rattle can't run into it.
 */
#include "engine/kinds/rattling_door.h"

#include <cmath>

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

RattlingDoor::RattlingDoor(RattlingDoorParams params) : DropTarget(params.target), params_(std::move(params)) {
  // With `rattleEnd` 28 the handle stands on frames 1 to 28, or 1 to 27 without
  // `handleOnRattleEnd`; either way it is gone before the opening starts on 29.
  const int handleTo = params_.handleOnRattleEnd ? params_.rattleEnd : params_.rattleEnd - 1;
  place({"mc",
         [] {
           auto handle = std::make_shared<rt::Clip>("DoorHandle");
           handle->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             // While the door rattles, the handle shakes from side to side.
             const rt::Clip* door = c.parent();
             // The shift comes from the door's frame number, so it needs no timer of its own and
             // stays within 6 units to either side.
             if (door && door->isPlaying()) canvas.translate(6 * std::sin(door->currentFrame() * 1.9), 0);
             const rt::Rect r = c.localBox();
             canvas.fillRoundRect(r, 8, rt::Colour::hex(0x8A8F98));
             canvas.strokeRoundRect(r, 8, art::kInk, 2);
             canvas.text("Handle", r, 15, art::kInk, rt::Align::Centre, true);
           };
           return handle;
         },
         {}, 1, handleTo, [this](rt::Clip& c) {
           if (params_.handle == RattlingDoorParams::Handle::AtFoot)
             c.setBox({w / 2 - 45, h - 58, 90, 44});
           else
             c.setBox({w / 2 - 45, h / 2 - 10, 90, 40});
           c.buttonMode = true;
           // No lock: the door shakes from wherever it is.
           c.on(rt::PointerType::Click, "movefun", [this](rt::PointerEvent&) { rattle(); });
         }});
  setScript(params_.rattleEnd, [this] { gotoAndStop(1); });
}

void RattlingDoor::rattle() {
  // Without `restingOnly`, a tap in mid-rattle repeats the sound while the rattle runs on from its
  // present frame.
  if (params_.restingOnly && currentFrame() != 1) return;
  if (!params_.sound.empty()) levelOf(*this).playsound(params_.sound);
  play();
}

void RattlingDoor::draw(rt::Canvas& canvas) const {
  DropTarget::draw(canvas);
  if (!params_.saysWhatItDoes) return;
  const rt::Rect box = localBox();
  // With `rattleEnd` 28 and 40 frames in total, 29 to 39 say "Unlocking...", 2 to 27 say it
  // rattles, and 28 and 40 say nothing.
  const char* note = currentFrame() >= openingFrame() && currentFrame() < totalFrames() ? "Unlocking..."
                     : rattling()                                                       ? "It rattles: locked"
                     : currentFrame() == 1                                              ? "A key fits the lock"
                                                                                        : "";
  canvas.text(note, {box.x + 4, box.y + 26, box.w - 8, 22}, 14, art::kButtonText, rt::Align::Centre);
}

rt::Placement rattlingDoor(const std::string& name, rt::Rect box, RattlingDoorParams params) {
  return {name, [params] { return std::make_shared<RattlingDoor>(params); }, box, 1, 1, {}};
}

}  // namespace engine
