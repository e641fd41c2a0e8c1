/*
 * Runs a level's exit as a short animation. Frame 1 decides from the trigger and played flags
 * whether to wait, play the opening or show the open state; the last frame lifts the input lock
 * and reports the level complete.
 */
#include "engine/exit_clip.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/drop_target.h"
#include "engine/level_access.h"

namespace engine {

ExitClip::ExitClip(ExitParams p) : rt::Clip("ExitClip"), params_(std::move(p)) {
  autoPlay = false;
  // Four frames at least keep the locking frames 2 and 3 apart from the last one, which unlocks.
  params_.frames = std::max(4, params_.frames);
  setFrames(params_.frames);
  setScript(1, [this] { enter(); });
  if (params_.locksInput)
    for (int f : {2, 3})
      setScript(f, [this] {
        if (LevelAccess* level = findLevel(*this)) level->enablefalse();
      });
  setScript(params_.frames, [this] { done(); });
}

void ExitClip::enter() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  // With the trigger set, the first entry plays from frame 2 and later ones go straight to the
  // last frame. With a trigger that is not yet set, the clip waits on frame 1.
  bool played = !params_.played.empty() && level->flag(params_.played);
  if (!params_.trigger.empty() && level->flag(params_.trigger)) {
    if (!played) {
      if (!params_.played.empty()) level->setFlag(params_.played);  // without one it plays on every entry
      gotoAndPlay(2);
    } else {
      gotoAndStop(totalFrames());
    }
  } else if (params_.trigger.empty() && played) {
    // Without a trigger, this clip never starts the opening itself; it only restores the open
    // state once played is set.
    gotoAndStop(totalFrames());
  }
}

void ExitClip::done() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  level->enabletrue();
  level->levelComplete();
}

void ExitClip::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  int f = currentFrame();
  bool open = f == totalFrames();
  canvas.fillRoundRect(box, 8, open ? rt::Colour::hex(0xFFF3B0) : rt::Colour::hex(0x4B3621));
  canvas.strokeRoundRect(box, 8, art::kInk, 2);
  // Once it opens, the hint of how it opens goes from its name.
  const std::string name = f > 1 ? withoutHint(params_.caption) : params_.caption;
  const std::string said = art::inState(open ? "Open" : f > 1 ? "Opening:" : "Locked", name);
  canvas.text(said, box, 15, open ? art::kInk : art::kButtonText, rt::Align::Centre, true);
}

rt::Placement exitClip(rt::Rect box, ExitParams params) {
  // The clip is named after its played flag, or "exit1" when it has none.
  std::string name = params.played.empty() ? "exit1" : params.played;
  return {name, [params] { return std::make_shared<ExitClip>(params); }, box, 1, 1, {}};
}

}  // namespace engine
