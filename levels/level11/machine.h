#pragma once
// The machine `zm16` in zoom24. It keeps no state of its own and rests at frame 1 at every entry.
// The Button (item 12) dropped on it while it rests sets `obj_hit22` again, keeps the Button and
// plays frames 2 .. 45; the last frame shows `object20` (a Button, item 16) until it is taken,
// and once it is taken the machine goes back to rest.
//
// So that the machine's Button can never be lost (the tap grid takes item 12 away and main4 then
// stops offering the view only once `object20` is taken too), the resting machine shows
// `object20` as well while `obj_hit22` holds and `obj_taken20` does not.
#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace engine {
class LevelAccess;
}

namespace levels::level11 {

class Machine : public rt::Clip {
 public:
  static constexpr int kLast = 45;
  Machine();
  rt::Clip* product() const { return child("object20"); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void rest();
  void done();
};

rt::Placement machine(rt::Rect box, rt::Placement product);

// The pick-up router's step for `object20`: the machine goes back to rest.
void restMachine(engine::LevelAccess& level);

// Drop rule 7: the Button (item 12) on the resting machine in zoom24.
bool machineDrop(engine::LevelAccess& level, int item, rt::Clip& proxy);

}  // namespace levels::level11
