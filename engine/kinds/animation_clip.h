#pragma once
// AnimationClip: a clip without data that rests on frame 1 and, when another clip or a drop rule
// plays it from frame 2, runs to its last frame L, stops there and switches the input lock off.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct AnimationClipParams {
  int last = 5;                 // L
  std::string caption;          // what the art says
  double width = 120, height = 80;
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
