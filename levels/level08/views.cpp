// Level 8's close views: what each holds, and the clue cards that answer its puzzles; the
// close-ups of the four carried clues.
#include "engine/container.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level08/codes.h"
#include "levels/level08/door_lock.h"
#include "levels/level08/sections.h"
#include "levels/level08/puzzles.h"

namespace levels::level08 {

using namespace levels::kit;
namespace {

// One backdrop colour per room: views grouped under a room below pass the same constant, so a new
// view should take its room's colour.
constexpr unsigned kParlour = 0xE3D6C0, kHall = 0xCCDDEA, kStudy = 0xEBDFC0, kWorkshop = 0xD3E0C8;

// Shared by the two covered locks, the box lock and the chest, so moving it moves all four.
const rt::Rect kLock{130, 90, 440, 260};
const rt::Rect kCard{150, 90, 400, 220};

// Joins the faces from `from` up to but not including `to`, with two spaces between neighbours and
// none before the first. An empty range gives an empty string. The indexes are not checked, so
// `to` must not pass the end of kOrderFaces.
std::string animals(std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += (i > from ? "  " : "") + codes::kOrderFaces[i];
  return out;
}

// The slide board's goal as a picture: the six pieces round the edge, the centre empty.
rt::Placement slideGoal(const std::string& name, rt::Rect box) {
  // Sixteen cells in four rows: cell 6 lands in row 1 as its third entry. Pieces count from 1 and
  // faces from 0, hence piece - 1; a 0 has no face and must become an empty string before that
  // lookup.
  std::vector<std::vector<std::string>> rows(4);
  for (int k = 0; k < 16; ++k) {
    const int piece = codes::kSlideGoal[k];
    rows[k / 4].push_back(piece == 0 ? "" : codes::kSlideFaces[piece - 1]);
  }
  // A cell's side is a quarter of the width or of the height less 40, whichever is smaller: the
  // 270 by 320 box in zoom23 gives 67.5, the 300 by 320 box in iner4 gives 70.
  return gridCard(name, box, "The slide board, solved", rows, std::min(box.w, box.h - 40) / 4);
}

// Callers pass the code straight from `codes`, so a change there reaches the card without an edit
// here.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code) {
  return card(name, kCard, heading, {spaced(code)}, 48);
}

}  // namespace

