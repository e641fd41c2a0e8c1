// Level 7's close views: what each holds, and the clue cards that answer its puzzles; the
// close-ups of the six carried things.
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/multi_step_prop.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level07/codes.h"
#include "levels/level07/sections.h"
#include "levels/level07/puzzles.h"

namespace levels::level07 {

using namespace levels::kit;  // the levels' shared parts
namespace {

constexpr unsigned kCellar = 0xD8CCB4, kWorkroom = 0xCCDDEA, kVault = 0xE2CDBF;

// A loose thing lying in a view, on a holder that hides it once taken (so a view left and
// continued does not offer it twice).
rt::Placement lying(int n, int object, rt::Rect box, const std::string& caption) {
  // Half of 110 is 55, so the thing is centred across; 35 instead of 45 sets it ten below the
  // middle. In a 300 x 220 box it lies at 95, 75.
  return holder(n, object, caption, box, {box.w / 2 - 55, box.h / 2 - 35, 110, 90});
}

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  // Takes the words from `from` up to but not including `to`, and stops at the end of the list if
  // `to` is larger. The separator is skipped for the first word, and an empty range gives an empty
  // string.
  for (std::size_t i = from; i < to && i < words.size(); ++i) out += (i > from ? "  " : "") + words[i];
  return out;
}

// The five-button order: "Red x2" and so on, counted from the sequence.
std::vector<std::string> pressOrder() {
  std::vector<std::string> lines;
  const auto& seq = codes::kFiveButtons;
  // Each pass handles one run of equal presses. The inner loop always accepts the entry at `i`
  // itself, so `j` moves on by at least one and the outer loop ends.
  for (std::size_t i = 0; i < seq.size();) {
    std::size_t j = i;
    while (j < seq.size() && seq[j] == seq[i]) ++j;
    // Buttons count from 1 and faces from 0, hence the minus one; a sequence value outside 1 to 5
    // would read beyond the face list. The opening 1, 1 gives "Red x2", then 2, 2, 2 gives "Blue
    // x3", and the full card has five lines.
    lines.push_back(codes::kFiveFaces[seq[i] - 1] + " x" + std::to_string(j - i));
    i = j;
  }
  return lines;
}

std::string twoButtonLine() {
  std::string out;
  // Gives "L R L R L R L R" for the present answer. Any value other than 1 is written as R, so
  // this fits a lock of two buttons only.
  for (int b : codes::kTwoButtons) out += (out.empty() ? "" : " ") + std::string(b == 1 ? "L" : "R");
  return out;
}

}  // namespace

