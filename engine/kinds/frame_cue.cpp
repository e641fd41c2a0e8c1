/*
 * Picks out the cues due on one frame and carries them out against the level or a sibling clip,
 * and lists the frames a clip must hook to have them run.
 */
#include "engine/kinds/frame_cue.h"

#include <algorithm>

#include "engine/level_access.h"
#include "runtime/log.h"

namespace engine {

void runCues(const std::vector<FrameCue>& cues, int frame, rt::Clip& clip, LevelAccess& level) {
  // Copied first: a scene jump destroys the clip that owns the table.
  const std::vector<FrameCue> due = [&] {
    std::vector<FrameCue> out;
    for (const auto& cue : cues)
      if (cue.frame == frame) out.push_back(cue);
    return out;
  }();
  rt::Clip* parent = clip.parent();
  for (const auto& cue : due) {
    if (cue.kind == FrameCue::SceneJump) {
      level.gotoLabel(cue.target);
      continue;
    }
    if (cue.kind == FrameCue::EndPlay) {
      level.levelComplete();
      continue;
    }
    // Looked up when the cue runs, so a missing sibling costs a log line and the remaining cues
    // still run.
    rt::Clip* sibling = parent ? parent->child(cue.target) : nullptr;
    if (!sibling) {
      rt::Log::line("no clip \"" + cue.target + "\" beside " + clip.name() + " to play");
      continue;
    }
    sibling->gotoAndPlay(cue.from);
  }
}

std::vector<int> cueFrames(const std::vector<FrameCue>& cues) {
  std::vector<int> frames;
  // Keeps first-seen order, so cues on frames 5, 3 and 5 give 5, 3 and the caller hooks each frame
  // once.
  for (const auto& cue : cues)
    if (std::find(frames.begin(), frames.end(), cue.frame) == frames.end()) frames.push_back(cue.frame);
  return frames;
}

}  // namespace engine
