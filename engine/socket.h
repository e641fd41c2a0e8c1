#pragma once
// One socket of a socket target (`s`k): frame 1 empty; played from frame 2 it stops on its last
// frame, filled. How many frames it has is its level's (2: put on frame 2, it is filled at once).
#include <string>

#include "runtime/clip.h"

namespace engine {

class Socket : public rt::Clip {
 public:
  Socket(std::string caption, int frames);
  bool filled() const { return currentFrame() == totalFrames(); }
  void draw(rt::Canvas& canvas) const override;

 private:
  std::string caption_;
};

// How many of the sockets s1..s`count` of `holder` are filled.
int filledSockets(const rt::Clip& holder, int count);

}  // namespace engine
