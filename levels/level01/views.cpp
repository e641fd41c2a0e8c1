// Level 1's close views: what each holds, and the clue cards that answer its puzzles.
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/pickup.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level01/codes.h"
#include "levels/level01/puzzles.h"
#include "levels/level01/sections.h"

namespace levels::level01 {

using namespace levels::kit;
namespace {

// One backdrop value per room. The views of a room pass the same one to backdrop(), so a view
// moved to another room needs the other constant, while the close-ups of carried things take
// kCloseUp.
constexpr unsigned kStudy = 0xE3D6C0, kHall = 0xCCDDEA, kWorkshop = 0xEBDFC0, kExitHall = 0xD3E0C8;

}  // namespace

// Fills s.places, keyed by view name, with a backdrop followed by what stands on it. Drop targets
// are tied to addTables by their strings: the rule for item 2 in zoom8 aims at `zm2` with flag
// `obj_hit2`, so both must be spelled the same here. That flag also reaches into another room,
// where the sign in zoom10 changes its text once the hall's pedestal is filled.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the study
  v["zoom1"] = {backdrop("Power switch", kStudy, "Beside the door"), lightSwitch({90, 90, 200, 260}),
                card("bignote", {340, 90, 330, 200}, "Note: the big lock", {"6  2  3  5  4  5", "6  3  2  6  3  4"}, 30),
                sign("powersign", {340, 305, 330, 30}, "The big lock turns only with the power on")};
  v["zoom2"] = {backdrop("Cabinet", kStudy),
                itemContainer("open5", 11, 1, "Cabinet")};
  v["zoom3"] = {backdrop("Big lock", kStudy, "Twelve dials"), bigLock({90, 88, 520, 320})};
  v["zoom4"] = {backdrop("Poster", kStudy),
                card("poster", {170, 90, 360, 240}, "The small box", {spaced(codes::kSmallBox, "  -  ")}, 48)};
  v["zoom5"] = {backdrop("Safe", kStudy, "Four dials"), safeLock({130, 90, 440, 260})};
  v["zoom6"] = {backdrop("Small box", kStudy, "Three dials"), smallBoxLock({150, 90, 400, 260})};
  // The 4 and the 16 stand in the caption, in the stand and in the bullets group of addTables, and
  // have to change together; the 9 is the Bullet's item number. The pick-up map turns object 17
  // into a Chess coin, as it falls in 13..17, and object 23 into the Key.
  v["zoom7"] = {backdrop("Gun case", kStudy, stillUnfilled(4, 16, "empty slot", "empty slots", "Every slot is filled")),
                socketStand("zm16", 4, 16, 7, {"Gun case", {"slot", "slots"}}, 9,
                            {pickup(17, {110, 160, 100, 90}), pickup(23, {250, 160, 100, 90})}, {120, 90, 460, 290})};
  v["zoom26"] = {backdrop("Chess table", kStudy), holder(1, 13, "Chess table")};

  // ---- the hall
  v["zoom8"] = {backdrop("Pedestal", kHall, until("Something belongs on top", {"obj_hit2"}, "In its place")),
                engine::dropTarget("zm2", {220, 100, 260, 260}, {"obj_hit2", 34, {}, "Pedestal"})};
  v["zoom9"] = {backdrop("Picture", kHall),
                card("picture", {170, 90, 360, 240}, "The workbench", {spaced(codes::kWorkbench, "  -  ")}, 48)};
  v["zoom18"] = {backdrop("Wall lock", kHall, "Six dials"), hallLock({90, 90, 520, 260})};
  // Five sockets from 6 take the numbers 6 to 10; the coin box follows with 11 to 15 and the gun
  // case with 16 to 19. The runs touch, so a sixth square here would run into the coin box's first
  // number.
  v["zoom20"] = {backdrop("Chess board", kHall, stillUnfilled(5, 6, "empty square", "empty squares", "Every square is filled")),
                 socketStand("zm6", 5, 6, 2, {"Chess board", {"square", "squares"}}, 10, {pickup(22, {200, 160, 100, 90})})};
  // The rows are typed in here, unlike the cards that read their values from codes, so a new goal
  // for the tiles in zoom23 has to be repeated by hand.
  v["zoom22"] = {backdrop("Sketch", kHall),
                 gridCard("sketch", {200, 70, 300, 250}, "Number tiles",
                          {{"1", "2", "3"}, {"4", "9", "5"}, {"6", "7", "8"}}, 60)};
  v["zoom23"] = {backdrop("Number tiles", kHall, "Swap neighbours"), swapBoard({160, 88, 360, 340})};
  v["zoom27"] = {backdrop("Shelf", kHall), holder(2, 2, "Shelf")};
  v["zoom28"] = {backdrop("Vase", kHall), holder(3, 14, "Vase")};