// Each assignment replaces whatever stood under that label. Labels and clip names are also keys
// elsewhere: the drop rules in tables.cpp find zoom15, zoom19, zoom23 and zoom24 by label, and
// zm3, zm8 and zm13 by name, so rename both sides together.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the parlour
  v["zoom1"] = {backdrop("Poster", kParlour, "For the right cover in the hall"),
                codeCard("rightcovercode", "Right cover", codes::kCoveredRight)};
  v["zoom2"] = {backdrop("Sketch", kParlour, "For the left cover in the hall"),
                codeCard("leftcovercode", "Left cover", codes::kCoveredLeft)};
  // These five counts are plain text, not read from `codes` like the code cards, so a change to
  // the panel's counts has to be repeated here by hand.
  v["zoom3"] = {backdrop("Shelf note", kParlour, "For the button panel"),
                card("presscard", {130, 80, 440, 300}, "Each button in one go",
                     {"1st: 5 presses", "2nd: 5 presses", "3rd: 5 presses", "4th: 4 presses", "5th: 6 presses"}, 30)};
  v["zoom4"] = {backdrop("Button panel", kParlour, "Five buttons"), pressLock({110, 100, 480, 220})};
  // Pick-ups 10 and 11 both map to item 10, so the cupboard yields the two Horse statues that the
  // socket group on main1 takes.
  v["zoom5"] = {backdrop("Cupboard", kParlour),
                engine::container({180, 90, 340, 280},
                                  {"open6", 7, {},
                                   {pickup(10, {50, 120, 110, 90}),
                                    pickup(11, {180, 120, 110, 90})},
                                   "Cupboard"})};
  v["zoom9"] = {backdrop("Lamp lock", kParlour, "Three dials; it opens only with the hall's lamp switched on"),
                lampLock({180, 90, 340, 260})};
  v["zoom16"] = {backdrop("Slip", kParlour, "For the chest in the workshop"),
                 codeCard("chestcode", "The chest", codes::kChest)};

  // ---- the hall
  v["zoom6"] = {backdrop("Left cover", kHall, "It answers only whoever carries the panel's note"),
                coveredLeft(kLock)};
  v["zoom7"] = {backdrop("Right cover", kHall, "It answers only whoever carries the panel's note"),
                coveredRight(kLock)};
  v["zoom8"] = {backdrop("Light panel", kHall, "Four dials"), lightPanel({150, 90, 400, 260})};
  v["zoom13"] = {backdrop("Animal panel", kHall, "Nine buttons"), orderLock({150, 70, 400, 340})};
  // The pair 5, 8 must be the same in the text, the stand and item 12's socket group: five holes
  // whose flags start at 8. They end at 12, just before the keys' flags, which start at 13.
  v["zoom19"] = {backdrop("Button board", kHall, stillUnfilled(5, 8, "empty hole", "empty holes", "Every hole is filled")),
                 socketStand("zm8", 5, 8, 2, {"Button board", {"hole", "holes"}}, 12, {pickup(2, {195, 160, 110, 90})})};

  // ---- the study
  v["zoom10"] = {backdrop("Drawing", kStudy, "For the cabinet"), codeCard("cabinetcode", "The cabinet", codes::kCabinet)};
  v["zoom11"] = {backdrop("Cabinet", kStudy, "Four dials"), cabinet({150, 90, 400, 260})};
  // The nine faces are split into three lines of three; each range starts where the one before it
  // ended, so none is skipped or shown twice.
  v["zoom12"] = {backdrop("List", kStudy, "For the animal panel in the hall"),
                 card("animallist", {130, 80, 440, 280}, "In this order",
                      {animals(0, 3), animals(3, 6), animals(6, 9)}, 36)};
  v["zoom14"] = {backdrop("Picture board", kStudy, "Swap any two pieces: 1 to 16, row by row"),
                 pictureBoard({180, 76, 340, 350})};
  // Five holes from flag 3, as in item 11's socket group. Pick-up 19 falls in the range 17 to 21,
  // so this board gives one of the Buttons that the hall's Button board needs.
  v["zoom15"] = {backdrop("Star board", kStudy, stillUnfilled(5, 3, "empty star-shaped hole", "empty star-shaped holes", "Every star is in place")),
                 socketStand("zm3", 5, 3, 2, {"Star board", {"hole", "holes"}}, 11, {pickup(19, {195, 160, 110, 90})})};
  v["zoom18"] = {backdrop("Box lock", kStudy, "It answers only whoever carries the floor's note"), boxLock(kLock)};

  // ---- the workshop
  v["zoom17"] = {backdrop("Chest", kWorkshop, "A cover over five dials"), chest(kLock)};
  v["zoom20"] = {backdrop("Button safe", kWorkshop, "It answers only whoever carries the board's note"),
                 buttonSafe({150, 90, 400, 260})};
  v["zoom21"] = {backdrop("Wall card", kWorkshop, "For the small safe"),
                 codeCard("safecode", "Small safe", codes::kSmallSafe)};
  v["zoom22"] = {backdrop("Small safe", kWorkshop, "A cover over three dials"), smallSafe({180, 90, 340, 260})};
  // The board ends at x 400 and the goal card starts at 430, so the two stand side by side without
  // overlapping.
  v["zoom23"] = {backdrop("Slide board", kWorkshop, "Two buttons, a cover, and pieces to slide"),
                 slideBoard({60, 86, 340, 340}), slideGoal("slidegoal", {430, 86, 270, 320})};
  // obj_hit13 is the flag that only Key 6's drop rule sets; the other three keys play the lock but
  // leave it unset.
  DoorLockParams lock{"obj_hit13", 28, 27, {150, 90, 100, 100}};
  v["zoom24"] = {backdrop("Door lock", kWorkshop, "Four keys fit the hole; one turns"),
                 named<DoorLock>("zm13", {200, 90, 400, 280}, lock)};
}

// The labels must match the innerViews table, which opens iner1 for item 1, iner2 for item 5,
// iner3 for item 2 and iner4 for item 13. Codes come from the same constants as the notes' item
// faces, so a note and its close-up agree.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp),
                card("panelnote", {110, 90, 480, 260}, "The light panel in the hall",
                     {spaced(codes::kLightPanel), "Keep this note: the hall's", "two covered locks need it."}, 30)};
  v["iner2"] = {backdrop("Close-up: a note", kCloseUp),
                card("boxnote", {110, 90, 480, 240}, "The box lock in the study",
                     {spaced(codes::kBoxLock), "It opens only while you carry this."}, 30)};
  v["iner3"] = {backdrop("Close-up: a note", kCloseUp),
                card("safenote", {110, 90, 480, 240}, "The button safe in the workshop",
                     {spaced(codes::kButtonSafe), "It opens only while you carry this."}, 30)};
  // Uses the same helper as the goal in zoom23, so both pictures follow kSlideGoal. The card ends
  // at y 390, which leaves room for the sign at 396.
  v["iner4"] = {backdrop("Close-up: a note", kCloseUp), slideGoal("slidenote", {200, 70, 300, 320}),
                sign("slidesign", {120, 396, 460, 30}, "The slide board wins only while you carry this note")};
}

}  // namespace levels::level08
