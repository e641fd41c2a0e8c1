#pragma once
// The level's exit. Frame 1: when its trigger is set, the first entry sets the played flag (saved)
// and plays the escape (input locked on frames 2 and 3); a later entry shows the last frame at
// once. An exit without a trigger is played by a drop rule, which sets its flag first. The last
// frame lifts the lock, ends play and shows the level-complete panel.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct ExitParams {
  std::string trigger;   // the flag that opens the exit on entry (empty: a drop rule plays it)
  std::string played;    // set on the first playing; set on entry: the done state at once
  int frames = 39;
  bool locksInput = true;
  std::string caption = "Exit";
};

class ExitClip : public rt::Clip {
 public:
  explicit ExitClip(ExitParams params);
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void done();
  ExitParams params_;
};

// Named after its played flag.
rt::Placement exitClip(rt::Rect box, ExitParams params);

}  // namespace engine
