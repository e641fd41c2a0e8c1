#pragma once
// KeyDoor: a locked door that a key opens. It is a drop target (`zm`N) whose key's drop rule
// plays its opening from kOpening whatever frame it shows; until then a tap on its handle `mc`
// rattles it (frames 2 to kRattleEnd-1) and kRattleEnd sends it back to frame 1, where it rests.
// The rattle sets no flag, so a key dropped during it still opens the door at once.
#include "engine/drop_target.h"

namespace levels::level15 {

struct KeyDoorParams {
  std::string flag;                     // `obj_hit`N, set by the key's drop rule
  int last = 45;                        // the open door; the opening runs kOpening .. last
  std::vector<rt::Placement> contents;  // what the open door shows (a view button)
  std::string caption = "Locked door";
};

class KeyDoor : public engine::DropTarget {
 public:
  static constexpr int kRattleEnd = 28, kOpening = 29;
  explicit KeyDoor(KeyDoorParams params);
  bool rattling() const { return currentFrame() > 1 && currentFrame() < kRattleEnd; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void rattle();
};

rt::Placement keyDoor(const std::string& name, rt::Rect box, KeyDoorParams params);

}  // namespace levels::level15
