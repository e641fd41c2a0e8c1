// Level 5's close views: what each holds, and the clue cards that answer its puzzles; the
// close-ups of the six carried clues.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level05/codes.h"
#include "levels/level05/sections.h"
#include "levels/level05/puzzles.h"
#include "levels/level05/shutter_cover.h"
#include "levels/level05/staged_exit.h"

namespace levels::level05 {

using namespace levels::kit;  // the levels' shared parts
namespace {

// One backdrop tint for each room, a lighter shade of that room's colour in scenes.cpp. The
// close-ups of carried clues use kCloseUp instead.
constexpr unsigned kEntrance = 0xD8CCB4, kHall = 0xCCDDEA, kStudy = 0xEBDFC0, kTower = 0xE2CDBF;

// Joins the words from index `from` up to but not including `to`, with two spaces between them.
// With 3 and 6 it takes words 3, 4 and 5. The end is also held to the list's size, so a range past
// the end gives a shorter or empty string.
std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < words.size(); ++i) out += (i > from ? "  " : "") + words[i];
  return out;
}

// Buttons count from 1 while the list counts from 0, hence the subtraction. There is no range
// check, so `button` must lie between 1 and the length of codes::kPresses.
std::string pressLine(int button) {
  const int n = codes::kPresses[button - 1];
  return "Button " + std::to_string(button) + ": " + std::to_string(n) + " presses";
}

// The sliding board's goal: the top row 1 2 3 4, the bottom row 5 6 1 7, the middle row empty.
rt::Placement sliderGoal(const std::string& name, rt::Rect box, double cell) {
  // The goal is one flat list of twelve cells read in rows of four, so row(4) takes cells 4 to 7.
  // A 0 stands for an empty cell and becomes an empty string instead of a digit.
  const auto& g = codes::kSliderGoal;
  auto row = [&g](int from) {
    std::vector<std::string> cells;
    for (int k = from; k < from + 4; ++k) cells.push_back(g[k] ? std::to_string(g[k]) : "");
    return cells;
  };
  return gridCard(name, box, "The board's goal", {row(0), row(4), row(8)}, cell);
}

}  // namespace

