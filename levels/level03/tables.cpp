// Level 3's items and what moves them: the item table, the pick-up map, the close-ups of the
// carried things with their two close rules, and the thirteen drop rules. The level has no
// completion check: every drop acts at once.
#include "levels/kit/kit.h"
#include "levels/level03/codes.h"
#include "levels/level03/sections.h"
#include "levels/level03/puzzles.h"

namespace levels::level03 {

using namespace kit::tables;

namespace {

DropRule plays(int item, const char* label, const char* flag, const char* target) {
  return {item, label, flag, {}, target};
}

DropRule shows(int item, const char* label, const char* flag, const char* target) {
  DropRule r = plays(item, label, flag, target);
  r.action = ClipAction::goStop(2);
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Spanner", "Hammer", "Stamp pad", "Knife", "Object", "Clue",  "Clue", "Book", "Crowbar",
                "Clue", "Stamp seal", "Wheel", "Key", "Stamp seal", "Pistol", "Box", "Tool", ""};
  s.itemLooks = {{6, {Shape::Piece, "Table"}},         {7, {Shape::Piece, "Half", kBlue}},
                 {10, {Shape::Note, written(codes::kCabinetLock), kGreen}},
                 {11, {Shape::Stone, "Plain", kGrey}}, {14, {Shape::Stone, "Inked", kRed}}};
  s.checkArr.assign(51, 0);
  s.checkArr[15] = 1;  // the Pistols stack, and their slot shows the count from one

  // object15..18 are Pistols, object19 the Box, object20 the Tool; the rest give item N.
  s.pickups = {{15, 18, 15}, {19, 19, 16}, {20, 20, 17}};

  s.innerViews = {{3, "iner1"}, {8, "iner2"}, {6, "iner3"}, {10, "iner4"}, {16, "iner5"}};
  // The stamp pad goes once its seal was taken; the box once its key was.
  s.closeRules = {{3, {"obj_taken14"}}, {16, {"obj_taken13"}}};

  const auto wheel = engine::multiStepDropRules(mechanism(), "main4");
  const auto stamp = engine::multiStepDropRules(book(), "iner2");
  SocketGroup pistols{15, "zoom20", "zm6", 4, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)};

  s.drops = {plays(9, "main2", "obj_hit1", "zm1"),
             wheel.at(0),
             plays(4, "zoom2", "obj_hit3", "zm3"),
             plays(1, "zoom3", "obj_hit4", "zm4"),
             shows(5, "zoom6", "obj_hit5", kRingBoardName),
             plays(13, "zoom8", "obj_hit10", "zm10"),
             plays(11, "iner1", "obj_hit11", "zm11"),
             stamp.at(0),
             shows(7, "iner3", "obj_hit13", "zm13"),
             plays(2, "iner5", "obj_hit14", "zm14"),
             plays(17, "zoom23", "obj_hit15", "zm15"),
             plays(17, "zoom24", "obj_hit16", "zm16"),
             pistols};
}

}  // namespace levels::level03