// Fills the place table under the same "zoom" names that the view records use, so a renamed view
// must change in both. Answers on the cards come from the shared codes, while captions and signs
// are fixed text.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the cellar
  v["zoom1"] = {backdrop("Shelf", kCellar), lying(2, 6, {60, 120, 220, 200}, "Shelf"),
                card("covercode", {300, 110, 340, 180}, "For the covered lock", {spaced(codes::kCoverLock)}, 32)};
  // Caption and target read the same flag, `obj_hit4`, so the text changes with the frame. That
  // flag is also what the covered lock in zoom3 waits for.
  v["zoom2"] = {backdrop("Frame", kCellar, until("Dusty: wipe it clean", {"obj_hit4"}, "Wiped clean")),
                target("zm4", "obj_hit4", 21, "Dusty frame",
                       {sign("framesign", {20, 120, 260, 60}, "The covered lock is free now")}, {200, 90, 300, 280})};
  v["zoom3"] = {backdrop("Covered lock", kCellar, "Five dials behind a cover"), coverLock({130, 84, 440, 280}),
                sign("coversign", {130, 376, 440, 30}, "It turns only once the dusty frame is clean")};
  // The caption's 8 is plain text and has to follow the cell count given in `flipBoard`.
  v["zoom5"] = {backdrop("Number board", kCellar, "Swap any two tiles: 1 to 8 in order"), flipBoard({150, 90, 400, 300})};
  v["zoom8"] = {backdrop("Two buttons", kCellar, "Left and right"), twoButtons({150, 90, 400, 240}),
                sign("twosign", {130, 346, 440, 30}, "It answers only whoever carries its note")};
  // The pair 4 and 11 stands for the flags `obj_hit11` to `obj_hit14` and must be the same in the
  // caption, the stand, the socket group and the hint rule. The Buttons that fill the holes are
  // objects 16 to 19, from the hook, the floor, the bench and the cabinet.
  v["zoom10"] = {backdrop("Button plate", kCellar, stillUnfilled(4, 11, "empty hole", "empty holes", "Every hole is filled")),
                 socketStand("zm11", 4, 11, 6, {"Button plate", {"hole", "holes"}}, 16, {pickup(3, {200, 170, 110, 90})})};
  v["zoom13"] = {backdrop("Tile grid", kCellar, "Sixteen tiles behind a cover"), tapGrid({150, 90, 400, 304}),
                 sign("gridsign", {110, 398, 480, 28}, "It answers only whoever carries its note")};
  v["zoom22"] = {backdrop("Old crate", kCellar), lying(3, 1, {200, 120, 300, 220}, "Old crate")};
  v["zoom23"] = {backdrop("Hook", kCellar), lying(1, 16, {200, 120, 300, 220}, "Hook")};
  v["zoom24"] = {backdrop("Floor", kCellar), lying(4, 17, {200, 120, 300, 220}, "Floor")};

  // ---- the workroom
  v["zoom4"] = {backdrop("Tool box", kWorkroom),
                itemContainer("open5", 8, 8, "Tool box")};
  // The box holds object 7, the note the drawer lock in zoom7 requires, so the Blade has to be
  // used here before that lock can be opened by its code.
  v["zoom6"] = {backdrop("Strapped box", kWorkroom, until("Strapped shut", {"obj_hit5"}, "Open")),
                target("zm5", "obj_hit5", 83, "Strapped box", {pickup(7, {100, 110, 100, 90})}, {200, 90, 300, 280})};
  v["zoom7"] = {backdrop("Drawer lock", kWorkroom, "Three dials"), drawerLock({180, 90, 340, 250}),
                sign("drawersign", {130, 356, 440, 30}, "It opens only while you carry its note")};
  // The two pickups are spaced evenly in the 400 wide cabinet: they span 60 to 170 and 230 to 340,
  // leaving 60 at either side.
  v["zoom9"] = {backdrop("Cabinet", kWorkroom),
                engine::container({150, 90, 400, 280},
                                  {"open7", 6, {}, {pickup(12, {60, 110, 110, 90}), pickup(19, {230, 110, 110, 90})},
                                   "Cabinet"})};
  // Taped, the seal sends the player back to the workroom on its frame 10, where the vault door opens.
  engine::DropTargetParams seal;
  // Several things wait for this one flag: the door gate in the workroom, the cellar's way to the
  // vault, the hiding of this view and the caption below.
  seal.flag = "obj_hit6";
  seal.frames = 11;
  seal.caption = "Torn seal";
  seal.jumpFrame = 10;
  seal.jumpLabel = "main2";
  seal.doneCaption = "Seal taped over";
  v["zoom11"] = {backdrop("Vault door seal", kWorkroom, until("The vault door's seal is torn", {"obj_hit6"}, "Taped over: the vault door is open")),
                 engine::dropTarget("zm6", {200, 90, 300, 280}, seal)};
  v["zoom15"] = {backdrop("Safe", kWorkroom, "Six dials"), safeLock({110, 90, 480, 250}),
                 sign("safesign", {110, 356, 480, 30}, "Its numbers are scratched into the vault wall")};
  v["zoom17"] = {backdrop("Colour buttons", kWorkroom, "Five buttons"), fiveButtons({110, 90, 480, 250}),
                 sign("coloursign", {110, 356, 480, 30}, "The order is painted on the vault's bars")};
  // As on the smaller board, the 16 in the caption is written by hand and has to match the cell
  // count in `slideSwap`.
  v["zoom18"] = {backdrop("Big board", kWorkroom, "Swap any two tiles: 1 to 16 in order"), slideSwap({150, 90, 400, 336})};
  v["zoom21"] = {backdrop("Notice", kWorkroom),
                 card("boardsnote", {110, 100, 480, 220}, "Both number boards",
                      {"Tap a tile, then another:", "the two change places.", "Put the numbers in order."}, 28)};
  v["zoom25"] = {backdrop("Bench", kWorkroom), lying(5, 18, {200, 120, 300, 220}, "Bench")};

  // ---- the vault
  v["zoom12"] = {backdrop("Chalk note", kVault),
                 card("chalknote", {110, 100, 480, 220}, "The tile grid in the cellar",
                      {"Its note lies in the vault's corner;", "tap each tile it names once."}, 26)};
  v["zoom14"] = {backdrop("Scratches", kVault),
                 card("safecode", {110, 110, 480, 200}, "Scratched: the safe", {spaced(codes::kSafeLock)}, 40)};
  // The lines are counted from the lock's own sequence, so a changed order shows here without an
  // edit; more colour runs would mean more lines in the same card.
  v["zoom16"] = {backdrop("Painted bars", kVault),
                 card("colourorder", {90, 80, 520, 320}, "Press in this order", pressOrder(), 30)};
  // Works as the cellar's plate does, with flags `obj_hit15` to `obj_hit18`. Its Buttons are
  // objects 20 to 23, the rewards of the tile grid, the safe, the colour buttons and the big
  // board. Filling it leads to object 10, the Cutterplier for the wire in zoom20.
  v["zoom19"] = {backdrop("Button plate", kVault, stillUnfilled(4, 15, "empty hole", "empty holes", "Every hole is filled")),
                 socketStand("zm15", 4, 15, 7, {"Button plate", {"hole", "holes"}}, 17, {pickup(10, {200, 170, 110, 90})})};
  // Cutting the wire sets `obj_hit7`, which the Iron rod's drop rule on the exit also requires.
  v["zoom20"] = {backdrop("Wire lock", kVault, until("Wire binds the exit", {"obj_hit7"}, "The wire is cut")),
                 target("zm7", "obj_hit7", 15, "Wire lock", {sign("wiresign", {20, 120, 260, 60}, "The wire is cut")},
                        {200, 90, 300, 280})};
  // Object 11 is the note the tile grid demands, so the cellar's grid cannot be played until the
  // vault has been reached.
  v["zoom26"] = {backdrop("Corner", kVault), lying(6, 11, {200, 120, 300, 220}, "Corner")};
}