// Fills s.places by view name. These names and the clip names inside them are also the keys of the
// drop rules in addTables: item 2, for example, is dropped on `zm4` in `zoom3`. Renaming one here
// without its rule there leaves the item with no target.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the entrance
  v["zoom1"] = {backdrop("Picture lock", kEntrance, "Five dials"), pictureLock({130, 90, 440, 260})};
  v["zoom2"] = {backdrop("Picture tray", kEntrance, "Six pictures, six numbered spots"), placement({70, 80, 560, 300}),
                sign("traysign", {70, 386, 560, 30}, "The shelf in the study shows which picture goes where")};
  // The drop of item 2 sets `obj_hit4`, which changes this caption and also the sign under the
  // hall's chest. The chest's numbers are placed inside this target, so the two views follow the
  // same step.
  v["zoom3"] = {backdrop("Button panel", kEntrance, until("One button is missing", {"obj_hit4"}, "Every button is in place")),
                target("zm4", "obj_hit4", 10, "Button panel",
                       {pickup(1, {40, 60, 100, 80}),
                        card("chestcode", {160, 40, 170, 140}, "For the chest", {spaced(codes::kChestLock, " ")}, 22)},
                       {180, 90, 340, 290})};
  v["zoom11"] = {backdrop("Press panel", kEntrance, "Five buttons"), pressPanel({100, 100, 500, 220}),
                 sign("presssign", {100, 336, 500, 30}, "It counts only while you carry the right note")};
  // The count covers `obj_hit19` to `obj_hit21`, the flags that panelSocket sets as 18 plus the
  // socket number. The check `s` waits for the same three before turning the panel to its dials,
  // so a change to the range must be made in both files.
  v["zoom12"] = {backdrop("Socket panel", kEntrance, emptySockets(3, 19)), socketPanel({150, 80, 400, 280}),
                 sign("sevens", {150, 370, 400, 34}, "Engraved under it: " + spaced(codes::kSocketLock), 18)};
  v["zoom13"] = {backdrop("Painting", kEntrance, "Numbers among the brush strokes"),
                 card("painting", {150, 90, 400, 230}, "For the book lock in the hall", {spaced(codes::kBookLock)}, 48)};

  // ---- the hall
  v["zoom4"] = {backdrop("Chest", kHall, "Five dials"), chestLock({130, 90, 440, 260}),
                sign("chestsign", {130, 356, 440, 30},
                     until("It stays shut until the entrance's button panel is whole", {"obj_hit4"},
                           "The entrance's button panel is whole"))};
  // Opened by item 6, the Knife. Inside is object 15, which gives item 15, the Object for the
  // first socket of the entrance's panel.
  v["zoom5"] = {backdrop("Sack", kHall, until("Sewn shut", {"obj_hit5"}, "Cut open")),
                target("zm5", "obj_hit5", 13, "Sack", {pickup(15, {100, 110, 100, 90})}, {200, 90, 300, 280})};
  v["zoom6"] = {backdrop("Jigsaw", kHall, "Eleven pieces, eleven outlines"), jigsaw({40, 76, 620, 350})};
  // Item 11 sets `obj_hit6` here, and the cabinet's sign in the study waits for that same flag.
  // The card in this target carries the cabinet's numbers.
  v["zoom8"] = {backdrop("Socket", kHall, until("An empty button socket", {"obj_hit6"}, "The button is in place")),
                target("zm6", "obj_hit6", 2, "Button socket",
                       {card("cabinetcode", {20, 60, 260, 150}, "For the cabinet", {spaced(codes::kCabinetLock)}, 30)},
                       {200, 90, 300, 260})};
  v["zoom14"] = {backdrop("Book lock", kHall, "Three dials"), bookLock({180, 90, 340, 260}),
                 sign("booksign", {130, 356, 440, 30}, "It opens only while you carry the book")};
  v["zoom18"] = {backdrop("Lamp", kHall, "A switch for the lamp over the lock"), lampSwitch({120, 90, 200, 240}),
                 card("lampcode", {340, 90, 260, 200}, "For the lamp lock", {spaced(codes::kLampLock)}, 30)};
  v["zoom19"] = {backdrop("Lamp lock", kHall, "Five dials"), lampLock({130, 90, 440, 260}),
                 sign("lampsign", {130, 356, 440, 30}, until("Dark until the lamp is switched on", {"puzzlesolved12"}, "Lit by the lamp"))};
  v["zoom32"] = {backdrop("Side table", kHall), holder(1, 7, "Side table")};

  // ---- the study
  v["zoom7"] = {backdrop("Weather grid", kStudy, "Twenty tiles"), weatherGrid({110, 76, 480, 320}),
                sign("gridsign", {110, 398, 480, 28}, "It answers only whoever carries the weather note")};
  v["zoom9"] = {backdrop("Cabinet", kStudy, "Five dials"), cabinetLock({130, 90, 440, 260}),
                sign("cabinetsign", {130, 356, 440, 30},
                     until("Locked until the hall's socket has its button", {"obj_hit6"}, "The hall's socket has its button"))};
  v["zoom10"] = {backdrop("News lock", kStudy, "Five dials"), newsLock({130, 90, 440, 260}),
                 sign("newssign", {130, 356, 440, 30}, "It opens only while you carry the newspaper")};
  // The tray's spots count from 1 and the faces from 0, so spot 1 shows face 0 and spot 6 shows
  // face 5. The list must hold at least six faces.
  v["zoom15"] = {backdrop("Shelf", kStudy, "For the picture tray in the entrance"),
                 card("traychart", {110, 90, 480, 230}, "Picture on each spot",
                      {"1 " + codes::kPlacementFaces[0] + "   2 " + codes::kPlacementFaces[1] + "   3 " +
                           codes::kPlacementFaces[2],
                       "4 " + codes::kPlacementFaces[3] + "   5 " + codes::kPlacementFaces[4] + "   6 " +
                           codes::kPlacementFaces[5]},
                      30)};
  v["zoom16"] = {backdrop("Corner", kStudy)};
  // The catch is a separate container under the name `open4`, placed beside the board. The goal
  // card is the same one that the carried slider note shows, drawn here with smaller cells.
  v["zoom17"] = {backdrop("Sliding board", kStudy, "Slide the numbers to the goal"), slider({20, 84, 400, 300}),
                 engine::container({440, 84, 250, 120}, {"open4", 10, {}, {}, "Catch"}),
                 sliderGoal("slidergoal", {440, 210, 250, 170}, 40),
                 sign("slidersign", {20, 390, 400, 30}, "It opens only with its catch open")};
  // Five hooks starting at flag 11 means `obj_hit11` to `obj_hit15`. The caption, the stand and
  // the Handcuff group in addTables each state this 5 and 11, so they must change together. The
  // pick-up here is the Blade, which unties the ladder in `zoom21`.
  v["zoom20"] = {backdrop("Handcuff rack", kStudy, stillUnfilled(5, 11, "empty hook", "empty hooks", "Every hook is filled")),
                 socketStand("zm11", 5, 11, 8, {"Handcuff rack", {"hook", "hooks"}}, 18, {pickup(10, {200, 160, 110, 90})})};
  // Item 10 sets `obj_hit7` and plays this target. The way up is a button inside the target that
  // leads to `main4`.
  v["zoom21"] = {
      backdrop("Ladder", kStudy, until("Tied up with ropes", {"obj_hit7"}, "Untied")),
      target("zm7", "obj_hit7", 80, "Ladder",
             {engine::captionButton("main4", {70, 110, 160, 60}, "Up to the tower", 0x2E7D5B)}, {200, 90, 300, 290})};
  v["zoom28"] = {backdrop("Window", kStudy)};
  // Object 21 falls in the range 18 to 22 that addTables maps to item 18, so it gives a Handcuff.
  // There is no item 21: the name table ends at index 20.
  v["zoom29"] = {backdrop("Coat hook", kStudy), pickup(21, {300, 170, 110, 90})};
  v["zoom30"] = {backdrop("Crate", kStudy), holder(2, 22, "Crate")};

  // ---- the tower
  v["zoom22"] = {backdrop("Tower switch", kTower, "For the number buttons"), towerSwitch({120, 90, 200, 240}),
                 card("ordercard", {340, 90, 260, 200}, "Then press", {"1 up to 11", "in order"}, 30)};
  v["zoom23"] = {backdrop("Number buttons", kTower, "Seventeen buttons"), orderLock({110, 80, 480, 300}),
                 sign("ordersign", {110, 390, 480, 30}, until("Dead until the tower switch is on", {"puzzlesolved14"}, "The tower switch is on"))};
  v["zoom24"] = {backdrop("Drawer", kTower),
                 itemContainer("open5", 8, 24, "Drawer")};
  v["zoom25"] = {backdrop("Flap", kTower), engine::container({220, 100, 260, 240}, {"open2", 6, {}, {}, "Flap"})};
  v["zoom26"] = {backdrop("Cupboard", kTower, "Two dials"), cupboardLock({200, 90, 300, 260}),
                 sign("cupboardsign", {130, 356, 440, 30}, "It opens only while you carry its note")};
  // The hatch ends at x 520 and the shutter starts at 540, so neither covers the other. Both read
  // `obj_hit8`, which the Cutter piler's drop on `zm8` sets.
  v["zoom27"] = {backdrop("Hatch", kTower, "The way out"), stagedExit({180, 80, 340, 330}),
                 shutterCover({540, 120, 140, 200})};
  v["zoom31"] = {backdrop("Window sill", kTower), holder(3, 23, "Window sill")};
}

