// Level 10's close views: what each holds and the clue cards that answer its puzzles; the
// close-ups of the carried clues.
#include "engine/container.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level10/codes.h"
#include "levels/level10/sections.h"
#include "levels/level10/puzzles.h"

namespace levels::level10 {

using namespace levels::kit;
namespace {

constexpr unsigned kHall = 0xE2D6C0, kStore = 0xCCDDEA, kWorkshop = 0xEBDFC0, kTower = 0xD3E0C8,
                   kCloseUp = 0xDDD5F0;

const rt::Rect kLockBox{110, 90, 480, 260};
const rt::Rect kTargetBox{200, 90, 300, 280};  // where this level's drop targets stand

std::string presses(int button, int count) {
  return "Button " + std::to_string(button) + ": " + std::to_string(count) + " presses";
}

// One of the four pieces of the eight-button panel's clue, `s`N of the close-up.
rt::Placement piece(int n, rt::Rect box) {
  const auto& code = codes::kEightButtonPresses;
  const int first = 2 * (n - 1);
  return card("s" + std::to_string(n), box, "Eight buttons, piece " + std::to_string(n),
              {presses(first + 1, code[first]), presses(first + 2, code[first + 1])}, 20);
}

// The Clue whose pick-up shows each piece, in the pieces' order.
constexpr int kPieceObjects[] = {10, 11, 9, 12};

}  // namespace

void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the hall
  v["zoom1"] = {backdrop("Chest", kHall), itemContainer("open4", 9, 2, "Chest")};
  v["zoom2"] = {backdrop("Panel", kHall, until("Screwed shut; the store room lies beyond it", {"obj_hit2"}, "Open; the store room lies beyond it")),
                jumpBack("zm2", "obj_hit2", 42, "Panel (a Tool opens it)", "main1", {}, kTargetBox, "Open panel")};
  v["zoom3"] = {backdrop("Note by the stairs", kHall, "For the two buttons in the store room"),
                card("twonote", {150, 90, 400, 200}, "Each button in one go",
                     {presses(1, codes::kTwoButtonPresses[0]), presses(2, codes::kTwoButtonPresses[1])}, 30),
                // A wall flap that opens on nothing.
                engine::container({570, 300, 110, 90}, {"open1", 2, {}, {}, "Flap"})};
  v["zoom10"] = {backdrop("Small chest", kHall), itemContainer("open7", 2, 15, "Small chest")};
  v["zoom15"] = {backdrop("Scrap of paper", kHall, "For the five dials in the tower"),
                 card("fivenote1", {150, 90, 400, 200}, "Five dials, the first three",
                      {codes::partial(codes::kFiveDialLock, 0, 2)}, 40)};
  v["zoom18"] = {backdrop("Tree sketch", kHall, "For the tree board in the store room"),
                 gridCard("treegoal", {130, 88, 440, 300}, "Where the numbers go (empty: any)",
                          goalRows(codes::kTreeGrid, codes::kTreeGoal), 60)};
  v["zoom22"] = {backdrop("Cabinet", kHall, "Sixteen buttons behind a door"), cabinetLock({90, 90, 520, 300})};

  // ---- the store room
  v["zoom4"] = {backdrop("Two buttons", kStore), twoButtonLock({150, 100, 400, 220})};
  v["zoom5"] = {backdrop("Crate", kStore), itemContainer("open5", 2, 3, "Crate")};
  v["zoom6"] = {backdrop("Cellar lock", kStore, "Three dials"), cellarLock(kLockBox),
                sign("cellarsign", {110, 360, 480, 30}, "It opens only for the one who carries the Cloth")};
  v["zoom7"] = {backdrop("Drawer", kStore), itemContainer("open6", 8, 13, "Drawer")};
  v["zoom8"] = {backdrop("Card reader", kStore, until("The passage to the workshop is shut", {"obj_hit3"}, "The passage to the workshop is open")),
                jumpBack("zm3", "obj_hit3", 8, "Card reader (an Access card)", "main2", {}, kTargetBox,
                         "Card reader: accepted")};
  v["zoom14"] = {backdrop("Button holder", kStore, stillUnfilled(5, 14, "empty place", "empty places", "Every place is filled")),
                 socketStand("zm14", 5, 14, 8, {"Button holder", {"place", "places"}}, 13, {pickup(9, {195, 160, 110, 90})})};
  v["zoom19"] = {backdrop("Tree board", kStore, "Slide the numbers along the lines"), treeBoard({130, 88, 440, 336})};
  v["zoom21"] = {backdrop("Cabinet note", kStore, "For the cabinet in the hall"),
                 card("cabinetnote", {130, 90, 440, 220}, "The cabinet",
                      {"Buttons 1 to " + std::to_string(codes::kCabinetSteps), "in order, one by one"}, 34)};

