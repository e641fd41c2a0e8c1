// Level 12's close views: what each holds, and the clue cards that answer its puzzles; the
// close-ups of the three carried clues.
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/level_access.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level12/codes.h"
#include "levels/level12/sections.h"
#include "levels/level12/puzzles.h"

namespace levels::level12 {

using namespace levels::kit;
namespace {

// One backdrop tint for each room, in room order, and a fourth for the close-ups of carried clues.
constexpr unsigned kStudy = 0xE3D6C0, kWorkshop = 0xCFDDEA, kVault = 0xDCE6D0, kCloseUp = 0xE6DDF2;
// Shared by the dial, switch and press puzzles; it ends at y 370. The ring grid, the triangle
// tiles and the colour board pass boxes of their own, which reach down to y 430.
const rt::Rect kPuzzle{110, 90, 480, 280};

// Contents are placed relative to the box, not to the view: zoom1 puts its pickup at x 60 in a
// drawer that starts at x 120.
rt::Placement drawer(const std::string& flag, rt::Rect box, std::vector<rt::Placement> contents,
                     const std::string& caption, int frames = 2) {
  return engine::container(box, {flag, frames, {}, std::move(contents), caption});
}

// The default box suits a card that stands alone in its view; inside a target, as in zoom2, the
// caller passes a box that fits the target's own area.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code,
                       rt::Rect box = {150, 110, 400, 200}) {
  return card(name, box, heading, {spaced(code)}, 40);
}

}  // namespace

