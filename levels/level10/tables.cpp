// Level 10's items and what moves them: the item table, the pick-up map, the close-ups of the
// carried clues, and the six drop rules. The level has no completion check: its five-socket
// holder opens inside its own drop rule.
#include "levels/kit/kit.h"
#include "levels/level10/codes.h"
#include "levels/level10/sections.h"
#include "levels/level10/puzzles.h"

namespace levels::level10 {

using namespace kit::tables;

namespace {

DropRule plays(int item, const char* label, const char* flag, const char* target) {
  return {item, label, flag, {}, target};
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Cloth", "Tool", "Access card", "Key",  "Clue",   "Button",  "Access card",
                "Clue", "Clue",  "Clue", "Clue",        "Clue", "Button", "Crowbar", ""};
  // The four Clue pieces show their place in the note, the other Clues their codes.
  s.itemLooks = {{3, {Shape::Note, "", kBlue}},       {7, {Shape::Note, "", kOrange}},
                 {6, {Shape::Button, "", kRed}},      {13, {Shape::Button, "", kGreen}},
                 {5, {Shape::Note, written(codes::kSixDialLock)}},
                 {8, {Shape::Note, written(codes::kEightDialLock, 4), kPink}},
                 {10, {Shape::Piece, "1", kYellow}},  {11, {Shape::Piece, "2", kGreen}},
                 {9, {Shape::Piece, "3", kBlue}},     {12, {Shape::Piece, "4", kPurple}}};
  s.checkArr.assign(51, 0);
  s.checkArr[13] = 1;  // the five Buttons stack, and their slot shows the count from one

  // object13..17 are Buttons (item 13), object18 the Crowbar; the rest give item N.
  s.pickups = {{13, 17, 13}, {18, 18, 14}};

  s.innerViews = {{1, "iner1"}, {8, "iner2"}, {9, "iner3"}, {10, "iner3"}, {11, "iner3"}, {12, "iner3"}, {5, "iner4"}};

  DropRule button = plays(6, "zoom13", "obj_hit5", kSwapBoardName);
  button.action = ClipAction::goStop(2);  // the board's page: laid out and playable
  s.drops = {plays(14, "main3", "obj_hit1", "zm1"),
             plays(2, "zoom2", "obj_hit2", "zm2"),
             plays(3, "zoom8", "obj_hit3", "zm3"),
             plays(4, "zoom11", "obj_hit4", "zm4"),
             button,
             SocketGroup{13, "zoom14", "zm14", 5, 14, ClipAction::playFrom(2), ClipAction::playFrom(2)}};
}

}  // namespace levels::level10
