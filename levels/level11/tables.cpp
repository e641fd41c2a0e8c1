// Level 11's items and what moves them: the item table, the pick-up map, the five close-ups with
// the chains' close rules, the drop rules with their two socket groups, and the machine's drop.
#include "levels/kit/kit.h"
#include "levels/level11/codes.h"
#include "levels/level11/machine.h"
#include "levels/level11/sections.h"

namespace levels::level11 {

using namespace kit::tables;

namespace {

// A drop target played from frame 2 by its own item on one label.
DropRule opens(int item, const std::string& label, int flag, const std::string& target) {
  return DropRule{item, label, "obj_hit" + std::to_string(flag), {}, target};
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Clue",        "Key",   "Key",    "Tool",        "Hammer",      "Magnet",
                "Cycle chain", "Cloth", "Book", "Clue", "Key", "Button", "Cycle chain", "Cycle chain",
                "Object", "Button", ""};
  // Keys say what they open; the Cycle chains where each was found.
  s.itemLooks = {{1, {Shape::Note, written(codes::kDoorLock)}},
                 {10, {Shape::Note, written(codes::kCaseLock), kBlue}},
                 {2, {Shape::Key, "Room 2"}},
                 {3, {Shape::Key, "Room 3", kSilver}},
                 {11, {Shape::Key, "Safe", kOrange}},
                 {7, {Shape::Tag, "Bike", kGrey}},
                 {13, {Shape::Tag, "Link", kOrange}},
                 {14, {Shape::Tag, "Free", kGreen}},
                 {12, {Shape::Button, "", kRed}},
                 {16, {Shape::Button, "", kGreen}}};
  s.checkArr.assign(52, 0);
  for (int stacked : {15, 16}) s.checkArr[stacked] = 1;

  // object15..18 are Objects, object19..21 Buttons; every other object N gives item N.
  s.pickups = {{15, 18, 15}, {19, 21, 16}};
  // Taking the machine's Button puts the machine back to rest.
  s.pickupActions[20] = restMachine;

  s.innerViews = {{1, "iner1"}, {10, "iner2"}, {9, "iner3"}, {7, "iner4"}, {13, "iner5"}};
  // Each chain goes once the next one has been taken out of its close-up.
  s.closeRules = {{7, {"obj_taken13"}}, {13, {"obj_taken14"}}};

  // The Hammer stays after its first use and goes after its second, whichever comes first.
  const ItemUse hammer = ItemUse::removeWhen(Condition{"obj_hit15", "obj_hit18"});
  DropRule onBox = opens(5, "zoom22", 15, "zm15");
  onBox.use = hammer;
  DropRule magnet = opens(6, "iner5", 19, "zm19");
  magnet.action = ClipAction::goStop(2);

  const auto boxRules = engine::multiStepDropRules(chainBox(), "zoom4");
  auto bikeRules = engine::multiStepDropRules(bicycle(), "iner4");
  bikeRules.at(1).use = hammer;

  s.drops = {
      opens(2, "zoom3", 1, "zm1"),   // Key: the door opens on main1's passage to main2
      boxRules.at(0),                // the third Cycle chain, once the cover is open
      opens(3, "zoom8", 3, "zm3"),   // Key: the door opens on main1's passage to main3
      opens(8, "zoom10", 4, "zm4"),  // Cloth: wipes the shelf lock's plate clean
      opens(11, "zoom16", 5, "zm5"), // Key: the small safe and its Clue
      onBox,                         // Hammer: the crate, with the Magnet and an Object
      bikeRules.at(0),               // Tool on the bicycle
      bikeRules.at(1),               // then the Hammer: the second Cycle chain
      magnet,                        // Magnet: the third Cycle chain
      SocketGroup{15, "main5", "zm6", 4, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      SocketGroup{16, "zoom25", "zm11", 3, 11, ClipAction::playFrom(2), ClipAction::playFrom(2)},
  };
  // The Button on the machine has no guard: it may play the machine again and again.
  s.customDrops = {machineDrop};
}

}  // namespace levels::level11
