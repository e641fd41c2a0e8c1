// Level 13's items and what moves them: the item table, the pick-up map, the twelve close-ups,
// their close rules, the drop rules and the two completion checks.
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"
#include "levels/level13/sections.h"

namespace levels::level13 {

using namespace kit::tables;

namespace {

// A socket of its own for one item: the item fits while its socket is free and rests on frame 1;
// `overlap` names the clip the item must be released over (empty: the whole target).
DropRule socketRule(int item, const std::string& label, int flag, const std::string& target, int socket,
                    const std::string& overlap, const std::string& check) {
  const std::string s = "s" + std::to_string(socket);
  DropRule r = dropOn(item, label, flag, target, 1);
  r.frameClip = s;
  r.overlapClip = overlap;
  r.action = ClipAction::playFrom(2, s);
  r.check = check;
  return r;
}

}  // namespace

// The Cup holder's sockets and their flags, in the order a Cup fills them.
const std::vector<int>& cupFlags() {
  static const std::vector<int> flags{18, 19, 20, 27, 28};
  return flags;
}

void addTables(engine::LevelSpec& s) {
  s.str_name = {"",      "Clue piece", "Clue piece", "Clue piece", "Clue piece", "Handcuff clue", "Object", "Object",
                "Object", "Clue",      "Clue",       "Pistol",     "Clue",       "Clue",          "Hammer", "Cloth",
                "Key",    "Clue",      "Acid",       "Clue",       "Clue",       "bullet",        "Handle", "Lathi",
                "Key",    "Acid",      "Pistol",     "Object",     "Handcuff",   "Cup",           "Clue",   ""};
  // Items of one name each show what sets them apart: a clue its code (from codes.h, as its lock
  // takes it), a piece its number, an Object its shape.
  s.itemLooks = {
      {1, {Shape::Piece, "4", kYellow}},  // the fourth clue piece, which the other three fit into
      {2, {Shape::Piece, "1", kBlue}},
      {3, {Shape::Piece, "2", kGreen}},
      {4, {Shape::Piece, "3", kPink}},
      {6, {Shape::Box, written(codes::kTwelveDials)}},  // the cabinet's code; the Key waits inside
      {7, {Shape::Block, "", kPurple}},                  // fits into the boxed Object
      {8, {Shape::Key, "", kSilver}},                    // opens the cabinet
      {27, {Shape::Coin, "", kOrange}},                  // the five for the Object stand
      {9, {Shape::Note, written(codes::kShelfDials)}},
      {10, {Shape::Note, written(codes::kHallLeftCode) + "\n" + written(codes::kHallRightCode), kBlue}},
      {12, {Shape::Note, "Grid", kGreen}},          // laid over the Clue with holes
      {13, {Shape::Note, "o o o\no o o", kGrey}},  // the Clue with holes
      {17, {Shape::Note, written(codes::kCupboardDials), kPink}},
      {19, {Shape::Note, "Swap", kOrange}},
      {20, {Shape::Note, written(codes::kGateCode), kPurple}},
      {30, {Shape::Note, written(codes::kCabinetDials), kTeal}},
      {11, {Shape::Pistol, "Empty"}},
      {26, {Shape::Pistol, "Loaded", kSilver}},
      {16, {Shape::Key, "Box", kSilver}},
      {24, {Shape::Key, "Door", kBrass}},
      {18, {Shape::Bottle, "Shut", kBrown}},
      {25, {Shape::Bottle, "Open"}},
  };
  s.checkArr.assign(51, 0);
  for (int stacked : {27, 28, 29}) s.checkArr[stacked] = 1;  // their slots show the count from 1

  // object27..31 give the Objects, 32..35 the Handcuffs, 36..40 the Cups, 41 the drawer's Clue.
  s.pickups = {{27, 31, 27}, {32, 35, 28}, {36, 40, 29}, {41, 41, 30}};

  s.innerViews = {{1, "iner1"},  {6, "iner2"},  {10, "iner3"}, {9, "iner4"},   {18, "iner5"}, {19, "iner6"},
                  {13, "iner7"}, {17, "iner8"}, {20, "iner9"}, {11, "iner10"}, {5, "iner11"}, {30, "iner12"}};
  // An item whose close-up held a pick-up goes once that pick-up is taken.
  s.closeRules = {{6, "obj_taken24"}, {18, "obj_taken25"}, {11, "obj_taken26"}};

  DropRule doorKey = dropOn(24, "main1", 1, "zm1", 0);  // any frame: also during a rattle
  doorKey.action = ClipAction::playFrom(29);
  DropRule pistol = dropOn(26, "main8", 2, "zm2", 0);
  pistol.action = ClipAction::playFrom(32);
  DropRule cabinet = dropOn(8, "zoom3", 3, "zm3");
  cabinet.action = ClipAction::goStop(2);  // the twelve dials appear
  DropRule clueOnClue = dropOn(12, "iner7", 29, "zm29");
  clueOnClue.action = ClipAction::goStop(2);
  const auto stain = engine::multiStepDropRules(stainedBoard(), "zoom19");

  s.drops = {
      doorKey,
      pistol,
      cabinet,
      dropOn(14, "zoom11", 4, "zm4"),
      stain.at(0),  // Acid on the stain
      stain.at(1),  // then the Cloth wipes it
      dropOn(16, "zoom22", 22, "zm22"),
      dropOn(23, "zoom38", 23, "zm23"),
      dropOn(22, "zoom39", 24, "zm24"),
      dropOn(7, "iner2", 25, "zm25"),
      dropOn(21, "iner10", 26, "zm26"),
      clueOnClue,
      SocketGroup{28, "zoom36", "zm6", 4, 6, ClipAction::playFrom(2), ClipAction::playFrom(2)},
      // Each clue piece has its own socket and fits anywhere on the holder.
      socketRule(2, "iner1", 10, "zm10", 1, {}, "ss1"),
      socketRule(3, "iner1", 11, "zm10", 2, {}, "ss1"),
      socketRule(4, "iner1", 12, "zm10", 3, {}, "ss1"),
      SocketGroup{27, "zoom21", "zm13", 5, 13, ClipAction::playFrom(2), ClipAction::playFrom(2)},
  };
  // The Cup holder's flags do not run in a row: one rule a socket, tried in socket order, each
  // fitting only over its own free socket; the holder opens 100 ms after the fill that completes it.
  for (std::size_t k = 0; k < cupFlags().size(); ++k)
    s.drops.push_back(socketRule(29, "zoom33", cupFlags()[k], "zm18", static_cast<int>(k) + 1,
                                 "s" + std::to_string(k + 1), "ss2"));

  s.checks["ss1"] = CompletionCheck{Condition::range("obj_hit", 10, 12), {}, {}, {ClipAction::goStop(2, "zm10")}};
  Condition cups;
  for (int f : cupFlags()) cups.flags.push_back("obj_hit" + std::to_string(f));
  s.checks["ss2"] = CompletionCheck{cups, {}, {}, {ClipAction::playFrom(2, "zm18")}};
}

}  // namespace levels::level13
