// Level 2's close views: what each holds, and the clue cards that answer its puzzles; the two
// multi-step props; the close-ups of the carried clues and of the bottle.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/pickup.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level02/codes.h"
#include "levels/level02/sections.h"
#include "levels/level02/puzzles.h"

namespace levels::level02 {

using namespace levels::kit;
namespace {

using engine::PropStage;

// One backdrop tint for each room, so a close view shows which room it belongs to; the inner views
// use kCloseUp instead.
constexpr unsigned kCellar = 0xD8CCB4, kHall = 0xCCDDEA, kStudy = 0xEBDFC0, kLibrary = 0xDCD0E6,
                   kKitchen = 0xD3E0C8, kVault = 0xE2CDBF;

// Each box both places its prop in addViews and gives the width and height in gate() or basin(),
// so the clip and its place keep one size.
const rt::Rect kGateBox{170, 80, 360, 320};
const rt::Rect kBasinBox{150, 84, 400, 310};

// Joins the faces of the steps from `from` up to but not including `to`, with two spaces between
// them. Steps are 1-based: faces {A, B} and sequence {1, 2, 2} with 0 and 3 give A, B, B. The
// range is cut at the sequence's end, so a `from` past it gives an empty string, but each step
// must be a valid face number.
std::string words(const std::vector<std::string>& faces, const std::vector<int>& sequence, std::size_t from,
                  std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < sequence.size(); ++i) out += (i > from ? "  " : "") + faces[sequence[i] - 1];
  return out;
}

}  // namespace

// addTables makes the gate's drop rules from these parameters and takes just the first two, one
// for the Key and one for the Wheel; a third drop stage would need an entry of its own there.
engine::MultiStepParams gate() {
  engine::MultiStepParams p;
  p.name = "zm5";
  p.caption = "Iron gate";
  p.stageCaptions = {"Iron gate", "Unlocked iron gate", "Iron gate with its wheel", "Iron gate: turned once",
                     "Iron gate: turned twice"};
  // Two drops, items 13 and 2, come before the three taps. The flag names are repeated in zoom29's
  // backdrop text, so they have to be changed in both places.
  p.stages = {PropStage::drop(13, "obj_hit5", 23, "Key"), PropStage::drop(2, "obj_hit25", 29, "Wheel"),
              PropStage::tap("open6", 35, "Turn the handle"), PropStage::tap("open7", 42, "Turn it again"),
              PropStage::tap("open8", 48, "Once more")};
  p.contents = {engine::captionButton("main6", {100, 120, 160, 60}, "Into the vault", 0x2E7D5B)};
  // In the 360 by 320 box this comes to {135, 120, 90, 90}: centred across, with its middle 5
  // below the middle of the box.
  p.tapBox = {kGateBox.w / 2 - 45, kGateBox.h / 2 - 40, 90, 90};
  p.width = kGateBox.w;
  p.height = kGateBox.h;
  return p;
}

// Two drops in order, item 12 and then item 11. The second one's flag, obj_hit4, is also what the
// strongbox's sign in zoom14 waits for, so the basin's progress shows in the vault as well.
engine::MultiStepParams basin() {
  engine::MultiStepParams p;
  p.name = "zm3";
  p.caption = "Basin";
  // Three captions for two stages: before the first, between them and after the last.
  p.stageCaptions = {"Dirty basin", "Wet basin, still dirty", "Clean basin"};
  p.stages = {PropStage::drop(12, "obj_hit3", 14, "Liquid"), PropStage::drop(11, "obj_hit4", 30, "Cloth")};
  // Washed and wiped, its bottom shows the strongbox's numbers.
  p.contents = {card("basincode", {20, 60, kBasinBox.w - 40, 150}, "For the strongbox",
                     {spaced(codes::kStrongbox)}, 30)};
  p.width = kBasinBox.w;
  p.height = kBasinBox.h;
  return p;
}

