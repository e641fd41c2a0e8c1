// Level 6's items and what moves them: the item table, the pick-up map, the close-ups of the
// clues, the cards, the bag and the laptop, the Bag's close rule and the twelve drop rules.
#include <array>

#include "levels/kit/kit.h"
#include "levels/level06/codes.h"
#include "levels/level06/sections.h"

namespace levels::level06 {

using namespace kit::tables;

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Ladder", "Spoon",  "Chisel", "Object", "Magnet",      "Key",         "Clue",
                "Card", "Card",   "Card",   "Card",   "Rope",   "Crowbar",     "Iron spring", "Access card",
                "Clue", "Clue",   "Clue",   "Clue",   "Bag",    "Clue",        "Labtop",      "Button",
                ""};
  // Each Clue shows the code it carries (or the torn half it is), each Card its face.
  s.itemLooks = {{7, {Shape::Note, written(codes::kFourDials)}},
                 {16, {Shape::Piece, "Half", kGreen}},
                 {17, {Shape::Piece, "Torn", kBlue}},
                 {18, {Shape::Note, written(codes::kCardReader), kPink}},
                 {19, {Shape::Note, written(codes::kBagLock), kYellow}},
                 {21, {Shape::Note, written(codes::kExitKeypad), kTeal}}};
  for (int card = 8; card <= 11; ++card)
    s.itemLooks[card] = {Shape::Note, codes::kOrderFaces[static_cast<std::size_t>(card - 8)],
                         std::array{kOrange, kPurple, kYellow, kGrey}[static_cast<std::size_t>(card - 8)]};
  s.checkArr.assign(52, 0);
  s.checkArr[23] = 1;  // the Buttons stack and show their count from 1

  // object23..27 are Buttons; the rest give item N.
  s.pickups = {{23, 27, 23}};

  s.innerViews = {{7, "iner1"},  {8, "iner2"},  {9, "iner2"},  {10, "iner2"}, {11, "iner2"}, {19, "iner3"},
                  {17, "iner4"}, {18, "iner5"}, {20, "iner6"}, {22, "iner7"}, {21, "iner8"}};
  // The Bag goes once the laptop has been taken out of it.
  s.closeRules = {{20, {"obj_taken22"}}};

  const auto hatchRules = engine::multiStepDropRules(hatch(), "main3");
  const auto chestRules = engine::multiStepDropRules(chest(), "zoom4");
  s.drops = {
      DropRule{14, "main3", "obj_hit1", {}, "zm1"},  // Iron spring: shows the view button zoom30
      hatchRules.at(0),                              // Crowbar: zm2 rests at frame 21
      hatchRules.at(1),                              // Rope: zm2 opens on main4
      DropRule{3, "zoom2", "obj_hit4", {}, "zm4"},   // Chisel: arms the press-count lock
      chestRules.at(0),                              // Object: zm5 to its first stop at once
      DropRule{5, "zoom5", "obj_hit7", {}, "zm7"},   // Magnet: frees the Key
      DropRule{6, "zoom6", "obj_hit8", {}, "zm8"},   // Key: frees Clue 7
      DropRule{2, "zoom7", "obj_hit9", {}, "zm9"},   // Spoon: the way to main2
      DropRule{15, "zoom23", "obj_hit10", {}, "zm10"},  // Access card: opens the keypad
      DropRule{16, "iner4", "obj_hit11", {}, "zm11"},   // Clue 16 joins Clue 17
      DropRule{1, "main1", "obj_hit12", {}, "zm12"},    // Ladder: shows the view button zoom8
      // Five Buttons, one a socket; the fifth opens the board on the Access card.
      SocketGroup{23, "zoom20", "zm15", 5, 15, ClipAction::playFrom(2), ClipAction::goStop(2)},
  };
}

}  // namespace levels::level06
