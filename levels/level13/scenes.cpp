// Level 13's eight rooms. Each holds its view buttons with their highlights, its loose pick-ups,
// its doors, its scene buttons and its reveal button. The way: room 1's door opens on the hall
// (room 2) with the Key; the hall's two keypads open the doors to rooms 3 and 4; room 3's tap
// door leads to room 6, room 4's to room 7, and room 4 has a passage to room 5, whose keypad
// gate opens on room 8 with the exit. Every room but the first has a button back the way it came.
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/link_button.h"
#include "engine/kinds/rattling_door.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"
#include "levels/level13/sections.h"
#include "levels/level13/tap_shut_clip.h"

namespace levels::level13 {

using namespace levels::kit;
using engine::Highlight;
namespace {

// The right-hand column: a door on top, another below it, the way back at the bottom.
const rt::Rect kDoorTop{540, 80, 160, 130};
const rt::Rect kDoorLow{540, 222, 160, 130};
const rt::Rect kWayBack{540, 368, 160, 46};
// A small prop in the row under the view buttons.
rt::Rect prop(int column) { return {20.0 + column * 165, 300, 150, 60}; }

// A loose pick-up with its highlight `zom1NN`.
std::vector<rt::Placement> loose(int object, rt::Rect box) {
  return {highlight("zom" + std::to_string(100 + object), around(box, 5)), pickup(object, box)};
}

std::vector<Highlight> always(std::initializer_list<int> views) {
  std::vector<Highlight> out;
  for (int v : views) out.push_back({"zom" + std::to_string(v)});
  return out;
}

std::vector<Highlight> plus(std::vector<Highlight> list, std::initializer_list<int> objects) {
  for (int o : objects) list.push_back({"zom" + std::to_string(100 + o), "obj_taken" + std::to_string(o)});
  return list;
}

// A door that opens once a keypad is solved: straight to its open state on every entry.
rt::Placement keypadDoor(const std::string& name, const std::string& solved, int last, int scene,
                         const std::string& caption, rt::Rect box) {
  return openingWay(name, solved, last,
                    {sceneButton(scene, {10, box.h - 56, box.w - 20, 46}, "To room " + std::to_string(scene))}, box,
                    caption);
}

// A door that a tap opens for good.
rt::Placement tapDoor(const std::string& flag, int scene, rt::Rect box) {
  return engine::container(box, {flag, 8, {}, {sceneButton(scene, {10, box.h - 56, box.w - 20, 46},
                                                           "To room " + std::to_string(scene))},
                                 "Door to room " + std::to_string(scene)});
}

// A picture of a puzzle seen from the room: closed until the puzzle is solved, then its solved
// state with the same reward as the puzzle's own solved view.
rt::Placement displayCopy(const std::string& name, const std::string& solved, int last, int object,
                          const std::string& caption, rt::Rect box) {
  std::vector<rt::Placement> reward;
  if (object > 0) reward = {pickup(object, {box.w / 2 - 45, 22, 90, box.h - 26})};
  return openingWay(name, solved, last, std::move(reward), box, caption, caption + ", solved");
}

// The swap board's picture: closed, it shows the board's cells `a1`..`a9` (in `mc`) as the board
// deals them, never the player's arrangement; solved, the reward as the board's solved view.
rt::Placement swapCopy(rt::Rect box) {
  rt::Placement copy = displayCopy("copy14", "puzzlesolved14", 2, 32, "Swap picture", box);
  const double size = 24, gap = 2, side = 3 * size + 2 * gap;
  rt::Placement mc{"mc",
                   [size, gap] {
                     auto board = std::make_shared<rt::Clip>("SwapPicture");
                     for (std::size_t k = 0; k < codes::kSwapStart.size(); ++k) {
                       const int tile = codes::kSwapStart[k];
                       const double x = static_cast<double>(k % 3) * (size + gap), y = static_cast<double>(k / 3) * (size + gap);
                       board->place({"a" + std::to_string(k + 1),
                                     [tile] {
                                       auto cell = std::make_shared<rt::Clip>("SwapPictureCell");
                                       cell->setFrames(static_cast<int>(codes::kSwapStart.size()));
                                       cell->autoPlay = false;
                                       cell->art = [](const rt::Clip& c, rt::Canvas& canvas) {
                                         engine::kind_art::key(canvas, c.localBox(), std::to_string(c.currentFrame()));
                                       };
                                       cell->gotoAndStop(tile);
                                       return cell;
                                     },
                                     {x, y, size, size}});
                     }
                     return board;
                   },
                   // At the right, clear of the picture's caption and state in its middle.
                   {box.w - side - 8, (box.h - side) / 2, side, side}};
  copy.make = [make = copy.make, mc] {
    rt::ClipPtr gate = make();
    gate->place(mc);  // frame 1 only: the solved frame shows the reward instead
    return gate;
  };
  return copy;
}

rt::Placement drawer(const std::string& flag, int frames, rt::Rect box) {
  return engine::container(box, {flag, frames, {}, {}, "Drawer"});
}

Room room1() {
  engine::RattlingDoorParams door;
  door.target.flag = "obj_hit1";
  door.target.frames = 56;
  door.target.caption = "Locked door";
  door.target.contents = {sceneButton(2, {10, 60, 140, 50}, "To room 2")};
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(13);
  walkthrough.width = 170;
  engine::LinkButtonParams site{.settingKey = "site.page", .soundFirst = true, .caption = "Our site", .width = 130, .height = 44};
  // The door's highlight flashes only while the door is shut.
  std::vector<Highlight> flashes = always({1, 3, 2});
  flashes.push_back({"zomhit1", "obj_hit1"});
  return {.title = "The cell", .colour = 0xC9B79C, .subtitle = "Room 1",
          .views = {{1, "Two dials"}, {2, "Six dials"}, {3, "Cabinet"}},
          .props = {loose(1, {20, 175, 92, 56}), loose(2, {122, 175, 92, 56}), loose(3, {224, 175, 92, 56}),
                    loose(4, {326, 175, 92, 56}), loose(5, {120, 250, 200, 56}),
                    highlight("zomhit1", around({540, 80, 160, 200}, 5)),
                    engine::rattlingDoor("zm1", {540, 80, 160, 200}, door)},
          .cover = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough),
                    named<engine::LinkButton>("site1", {275, 372, 130, 44}, site)},
          .reveal = "open31",
          .flashes = plus(flashes, {1, 2, 3, 4, 5})};
}