// Fills the places map with the close views. The number in a key is the one a room's view button
// carries, as {22, "Tally"} goes with zoom22, and the drop rules name some places by the same
// string, so a renamed key has to be changed there too. A repeated key would replace the earlier
// entry.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the cellar
  v["zoom1"] = {backdrop("Small lock", kCellar, "Four dials"), cellarLock({150, 90, 400, 260})};
  v["zoom2"] = {backdrop("Sketch", kCellar, "Only the corners count"),
                gridCard("ringsketch", {200, 70, 300, 300}, "The ring of tiles",
                         {{"1", "", "2"}, {"", " ", ""}, {"4", "", "3"}}, 72)};
  v["zoom3"] = {backdrop("Ring of tiles", kCellar, "Swap neighbours around the ring"), ringTiles({160, 84, 380, 340})};
  // Pick-ups 17 and 19 lie in the 15 to 19 range of the pick-up map in addTables, so both give
  // item 15, the Object that zoom5's sockets take.
  v["zoom4"] = {backdrop("Chest", kCellar),
                engine::container({180, 90, 340, 280},
                                  {"open4", 3, {},
                                   {pickup(17, {50, 120, 100, 90}),
                                    pickup(19, {190, 120, 100, 90})},
                                   "Chest"})};
  // The 5, 6 and item 15 must match the `objects` socket group in addTables, which fills this
  // stand. Its pick-ups are the Wheel for the cellar door (item 1) and the Key for the gate (item
  // 13), so the way out of the cellar runs through this panel.
  v["zoom5"] = {backdrop("Stone panel", kCellar, emptySockets(5, 6)),
                socketStand("zm6", 5, 6, 8, "Stone panel", 15,
                            {pickup(1, {120, 160, 110, 90}), pickup(13, {270, 160, 110, 90})})};
  v["zoom31"] = {backdrop("Shelf", kCellar), holder(1, 15, "Shelf")};

  // ---- the hall
  v["zoom8"] = {backdrop("Plane poster", kHall, "For the letter board in the study"),
                card("planeposter", {170, 90, 360, 260}, "Spell it three times", codes::letterWords(), 44)};
  v["zoom12"] = {backdrop("Row of tiles", kHall, "Swap neighbours: 1 to 6"), rowTiles({60, 140, 580, 180})};
  // These counts are plain text, unlike the cards built from codes, so they don't follow a change
  // to the panel's solution by themselves.
  v["zoom17"] = {backdrop("Chart", kHall, "For the button panel in the library"),
                 card("presschart", {130, 80, 440, 300}, "Each button in one go",
                      {"1st: 4 presses", "2nd: 6 presses", "3rd: 3 presses", "4th: 7 presses", "5th: 5 presses"}, 30)};
  v["zoom20"] = {backdrop("Colour box", kHall, "Five coloured buttons"), colourBox({100, 100, 500, 200})};
  v["zoom22"] = {backdrop("Tally", kHall, "Chalked on the wall"),
                 card("tally", {150, 90, 400, 220}, "The vault lock", {spaced(codes::kVaultLock)}, 48)};
  v["zoom29"] = {backdrop("Iron gate", kHall,
                          stages("A keyhole, a wheel socket and a handle",
                                 {{"obj_hit5", "Unlocked: a wheel socket and a handle"},
                                  {"obj_hit25", "The wheel is on: turn the handle"},
                                  {"open6", "Turn the handle again"},
                                  {"open7", "Turn the handle once more"},
                                  {"open8", "Open"}})),
                 engine::multiStepProp(kGateBox, gate())};
  v["zoom32"] = {backdrop("Side table", kHall), holder(2, 3, "Side table")};

  // ---- the study
  v["zoom7"] = {backdrop("Sun and moon box", kStudy, "Two buttons"), sunMoonBox({200, 90, 300, 240}),
                sign("sunmoonsign", {150, 345, 400, 30}, "It answers only whoever carries the right note")};
  v["zoom9"] = {backdrop("Letter board", kStudy, "Twelve letters, three words"), letterBoard({130, 76, 440, 350})};
  v["zoom16"] = {backdrop("Desk", kStudy, "Five dials"), deskLock({130, 90, 440, 260})};
  v["zoom25"] = {backdrop("Book lock", kStudy, "Three dials"), bookLock({180, 90, 340, 260})};

  // ---- the library
  v["zoom6"] = {backdrop("Carving", kLibrary, "For the sun and moon box in the study"),
                card("carving", {130, 90, 440, 220}, "Sun and moon",
                     {words(codes::kSunMoonFaces, codes::kSunMoon, 0, 3), words(codes::kSunMoonFaces, codes::kSunMoon, 3, 6)},
                     40)};
  v["zoom10"] = {backdrop("Number slider", kLibrary, "Slide the numbers home"), numberSlider({20, 84, 480, 300}),
                 gridCard("slidergoal", {510, 90, 190, 170}, "Home",
                          {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}}, 44),
                 sign("slidersign", {510, 266, 190, 44}, "the two pockets stay empty", 14)};
  v["zoom13"] = {backdrop("Basin", kLibrary,
                          stages("Dirty; something to pour, something to wipe",
                                 {{"obj_hit3", "Wet, still dirty: something to wipe"}, {"obj_hit4", "Washed and wiped clean"}})),
                 engine::multiStepProp(kBasinBox, basin())};
  v["zoom18"] = {backdrop("Button panel", kLibrary, "Five buttons"), pressPanel({100, 100, 500, 220})};
  // Nine steps in three rows, cut as 0 to 3, 3 to 6 and 6 to 9 with the end left out; a tenth step
  // in kLeftRight would not be shown without another row.
  v["zoom26"] = {backdrop("Arrows", kLibrary, "For the two-way box in the vault"),
                 card("arrows", {110, 80, 480, 280}, "The two-way box",
                      {words(codes::kLeftRightFaces, codes::kLeftRight, 0, 3),
                       words(codes::kLeftRightFaces, codes::kLeftRight, 3, 6),
                       words(codes::kLeftRightFaces, codes::kLeftRight, 6, 9)},
                      36)};

  // ---- the kitchen
  v["zoom11"] = {backdrop("Bottle rack", kKitchen),
                 itemContainer("open5", 7, 9, "Bottle rack")};
  v["zoom15"] = {backdrop("Drawing", kKitchen, "For the desk in the study"),
                 card("deskdrawing", {150, 90, 400, 220}, "The desk", {spaced(codes::kDesk)}, 48)};
  // The 5, 11 and item 16 must match the `chess` group in addTables. The pick-ups give item 6, one
  // of the four Buttons for zoom21, and item 10, the note that opens iner3.
  v["zoom19"] = {backdrop("Chess board", kKitchen, stillUnfilled(5, 11, "empty square", "empty squares", "Every square is filled")),
                 socketStand("zm11", 5, 11, 8, {"Chess board", {"square", "squares"}}, 16,
                             {pickup(6, {120, 160, 110, 90}), pickup(10, {270, 160, 110, 90})})};
  v["zoom33"] = {backdrop("Sink", kKitchen), holder(3, 5, "Sink")};
  v["zoom34"] = {backdrop("Towel hook", kKitchen), holder(4, 11, "Towel hook")};

  // ---- the vault
  v["zoom14"] = {backdrop("Strongbox", kVault, "Six dials"), strongbox({90, 90, 520, 240}),
                 sign("strongsign", {90, 345, 520, 30},
                      until("It stays shut while the library's basin is dirty", {"obj_hit4"}, "The library's basin is clean"))};
  // The 4 and 20 stand for the flags obj_hit20 to obj_hit23, which the four Button drops set and
  // the check `ss` tests before it moves the corner slider to its second frame. The card's blanks
  // leave only the corners marked: 1 and 3 above, 2 and 4 below.
  v["zoom21"] = {backdrop("Button frame", kVault, emptySockets(4, 20)), cornerSlider({140, 72, 360, 358}),
                 gridCard("cornergoal", {515, 90, 185, 140}, "The corners",
                          {{"1", " ", " ", " ", "3"}, {"2", " ", " ", " ", "4"}}, 34)};
  v["zoom23"] = {backdrop("Vault lock", kVault, "Five dials"), vaultLock({130, 90, 440, 260})};
  v["zoom24"] = {backdrop("Bookmark", kVault, "For the book lock in the study"),
                 card("bookmark", {200, 90, 300, 220}, "The book lock", {spaced(codes::kBookLock)}, 48)};
  v["zoom27"] = {backdrop("Two-way box", kVault, "Two buttons"), leftRightBox({200, 90, 300, 240})};
  // The 4, 16 and item 17 must match the `cuffs` group in addTables. The pick-up is item 14, the
  // Key that the way out in main6 takes.
  v["zoom28"] = {backdrop("Shackles", kVault, stillUnfilled(4, 16, "empty cuff", "empty cuffs", "Every cuff is filled")),
                 socketStand("zm16", 4, 16, 2, {"Shackles", {"cuff", "cuffs"}}, 17, {pickup(14, {175, 160, 110, 90})}, {120, 90, 460, 290})};
}

