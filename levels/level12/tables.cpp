// Level 12's items and what moves them: the item table, the pick-up map, the close-ups of the
// three clues and the nine drop rules.
#include "levels/kit/kit.h"
#include "levels/level12/codes.h"
#include "levels/level12/sections.h"

namespace levels::level12 {

using namespace kit::tables;

void addTables(engine::LevelSpec& s) {
  // Item 12, the Button, is named in the table but no pick-up gives it.
  s.str_name = {"",     "Hammer",      "Key",     "Clue",  "Clue",   "Clue", "Clue",
                "Wheel", "Tool", "Chessn coin", "Diamond", "Wheel", "Button", ""};
  s.itemLooks = {{3, {Shape::Piece, "Torn"}},
                 {4, {Shape::Piece, "Half", kBlue}},
                 {5, {Shape::Note, written(codes::kClueDials), kGreen}},
                 {6, {Shape::Note, written(codes::kClockPresses), kPink}},
                 {7, {Shape::Wheel, "Big"}},
                 {11, {Shape::Wheel, "Small", kBrass}}};
  s.checkArr.assign(14, 0);
  for (int stacked : {9, 10, 11}) s.checkArr[stacked] = 1;  // their slots show the count from 1

  // object1..8 give item N; object9..13 chess coins, 14..17 Diamonds, 18..21 the small Wheels.
  s.pickups = {{9, 13, 9}, {14, 17, 10}, {18, 21, 11}};

  s.innerViews = {{6, "iner1"}, {5, "iner2"}, {3, "iner3"}};

  // The Tool stays for its second use and goes with it, in either order.
  const Condition bothToolUses({"obj_hit4", "obj_hit19"});
  const auto winchRules = engine::multiStepDropRules(winch(), "main2");
  s.drops = {
      DropRule{2, "main1", "obj_hit1", {}, "zm1"},  // Key: the door to main2
      winchRules.at(0),                             // Wheel: on the winch at once
      DropRule{1, "zoom2", "obj_hit3", {}, "zm3"},  // Hammer: breaks the plaster
      DropRule{8, "zoom6", "obj_hit4", {}, "zm4", {}, 1, {}, ItemUse::removeWhen(bothToolUses)},
      DropRule{4, "iner3", "obj_hit5", {}, "zm5", {}, 1, {}, ItemUse::oneUnit(), ClipAction::goStop(2)},
      DropRule{8, "zoom23", "obj_hit19", {}, "zm19", {}, 1, {}, ItemUse::removeWhen(bothToolUses)},
      SocketGroup{9, "zoom15", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      SocketGroup{10, "zoom22", "zm11", 4, 11, ClipAction::goStop(2), ClipAction::playFrom(2)},
      SocketGroup{11, "zoom14", "zm15", 4, 15, ClipAction::playFrom(2), ClipAction::playFrom(2)},
  };
}

}  // namespace levels::level12
