// Level 13's eight rooms. Each holds its view buttons with their highlights, its loose pick-ups,
// its doors, its scene buttons and its reveal button. The way: room 1's door opens on the hall
// (room 2) with the Key; the hall's two keypads open the doors to rooms 3 and 4; room 3's tap
// door leads to room 6, room 4's to room 7, and room 4 has a passage to room 5, whose keypad
// gate opens on room 8 with the exit. Every room but the first has a button back the way it came.
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/link_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"
#include "levels/level13/sections.h"
#include "levels/level13/rattling_door.h"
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
void loose(std::vector<rt::Placement>& p, int object, rt::Rect box) {
  p.push_back(highlight("zom" + std::to_string(100 + object), around(box, 5)));
  p.push_back(pickup(object, box));
}

rt::Placement reveal(const std::string& flag, std::vector<Highlight> highlights) {
  return named<engine::HotspotRevealButton>(flag, {20, 368, 52, 52},
                                            engine::HotspotRevealParams{flag, std::move(highlights), 52, 52});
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
  engine::FlagGateParams p;
  p.form = engine::FlagGateParams::Jump;
  p.trigger = {solved};
  p.last = last;
  p.caption = caption;
  p.contents = {sceneButton(scene, {10, box.h - 56, box.w - 20, 46}, "To room " + std::to_string(scene))};
  p.width = box.w;
  p.height = box.h;
  return named<engine::FlagGate>(name, box, p);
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
  engine::FlagGateParams p;
  p.form = engine::FlagGateParams::Jump;
  p.trigger = {solved};
  p.last = last;
  p.caption = caption;
  p.openCaption = caption + " (solved)";
  if (object > 0) p.contents = {pickup(object, {box.w / 2 - 45, 22, 90, box.h - 26})};
  p.width = box.w;
  p.height = box.h;
  return named<engine::FlagGate>(name, box, p);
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

std::vector<rt::Placement> room1() {
  std::vector<rt::Placement> p{backdrop("The cell", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Two dials");
  viewButton(p, 2, slot(0, 1), "Six dials");
  viewButton(p, 3, slot(0, 2), "Cabinet");
  loose(p, 1, {20, 175, 92, 56});
  loose(p, 2, {122, 175, 92, 56});
  loose(p, 3, {224, 175, 92, 56});
  loose(p, 4, {326, 175, 92, 56});
  loose(p, 5, {120, 250, 200, 56});
  {
    RattlingDoorParams door;
    door.target.flag = "obj_hit1";
    door.target.frames = 56;
    door.target.caption = "Locked door";
    door.target.contents = {sceneButton(2, {10, 60, 140, 50}, "To room 2")};
    p.push_back(highlight("zomhit1", around({540, 80, 160, 200}, 5)));
    p.push_back(rattlingDoor("zm1", {540, 80, 160, 200}, door));
  }
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(13);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  engine::LinkButtonParams site{"site.page", "fun", false, rt::PointerType::Click, true, false, true, "Our site", 1, 130, 44};
  p.push_back(named<engine::LinkButton>("site1", {275, 372, 130, 44}, site));
  // The door's highlight flashes only while the door is shut.
  std::vector<Highlight> flashes = always({1, 3, 2});
  flashes.push_back({"zomhit1", "obj_hit1"});
  p.push_back(reveal("open31", plus(flashes, {1, 2, 3, 4, 5})));
  return p;
}

std::vector<rt::Placement> room2() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9BFD0, "Room 2")};
  viewButton(p, 4, slot(0, 0), "Maze");
  viewButton(p, 5, slot(0, 1), "Left keypad");
  viewButton(p, 6, slot(0, 2), "Right keypad");
  viewButton(p, 11, slot(1, 0), "Locked box");
  p.push_back(displayCopy("copy4", "puzzlesolved4", 2, 10, "Maze picture", {185, 170, 300, 110}));
  p.push_back(keypadDoor("door3", "puzzlesolved5", 9, 3, "Left door", kDoorTop));
  p.push_back(keypadDoor("door4", "puzzlesolved6", 8, 4, "Right door", kDoorLow));
  p.push_back(sceneButton(1, kWayBack, "To room 1"));
  p.push_back(reveal("open32", always({4, 6, 11, 5})));
  return p;
}

std::vector<rt::Placement> room3() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC4D2B4, "Room 3")};
  viewButton(p, 7, slot(0, 0), "Stacking columns");
  viewButton(p, 13, slot(0, 1), "Note");
  viewButton(p, 27, slot(0, 2), "Count grid");
  viewButton(p, 33, slot(1, 0), "Cup holder");
  loose(p, 30, {200, 170, 120, 56});
  loose(p, 40, {340, 170, 120, 56});
  p.push_back(displayCopy("copy7", "puzzlesolved7", 3, 0, "Columns picture", {20, 250, 300, 100}));
  p.push_back(tapDoor("open7", 6, kDoorTop));
  p.push_back(sceneButton(2, kWayBack, "To room 2"));
  p.push_back(reveal("open33", plus(always({7, 27, 33, 13}), {40, 30})));
  return p;
}