Room room2() {
  return {.title = "The hall", .colour = 0xA9BFD0, .subtitle = "Room 2",
          .views = {{4, "Maze"}, {5, "Left keypad"}, {6, "Right keypad"}, {11, "Locked box"}},
          .props = {displayCopy("copy4", "puzzlesolved4", 2, 10, "Maze picture", {185, 170, 300, 110}),
                    keypadDoor("door3", "puzzlesolved5", 9, 3, "Left door", kDoorTop),
                    keypadDoor("door4", "puzzlesolved6", 8, 4, "Right door", kDoorLow)},
          .ways = {{1, "To room 1", kWayBack}},
          .reveal = "open32",
          .flashes = always({4, 6, 11, 5})};
}

Room room3() {
  return {.title = "The study", .colour = 0xC4D2B4, .subtitle = "Room 3",
          .views = {{7, "Stacking columns"}, {13, "Note"}, {27, "Count grid"}, {33, "Cup holder"}},
          .props = {loose(30, {200, 170, 120, 56}), loose(40, {340, 170, 120, 56}),
                    displayCopy("copy7", "puzzlesolved7", 3, 0, "Columns picture", {20, 250, 300, 100}),
                    tapDoor("open7", 6, kDoorTop)},
          .ways = {{2, "To room 2", kWayBack}},
          .reveal = "open33",
          .flashes = plus(always({7, 27, 33, 13}), {40, 30})};
}