  // ---- the workshop
  v["zoom10"] = {backdrop("Workbench", kWorkshop, "Three dials"), workbenchLock({150, 90, 400, 280}),
                 sign("benchsign", {150, 375, 400, 28},
                      until("The lock wakes when the hall's pedestal is filled", {"obj_hit2"}, "The hall's pedestal is filled: the lock is awake"))};
  // The press and the pedestal in zoom8 both take item 2. Their rules share one removeWhen over
  // `obj_hit2` and `obj_hit3`, so neither flag can be renamed on its own.
  v["zoom11"] = {backdrop("Press", kWorkshop, until("Something belongs in it", {"obj_hit3"}, "In its place")),
                 engine::dropTarget("zm3", {200, 100, 300, 260},
                                    {"obj_hit3", 13, {pickup(5, {100, 120, 100, 90})}, "Press"})};
  v["zoom12"] = {backdrop("Tray", kWorkshop, "Lift the lid, then lay the pieces"), tray({30, 88, 470, 340}),
                 engine::container({530, 120, 160, 160}, {"open3", 8, {}, {}, "Lid"})};
  v["zoom13"] = {backdrop("Torn note", kWorkshop),
                 card("tornnote", {120, 90, 460, 220}, "Torn note",
                      {"The lamp panel wants six numbers.", "Lay the lens on the lamp note", "to read them."}, 22)};
  v["zoom14"] = {backdrop("Cabinet lock", kWorkshop, "Four dials"), cabinetLock({150, 90, 400, 260})};
  // The board ends at x = 60 + 400 = 460 and the card starts at 480, so the board has 20 to grow
  // before the two overlap.
  v["zoom16"] = {backdrop("Compass board", kWorkshop, "Slide the pieces home"), compassBoard({60, 88, 400, 340}),
                 gridCard("compass", {480, 80, 216, 250}, "Slide them home:", codes::slideGoalRows(), 40)};
  v["zoom29"] = {backdrop("Toolbox", kWorkshop), holder(4, 8, "Toolbox")};

  // ---- the exit hall
  v["zoom15"] = {backdrop("Lamp panel", kExitHall, "42 buttons"), lampPanel({90, 88, 520, 340})};
  v["zoom17"] = {backdrop("Wall writing", kExitHall),
                 card("wallwriting", {130, 90, 440, 240}, "The hall's wall lock", {spaced(codes::kHallLock)}, 44)};
  v["zoom19"] = {backdrop("Drawer", kExitHall),
                 itemContainer("open7", 7, 16, "Drawer")};
  // Object 7 lies outside the ranges of the pick-up map and so gives item 7, the Access Card that
  // the card rule takes in zoom24.
  v["zoom21"] = {backdrop("Coin box", kExitHall, stillUnfilled(5, 11, "empty coin slot", "empty coin slots", "Every coin slot is filled")),
                 socketStand("zm11", 5, 11, 8, {"Coin box", {"coin slot", "coin slots"}}, 11, {pickup(7, {190, 160, 120, 90})})};
  v["zoom24"] = {backdrop("Card reader", kExitHall), keypad({180, 88, 340, 340})};
}

// A close-up's number is not its item's number: innerViews in addTables opens iner2 for item 6,
// iner3 for item 8, iner4 for item 5 and iner5 for item 3.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  // These two objects are the ones closeRules waits for before the dustbin goes, so a pick-up
  // added or removed here needs that rule changed as well. Object 12 gives a Bullet, object 6
  // gives item 6.
  v["iner1"] = {backdrop("Close-up: the dustbin", kCloseUp),
                engine::container({150, 90, 400, 300},
                                  {"open1", 12, {},
                                   {pickup(6, {70, 120, 110, 90}),
                                    pickup(12, {220, 120, 110, 90})},
                                   "Dustbin lid"})};
  v["iner2"] = {backdrop("Close-up: a note", kCloseUp),
                card("safenote", {150, 90, 400, 240}, "The safe", {spaced(codes::kSafe, "  -  ")}, 48)};
  std::vector<std::vector<std::string>> trayRows(2);
  // Four pieces to a row: k = 3 still lands in row 0 and k = 4 opens row 1. With two rows made
  // above, a ninth piece would index past the end.
  for (std::size_t k = 0; k < codes::kTrayPieces.size(); ++k) trayRows[k / 4].push_back(codes::kTrayPieces[k]);
  v["iner3"] = {backdrop("Close-up: a note", kCloseUp), gridCard("traynote", {110, 90, 480, 240}, "The tray", trayRows, 100)};
  std::vector<std::string> order;
  // The card below reads order[0] to order[5] without a check, so kLampOrder must hold at least
  // six numbers.
  for (int n : codes::kLampOrder) order.push_back(std::to_string(n));
  engine::DropTargetParams lamp;
  lamp.flag = "obj_hit5";
  // Two frames suit the lens rule in addTables, whose action is goStop(2): the drop moves the note
  // to its second frame and leaves it there.
  lamp.frames = 2;
  lamp.caption = "Lamp note: too faint to read";
  // The card's box is measured inside the target's own 400 x 250 box: 20 + 360 leaves a margin of
  // 20 on the right.
  lamp.contents = {card("lamporder", {20, 40, 360, 190}, "The lamp panel, in order",
                        {order[0] + "   " + order[1] + "   " + order[2], order[3] + "   " + order[4] + "   " + order[5]}, 40)};
  v["iner4"] = {backdrop("Close-up: the lamp note", kCloseUp), engine::dropTarget("zm5", {150, 100, 400, 250}, lamp)};
  v["iner5"] = {backdrop("Close-up: a note", kCloseUp),
                card("keypadnote", {150, 90, 400, 240}, "The card reader's keypad", {spaced(codes::kKeypad)}, 48)};
}

}  // namespace levels::level01
