#pragma once
// A door that rattles (`zm1` on main1, `zm2` on main8): a drop target whose handle `mc` plays a
// short rattle on a tap (frames 2 to rattleEnd-1; frame rattleEnd returns to frame 1). Its drop
// rule tests no frame, so the right item starts the opening at once, also mid-rattle.
#include <string>

#include "engine/drop_target.h"

namespace levels::level13 {

struct RattlingDoorParams {
  engine::DropTargetParams target;  // flag, frames (the last ends the opening), contents, caption
  int rattleEnd = 28;               // the frame that returns to frame 1
};

class RattlingDoor : public engine::DropTarget {
 public:
  explicit RattlingDoor(RattlingDoorParams params);
  bool rattling() const { return currentFrame() > 1 && currentFrame() < rattleEnd_; }

 private:
  int rattleEnd_;
};

rt::Placement rattlingDoor(const std::string& name, rt::Rect box, RattlingDoorParams params);

}  // namespace levels::level13
