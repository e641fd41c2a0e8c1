// Level 14's items and what moves them: the item table, the pick-up map, the close-ups of the
// six carried items, the drop rules and the belt's completion check.
#include "levels/kit/kit.h"
#include "levels/level14/codes.h"
#include "levels/level14/sections.h"

namespace levels::level14 {

using namespace kit::tables;

namespace {

// An item on a target that rests on frame 1 and plays from frame 2.
DropRule opens(int item, const char* label, int hit, const char* target) {
  return DropRule{item, label, "obj_hit" + std::to_string(hit), {}, target};
}

// One Object on its own socket of the belt: the whole belt is hit-tested, the socket shows it,
// and the check `ss2` turns the belt to its page once both are in.
DropRule beltSocket(int item, int hit, const char* socket) {
  DropRule r{item, "zoom3", "obj_hit" + std::to_string(hit), {}, "zm22"};
  r.frameClip = socket;
  r.action = ClipAction::goStop(2, socket);
  r.check = "ss2";
  r.checkDelayMs = 100;
  return r;
}

// The Key in the hall's lock: the lock plays, and 1000 ms after the drop it is gone (while the
// hall is still shown; later visits hide it by its flag).
DropRule keyInTheLock() {
  DropRule r = opens(4, "main2", 1, "zm1");
  r.check = "keygone";
  r.checkDelayMs = 1000;
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",       "Object",   "Object", "Cloth",  "Key",    "Clue",  "Lathi",    "Clue",
                "Clue",   "Clue",     "Clue",   "Book",   "Crowbar", "Rope", "Clue",     "Rope",
                "Handcuff", "Button", "Pistol", "Button", "Stone",  "Wetcloth", "Wood", ""};
  // The Objects show the belt socket they fill, the Ropes where they hang.
  s.itemLooks = {{1, {Shape::Block, "1", kRed}},
                 {2, {Shape::Block, "2", kBlue}},
                 {5, {Shape::Note, written(codes::kDigitKeypad)}},
                 {7, {Shape::Note, written(codes::kZoom11Dials), kBlue}},
                 {8, {Shape::Piece, "Torn", kGreen}},
                 {9, {Shape::Piece, "Half", kPink}},
                 {10, {Shape::Note, written(codes::kZoom21Dials), kYellow}},
                 {14, {Shape::Note, "1-14", kOrange}},
                 {13, {Shape::Rope, "Ledge"}},
                 {15, {Shape::Rope, "Exit", kGrey}},
                 {17, {Shape::Button, "", kRed}},
                 {19, {Shape::Button, "", kGreen}}};
  s.checkArr.assign(51, 0);
  for (int item = 16; item <= 20; ++item) s.checkArr[item] = 1;

  s.pickups = {{16, 17, 16}, {18, 22, 17}, {23, 27, 18}, {28, 29, 19}, {30, 31, 20}, {32, 32, 21}, {33, 33, 22}};
  s.innerViews = {{7, "iner1"}, {5, "iner2"}, {11, "iner3"}, {8, "iner4"}, {10, "iner5"}, {14, "iner6"}};

  const auto fixtureRules = engine::multiStepDropRules(fixture(), "zoom4");
  const auto ledgeRules = engine::multiStepDropRules(ledge(), "main5");
  const auto exitRules = engine::multiStepDropRules(exitDoor(), "zoom27");
  s.drops = {
      keyInTheLock(),                  // Key: the lock plays and goes
      opens(6, "main3", 2, "zm2"),     // Lathi: the passage to main4
      ledgeRules.at(0),                // Crowbar: zm3 rests on frame 12
      ledgeRules.at(1),                // Rope: zm3 opens on main6
      fixtureRules.at(0),              // Cloth: only once the fixture is open (frame 6)
      opens(21, "zoom6", 5, "zm5"),    // Wetcloth: wipes the five-dial code clean
      exitRules.at(0),                 // Wood: the exit rests on frame 28
      exitRules.at(1),                 // Rope: the escape
      opens(9, "iner4", 27, "zm27"),   // Clue 9 joins Clue 8
      SocketGroup{17, "zoom20", "zm6", 5, 6, ClipAction::goStop(2), ClipAction::goStop(2)},
      SocketGroup{18, "zoom22", "zm11", 5, 11, ClipAction::goStop(2), ClipAction::goStop(2)},
      SocketGroup{16, "zoom8", "zm16", 2, 16, ClipAction::goStop(2), ClipAction::goStop(2)},
      SocketGroup{19, "zoom23", "zm18", 2, 18, ClipAction::goStop(2), ClipAction::goStop(2)},
      SocketGroup{20, "zoom26", "zm20", 2, 20, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      beltSocket(1, 22, "s1"),
      beltSocket(2, 23, "s2"),
  };

  // `ss2`: both Objects in, the belt turns to its page; it finds no belt once the view was left.
  engine::CompletionCheck belt;
  belt.flags = Condition({"obj_hit22", "obj_hit23"});
  belt.frames = {{"zm22", 1}};
  belt.actions = {ClipAction::goStop(2, "zm22")};
  s.checks["ss2"] = belt;

  engine::CompletionCheck keyGone;
  keyGone.flags = Condition("obj_hit1");
  keyGone.actions = {ClipAction::hide("zm1")};
  s.checks["keygone"] = keyGone;
}

}  // namespace levels::level14
