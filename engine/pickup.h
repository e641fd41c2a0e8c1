#pragma once
// A pick-up (`object`N): an item lying in a place. The click router takes the tap by its name.
#include <string>

#include "runtime/clip.h"

namespace engine {

class Pickup : public rt::Clip {
 public:
  explicit Pickup(std::string caption);
  std::string caption;
  void draw(rt::Canvas& canvas) const override;
};

rt::Placement pickup(int objectNumber, rt::Rect box, const std::string& caption);

}  // namespace engine

namespace engine {
class LevelAccess;
// Hides each pick-up `object`N among the holder's children whose `obj_taken`N is set.
void hideTakenPickups(rt::Clip& holder, const LevelAccess& level);
}  // namespace engine
