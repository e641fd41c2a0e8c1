#pragma once
// One socket of a socket target (`s`k): frame 1 empty; played from frame 2 it stops on its last
// frame, filled.
#include <string>

#include "runtime/clip.h"

namespace engine {

class Socket : public rt::Clip {
 public:
  explicit Socket(std::string caption, int frames = 3);
  bool filled() const { return currentFrame() == totalFrames(); }
  void draw(rt::Canvas& canvas) const override;

 private:
  std::string caption_;
};

}  // namespace engine
