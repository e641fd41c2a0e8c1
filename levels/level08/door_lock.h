#pragma once
// The lock of level 8's exit door (`zm13`): one keyhole `s1`, an animation clip that shows a key
// turning and comes back to rest, so every key can be tried. The level's drop rules play it; only
// the right key sets the lock's flag. Entering with the flag set shows the key turned home.
#include <string>

#include "runtime/clip.h"

namespace levels::level08 {

struct DoorLockParams {
  std::string flag;         // "obj_hit13"
  int keyholeFrames = 28;   // the keyhole's clip: played from 2 it comes back at `keyholeReturn`
  int keyholeReturn = 27;
  rt::Rect keyhole;         // in the lock
};

class DoorLock : public rt::Clip {
 public:
  explicit DoorLock(DoorLockParams params);
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  DoorLockParams params_;
};

}  // namespace levels::level08
