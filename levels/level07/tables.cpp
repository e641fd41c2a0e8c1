// Level 7's items and what moves them: the item table, the pick-up map, the close-ups of the six
// carried things with their three close rules, and the twelve drop rules with their two socket
// groups.
#include "levels/kit/puzzle_parts.h"
#include "levels/kit/kit.h"
#include "levels/level07/codes.h"
#include "levels/level07/sections.h"

namespace levels::level07 {

using namespace kit::tables;

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",      "Clue",  "Blade", "Tape roll", "Brush", "Key",   "Cloth", "Clue", "Iron rod",
                "Fingerprint Powder", "Cutterplier", "Clue", "Clue", "Fingerprint Powder", "Brush",
                "Tape roll", "Button", "Button", ""};
  // The things of one name say the step of the fingerprint they stand at.
  s.itemLooks = {{1, {Shape::Note, "L R"}},
                 {7, {Shape::Note, written(codes::kDrawerLock), kBlue}},
                 {11, {Shape::Note, "Tap", kGreen}},
                 {12, {Shape::Note, "Print", kGrey}},
                 {3, {Shape::Tag, "Plain", kGrey}},
                 {15, {Shape::Tag, "Print", kBlue}},
                 {4, {Shape::Tag, "Clean", kWhite}},
                 {14, {Shape::Tag, "Dusted", kGrey}},
                 {9, {Shape::Box, "Tin", kSilver}},
                 {13, {Shape::Tag, "Powder", kWhite}},
                 {16, {Shape::Button, "", kRed}},
                 {17, {Shape::Button, "", kBlue}}};
  s.checkArr.assign(52, 0);
  for (int stacked : {16, 17}) s.checkArr[stacked] = 1;

  // object16..19 are Buttons of item 16, object20..23 Buttons of item 17; object N gives item N.
  s.pickups = {{16, 19, 16}, {20, 23, 17}};

  s.innerViews = {{7, "iner1"}, {1, "iner2"}, {9, "iner3"}, {13, "iner4"}, {12, "iner5"}, {11, "iner6"}};
  // A close-up whose content has been taken leaves the inventory when it is closed.
  s.closeRules = {{9, "obj_taken13"}, {13, "obj_taken14"}, {12, "obj_taken15"}};

  // The exit: the Iron rod once the Cutterplier has freed it, on whatever frame it shows; then
  // the Blade, only at rest on frame 70. The Blade serves the exit and the box in zoom6: whichever
  // use comes second takes it.
  DropRule rod = dropOn(8, "main3", 2, "zm2", 0);
  rod.also = "obj_hit7";
  rod.action = ClipAction::playFrom(32);
  DropRule bladeOnExit = dropOn(2, "main3", 3, "zm2", 70);
  bladeOnExit.use = ItemUse::removeWhen({"obj_hit3", "obj_hit5"});
  bladeOnExit.action = ClipAction::playFrom(71);
  DropRule bladeOnBox = dropOn(2, "zoom6", 5, "zm5");
  bladeOnBox.use = ItemUse::removeWhen({"obj_hit3", "obj_hit5"});

  SocketGroup first{16, "zoom10", "zm11", 4, 11, ClipAction::playFrom(2), ClipAction::playFrom(2)};
  SocketGroup second{17, "zoom19", "zm15", 4, 15, ClipAction::playFrom(2), ClipAction::playFrom(2)};

  s.drops = {dropOn(5, "main1", 1, "zm1"), rod, bladeOnExit, dropOn(6, "zoom2", 4, "zm4"), bladeOnBox,
             dropOn(15, "zoom11", 6, "zm6"), dropOn(10, "zoom20", 7, "zm7"), dropOn(4, "iner4", 8, "zm8")};
  for (DropRule& r : engine::multiStepDropRules(tapeProp(), "iner5")) s.drops.push_back(std::move(r));
  s.drops.push_back(first);
  s.drops.push_back(second);
}

engine::MultiStepParams tapeProp() {
  engine::MultiStepParams p;
  p.name = "zm9";
  p.stages = {engine::PropStage::drop(14, "obj_hit9", 33, "Brush"),
              engine::PropStage::drop(3, "obj_hit10", 39, "Tape roll")};
  p.caption = "Dusty print";
  p.stageCaptions = {"Dusty print", "Brushed print", "Lifted print"};
  return p;
}

}  // namespace levels::level07
