#pragma once
// The inventory of the game clip: thirty slots built from the level store, the pick-up with its
// flight, stacking, paging five slots at a time, the use of one unit or of a whole stack, and the
// compaction that closes the gap an emptied slot leaves.
//
// A pick-up is atomic: it first checks for a slot (the item's own, else the first empty one; none:
// nothing changes), then writes the taken flag, the slot record and "saved" at once. The flight to
// the slot is only a picture: the slot shows the new unit when the art lands.
#include <map>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {
class Clip;
struct PointerEvent;
}

namespace engine {

class GameClip;
class InventoryBar;
class InventorySlot;

class Inventory {
 public:
  static constexpr double kFlightMs = 500;

  explicit Inventory(GameClip& game);

  int itemcount = 30;
  int invcnt = 0;   // the page shown, 0..5
  int dumobj = 0;   // the slot pressed last (0: the blank placeholder)
  std::vector<rt::Point> xypos;  // home positions, index 0 unused

  void reset();                 // the set-up frame's fields
  void arrangeinventary();      // build the slots from the store and hook them
  void unhook();                // the end of play

  // The router's pick-up step for a tapped `object`N; false when nothing was taken.
  bool pickUpTapped(rt::Clip& tapped);
  bool clickFunction(int item, const std::string& flag);
  bool flying() const { return flights_ > 0; }

  int getspace(int item) const;     // the first taken slot holding the item, else 0
  int getfreespace() const;         // the first empty slot, else 0
  bool holds(int item) const { return getspace(item) != 0; }
  int units(int item) const;

  void rearrange1();                // use one unit of the slot pressed last
  void visiblefalse(int item);      // take the whole stack of an item out
  void rearrange();                 // compaction, then every record rewritten
  void restore();                   // rewrite all thirty slot records
  void writeRecord(int n);

  void down_Fun();
  void up_Fun();
  void zoomin(InventorySlot& slot);
  void zoomout(InventorySlot& slot);

  // Lifting: a slot shows the empty look while its item is dragged or shown in an inner view.
  void lift(int n, bool on);
  void refreshAll();

 private:
  InventoryBar* bar() const;
  InventorySlot* slot(int n) const;
  void land(int item);

  GameClip& game_;
  int flights_ = 0;
  std::map<int, int> arriving_;  // units in flight, by item
};

}  // namespace engine