// The keys must match innerViews in addTables, which ties each to a carried item: 3 to iner1, 8 to
// iner2, 10 to iner3 and 9 to iner4.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp),
                card("sunmoonnote", {130, 100, 440, 220}, "A note",
                     {"The sun and moon box", "in the study opens only", "while you carry this note."}, 26)};
  // The words come from the same letterWords() as the poster in zoom8, so the two clues agree; the
  // indexing needs at least three of them.
  v["iner2"] = {backdrop("Close-up: a note", kCloseUp),
                card("letternote", {130, 100, 440, 240}, "For the letter board in the study",
                     {"Keep this note and spell", codes::letterWords()[0] + "  " + codes::letterWords()[1] + "  " +
                                                     codes::letterWords()[2]},
                     26)};
  v["iner3"] = {backdrop("Close-up: a note", kCloseUp),
                card("colournote", {110, 100, 480, 240}, "For the colour box in the hall",
                     {words(codes::kColourFaces, codes::kColours, 0, 3), words(codes::kColourFaces, codes::kColours, 3, 6)},
                     36)};
  // Taking item 12 from here gives the Liquid that the basin's first stage needs, and the close
  // rule on obj_taken12 then removes the bottle, item 9.
  v["iner4"] = {backdrop("Close-up: the bottle", kCloseUp),
                engine::container({150, 90, 400, 300},
                                  {"open3", 17, {}, {pickup(12, {150, 120, 100, 90})}, "Bottle cap"})};
}

}  // namespace levels::level02
