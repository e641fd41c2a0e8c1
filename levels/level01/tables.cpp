// Level 1's items and what moves them: the item table, the pick-up map, the close-ups of clues,
// and the drop rules with their socket groups.
#include "levels/kit/kit.h"
#include "levels/level01/sections.h"
#include "levels/level01/puzzles.h"

namespace levels::level01 {

using namespace kit::tables;

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Dustbin", "Object", "Clue",       "Clue", "Clue", "Clue", "Access Card",
                "Clue", "Bullet",  "Chess coin", "Coin", "Key",  ""};
  s.itemLooks = {{2, {Shape::Statue}},
                 {3, {Shape::Note, "Keypad"}},
                 {4, {Shape::Lens}},
                 {5, {Shape::Note, "Lamps", kYellow}},
                 {6, {Shape::Note, "Safe", kBlue}},
                 {8, {Shape::Note, "Tray", kGreen}}};
  s.checkArr.assign(51, 0);
  for (int stacked : {9, 10, 11}) s.checkArr[stacked] = 1;

  // object9..12 are Bullets, 13..17 Chess coins, 18..22 Coins, 23 the Key; the rest give item N.
  s.pickups = {{9, 12, 9}, {13, 17, 10}, {18, 22, 11}, {23, 23, 12}};

  s.innerViews = {{1, "iner1"}, {6, "iner2"}, {8, "iner3"}, {5, "iner4"}, {3, "iner5"}};
  // The dustbin goes once both things inside it are taken.
  s.closeRules = {{1, {"obj_taken12", "obj_taken6"}}};

  const auto objectGone = ItemUse::removeWhen({"obj_hit2", "obj_hit3"});
  DropRule key{12, "main1", "obj_hit1", {}, "zm1"};
  DropRule object1{2, "zoom8", "obj_hit2", {}, "zm2"};
  object1.use = objectGone;
  DropRule object2{2, "zoom11", "obj_hit3", {}, "zm3"};
  object2.use = objectGone;
  DropRule card{7, "zoom24", "obj_hit4", {}, kKeypadPath};
  card.frame = 0;  // the reader takes the card whatever it shows
  card.action = ClipAction::playFrom(23);
  DropRule lens{4, "iner4", "obj_hit5", {}, "zm5"};
  lens.action = ClipAction::goStop(2);

  SocketGroup chess{10, "zoom20", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::goStop(2)};
  SocketGroup coins{11, "zoom21", "zm11", 5, 11, ClipAction::playFrom(2), ClipAction::playFrom(2)};
  SocketGroup bullets{9, "zoom7", "zm16", 4, 16, ClipAction::playFrom(2), ClipAction::playFrom(2)};

  s.drops = {key, object1, object2, card, lens, chess, coins, bullets};
}

}  // namespace levels::level01
