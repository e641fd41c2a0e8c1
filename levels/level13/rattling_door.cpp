/*
 * Builds a door whose handle is a child clip: a click plays the door's own timeline, the handle's
 * art reads the door's frame to shake, and a script on rattleEnd_ brings the door back to frame 1.
 */
#include "levels/level13/rattling_door.h"

#include <cmath>

#include "engine/art.h"
#include "runtime/canvas.h"

namespace levels::level13 {

RattlingDoor::RattlingDoor(RattlingDoorParams params)
    : engine::DropTarget(params.target), rattleEnd_(params.rattleEnd) {
  place({"mc",
         [] {
           auto handle = std::make_shared<rt::Clip>("DoorHandle");
           handle->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             // While the door rattles, the handle shakes from side to side.
             const rt::Clip* door = c.parent();
             // Frame 1 would give 6 * sin(1.9), about 5.7, so without the isPlaying test the
             // resting handle would be drawn off centre.
             if (door && door->isPlaying()) canvas.translate(6 * std::sin(door->currentFrame() * 1.9), 0);
             const rt::Rect r = c.localBox();
             canvas.fillRoundRect(r, 8, rt::Colour::hex(0x8A8F98));
             canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
             canvas.text("Handle", r, 15, engine::art::kInk, rt::Align::Centre, true);
           };
           return handle;
         },
         {}, 1, rattleEnd_, [this](rt::Clip& c) {
           c.setBox({w / 2 - 45, h - 58, 90, 44});
           c.buttonMode = true;
           // No sound and no lock: the door shakes from wherever it is.
           c.on(rt::PointerType::Click, "movefun", [this](rt::PointerEvent&) { play(); });
         }});
  // Without this stop a rattle would play on into the frames that belong to the opening.
  setScript(rattleEnd_, [this] { gotoAndStop(1); });
}

rt::Placement rattlingDoor(const std::string& name, rt::Rect box, RattlingDoorParams params) {
  return {name, [params] { return std::make_shared<RattlingDoor>(params); }, box, 1, 1, {}};
}

}  // namespace levels::level13
