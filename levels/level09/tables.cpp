// Level 9's items and what moves them: the item table, the pick-up map, the close-ups of the
// three carried clues, the eleven drop rules with their three socket groups, and the note's
// completion check `ss`.
#include "levels/kit/kit.h"
#include "levels/level09/sections.h"

namespace levels::level09 {

using namespace kit::tables;

namespace {

// A drop target played from frame 2 by its own item on one label while it shows frame 1.
DropRule opens(int item, const std::string& label, int flag, const std::string& target) {
  return DropRule{item, label, "obj_hit" + std::to_string(flag), {}, target};
}

// Rules 9 to 11: a Clue released anywhere over the note fills its own socket, which then shows
// the piece; `ss` follows 100 ms later.
DropRule notePiece(int item, int socket) {
  DropRule r = opens(item, "iner2", 16 + socket, kNote);
  r.frameClip = "s" + std::to_string(socket);
  r.action = ClipAction::goStop(2, r.frameClip);
  r.check = "ss";
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Key",  "Key",  "Clue", "Battery", "Cutter plier", "Tool", "Clue",
                "Clue", "Clue", "Clue", "Clue", "Button",  "Bird",         "Diamond", ""};
  // The six Clues share a name: each carries a word of its own, a piece of the torn note the
  // place it fills on it; the two Keys say what they open.
  s.itemLooks = {{1, {Shape::Key, "Box"}},           {2, {Shape::Key, "Door", kSilver}},
                 {3, {Shape::Note, "Gauges"}},       {7, {Shape::Note, "Board", kBlue}},
                 {8, {Shape::Piece, "3", kPink}},    {9, {Shape::Piece, "2", kGreen}},
                 {10, {Shape::Note, "Torn", kGrey}}, {11, {Shape::Piece, "1", kYellow}}};
  s.checkArr.assign(51, 0);
  for (int stacked : {12, 13, 14}) s.checkArr[stacked] = 1;

  // object12..16 are Buttons, object17..20 Birds, object21 and 22 Diamonds; the rest give item N.
  s.pickups = {{12, 16, 12}, {17, 20, 13}, {21, 22, 14}};

  s.innerViews = {{3, "iner1"}, {10, "iner2"}, {7, "iner3"}};

  const auto device = engine::multiStepDropRules(twoStageDevice(), "zoom10");
  s.drops = {
      opens(5, "zoom3", 1, "zm1"),  // Cutter plier: the cage, with a Key
      opens(1, "zoom4", 2, "zm2"),  // that Key: the box, with the Clue (3)
      opens(2, "main1", 3, "zm3"),  // the other Key: main1's door to main2
      device.at(0),                 // Tool: the device's first stage
      device.at(1),                 // Battery: its second stage
      SocketGroup{12, "zoom24", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::goStop(2)},
      SocketGroup{13, "zoom17", "zm11", 4, 11, ClipAction::playFrom(2), ClipAction::gotoLabel("main3")},
      SocketGroup{14, "main4", "zm15", 2, 15, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      notePiece(11, 1),
      notePiece(9, 2),
      notePiece(8, 3),
  };

  // `ss`: the three pieces on the note, which then shows assembled. It looks the note up when it
  // runs, so it does nothing once iner2 was closed (the note shows assembled on the next visit).
  engine::CompletionCheck ss;
  ss.flags = engine::Condition::range("obj_hit", 17, 19);
  ss.actions = {ClipAction::goStop(2, kNote)};
  s.checks["ss"] = ss;
}

}  // namespace levels::level09
