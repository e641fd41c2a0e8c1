// Level 9's close views: what each holds and the clue cards that answer its puzzles; the two-stage
// device; the close-ups of the three carried clues, one of them the note the pieces assemble.
#include "engine/container.h"
#include "engine/kinds/scene_switch.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level09/codes.h"
#include "levels/level09/sections.h"
#include "levels/level09/puzzles.h"

namespace levels::level09 {

using namespace levels::kit;
namespace {

using engine::PropStage;

constexpr unsigned kRoom1 = 0xE2D6C0, kRoom2 = 0xCCDDEA, kRoom3 = 0xEBDFC0, kRoom4 = 0xD3E0C8,
                   kCloseUp = 0xDDD5F0;
// Measured within the prop that holds the pick-up, not within the view.
const rt::Rect kPickupBox{120, 100, 100, 90};
const rt::Rect kCardBox{130, 100, 440, 220};
const rt::Rect kBoardBox{150, 92, 400, 300};

// A pick-up view: one pick-up lying in the middle of the view.
std::vector<rt::Placement> lying(const std::string& title, unsigned colour, int object) {
  // The number is that of the object, not of the item it gives: by the pick-up table object 13
  // gives item 12, a Button.
  return {backdrop(title, colour), pickup(object, {300, 180, 100, 90})};
}

// Cells as (column, row), row by row from the top left: with side 5, k = 7 gives (2, 1). The order
// matters because goalRows pairs these cells with the goal numbers.
std::vector<std::pair<int, int>> square(int side) {
  std::vector<std::pair<int, int>> grid;
  for (int k = 0; k < side * side; ++k) grid.push_back({k % side, k / side});
  return grid;
}

std::string presses(int button, int count) {
  return "Button " + std::to_string(button) + ": " + std::to_string(count) + " presses";
}

// Buttons are counted from 1 on the card while the array starts at 0. The zoom7 hint reads the
// same kPresses, so a changed code reaches both.
std::vector<std::string> pressLines() {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < codes::kPresses.size(); ++k) lines.push_back(presses(k + 1, codes::kPresses[k]));
  return lines;
}

// Puts the gap before each entry but the first: targets 2 and 4 would read "1: 2    2: 4".
std::string gaugeLine() {
  std::string line;
  for (std::size_t k = 0; k < codes::kGaugeTargets.size(); ++k)
    line += (k ? "    " : "") + std::to_string(k + 1) + ": " + std::to_string(codes::kGaugeTargets[k]);
  return line;
}

}  // namespace

// Used twice: zoom10 shows the prop, and addTables derives the two drop rules from the same
// stages, so name, items and flags cannot drift apart.
engine::MultiStepParams twoStageDevice() {
  engine::MultiStepParams p;
  p.name = "zm4";
  // The order counts, as addTables takes device.at(0) for the Tool and device.at(1) for the
  // Battery. obj_hit5 is also what the power switch in zoom11 requires.
  p.stages = {PropStage::drop(6, "obj_hit4", 35, "Tool"), PropStage::drop(4, "obj_hit5", 41, "Battery")};
  p.caption = "Device";
  // One caption more than there are stages: before the Tool, after it, and after the Battery.
  p.stageCaptions = {"Device", "Device, opened", "Device with its Battery"};
  return p;
}