Room room4() {
  std::vector<Highlight> flashes = always({10, 9, 34, 16, 26, 12, 18});
  flashes.push_back({"zom200"});
  return {.title = "The workshop", .colour = 0xD6C6A8, .subtitle = "Room 4",
          .views = {{9, "Drawer"}, {10, "Six dials"}, {12, "Shelf dials"}, {16, "Colour card"}, {18, "Low drawer"},
                    {26, "Three dials"}, {34, "Note"}},
          .props = {tapDoor("open6", 7, kDoorTop)},
          .ways = {{5, "To room 5", rt::Rect{540, 232, 160, 46}}, {2, "To room 2", kWayBack}},
          // A cupboard that opens and shuts and holds nothing, and a wall clock that the reveal
          // button sets going with the highlights: it runs once and stands at its last frame.
          .cover = {tapShutClip("cupboard1", prop(1)),
                    named<engine::AnimationClip>("zom200", slot(2, 2), engine::AnimationClipParams{.last = 10, .caption = "Clock", .width = 150, .height = 48})},
          .reveal = "open34",
          .flashes = flashes};
}

Room room5() {
  return {.title = "The gallery", .colour = 0xB9C7E0, .subtitle = "Room 5",
          .views = {{8, "Lamp panel"}, {14, "Five dials"}, {20, "Four buttons"}, {21, "Object stand"}, {30, "Note"},
                    {31, "Four dials"}, {37, "Gate keypad"}},
          .props = {displayCopy("copy8", "puzzlesolved8", 2, 27, "Lamp picture", {185, 232, 300, 124}),
                    drawer("open5", 15, prop(0)), keypadDoor("door8", "puzzlesolved22", 9, 8, "Iron gate", kDoorTop)},
          .ways = {{4, "To room 4", kWayBack}},
          .reveal = "open35",
          .flashes = always({20, 8, 30, 31, 37, 14, 21})};
}

Room room6() {
  return {.title = "The library", .colour = 0xD9C2C2, .subtitle = "Room 6",
          .views = {{17, "Colour cells"}, {22, "Small box"}, {23, "Swap board"}, {25, "Note"}, {29, "Shelf"}},
          .props = {drawer("open3", 12, prop(0)), swapCopy({185, 232, 300, 124})},
          .ways = {{3, "To room 3", kWayBack}},
          .reveal = "open36",
          .flashes = always({22, 25, 29, 23, 17})};
}

Room room7() {
  return {.title = "The cellar", .colour = 0xBFCFC0, .subtitle = "Room 7",
          .views = {{19, "Wall board"}, {24, "Slide board"}, {28, "Sixteen dials"}, {32, "Cupboard dials"}, {35, "Three dials"},
                    {36, "Handcuff stand"}},
          .props = {loose(34, {20, 240, 120, 50}), loose(39, {160, 240, 120, 50}),
                    displayCopy("copy15", "puzzlesolved15", 2, 33, "Board picture", {300, 232, 200, 124})},
          .ways = {{4, "To room 4", kWayBack}},
          .reveal = "open37",
          .flashes = plus(always({35, 24, 19, 28, 32, 36}), {34, 39})};
}

Room room8() {
  engine::RattlingDoorParams door;
  door.target.flag = "obj_hit2";
  door.target.frames = 59;
  door.target.caption = "Barred door";
  door.target.doneCaption = "Door, unbarred";
  door.rattleEnd = 31;
  engine::ExitParams exit;
  exit.trigger = "obj_hit24";
  exit.frames = 69;
  exit.locksInput = false;
  exit.caption = "Exit";
  return {.title = "The way out", .colour = 0xCFC7B0, .subtitle = "Room 8",
          .views = {{38, "Long box"}, {39, "Exit lock"}},
          .props = {loose(23, {20, 170, 150, 56}), drawer("open4", 12, prop(1)), engine::rattlingDoor("zm2", kDoorTop, door),
                    named<engine::ExitClip>("exit1", {350, 96, 170, 120}, exit)},
          .ways = {{5, "To room 5", kWayBack}},
          .reveal = "open38",
          .flashes = plus(always({38, 39}), {23})};
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  addRooms(s, {room1(), room2(), room3(), room4(), room5(), room6(), room7(), room8()});
}

}  // namespace levels::level13
