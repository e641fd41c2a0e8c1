#pragma once
// The light panel of level 8: a dial lock whose win sends the game clip back to the room, and
// whose solved face (frame 3) carries the light switch. A tap on the switch sets the level's light
// flag, plays the room's `light` (frame 4) and comes back to the switch (frame 5 returns to 3).
// Frame 3 is also what lifts the input lock the win left on, so the room shows the solved panel
// once the lock is solved: that copy has no dials and so can never be won a second time.
#include <string>

#include "engine/kinds/dial_lock.h"

namespace levels::level08 {

struct LightPanelParams {
  engine::DialLockParams lock;  // the dials and solved flag; the switch frames are added
  std::string switchFlag;       // "open5", set by every tap on the switch
  std::string light;            // the room's clip beside the panel that the switch plays from frame 2
};

class LightPanel : public engine::DialLock {
 public:
  static constexpr int kSwitchFrame = 3;
  explicit LightPanel(LightPanelParams params);
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterSwitch();
  void switchOn();
  void playLight();

  LightPanelParams params_;
};


}  // namespace levels::level08
