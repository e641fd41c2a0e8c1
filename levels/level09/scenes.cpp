// Level 9's four rooms in a row. Each holds its view buttons with their highlights, its props,
// its way back and its reveal button. The first room's door takes the second Key and opens on
// room 2; room 2's passage opens once the power switch is on; room 3's passage once four Birds
// sit on the stand of zoom17; room 4 holds the exit, which two Diamonds open.
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level09/sections.h"

namespace levels::level09 {

using namespace levels::kit;
namespace {

// The right-hand wall: the way on above, the way back below it.
const rt::Rect kWayOn{540, 80, 160, 190};
const rt::Rect kWayBack{540, 300, 160, 48};
rt::Rect inside(rt::Rect r) { return {8, r.h - 60, r.w - 16, 50}; }

// A passage that plays its opening once, the first time its room is shown with its trigger set.
engine::FlagGateParams passage(std::vector<std::string> trigger, const std::string& played, int last, int to,
                               const std::string& caption) {
  engine::FlagGateParams p;
  p.trigger = std::move(trigger);
  p.form = engine::FlagGateParams::PlayOnce;
  p.played = played;
  p.last = last;
  p.caption = caption;
  p.contents = {sceneButton(to, inside(kWayOn), "To room " + std::to_string(to))};
  p.width = kWayOn.w;
  p.height = kWayOn.h;
  return p;
}

Room room1() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(9);
  walkthrough.width = 170;
  return {.title = "Room 1", .colour = 0xC9B79C, .subtitle = until("The door needs a Key", {"obj_hit3"}, "The door is open"),
          .views = {{1, "Board sketch"}, {2, "Slide board"}, {3, "Cage"}, {4, "Box"}, {5, "Gauges"}, {7, "Four buttons"},
                    {13, "Tile sketch"}, {26, "Shelf"}},
          // The door: the second Key opens it on room 2.
          .props = {highlight("zomhit3", around(kWayOn)),
                    target("zm3", "obj_hit3", 22, "Door (a Key)", {sceneButton(2, inside(kWayOn), "To room 2")}, kWayOn)},
          .reveal = "open36",
          .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room room2() {
  return {.title = "Room 2", .colour = 0xA9C4D9, .subtitle = until("The passage opens once the power is on", {"open1"}, "The power is on: the passage is open"),
          .views = {{6, "Note on the wall"}, {9, "Track board"}, {10, "Device"}, {11, "Power switch"}, {12, "Token track"},
                    {14, "Tile grid"}, {27, "Corner"}, {31, "Window sill"}},
          .props = {engine::flagGate(kWayOn, passage({"open1"}, "open21", 19, 3, "Passage"))},
          .ways = {{1, "To room 1", kWayBack}},
          .reveal = "open37"};
}

Room room3() {
  // The passage shows the Birds on the stand as they are placed.
  auto gate = passage({"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, "open22", 17, 4, "Passage");
  gate.socketFlags = {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"};
  for (int k = 0; k < 4; ++k) gate.socketBoxes.push_back({8.0 + k * 38, 40, 32, 32});
  gate.socketCaption = "Bird";
  gate.stageCaptions = engine::fillStages("", 4, {"Bird place", "Bird places"});
  return {.title = "Room 3", .colour = 0xD9C89A, .subtitle = until("Four Birds on the stand open the passage", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
                             "The Birds are on the stand: the passage is open"),
          .views = {{15, "Jigsaw"}, {16, "Number square"}, {17, "Bird stand"}, {20, "Eight places"}, {22, "Note: five dials"},
                    {28, "Rug"}, {32, "Basket"}},
          .props = {engine::flagGate(kWayOn, gate)},
          .ways = {{2, "To room 2", kWayBack}},
          .reveal = "open38"};
}

Room room4() {
  // The exit: a Diamond in each socket plays the escape, whose last frame ends play.
  auto exit = sockets(2, 15, 49, kWayOn.w, {"Exit", {"Diamond slot", "Diamond slots", "Open exit"}}, 14, {});
  exit.endsPlay = true;
  return {.title = "Room 4", .colour = 0xB7C9A8, .subtitle = stillUnfilled(2, 15, "Diamond still to go in", "Diamonds for the exit", "Both Diamonds are in"),
          .views = {{18, "Dial sketch"}, {19, "Two dials"}, {21, "Box"}, {23, "Five dials"}, {24, "Button box"},
                    {29, "Drawer"}, {30, "Floor"}},
          .props = {highlight("zomhit15", around(kWayOn)), engine::socketTarget("zm15", kWayOn, exit)},
          .ways = {{3, "To room 3", kWayBack}},
          // The exit's highlight flashes only while no Diamond sits in it.
          .reveal = "open39",
          .flashes = {{"zom18"}, {"zom19"}, {"zom21"}, {"zom23"}, {"zom24"}, {"zom29"}, {"zom30"},
                      {"zomhit15", "obj_hit15", "obj_hit16"}}};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {room1(), room2(), room3(), room4()}); }

}  // namespace levels::level09