// Fills the places by name. The names zoomN, the prop names and the flags recur as plain strings
// in the drop, hide and hint rules, so renaming one here means renaming it there too.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- room 1
  v["zoom1"] = {backdrop("Board sketch", kRoom1, "For the slide board in zoom2"),
                gridCard("gridgoal", {150, 80, 400, 310}, "Where the numbers go (empty: any)",
                         goalRows(square(codes::kGridSide), codes::kGridGoal), 52)};
  v["zoom2"] = {backdrop("Slide board", kRoom1, "Slide the numbers into the empty places"), gridBoard(kBoardBox)};
  // The cage pairs with the drop rule for item 5, which names zoom3, zm1 and obj_hit1. The Key
  // inside, object 1, is the one that opens the box in zoom4.
  v["zoom3"] = {backdrop("Cage", kRoom1, until("Wire too strong for bare hands", {"obj_hit1"}, "The wire is cut")),
                target("zm1", "obj_hit1", 23, "Cage (a Cutter plier cuts it)", {pickup(1, kPickupBox)})};
  // Holds the Clue as object 3. Taking it sets off the gauge hint, and puzzles.h lists it as
  // needed by the gauge lock.
  v["zoom4"] = {backdrop("Box", kRoom1, until("Locked", {"obj_hit2"}, "Open")),
                target("zm2", "obj_hit2", 26, "Box (a Key opens it)", {pickup(3, kPickupBox)})};
  v["zoom5"] = {backdrop("Gauges", kRoom1, "Each button turns its gauge one notch on"),
                gaugeLock({110, 90, 480, 260}),
                sign("gaugesign", {110, 360, 480, 30}, "It opens only for the one who carries its Clue")};
  v["zoom7"] = {backdrop("Four buttons", kRoom1, "Each button in one go"), pressLock({110, 100, 480, 240})};
  v["zoom13"] = {backdrop("Tile sketch", kRoom1, "For the tile grid in room 2"),
                 gridCard("tilesketch", {150, 90, 400, 260}, "Light each marked tile once", codes::gridPicture(), 64)};
  // Object 12 is the first of the five Buttons, objects 12 to 16, that the button box in room 4
  // takes.
  v["zoom26"] = {backdrop("Shelf", kRoom1), holder(1, 12, "Shelf")};

  // ---- room 2
  v["zoom6"] = {backdrop("Note on the wall", kRoom2, "For the four buttons in room 1"),
                card("pressnote", {150, 80, 400, 300}, "Each button in one go", pressLines(), 30)};
  v["zoom9"] = {backdrop("Track board", kRoom2, "Red and Blue change rings"), trackBoard({40, 92, 520, 300}),
                sign("tracksign", {570, 120, 130, 90}, "Red to the left ring, Blue to the right", 14)};
  v["zoom10"] = {backdrop("Device", kRoom2,
                          stages("It needs a Tool, then a Battery",
                                 {{"obj_hit4", "Opened with the Tool: now a Battery"}, {"obj_hit5", "It has its Battery"}})),
                 engine::multiStepProp(kPropBox, twoStageDevice())};
  // The switch sets open1 once obj_hit5 is set. That flag plays the opening of the passage in room
  // 2 and retires views 10 and 11 from it.
  engine::SceneSwitchParams power;
  power.flag = "open1";
  power.target = "main2";
  power.prerequisite = "obj_hit5";
  power.caption = "Power switch";
  v["zoom11"] = {backdrop("Power switch", kRoom2, "It works once the device has its Battery"),
                 flagged<engine::SceneSwitch>({250, 110, 200, 200}, power)};
  v["zoom12"] = {backdrop("Token track", kRoom2), tokenTrack({70, 88, 560, 304})};
  v["zoom14"] = {backdrop("Tile grid", kRoom2, "Light the right tiles, each once"), tapGrid({150, 90, 400, 260})};
  // Object 8 is the torn note's piece for its third place; the pieces for the second and first lie
  // in zoom28 and zoom30.
  v["zoom27"] = lying("Corner", kRoom2, 8);
  v["zoom31"] = lying("Window sill", kRoom2, 13);

  // ---- room 3
  v["zoom15"] = {backdrop("Jigsaw", kRoom3, "Each piece onto its letter"), jigsaw({70, 92, 560, 300})};
  v["zoom16"] = {backdrop("Number square", kRoom3), latinSquare({150, 88, 400, 304})};
  // Four sockets counted from obj_hit11, each for item 13. The count, first flag and item must
  // equal those of the zm11 socket group in addTables, and the room 3 passage waits for the same
  // four flags.
  v["zoom17"] = {backdrop("Bird stand", kRoom3, stillUnfilled(4, 11, "place for a Bird", "places for Birds", "Every Bird is in place")),
                 socketStand("zm11", 4, 11, 2, {"Bird stand", {"place", "places"}}, 13, {}, {150, 100, 400, 200})};
  v["zoom20"] = {backdrop("Eight places", kRoom3, "It works only for the one who carries its Clue"),
                 eightBoard({170, 92, 360, 300})};
  v["zoom22"] = {backdrop("Note: five dials", kRoom3, "For the five dials in room 4"),
                 card("fivenote", kCardBox, "Five dials", {spaced(codes::kFiveDials), "(1: leave that dial as it is)"},
                      40)};
  v["zoom28"] = lying("Rug", kRoom3, 9);
  v["zoom32"] = lying("Basket", kRoom3, 14);

  // ---- room 4
  v["zoom18"] = {backdrop("Dial sketch", kRoom4, "For the two dials"),
                 card("dialnote", kCardBox, "Two dials",
                      {"Dial 1: " + std::to_string(codes::kNoteDials[0]), "Dial 2: on the torn note"}, 34)};
  v["zoom19"] = {backdrop("Two dials", kRoom4), noteLock({110, 90, 480, 260}),
                 sign("dialsign", {110, 360, 480, 30}, "It opens only once the torn note is whole")};
  v["zoom21"] = {backdrop("Box", kRoom4),
                 itemContainer("open4", 5, 16, "Box", {200, 90, 300, 280}, kPickupBox)};
  v["zoom23"] = {backdrop("Five dials", kRoom4), fiveDialLock({110, 90, 480, 260})};
  // Sockets obj_hit6 to obj_hit10 take the five Buttons. Object 22 inside is one of the two
  // Diamonds for the exit, the other being object 21.
  v["zoom24"] = {backdrop("Button box", kRoom4, stillUnfilled(5, 6, "place for a Button", "places for Buttons", "Every Button is in place")),
                 socketStand("zm6", 5, 6, 2, "Button box", 12, {pickup(22, {200, 150, 100, 90})})};
  // Object 10 is the torn note itself, the carried item whose close-up is iner2.
  v["zoom29"] = {backdrop("Drawer", kRoom4), holder(2, 10, "Drawer")};
  v["zoom30"] = lying("Floor", kRoom4, 11);
}

