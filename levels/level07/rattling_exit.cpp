/*
 * Runs the vault's exit door as a timeline whose frame scripts decide where it stops. A tap on the
 * handle plays the rattle, and the drop rules start the two later stretches from outside. The door
 * keeps no progress of its own: on frame 1 it reads the level's flags and jumps to the matching
 * resting frame. The picture is drawn from the current frame number, with one flag choosing
 * between two notes on the locked door.
 */
#include "levels/level07/rattling_exit.h"

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level07 {

RattlingExit::RattlingExit() : rt::Clip("RattlingExit") {
  autoPlay = false;
  setFrames(kLast);
  place({"mc",
         [] {
           auto handle = std::make_shared<rt::Clip>("ExitHandle");
           handle->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             const rt::Rect r = c.localBox();
             canvas.fillRoundRect(r, 8, rt::Colour::hex(0x8A8F98));
             canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
             canvas.text("Handle", r, 16, engine::art::kInk, rt::Align::Centre, true);
           };
           return handle;
         },
         {}, 1, kRattleEnd, [this](rt::Clip& c) {
           // The handle is centred near the bottom edge: in a door of 300 x 132 it lands at x 100,
           // y 62, leaving 22 below it.
           c.setBox({w / 2 - 50, h - 70, 100, 48});
           c.buttonMode = true;
           c.on(rt::PointerType::Click, "movefun19", [this](rt::PointerEvent&) { rattle(); });
         }});
  setScript(1, [this] { enter(); });
  // Without this jump a rattle would play on into the rod's frames and reach the rest on 70 with
  // no rod used.
  setScript(kRattleEnd, [this] { gotoAndStop(1); });
  setScript(kRest, [this] { rest(); });
  setScript(kLast, [this] { done(); });
}

// `obj_hit3` is tested first because it marks the later step; with both flags set the door must
// show its end, not its rest.
void RattlingExit::enter() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  if (level->flag("obj_hit3")) gotoAndStop(kLast);
  else if (level->flag("obj_hit2")) gotoAndStop(kRest);
}

void RattlingExit::rattle() {
  // Only the locked door rattles; a tap while it already shakes changes nothing.
  if (currentFrame() != 1) return;
  engine::LevelAccess* level = engine::findLevel(*this);
  // Without a level the tap does nothing at all: no sound, no flag and no rattle.
  if (!level) return;
  level->playsound("draw");
  level->setFlag("open19");
  play();
}

void RattlingExit::rest() {
  // Stopping comes before the level lookup, so the door holds on frame 70 even if no level is
  // found and cannot run on into the Blade's frames.
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->enabletrue();
  if (level->flag("obj_hit3")) gotoAndStop(kLast);
}

void RattlingExit::done() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->enabletrue();
  level->levelComplete();
}

void RattlingExit::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  // The tests below go from the last frame downwards and depend on that order. Frame 100 is past
  // 71 and reads as the Blade cutting; frame 70 must be caught before the `kRod` test, which it
  // would also pass.
  const int f = currentFrame();
  const bool open = f == kLast;
  canvas.fillRoundRect(box, 8, rt::Colour::hex(open ? 0xFFF3B0 : 0x4B3621));
  canvas.strokeRoundRect(box, 8, engine::art::kInk, 2);
  std::string state, note;
  if (open) state = "Open exit";
  else if (f >= kBlade) state = "The blade cuts through...";
  else if (f == kRest) state = "Exit, pried loose", note = "a blade would cut the last strap";
  else if (f >= kRod) state = "The rod pries it...";
  else if (f > 1) state = "It rattles";
  else if (const engine::LevelAccess* level = engine::findLevel(*this); level && level->flag("obj_hit7"))
    state = "Exit, locked", note = "the wire is cut; an iron rod could pry it";
  else state = "Exit, locked", note = "wire bars it; an iron rod could pry it";
  const rt::Colour ink = open ? engine::art::kInk : engine::art::kButtonText;
  canvas.text(state, {box.x, box.y + 10, box.w, 28}, 18, ink, rt::Align::Centre, true);
  if (!note.empty()) canvas.text(note, {box.x + 6, box.y + 44, box.w - 12, 22}, 13, ink, rt::Align::Centre);
}

rt::Placement rattlingExit(rt::Rect box) {
  // The drop rules address the door as "zm2" in main3, so this name has to match theirs.
  return {"zm2", [] { return std::make_shared<RattlingExit>(); }, box, 1, 1, {}};
}

}  // namespace levels::level07