  // ---- the workshop
  v["zoom9"] = {backdrop("Eight dials", kWorkshop), eightDialLock({60, 90, 580, 260}),
                sign("eightsign", {60, 360, 580, 30}, "It opens only for the one who carries its Clue")};
  v["zoom11"] = {
      backdrop("Box with a lock", kWorkshop, until("A key fits", {"obj_hit4"}, "Open")),
      target("zm4", "obj_hit4", 27, "Locked box (a Key opens it)", {pickup(6, {100, 110, 100, 90})}, kTargetBox)};
  v["zoom12"] = {backdrop("Four dials", kWorkshop), fourDialLock(kLockBox)};
  v["zoom13"] = {backdrop("Swap board", kWorkshop, "Red and Blue change blocks"), swapBoard({150, 88, 400, 340}),
                 sign("swapsign", {560, 120, 130, 90}, "Red to the lower block, Blue to the upper", 14)};
  v["zoom23"] = {backdrop("Eight buttons", kWorkshop, "Each button in one go; it needs the four Clue pieces"),
                 eightButtonLock({60, 100, 580, 240})};
  v["zoom25"] = {backdrop("Keypad", kWorkshop, "The way out"), keypad({200, 60, 300, 360})};

  // ---- the tower
  v["zoom16"] = {backdrop("Torn note", kTower, "For the five dials"),
                 card("fivenote2", {150, 90, 400, 200}, "Five dials, the last two",
                      {codes::partial(codes::kFiveDialLock, 3, 4)}, 40)};
  v["zoom17"] = {backdrop("Five dials", kTower), fiveDialLock(kLockBox)};
  v["zoom20"] = {backdrop("Tower lock", kTower, "Three dials; the fourth is loose"), towerLock(kLockBox)};
  v["zoom24"] = {backdrop("Six dials", kTower), sixDialLock(kLockBox),
                 sign("sixsign", {110, 360, 480, 30}, "It opens only for the one who carries its Clue")};
}

void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: the Cloth", kCloseUp, "Stitched in thread"),
                card("clothcode", {150, 100, 400, 220}, "For the cellar lock", {spaced(codes::kCellarLock)}, 48)};
  v["iner2"] = {backdrop("Close-up: a Clue", kCloseUp),
                card("eightcode", {100, 100, 500, 220}, "For the eight dials", {spaced(codes::kEightDialLock, " ")}, 40)};
  v["iner3"] = {backdrop("Close-up: the Clue pieces", kCloseUp, "Four pieces of one note"),
                piece(1, {60, 90, 280, 140}), piece(2, {360, 90, 280, 140}), piece(3, {60, 245, 280, 140}),
                piece(4, {360, 245, 280, 140})};
  // The close-up shows only the pieces already found, whichever of them opened it.
  auto& pieces = s.hideRules["iner3"];
  for (int k = 1; k <= 4; ++k)
    pieces.push_back({engine::Condition::unless("obj_taken" + std::to_string(kPieceObjects[k - 1])), {"s" + std::to_string(k)}});
  v["iner4"] = {backdrop("Close-up: a Clue", kCloseUp),
                card("sixcode", {100, 100, 500, 220}, "For the six dials", {spaced(codes::kSixDialLock, " ")}, 40)};
}

}  // namespace levels::level10
