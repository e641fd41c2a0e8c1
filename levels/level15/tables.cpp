// Level 15's items and what moves them: the item table, the pick-up map, the close-ups of the
// eleven carried notes and pots, their close rules, the drop rules and the check `ss`.
#include "levels/kit/kit.h"
#include "levels/level15/codes.h"
#include "engine/kinds/rattling_door.h"
#include "levels/level15/sections.h"

namespace levels::level15 {

using namespace kit::tables;

namespace {

// A key on its door: the door may be resting or rattling, and opens from its opening frame.
DropRule key(int item, const char* label, int hit, const char* door) {
  DropRule r = dropOn(item, label, hit, door, 0);
  r.action = ClipAction::playFrom(engine::RattlingDoorParams::kRattleEnd + 1);
  return r;
}

// One item used on two targets: it stays after the first and goes with the second.
DropRule shared(int item, const char* label, int hit, const char* target, int first, int second) {
  DropRule r = dropOn(item, label, hit, target);
  r.use = ItemUse::removeWhen(Condition({"obj_hit" + std::to_string(first), "obj_hit" + std::to_string(second)}));
  return r;
}

// A drop that shows its target's frame 2 at once.
DropRule shows(int item, const char* label, int hit, const char* target) {
  DropRule r = dropOn(item, label, hit, target);
  r.action = ClipAction::goStop(2);
  return r;
}

// One Object on its own socket of the box in zoom19: the whole box is hit-tested, the socket
// shows it, and `ss` opens the box once all four are in.
DropRule boxSocket(int item, int hit, const char* socket) {
  DropRule r{item, "zoom19", "obj_hit" + std::to_string(hit), {}, "zm22"};
  r.frameClip = socket;
  r.action = ClipAction::goStop(2, socket);
  r.check = "ss";
  r.checkDelayMs = 100;
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",       "Pot",    "Map",    "Clue",   "Cutter plier", "Handcuff",  "Clue",     "Hammer",
                "Clue",   "Object", "Clue",   "Clue",   "Key",          "Clue",      "Card",     "Tool",
                "Key",    "Clue",   "Knife",  "Pot",    "Object",       "Object",    "Object",   "Object",
                "Button", "Handcuffs", "Handcuff", "Coin", "Clue",      "Blade",     ""};
  // The Objects show the socket of the box they fill; the Clues their codes or their tasks.
  s.itemLooks = {{1, {Shape::Tag, "Big", kBrown}},
                 {19, {Shape::Tag, "Small", kOrange}},
                 {3, {Shape::Note, "1 2", kYellow}},
                 {6, {Shape::Piece, "Half", kPink}},
                 {8, {Shape::Piece, "Torn", kGreen}},
                 {10, {Shape::Note, "Pump " + std::to_string(codes::kPipePresses), kBlue}},
                 {11, {Shape::Note, written(codes::kZoom14Dials)}},
                 {13, {Shape::Note, written(codes::kKeypad), kPurple}},
                 {17, {Shape::Note, written(codes::kCardDials), kTeal}},
                 {28, {Shape::Note, written(codes::kZoom31Dials), kGrey}},
                 {5, {Shape::Tag, "Whole", kSilver}},
                 {26, {Shape::Tag, "Half", kGrey}},
                 {9, {Shape::Coin, "", kTeal}},
                 {20, {Shape::Block, "1", kRed}},
                 {21, {Shape::Block, "2", kGreen}},
                 {22, {Shape::Block, "3", kBlue}},
                 {23, {Shape::Block, "4", kYellow}},
                 {12, {Shape::Key, "Room 5"}},
                 {16, {Shape::Key, "Room 7", kSilver}}};
  s.checkArr.assign(51, 0);
  for (int item = 24; item <= 27; ++item) s.checkArr[item] = 1;

  // The Blade is handed over by the three-layer view's last tap under `obj_taken41`; its row here
  // lets that flag count it as taken.
  s.pickups = {{24, 28, 24}, {29, 34, 25}, {35, 36, 26}, {37, 39, 27}, {40, 40, 28}, {41, 41, 29}};
  s.innerViews = {{1, "iner1"},  {19, "iner2"}, {5, "iner3"},  {2, "iner4"},  {11, "iner5"}, {8, "iner6"},
                  {28, "iner7"}, {13, "iner8"}, {3, "iner9"},  {17, "iner10"}, {10, "iner11"}};
  s.closeRules = {{1, Condition("obj_taken19")},
                  {19, Condition("obj_taken28")},
                  {5, Condition({"obj_taken35", "obj_taken36"})}};

  s.drops = {
      key(12, "main5", 1, "zm1"),
      key(16, "main7", 2, "zm2"),
      dropOn(29, "zoom6", 3, "zm3"),             // the Blade cuts the wall open
      shared(18, "zoom9", 4, "zm4", 4, 5),       // the Knife, twice
      shared(18, "zoom18", 5, "zm5", 4, 5),
      shared(7, "zoom11", 26, "zm26", 26, 27),   // the Hammer, twice
      shared(7, "zoom29", 27, "zm27", 26, 27),
      shows(9, "zoom15", 28, "zm28"),            // the Object opens the pipe lock's page
      shared(15, "zoom27", 29, "zm29", 29, 30),  // the Tool, twice
      shared(15, "zoom36", 30, "zm30", 29, 30),
      dropOn(4, "iner3", 31, "zm31"),            // the Cutter plier cuts the Handcuff in two
      shows(6, "iner6", 32, "zm32"),             // the two Clues join
      dropOn(14, "zoom39", 33, "zm33"),          // the Card opens the card lock's page
      SocketGroup{24, "zoom23", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::goStop(2)},
      SocketGroup{25, "zoom30", "zm11", 6, 11, ClipAction::playFrom(2), ClipAction::goStop(2)},
      SocketGroup{26, "zoom4", "zm17", 2, 17, ClipAction::playFrom(2), ClipAction::goStop(2)},
      SocketGroup{27, "zoom38", "zm19", 3, 19, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      boxSocket(20, 22, "s1"),
      boxSocket(21, 23, "s2"),
      boxSocket(22, 24, "s3"),
      boxSocket(23, 25, "s4"),
  };

  // `ss`: all four Objects in, the box opens; it finds no box once the view was left.
  engine::CompletionCheck box;
  box.flags = Condition::range("obj_hit", 22, 25);
  box.frames = {{"zm22", 1}};
  box.actions = {ClipAction::playFrom(2, "zm22")};
  s.checks["ss"] = box;
}

}  // namespace levels::level15
