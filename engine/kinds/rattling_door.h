#pragma once
// RattlingDoor: a locked door, a drop target (`zm`N) whose handle `mc` rattles it on a tap
// (frames 2 to rattleEnd-1; frame rattleEnd sends it back to frame 1, where it rests). The rattle
// sets no flag and the key's drop rule tests no frame, so the right item starts the opening at
// once, also mid-rattle; the opening runs from rattleEnd + 1 to the last frame.
#include <string>

#include "engine/drop_target.h"

namespace engine {

struct RattlingDoorParams {
  static constexpr int kRattleEnd = 28;  // the usual rattle's end
  DropTargetParams target;               // flag, frames (the last ends the opening), contents, caption
  int rattleEnd = kRattleEnd;            // the frame that returns to frame 1
  enum class Handle { AtFoot, InMiddle };
  Handle handle = Handle::AtFoot;
  bool handleOnRattleEnd = true;  // the handle stands on frame rattleEnd too (else up to the frame before)
  bool restingOnly = false;       // only the resting door rattles; a tap while it shakes does nothing
  std::string sound;              // played as it starts to rattle (none: silent)
  bool saysWhatItDoes = false;    // a line under its caption: a key fits, it rattles, unlocking
};

class RattlingDoor : public DropTarget {
 public:
  explicit RattlingDoor(RattlingDoorParams params);
  const RattlingDoorParams& doorParams() const { return params_; }
  bool rattling() const { return currentFrame() > 1 && currentFrame() < params_.rattleEnd; }
  int openingFrame() const { return params_.rattleEnd + 1; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void rattle();

  RattlingDoorParams params_;
};

rt::Placement rattlingDoor(const std::string& name, rt::Rect box, RattlingDoorParams params);

}  // namespace engine
