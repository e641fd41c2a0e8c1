// Level 4's items and what moves them: the item table, the pick-up map, the close-ups of the clues,
// the Ball and the Bottle, and the ten drop rules with the check `ss` after the Access Card and
// the doll stand's own drop.
#include <array>

#include "levels/kit/kit.h"
#include "levels/level04/codes.h"
#include "levels/level04/doll_stand.h"
#include "levels/level04/sections.h"
#include "levels/level04/puzzles.h"

namespace levels::level04 {

using namespace kit::tables;

engine::RestoreSpec standRestore() {
  engine::RestoreSpec r = engine::RestoreSpec::shortPlus({"storearr7", "swapvar1"});
  r.exclusive = {{"hitauto1", "hitauto2", "hitauto3", "hitauto4"}};
  return r;
}

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Hammer", "Clue", "Tool", "Book", "Ball",  "Blade", "Clue", "Crowbar", "Clue", "Access Card",
                "Bottle", "Wheel", "Key", "Clue", "Doll", "Doll", "Doll", "Doll", "Button", ""};
  s.itemLooks = {{2, {Shape::Note, "Press"}},
                 {7, {Shape::Note, written(codes::kCabinet), kBlue}},
                 {9, {Shape::Note, "Deal", kGreen}},
                 {14, {Shape::Note, written(codes::kGauges), kPink}}};
  for (int doll = 15; doll <= 18; ++doll)  // each in its own colour, as the stand asks for them
    s.itemLooks[doll] = {Shape::Doll, codes::kDollFaces[static_cast<std::size_t>(doll - 15)],
                         std::array{kRed, kBlue, kGreen, kYellow}[static_cast<std::size_t>(doll - 15)]};
  s.checkArr.assign(51, 0);
  s.checkArr[19] = 1;  // only the Buttons stack

  // object19..23 are the five Buttons; the rest give item N.
  s.pickups = {{19, 23, 19}};

  s.innerViews = {{2, "iner1"}, {5, "iner2"}, {4, "iner3"}, {7, "iner4"}, {11, "iner5"}, {14, "iner6"}, {9, "iner7"}};
  // The Ball and the Bottle go once what they held has been taken.
  s.closeRules = {{5, {"obj_taken13"}}, {11, {"obj_taken14"}}};

  // The Crowbar opens two things; whichever comes second takes it.
  const ItemUse crowbar = ItemUse::removeWhen({"obj_hit4", "obj_hit5"});
  DropRule blade{6, "zoom2", "obj_hit1", {}, "zm1"};
  DropRule tool{3, "zoom4", "obj_hit2", {}, "zm2"};
  DropRule key{13, "zoom4", "obj_hit3", {}, "zm3"};
  DropRule crate{8, "main2", "obj_hit4", {}, "zm4"};
  crate.use = crowbar;
  DropRule bottle{8, "iner5", "obj_hit5", {}, "zm5"};
  bottle.use = crowbar;
  DropRule hammer{1, "zoom14", "obj_hit15", {}, "zm15"};
  DropRule card{10, "zoom16", "obj_hit16", {}, "zm16"};
  card.check = "ss";
  card.checkDelayMs = 200;
  const auto wheelRules = engine::multiStepDropRules(wheel(), "zoom26");
  SocketGroup buttons{19, "zoom15", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)};

  s.drops = {blade, tool, key, crate, bottle, hammer, card, wheelRules.at(0), buttons};
  // Rule 10: a Doll onto the first empty stand slot under it; the stand's check follows.
  s.customDrops = {standDrop("zoom25", kStandName, 11)};

  // `ss`: the card is in; 200 ms later the game clip goes to main3, wherever it is (an inner view
  // opened meanwhile is closed first).
  engine::CompletionCheck ss;
  ss.flags = Condition("obj_hit16");
  ss.actions = {ClipAction::gotoLabel("main3")};
  s.checks["ss"] = ss;
}

}  // namespace levels::level04
