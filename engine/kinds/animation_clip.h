#pragma once
// AnimationClip: a clip without data that rests on frame 1 and, when another clip or a drop rule
// plays it from frame 2, runs to its last frame L, stops there and switches the input lock off.
// Some go back to rest after playing: either a frame before L that sends them back to frame 1
// (input untouched; L is then reached only by a jump), or L itself returning to frame 1.
// One that must not be disturbed while it runs switches the input lock on at a frame of its own.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct AnimationClipParams {
  int last = 5;                 // L
  std::string caption;          // what the art says
  double width = 120, height = 80;
  int returnFrame = 0;          // entering it sends the clip back to frame 1 (0: none)
  bool restAfterLast = false;   // L, once it has lifted the input lock, returns to frame 1
  int lockFrame = 0;            // entering it switches the input lock on (0: never)
};

class AnimationClip : public rt::Clip {
 public:
  explicit AnimationClip(AnimationClipParams params = {});
  const AnimationClipParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  AnimationClipParams params_;
};

}  // namespace engine
