#pragma once
// The inventory bar (`inventory_mc`): thirty slots `pos1`..`pos30`, five shown at a time. Slots of
// earlier pages wait at the park position, those of later pages at the home positions below the
// shown part; a slot outside the shown part is hidden.
#include <vector>

#include "engine/inventory_slot.h"
#include "runtime/clip.h"

namespace engine {

class InventoryBar : public rt::Clip {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kPerPage = 5;
  static constexpr double kParkX = 0, kParkY = -220;
  static constexpr double kWidth = 82, kHeight = 396;

  InventoryBar(ItemNames names, std::vector<int> stackTable);

  InventorySlot* slot(int n) const;  // 1..30, else nullptr
  rt::Point home(int n) const;
  bool parked(int n) const;
  void moveTo(int n, rt::Point p);
  // Hides every slot that stands outside the shown part of the bar.
  void updateVisibility();
  void draw(rt::Canvas& canvas) const override;

 private:
  std::vector<std::shared_ptr<InventorySlot>> slots_;  // pos1..pos30, found without a search by name
};

}  // namespace engine
