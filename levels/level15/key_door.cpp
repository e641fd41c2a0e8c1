/*
 * Builds a door whose frames fall into two stretches: a rattle, which a click on the handle plays
 * and a script winds back to frame 1, and an opening, which runs on to the last frame. The
 * constructor turns the door's parameters into those of a drop target, then adds the handle and
 * the script. The current frame is the state that the click and the drawn note go by.
 */
#include "levels/level15/key_door.h"

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level15 {

namespace {

engine::DropTargetParams asTarget(const KeyDoorParams& p) {
  engine::DropTargetParams t;
  t.flag = p.flag;
  // Leaves at least one frame after the opening's first: a last of 10 becomes 30, while the
  // default 45 stays.
  t.frames = std::max(p.last, KeyDoor::kOpening + 1);
  t.contents = p.contents;
  t.caption = p.caption;
  return t;
}

}  // namespace

KeyDoor::KeyDoor(KeyDoorParams params) : engine::DropTarget(asTarget(params)) {
  // The handle stands on frames 1 to 27, so there is nothing to click once the opening has begun.
  place({"mc",
         [] {
           auto handle = std::make_shared<rt::Clip>("DoorHandle");
           handle->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             const rt::Rect r = c.localBox();
             canvas.fillRoundRect(r, 8, rt::Colour::hex(0x8A8F98));
             canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
             canvas.text("Handle", r, 15, engine::art::kInk, rt::Align::Centre, true);
           };
           return handle;
         },
         {}, 1, kRattleEnd - 1, [this](rt::Clip& c) {
           c.setBox({w / 2 - 45, h / 2 - 10, 90, 40});
           c.buttonMode = true;
           c.on(rt::PointerType::Click, "movefun", [this](rt::PointerEvent&) { rattle(); });
         }});
  // Without this stop the rattle would play on from 28 into 29 and open the door without a key.
  setScript(kRattleEnd, [this] { gotoAndStop(1); });
}

void KeyDoor::rattle() {
  // Only the resting door rattles; a tap while it shakes changes nothing.
  if (currentFrame() != 1) return;
  engine::levelOf(*this).playsound("draw");
  play();
}

void KeyDoor::draw(rt::Canvas& canvas) const {
  engine::DropTarget::draw(canvas);
  const rt::Rect box = localBox();
  // The last frame fails the first test, so an open door shows no note.
  const char* note = currentFrame() >= kOpening && currentFrame() < totalFrames() ? "Unlocking..."
                     : rattling()                                                  ? "It rattles: locked"
                     : currentFrame() == 1                                         ? "A key fits the lock"
                                                                                   : "";
  canvas.text(note, {box.x + 4, box.y + 26, box.w - 8, 22}, 14, engine::art::kButtonText, rt::Align::Centre);
}

rt::Placement keyDoor(const std::string& name, rt::Rect box, KeyDoorParams params) {
  return {name, [params] { return std::make_shared<KeyDoor>(params); }, box, 1, 1, {}};
}

}  // namespace levels::level15
