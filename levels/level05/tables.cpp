// Level 5's items and what moves them: the item table, the pick-up map, the close-ups of the six
// clues, and the thirteen drop rules with their two socket groups and the check `s`.
#include "levels/kit/kit.h"
#include "levels/level05/codes.h"
#include "levels/level05/sections.h"

namespace levels::level05 {

using namespace kit::tables;

namespace {

// A drop target played from frame 2 by its own item on one label.
DropRule opens(int item, const std::string& label, int flag, const std::string& target, int frame = 1) {
  DropRule r{item, label, "obj_hit" + std::to_string(flag), {}, target};
  r.frame = frame;
  return r;
}

// Rules 11-13: an Object released over the panel `zm19` fills its own socket, and `s` follows
// 100 ms later.
DropRule panelSocket(int item, int socket) {
  DropRule r;
  r.item = item;
  r.label = "zoom12";
  r.flag = "obj_hit" + std::to_string(18 + socket);
  r.target = "zm19";
  r.frameClip = "s" + std::to_string(socket);
  r.frame = 1;
  r.action = ClipAction::playFrom(2, r.frameClip);
  r.check = "s";
  r.checkDelayMs = 100;
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",     "Key",   "Button", "Book",   "Clue",  "Key",    "Knife",        "Newspaper",
                "Clue", "Clue",  "Blade",  "Button", "Clue",  "Cutter piler", "Rope", "Object",
                "Object", "Object", "Handcuff", "Chess coin", ""};
  // Keys say the door they open, the Objects the socket they fill.
  s.itemLooks = {{1, {Shape::Key, "Hall"}},          {5, {Shape::Key, "Study", kSilver}},
                 {2, {Shape::Button, "", kRed}},      {11, {Shape::Button, "", kBlue}},
                 {4, {Shape::Note, "Slider"}},        {8, {Shape::Note, "Weather", kBlue}},
                 {9, {Shape::Note, "Press", kGreen}}, {12, {Shape::Note, written(codes::kCupboardLock), kPink}},
                 {15, {Shape::Block, "1", kRed}},     {16, {Shape::Block, "2", kGreen}},
                 {17, {Shape::Block, "3", kBlue}}};
  s.checkArr.assign(51, 0);
  for (int stacked : {18, 19}) s.checkArr[stacked] = 1;

  // object18..22 are Handcuffs, 23..24 Chess coins; every other object N gives item N.
  s.pickups = {{18, 22, 18}, {23, 24, 19}};

  s.innerViews = {{8, "iner1"}, {7, "iner2"}, {9, "iner3"}, {3, "iner4"}, {4, "iner5"}, {12, "iner6"}};

  // The hatch takes the Cutter piler only on its ready frame 8 and plays on from frame 9.
  DropRule cutter = opens(13, "zoom27", 8, "zm8", 8);
  cutter.action = ClipAction::playFrom(9);

  SocketGroup cuffs{18, "zoom20", "zm11", 5, 11, ClipAction::playFrom(2), ClipAction::playFrom(2)};
  SocketGroup coins{19, "main4", "zm9", 2, 9, ClipAction::playFrom(2), ClipAction::playFrom(2)};

  s.drops = {opens(1, "main1", 1, "zm1"),  opens(5, "main1", 2, "zm2"),   opens(14, "main4", 3, "zm3"),
             opens(2, "zoom3", 4, "zm4"),  opens(6, "zoom5", 5, "zm5"),   opens(11, "zoom8", 6, "zm6"),
             opens(10, "zoom21", 7, "zm7"), cutter,                      cuffs,
             coins,                        panelSocket(15, 1),           panelSocket(16, 2),
             panelSocket(17, 3)};

  // `s`: all three Objects in, the panel turns to its dials. It looks the panel up when it runs,
  // so it does nothing once the view was left, nor when the panel already shows its dials.
  engine::CompletionCheck check;
  check.flags = Condition::range("obj_hit", 19, 21);
  check.frames = {{"zm19", 1}};
  check.actions = {ClipAction::goStop(2, "zm19")};
  s.checks["s"] = check;
}

}  // namespace levels::level05