// The names used here are shared with the drop rules in addTables, which give the view, the clip
// and the flag, such as zoom2, zm3 and obj_hit3 for the Hammer. Rename them in both places, or the
// rule no longer finds its target.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- room 1
  v["zoom1"] = {backdrop("Desk drawers", kStudy, "Two drawers"),
                drawer("open4", {120, 110, 220, 240}, {pickup(1, {60, 90, 100, 80})}, "Top drawer"),
                drawer("open1", {380, 110, 220, 240}, {}, "Lower drawer", 6)};
  // The caption and the target follow the same flag, so the text changes when the plaster comes
  // off. The Hammer it needs is object1, in the top drawer of zoom1.
  v["zoom2"] = {backdrop("Plaster wall", kStudy, until("Something is written under the plaster", {"obj_hit3"}, "The plaster is off")),
                target("zm3", "obj_hit3", 22, "Plaster",
                       {codeCard("wallcode", "The cover's five dials", codes::kWallDials, {20, 40, 300, 200})})};
  v["zoom3"] = {backdrop("Under the cover", kStudy, "Five dials"), wallDials(kPuzzle)};
  // A pickup takes an object number, not an item number: s.pickups maps object9 to 13 onto item 9,
  // a coin, and object14 to 17 onto item 10, a Diamond.
  v["zoom6"] = {backdrop("Box with a lock", kStudy, until("It needs a Tool", {"obj_hit4"}, "Open")),
                target("zm4", "obj_hit4", 18, "Locked box", {pickup(9, {120, 110, 100, 90})})};
  v["zoom9"] = {backdrop("Five dials", kStudy), fiveDials(kPuzzle)};
  v["zoom11"] = {backdrop("Switch panel", kStudy, "Nine switches; it works once the vault's cover is open"),
                 switchPanel(kPuzzle)};
  // The three rows are literal text, not values from codes, so a change to the colour board's
  // answer must be carried over here by hand.
  v["zoom18"] = {backdrop("Colour bands", kStudy, "For the colour board in room 3"),
                 card("bandcard", {150, 100, 400, 230}, "Colour board, when it is right",
                      {"top row: 1  1  1", "middle: 2  2  2  2  2", "bottom: 3  3  3"}, 28)};
  v["zoom20"] = {backdrop("Note on the wall", kStudy, "For the two-button lock in room 2"),
                 card("gatecard", {150, 110, 400, 200}, "Presses: left, then right", {spaced(codes::kGatePresses)}, 40)};
  // The second argument is the object number. The four holders pass 18 to 21, which s.pickups maps
  // to item 11, the small Wheel that the stand in zoom14 takes.
  v["zoom24"] = {backdrop("Wheel hook", kStudy), holder(1, 18, "Hook")};

  // ---- room 2
  v["zoom4"] = {backdrop("Press clock", kWorkshop, "Five buttons"), clockPresses(kPuzzle)};
  v["zoom7"] = {backdrop("Inside the box", kWorkshop, "A board of rings"), ringGrid({130, 60, 440, 370})};
  v["zoom12"] = {backdrop("Five dials", kWorkshop), clueDials(kPuzzle)};
  // Four slots counted from 15, so 15 to 18. The caption, the stand and the SocketGroup for zm15
  // must agree on both numbers. The coin stand has 6 to 10 and the exit 11 to 14, so a larger
  // count would run into the next group.
  v["zoom14"] = {backdrop("Wheel stand", kWorkshop, stillUnfilled(4, 15, "empty axle", "empty axles", "Every axle is filled")),
                 socketStand("zm15", 4, 15, 8, {"Wheel stand", {"axle", "axles"}}, 11, {pickup(13, {190, 160, 120, 90})})};
  // One of the five coins is object13, listed in the Wheel stand's contents, and this stand's own
  // object14 is one of the four Diamonds for the exit. Changing either stand's contents affects
  // the way to the exit door.
  v["zoom15"] = {backdrop("Coin stand", kWorkshop, stillUnfilled(5, 6, "empty coin slot", "empty coin slots", "Every coin slot is filled")),
                 socketStand("zm6", 5, 6, 7, {"Coin stand", {"coin slot", "coin slots"}}, 9, {pickup(14, {190, 160, 120, 90})})};
  v["zoom16"] = {backdrop("Card", kWorkshop), codeCard("chestcard", "For the chest in room 3", codes::kChestDials)};
  v["zoom23"] = {backdrop("Tool box", kWorkshop, until("It needs a Tool", {"obj_hit19"}, "Open")),
                 target("zm19", "obj_hit19", 15, "Tool box", {pickup(5, {120, 110, 100, 90})})};
  v["zoom25"] = {backdrop("Wheel shelf", kWorkshop), holder(2, 19, "Shelf")};
  v["zoom26"] = {backdrop("Wheel crate", kWorkshop), holder(3, 20, "Crate")};

  // ---- room 3
  v["zoom5"] = {backdrop("Drawer", kVault), drawer("open5", {200, 110, 300, 240}, {pickup(8, {100, 90, 100, 80})}, "Drawer")};
  v["zoom8"] = {backdrop("Card", kVault), codeCard("fivecard", "For the five dials in room 1", codes::kFiveDials)};
  v["zoom10"] = {backdrop("Behind the cover", kVault, "For the switch panel in room 1"),
                 card("switchcard", {110, 100, 480, 230}, "Switches 1 to 5, then 6 to 9",
                      {spaced({3, 3, 3, 3, 3}), spaced({2, 2, 2, 2})}, 36)};
  v["zoom13"] = {backdrop("Triangle tiles", kVault), triangleTiles({130, 60, 440, 370})};
  v["zoom17"] = {backdrop("Chest", kVault, "Five dials"), chestDials(kPuzzle)};
  v["zoom19"] = {backdrop("Colour board", kVault, "Swap two joined cells"), bandBoard({130, 84, 440, 346})};
  v["zoom21"] = {backdrop("Four dials", kVault, "It opens only for the joined clue"), fourDials(kPuzzle)};
  {
    // The exit's last frame ends play and the level-complete panel shows.
    engine::SocketTargetParams exit = sockets(4, 11, 45, 500, {"Exit door", {"Diamond slot", "Diamond slots", "Open exit door"}}, 10, {});
    // Set on the local parameters before socketTarget builds the clip from them.
    exit.endsPlay = true;
    v["zoom22"] = {backdrop("Exit door", kVault, stillUnfilled(4, 11, "empty Diamond slot", "empty Diamond slots", "Every Diamond slot is filled")),
                   engine::socketTarget("zm11", {100, 90, 500, 290}, exit)};
  }
  v["zoom27"] = {backdrop("Wheel box", kVault), holder(4, 21, "Box")};
}

// s.innerViews opens these for items 6, 5 and 3, in that order; the number in each card's name is
// the item's.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a clue", kCloseUp, "For the press clock in room 2"),
                card("note6", {110, 100, 480, 220}, "Presses of buttons 1 to 5", {spaced(codes::kClockPresses)}, 40)};
  v["iner2"] = {backdrop("Close-up: a clue", kCloseUp),
                codeCard("note5", "For the five dials in room 2", codes::kClueDials)};
  {
    // Half a clue; the other half (Clue 4) fits on it and completes the code.
    engine::DropTargetParams join;
    // The drop rule for item 4 names this flag along with iner3 and zm5, and stops the clip at
    // frame 2, the last of the two frames set here.
    join.flag = "obj_hit5";
    join.frames = 2;
    join.caption = "Half a clue: the other half fits here";
    join.contents = {card("note3", {10, 10, 380, 200}, "For the four dials in room 3", {spaced(codes::kFourDials)}, 40)};
    v["iner3"] = {backdrop("Close-up: a torn clue", kCloseUp), engine::dropTarget("zm5", {150, 100, 400, 220}, join)};
  }
}

}  // namespace levels::level12
