#pragma once
// The option panel's music switch (`mute_mc`): frame 1 music on, frame 2 muted.
#include "runtime/clip.h"

namespace shell {

class MuteToggle : public rt::Clip {
 public:
  MuteToggle();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
