// Level 8's items and what moves them: the item table, the pick-up map, the close-ups of the four
// clues, the nine drop rules and the checks `ss` (the exit door's key) and `ss1` (the two buttons
// in front of the slide board).
#include "levels/kit/kit.h"
#include "levels/level08/codes.h"
#include "levels/level08/sections.h"
#include "levels/level08/puzzles.h"

namespace levels::level08 {

using namespace kit::tables;

namespace {

// Rules 4-7: a key dropped on the door's keyhole plays it; only Key 6 sets the lock's flag and is
// used up, the others set nothing and stay to be tried again. `ss` follows 100 ms later.
DropRule key(int item, int flag, bool right) {
  DropRule r;
  r.item = item;
  r.label = "zoom24";
  r.flag = "obj_hit" + std::to_string(flag);
  r.setsFlag = right;
  r.target = "zm13";
  r.frameClip = "s1";
  r.overlapClip = "s1";
  r.use = right ? ItemUse::oneUnit() : ItemUse::keep();
  r.action = ClipAction::playFrom(2, "s1");
  r.check = "ss";
  return r;
}

// Rules 8 and 9: a Button released anywhere over the slide board's stage fills its own socket.
DropRule boardButton(int item, int socket) {
  DropRule r;
  r.item = item;
  r.label = "zoom23";
  r.flag = "obj_hit" + std::to_string(16 + socket);
  r.target = kSlideBoardName;
  r.frameClip = "s" + std::to_string(socket);
  r.action = ClipAction::playFrom(2, r.frameClip);
  r.check = "ss1";
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",    "Clue", "Clue",         "Button", "Button", "Clue",   "Key", "Key",
                "Key", "Key",  "Horse statue", "Star",   "Button", "Clue",   ""};
  // The four Keys differ only by their metal, as keys on a ring do: one of them opens the door.
  s.itemLooks = {{1, {Shape::Note, written(codes::kLightPanel)}},
                 {2, {Shape::Note, written(codes::kButtonSafe), kBlue}},
                 {5, {Shape::Note, written(codes::kBoxLock), kGreen}},
                 {13, {Shape::Note, "Slide", kPink}},
                 {3, {Shape::Button, "1", kOrange}},
                 {4, {Shape::Button, "2", kPurple}},
                 {12, {Shape::Button, "", kGreen}},
                 {6, {Shape::Key, "", kBrass}},
                 {7, {Shape::Key, "", kSilver}},
                 {8, {Shape::Key, "", kOrange}},
                 {9, {Shape::Key, "", kTeal}}};
  s.checkArr.assign(52, 0);
  for (int stacked : {10, 11, 12, 16, 17, 23}) s.checkArr[stacked] = 1;

  // object10, 11 are Horse statues, 12..16 Stars, 17..21 Buttons, 22 the last Clue (item 13).
  s.pickups = {{10, 11, 10}, {12, 16, 11}, {17, 21, 12}, {22, 22, 13}};

  s.innerViews = {{1, "iner1"}, {5, "iner2"}, {2, "iner3"}, {13, "iner4"}};

  s.drops = {
      SocketGroup{10, "main1", "zm1", 2, 1, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      SocketGroup{11, "zoom15", "zm3", 5, 3, ClipAction::playFrom(2), ClipAction::goStop(2)},
      SocketGroup{12, "zoom19", "zm8", 5, 8, ClipAction::playFrom(2), ClipAction::goStop(2)},
      key(6, 13, true), key(7, 14, false), key(8, 15, false), key(9, 16, false),
      boardButton(3, 1), boardButton(4, 2),
  };

  // `ss`: the right key is in; the wrong ones go and the game shows the room with the exit.
  engine::CompletionCheck ss;
  ss.flags = "obj_hit13";
  ss.removeItems = {7, 8, 9};
  ss.actions = {ClipAction::gotoLabel("main4")};
  s.checks["ss"] = ss;

  // `ss1`: both buttons in, the cover comes up. It looks the board up when it runs, so it does
  // nothing once the view was left (the board then takes its stage from the flags on entry).
  engine::CompletionCheck ss1;
  ss1.flags = engine::Condition({"obj_hit17", "obj_hit18"});
  ss1.frames = {{kSlideBoardName, 1}};
  ss1.actions = {ClipAction::goStop(2, kSlideBoardName)};
  s.checks["ss1"] = ss1;
}

}  // namespace levels::level08
