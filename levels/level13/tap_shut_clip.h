#pragma once
// A cupboard that a tap opens and the next tap shuts, keeping nothing: frame 1 rests closed, a
// tap on `mc` plays the opening to the open frame, which stops and lifts the input lock; a tap
// there plays on through the closing and wraps to frame 1. Every visit starts closed. No sound,
// no input lock, no flag.
#include <string>

#include "runtime/clip.h"

namespace levels::level13 {

struct TapShutParams {
  int openFrame = 12;  // where the opening stops
  int frames = 16;     // the closing runs openFrame+1 .. frames, then frame 1
  std::string caption = "Cupboard";
};

class TapShutClip : public rt::Clip {
 public:
  explicit TapShutClip(TapShutParams params);
  bool open() const { return currentFrame() == params_.openFrame; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  TapShutParams params_;
};

rt::Placement tapShutClip(const std::string& name, rt::Rect box, TapShutParams params = {});

}  // namespace levels::level13
