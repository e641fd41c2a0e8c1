// Level 2's items and what moves them: the item table, the pick-up map, the close-ups of clues
// and the liquid, and the thirteen drop rules with their socket groups and the check `ss`.
#include "levels/kit/kit.h"
#include "levels/level02/sections.h"
#include "levels/level02/puzzles.h"

namespace levels::level02 {

using namespace kit::tables;

namespace {

// Drop rules 10-13: a Button released anywhere over the socket stage fills its own socket, and
// the check `ss` follows 100 ms later.
DropRule buttonSocket(int item, int socket) {
  DropRule r;
  r.item = item;
  r.label = "zoom21";
  r.flag = "obj_hit" + std::to_string(19 + socket);
  r.target = kCornerSliderName;
  r.frameClip = "s" + std::to_string(socket);
  r.frame = 1;
  r.action = ClipAction::goStop(2, r.frameClip);
  r.check = "ss";
  r.checkDelayMs = 100;
  return r;
}

}  // namespace

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",       "Wheel",  "Wheel",  "Clue", "Button", "Button", "Button", "Button", "Clue", "Liquid",
                "Clie",   "Cloth",  "Liquid", "Key",  "Key",    "Object", "Chess piece", "Handcuff", ""};
  // The Buttons each show the socket of the frame they fit.
  s.itemLooks = {{1, {Shape::Wheel, "Door"}},          {2, {Shape::Wheel, "Gate", kBrass}},
                 {3, {Shape::Note, "Sun moon"}},       {4, {Shape::Button, "4", kRed}},
                 {5, {Shape::Button, "1", kBlue}},     {6, {Shape::Button, "3", kGreen}},
                 {7, {Shape::Button, "2", kYellow}},   {8, {Shape::Note, "Letters", kBlue}},
                 {9, {Shape::Bottle, "Shut"}},         {10, {Shape::Note, "Colours", kGreen}},
                 {12, {Shape::Bottle, "Open", kTeal}}, {13, {Shape::Key, "Gate"}},
                 {14, {Shape::Key, "Exit", kSilver}},  {15, {Shape::Stone}}};
  s.checkArr.assign(51, 0);
  for (int stacked : {15, 16, 17}) s.checkArr[stacked] = 1;

  // object15..19 are Objects, 20..24 Chess pieces, 25..28 Handcuffs; the rest give item N.
  s.pickups = {{15, 19, 15}, {20, 24, 16}, {25, 28, 17}};

  s.innerViews = {{3, "iner1"}, {8, "iner2"}, {10, "iner3"}, {9, "iner4"}};
  // The liquid's bottle goes once what it held has been taken.
  s.closeRules = {{9, {"obj_taken12"}}};

  DropRule door{1, "main1", "obj_hit1", {}, "zm1"};
  DropRule exit{14, "main6", "obj_hit2", {}, "zm2"};
  const auto basinRules = engine::multiStepDropRules(basin(), "zoom13");
  const auto gateRules = engine::multiStepDropRules(gate(), "zoom29");

  SocketGroup objects{15, "zoom5", "zm6", 5, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)};
  SocketGroup chess{16, "zoom19", "zm11", 5, 11, ClipAction::playFrom(2), ClipAction::playFrom(2)};
  SocketGroup cuffs{17, "zoom28", "zm16", 4, 16, ClipAction::playFrom(2), ClipAction::goStop(2)};

  s.drops = {door, exit, basinRules.at(0), basinRules.at(1), gateRules.at(0), gateRules.at(1),
             objects, chess, cuffs,
             buttonSocket(5, 1), buttonSocket(7, 2), buttonSocket(6, 3), buttonSocket(4, 4)};

  // `ss`: all four Buttons in, the board's page. It looks the stage up when it runs, so it does
  // nothing once the view was left, and nothing when the stage already shows its page.
  engine::CompletionCheck ss;
  ss.flags = Condition::range("obj_hit", 20, 23);
  ss.frames = {{kCornerSliderName, 1}};
  ss.actions = {ClipAction::goStop(2, kCornerSliderName)};
  s.checks["ss"] = ss;
}

}  // namespace levels::level02
