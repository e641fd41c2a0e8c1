/*
 * Plays the hatch through resting, rattling and final stages, with frame scripts reading the
 * level's flags at each turning point. Frame 1 moves on only when `obj_hit3` is set, and frame 8
 * waits for a tug on the chain. A tug and the Cutter's drop share the rattle from frame 9, and
 * frame 37 returns both to frame 8. There `obj_hit8` decides between waiting again and playing the
 * final to frame 72, which completes the level.
 */
#include "levels/level05/staged_exit.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level05 {

StagedExit::StagedExit() : rt::Clip("StagedExit") {
  autoPlay = false;
  setFrames(kLast);
  // The box is left empty and set from the hatch's own size during setup. For a hatch of 340 by
  // 330 the chain lands at x 120, y 240.
  place({"mc",
         [] {
           auto chain = std::make_shared<rt::Clip>("ExitChain");
           chain->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             const rt::Rect r = c.localBox();
             canvas.fillRoundRect(r, 8, rt::Colour::hex(0x8A8F98));
             canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
             canvas.text("Chain", r, 16, engine::art::kInk, rt::Align::Centre, true);
           };
           return chain;
         },
         {}, kReady, kReady, [this](rt::Clip& c) { c.setBox({w / 2 - 50, h - 90, 100, 56}); }});
  setScript(1, [this] { enter(); });
  setScript(kReady, [this] { ready(); });
  setScript(9, [this] { lockIfCutting(); });
  setScript(kBack, [this] { gotoAndStop(kReady); });
  setScript(kFinal, [this] { lockIfCutting(); });
  setScript(kLast, [this] { done(); });
}

void StagedExit::enter() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  if (!level->flag("obj_hit3")) return;
  gotoAndStop(kReady);
  // The jump above may have ended this clip, so that is checked before anything else is played.
  if (destroyed() || !level->flag("obj_hit8")) return;
  if (!level->flag("open17")) {
    // Set before the final plays, so the next entry takes the other branch and goes straight to
    // the last frame.
    level->setFlag("open17");
    gotoAndPlay(kFinal);
  } else {
    gotoAndStop(kLast);
  }
}

void StagedExit::ready() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  // Releases the lock taken on frame 9. If the final follows, frame 39 takes it again.
  level->enabletrue();
  if (level->flag("obj_hit8")) {
    gotoAndPlay(kFinal);
    return;
  }
  if (rt::Clip* chain = child("mc")) {
    chain->buttonMode = true;
    chain->on(rt::PointerType::Click, "movefun8", [this](rt::PointerEvent&) { movefun8(); });
  }
}

void StagedExit::movefun8() {
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->playsound("draw");
  level->setFlag("open8");
  play();
}

// Frame 9 is also reached by a plain tug, which must leave the input free, so the lock depends on
// `obj_hit8`.
void StagedExit::lockIfCutting() {
  engine::LevelAccess* level = engine::findLevel(*this);
  if (level && level->flag("obj_hit8")) level->enablefalse();
}

void StagedExit::done() {
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level) return;
  level->enabletrue();
  level->levelComplete();
}

void StagedExit::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  const int f = currentFrame();
  const bool open = f == kLast;
  canvas.fillRoundRect(box, 8, rt::Colour::hex(open ? 0xFFF3B0 : 0x4B3621));
  canvas.strokeRoundRect(box, 8, engine::art::kInk, 2);
  // Tested from the last stage down, so the first match wins: 72 is open, 39 to 71 opening, 9 to
  // 38 rattling, 8 ready, and anything lower out of reach.
  std::string state;
  if (open) state = "Open hatch";
  else if (f >= kFinal) state = "Hatch opening...";
  else if (f > kReady) state = "The chain rattles";
  else if (f == kReady) state = "Hatch, chained shut";
  else state = "Hatch, out of reach";
  const rt::Colour ink = open ? engine::art::kInk : engine::art::kButtonText;
  canvas.text(state, {box.x, box.y + 10, box.w, 28}, 18, ink, rt::Align::Centre, true);
  if (f == 1) canvas.text("a rope would help", {box.x, box.y + 44, box.w, 22}, 14, ink, rt::Align::Centre);
  if (f == kReady) canvas.text("the rope hangs here", {box.x, box.y + 44, box.w, 22}, 14, ink, rt::Align::Centre);
}

rt::Placement stagedExit(rt::Rect box) {
  return {"zm8", [] { return std::make_shared<StagedExit>(); }, box, 1, 1, {}};
}

}  // namespace levels::level05