// The names pair with items through s.innerViews, and not in item order: `iner1` belongs to item
// 8, `iner2` to item 7 and `iner6` to item 12. Swapping two entries here would show the wrong
// close-up for a carried clue.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  const auto& faces = codes::kGridFaces;
  // The tiles to tap are the first `right` faces, and the card prints them three to a line with
  // the rest on the fourth. A count of 11 would put two on that line. Below 9 the fixed lines
  // would still list nine faces, so they would need changing too.
  const auto right = static_cast<std::size_t>(codes::kRightTiles);
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp),
                card("weathernote", {90, 84, 520, 300}, "Tap each of these once",
                     {joined(faces, 0, 3), joined(faces, 3, 6), joined(faces, 6, 9), joined(faces, 9, right),
                      "and nothing else"},
                     28)};
  v["iner2"] = {backdrop("Close-up: the newspaper", kCloseUp),
                card("headline", {130, 100, 440, 220}, "Headline", {"Lock numbers:", spaced(codes::kNewsLock)}, 36)};
  // One line for each of the panel's five buttons, with the counts read from codes::kPresses
  // through pressLine.
  v["iner3"] = {backdrop("Close-up: a note", kCloseUp),
                card("pressnote", {130, 76, 440, 330}, "The press panel",
                     {pressLine(1), pressLine(2), pressLine(3), pressLine(4), pressLine(5), "each in one go"}, 24)};
  v["iner4"] = {backdrop("Close-up: the book", kCloseUp),
                card("booknote", {130, 100, 440, 220}, "A heavy book",
                     {"The book lock in the hall", "opens only while", "you carry this book."}, 26)};
  v["iner5"] = {backdrop("Close-up: a note", kCloseUp), sliderGoal("slidernote", {200, 90, 300, 260}, 56)};
  v["iner6"] = {backdrop("Close-up: a note", kCloseUp),
                card("cupboardnote", {150, 100, 400, 220}, "The tower cupboard", {spaced(codes::kCupboardLock)}, 48)};
}

}  // namespace levels::level05
