#pragma once
// OrderedSlotStand: level 4's doll stand. Four slots take four look-alike dolls, one a slot; the
// stand opens on its reward once they stand in one order and the clue view has been seen. A tap
// on a filled slot hands its doll back to the inventory, so the dolls can be rearranged freely.
//
// What stands in each slot lives in the state store's stand fields ("hitauto1".."hitauto4": 1..4
// a doll, 5 empty), which are also the frames the slot clips show. The level's drop of a doll
// (standDrop) fills a slot; the check after it (standCheck, 100 ms later) opens the stand when
// the order holds. Every entry works the open state out again from the fields.
//
// Timeline: frame 1 closed, slots live (the entry test); frame 2 open: the input lock goes off
// and the reward is hidden once taken.
#include <string>
#include <vector>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::level04 {

struct StandParams {
  std::string fieldPrefix = "hitauto";  // slot k's field: prefix + k
  std::vector<int> order;               // the solved value of each slot, s1 first
  std::string seenFlag;                 // the clue view's seen flag, needed for opening
  int firstItem = 15;                   // value v is the doll of item firstItem - 1 + v
  int rewardObject = 0;                 // the pick-up `object`N on the open stand
  std::string rewardCaption;
  std::vector<std::string> faces;       // what each doll looks like, value 1 first
  std::vector<unsigned> colours;
  int checkDelayMs = 100;
  double width = 520, height = 300;

  int slots() const { return static_cast<int>(order.size()); }
  int empty() const { return slots() + 1; }
  std::string field(int slot) const { return fieldPrefix + std::to_string(slot); }
};

class OrderedSlotStand : public rt::Clip {
 public:
  explicit OrderedSlotStand(StandParams params);
  const StandParams& params() const { return params_; }
  rt::Clip* slot(int k) const { return child("s" + std::to_string(k)); }
  bool open() const { return currentFrame() == 2; }
  // ss1: the slots show the solved order and the clue has been seen: the stand opens.
  void check();
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void finish();
  void clickFun(int k);
  bool solvedBy(const std::vector<int>& values) const;

  StandParams params_;
};

// Level 4's drop of a doll on the stand `name` in the view `label`: the first empty slot the
// dragged doll overlaps takes it (its field and the slot's played flag obj_hit(firstFlag + k - 1)
// saved, one doll used up), and the stand's check follows.
engine::CustomDrop standDrop(std::string label, std::string name, int firstFlag);

}  // namespace levels::level04
