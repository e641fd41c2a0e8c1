/*
 * Builds the exit lock as a two-frame clip, frame 1 locked and frame 2 open, with the keyhole
 * placed on both. Entering frame 1 runs enter, which may move on to frame 2. The caption in draw
 * follows the frame, not the flag.
 */
#include "levels/level08/door_lock.h"

#include "engine/kinds/animation_clip.h"
#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level08 {

DoorLock::DoorLock(DoorLockParams params) : rt::Clip("DoorLock"), params_(std::move(params)) {
  autoPlay = false;
  setFrames(2);
  engine::AnimationClipParams hole;
  hole.last = params_.keyholeFrames;
  hole.returnFrame = params_.keyholeReturn;
  hole.caption = "Keyhole";
  hole.width = params_.keyhole.w;
  hole.height = params_.keyhole.h;
  place({"s1", [hole] { return std::make_shared<engine::AnimationClip>(hole); }, params_.keyhole, 1, 2, {}});
  setScript(1, [this] { enter(); });
  setScript(2, [this] { stop(); });
}

void DoorLock::enter() {
  // Stops first, so that an unset flag or an absent level leaves the lock resting on frame 1.
  stop();
  engine::LevelAccess* level = engine::findLevel(*this);
  if (!level || !level->flag(params_.flag)) return;
  if (rt::Clip* s1 = child("s1")) s1->gotoAndStop(s1->totalFrames());
  gotoAndStop(totalFrames());
}

void DoorLock::draw(rt::Canvas& canvas) const {
  namespace kind_art = engine::kind_art;
  const rt::Rect r = localBox();
  kind_art::panel(canvas, r);
  const bool open = currentFrame() == totalFrames();
  kind_art::caption(canvas, {0, 8, r.w, 28}, open ? "Unlocked" : "The door's lock: which key fits?", 18,
                    kind_art::kLightInk);
}

}  // namespace levels::level08