// Fills the close-ups that addTables opens from carried items: item 3 shows iner1, item 10 iner2
// and item 7 iner3.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a Clue", kCloseUp, "For the gauges in room 1"),
                card("gaugecode", {100, 100, 500, 220}, "The notch of each gauge", {gaugeLine()}, 34)};
  // The note: a piece dropped anywhere on it takes its own place; once whole it shows the dial.
  auto note = sockets(3, 17, 2, 420, {"Torn note", {"piece", "pieces", "The note, whole again"}}, 8,
                      {card("notecode", {60, 110, 300, 110}, "The second dial",
                            {std::to_string(codes::kNoteDials[1])}, 40)});
  // The whole note is one drop target under kNote. Items 11, 9 and 8 fill sockets 1, 2 and 3
  // through flags obj_hit17 to obj_hit19, which is why the count here starts at 17.
  v["iner2"] = {backdrop("Close-up: the torn note", kCloseUp, stillUnfilled(3, 17, "piece missing: drop it on", "pieces missing: drop them on", "Whole again")),
                engine::socketTarget(kNote, {140, 90, 420, 260}, note)};
  v["iner3"] = {backdrop("Close-up: a Clue", kCloseUp, "For the eight places in room 3"),
                gridCard("eightgoal", {170, 80, 360, 310}, "Where the numbers go",
                         goalRows(codes::kEightGrid, codes::kEightGoal), 80)};
}

}  // namespace levels::level09