std::vector<rt::Placement> room4() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD6C6A8, "Room 4")};
  viewButton(p, 9, slot(0, 0), "Drawer");
  viewButton(p, 10, slot(0, 1), "Six dials");
  viewButton(p, 12, slot(0, 2), "Shelf dials");
  viewButton(p, 16, slot(1, 0), "Colour card");
  viewButton(p, 18, slot(1, 1), "Low drawer");
  viewButton(p, 26, slot(1, 2), "Three dials");
  viewButton(p, 34, slot(2, 0), "Note");
  p.push_back(tapDoor("open6", 7, kDoorTop));
  p.push_back(sceneButton(5, {540, 232, 160, 46}, "To room 5"));
  p.push_back(sceneButton(2, kWayBack, "To room 2"));
  // A cupboard that opens and shuts and holds nothing, and a wall clock that the reveal button
  // sets going with the highlights: it runs once and stands at its last frame.
  p.push_back(tapShutClip("cupboard1", prop(1)));
  p.push_back(named<engine::AnimationClip>("zom200", slot(2, 2), engine::AnimationClipParams{10, "Clock", 150, 48}));
  std::vector<Highlight> flashes = always({10, 9, 34, 16, 26, 12, 18});
  flashes.push_back({"zom200"});
  p.push_back(reveal("open34", flashes));
  return p;
}

std::vector<rt::Placement> room5() {
  std::vector<rt::Placement> p{backdrop("The gallery", 0xB9C7E0, "Room 5")};
  viewButton(p, 8, slot(0, 0), "Lamp panel");
  viewButton(p, 14, slot(0, 1), "Five dials");
  viewButton(p, 20, slot(0, 2), "Four buttons");
  viewButton(p, 21, slot(1, 0), "Object stand");
  viewButton(p, 30, slot(1, 1), "Note");
  viewButton(p, 31, slot(1, 2), "Four dials");
  viewButton(p, 37, slot(2, 0), "Gate keypad");
  p.push_back(displayCopy("copy8", "puzzlesolved8", 2, 27, "Lamp picture", {185, 232, 300, 124}));
  p.push_back(drawer("open5", 15, prop(0)));
  p.push_back(keypadDoor("door8", "puzzlesolved22", 9, 8, "Iron gate", kDoorTop));
  p.push_back(sceneButton(4, kWayBack, "To room 4"));
  p.push_back(reveal("open35", always({20, 8, 30, 31, 37, 14, 21})));
  return p;
}

std::vector<rt::Placement> room6() {
  std::vector<rt::Placement> p{backdrop("The library", 0xD9C2C2, "Room 6")};
  viewButton(p, 17, slot(0, 0), "Colour cells");
  viewButton(p, 22, slot(0, 1), "Small box");
  viewButton(p, 23, slot(0, 2), "Swap board");
  viewButton(p, 25, slot(1, 0), "Note");
  viewButton(p, 29, slot(1, 1), "Shelf");
  p.push_back(drawer("open3", 12, prop(0)));
  p.push_back(swapCopy({185, 232, 300, 124}));
  p.push_back(sceneButton(3, kWayBack, "To room 3"));
  p.push_back(reveal("open36", always({22, 25, 29, 23, 17})));
  return p;
}

std::vector<rt::Placement> room7() {
  std::vector<rt::Placement> p{backdrop("The cellar", 0xBFCFC0, "Room 7")};
  viewButton(p, 19, slot(0, 0), "Stain");
  viewButton(p, 24, slot(0, 1), "Slide board");
  viewButton(p, 28, slot(0, 2), "Sixteen dials");
  viewButton(p, 32, slot(1, 0), "Cupboard dials");
  viewButton(p, 35, slot(1, 1), "Three dials");
  viewButton(p, 36, slot(1, 2), "Handcuff stand");
  loose(p, 34, {20, 240, 120, 50});
  loose(p, 39, {160, 240, 120, 50});
  p.push_back(displayCopy("copy15", "puzzlesolved15", 2, 33, "Board picture", {300, 232, 200, 124}));
  p.push_back(sceneButton(4, kWayBack, "To room 4"));
  p.push_back(reveal("open37", plus(always({35, 24, 19, 28, 32, 36}), {34, 39})));
  return p;
}

std::vector<rt::Placement> room8() {
  std::vector<rt::Placement> p{backdrop("The way out", 0xCFC7B0, "Room 8")};
  viewButton(p, 38, slot(0, 0), "Long box");
  viewButton(p, 39, slot(0, 1), "Exit lock");
  loose(p, 23, {20, 170, 150, 56});
  p.push_back(drawer("open4", 12, prop(1)));
  {
    RattlingDoorParams door;
    door.target.flag = "obj_hit2";
    door.target.frames = 59;
    door.target.caption = "Barred door";
    door.rattleEnd = 31;
    p.push_back(rattlingDoor("zm2", kDoorTop, door));
  }
  {
    engine::ExitParams exit;
    exit.trigger = "obj_hit24";
    exit.frames = 69;
    exit.locksInput = false;
    exit.caption = "Exit";
    p.push_back(named<engine::ExitClip>("exit1", {350, 96, 170, 120}, exit));
  }
  p.push_back(sceneButton(5, kWayBack, "To room 5"));
  p.push_back(reveal("open38", plus(always({38, 39}), {23})));
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = room1();
  s.places["main2"] = room2();
  s.places["main3"] = room3();
  s.places["main4"] = room4();
  s.places["main5"] = room5();
  s.places["main6"] = room6();
  s.places["main7"] = room7();
  s.places["main8"] = room8();
}

}  // namespace levels::level13