// Builds the places that open from carried items; the "iner" names must match the item map in the
// level's tables.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  const auto& faces = codes::kGridFaces;
  // `joined` takes unsigned positions, so the count is converted once here.
  const auto right = static_cast<std::size_t>(codes::kRightTiles);
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp),
                card("drawernote", {130, 100, 440, 220}, "The drawer lock", {spaced(codes::kDrawerLock)}, 48)};
  v["iner2"] = {backdrop("Close-up: a note", kCloseUp),
                card("twonote", {80, 100, 540, 220}, "The two buttons", {"L = left, R = right", twoButtonLine()}, 30)};
  // Object 13, the powder, lies in the tin. Its taken flag is also the close rule that removes the
  // tin from the inventory.
  v["iner3"] = {backdrop("Close-up: fingerprint powder", kCloseUp),
                itemContainer("open2", 8, 13, "Powder tin")};
  engine::DropTargetParams print;
  // The hint rule for this close-up ends on the same flag, and the Brush's drop rule finds the
  // prop by the name "zm8" used below.
  print.flag = "obj_hit8";
  print.frames = 9;
  print.caption = "Powder (brush it)";
  print.contents = {pickup(14, {100, 110, 100, 90})};
  v["iner4"] = {backdrop("Close-up: fingerprint powder", kCloseUp), engine::dropTarget("zm8", {200, 90, 300, 280}, print)};
  // A fresh copy of the shared definition: the tables build the drop rules from the same function,
  // so stages and rules agree. Contents and size are added to this copy only.
  engine::MultiStepParams tape = tapeProp();
  tape.contents = {pickup(15, {100, 110, 100, 90})};
  // Width and height repeat the 300 x 280 of the placement below, so a resize has to touch both.
  tape.width = 300;
  tape.height = 280;
  v["iner5"] = {backdrop("Close-up: a note", kCloseUp), engine::multiStepProp({200, 90, 300, 280}, tape),
                sign("printsign", {130, 380, 440, 30}, "Brush the print, then lift it with tape")};
  // With six right tiles the two rows read "Key  Lamp  Bell" and "Boot  Cup  Hat". The split after
  // three is fixed, so a larger `kRightTiles` lengthens only the second row, and three or fewer
  // would leave it empty.
  v["iner6"] = {backdrop("Close-up: a note", kCloseUp),
                card("gridnote", {90, 84, 520, 300}, "Tap each of these once",
                     {joined(faces, 0, 3), joined(faces, 3, right), "and nothing else"}, 30)};
}

}  // namespace levels::level07
