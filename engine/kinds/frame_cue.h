#pragma once
// A step a clip takes when its playhead enters one frame of an animation: start a sibling clip
// (a winch playing its chain, a solved view opening the door beside it), send the game clip to
// a scene (a wheel that, once turned, leads on) or end play (a way out's last frame). Cues run
// when the frame is played into; a jump that passes over the frame runs none of them.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {

class LevelAccess;

struct FrameCue {
  enum Kind { PlaySibling, SceneJump, EndPlay };
  int frame = 0;         // the clip's own frame that runs the cue
  Kind kind = PlaySibling;
  std::string target;    // PlaySibling: the sibling's name (a child of the clip's parent);
                         // SceneJump: the game clip's label
  int from = 2;          // PlaySibling: the sibling plays from this frame

  static FrameCue playSibling(int frame, std::string sibling, int from = 2) {
    return {frame, PlaySibling, std::move(sibling), from};
  }
  static FrameCue sceneJump(int frame, std::string label) { return {frame, SceneJump, std::move(label), 0}; }
  // Play ends: handlers off, clock stopped, score saved, the level-complete panel shown.
  static FrameCue endPlay(int frame) { return {frame, EndPlay, {}, 0}; }
};

// Runs the cues of `frame` in table order. A scene jump removes the clip from the stage, so it
// comes last in the step of the frame that calls this.
void runCues(const std::vector<FrameCue>& cues, int frame, rt::Clip& clip, LevelAccess& level);

// The distinct frames that carry cues.
std::vector<int> cueFrames(const std::vector<FrameCue>& cues);

}  // namespace engine
