#pragma once
// What a play-through script may ask of a running level. The engine's level root implements it;
// the app's script hooks find it on the stage, with or without the shell around the level.
#include <optional>
#include <string>

namespace rt {

class Clip;

class LevelProbe {
 public:
  virtual ~LevelProbe() = default;
  // The current label of the level's game clip.
  virtual std::string gameLabel() const = 0;
  // A flag of the level's state store; nullopt when the level has no flag of that name.
  virtual std::optional<bool> probeFlag(const std::string& name) const = 0;
  // Units of the item in the inventory (0: none).
  virtual int probeItemCount(int item) const = 0;
  // Pages the inventory to the slot holding the item and returns it; nullptr when no slot does.
  virtual Clip* probeSlotOf(int item) = 0;
  // False while something only the level knows is still moving (an item's flight).
  virtual bool probeSettled() const { return true; }
};

}  // namespace rt
