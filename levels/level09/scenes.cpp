// Level 9's four rooms in a row. Each holds its view buttons with their highlights, its props,
// its way back and its reveal button. The first room's door takes the second Key and opens on
// room 2; room 2's passage opens once the power switch is on; room 3's passage once four Birds
// sit on the stand of zoom17; room 4 holds the exit, which two Diamonds open.
#include "engine/drop_target.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/hotspot_reveal_button.h"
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

std::vector<rt::Placement> room1() {
  std::vector<rt::Placement> p{backdrop("Room 1", 0xC9B79C, "The door needs a Key")};
  viewButton(p, 1, slot(0, 0), "Board sketch");
  viewButton(p, 2, slot(0, 1), "Slide board");
  viewButton(p, 3, slot(0, 2), "Cage");
  viewButton(p, 4, slot(1, 0), "Box");
  viewButton(p, 5, slot(1, 1), "Gauges");
  viewButton(p, 7, slot(1, 2), "Four buttons");
  viewButton(p, 13, slot(2, 0), "Tile sketch");
  viewButton(p, 26, slot(2, 1), "Shelf");
  // The door: the second Key opens it on room 2.
  p.push_back(highlight("zomhit3", around(kWayOn)));
  engine::DropTargetParams door;
  door.flag = "obj_hit3";
  door.frames = 22;
  door.caption = "Door (a Key)";
  door.contents = {sceneButton(2, inside(kWayOn), "To room 2")};
  p.push_back(engine::dropTarget("zm3", kWayOn, door));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(9);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> room2() {
  std::vector<rt::Placement> p{backdrop("Room 2", 0xA9C4D9, "The passage opens once the power is on")};
  viewButton(p, 6, slot(0, 0), "Note on the wall");
  viewButton(p, 9, slot(0, 1), "Track board");
  viewButton(p, 10, slot(0, 2), "Device");
  viewButton(p, 11, slot(1, 0), "Power switch");
  viewButton(p, 12, slot(1, 1), "Token track");
  viewButton(p, 14, slot(1, 2), "Tile grid");
  viewButton(p, 27, slot(2, 0), "Corner");
  viewButton(p, 31, slot(2, 1), "Window sill");
  p.push_back(engine::flagGate(kWayOn, passage({"open1"}, "open21", 19, 3, "Passage")));
  p.push_back(sceneButton(1, kWayBack, "To room 1"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> room3() {
  std::vector<rt::Placement> p{backdrop("Room 3", 0xD9C89A, "Four Birds on the stand open the passage")};
  viewButton(p, 15, slot(0, 0), "Jigsaw");
  viewButton(p, 16, slot(0, 1), "Number square");
  viewButton(p, 17, slot(0, 2), "Bird stand");
  viewButton(p, 20, slot(1, 0), "Eight places");
  viewButton(p, 22, slot(1, 1), "Note: five dials");
  viewButton(p, 28, slot(1, 2), "Rug");
  viewButton(p, 32, slot(2, 0), "Basket");
  // The passage shows the Birds on the stand as they are placed.
  auto gate = passage({"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"}, "open22", 17, 4, "Passage");
  gate.socketFlags = {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"};
  for (int k = 0; k < 4; ++k) gate.socketBoxes.push_back({8.0 + k * 38, 40, 32, 32});
  gate.socketCaption = "Bird";
  p.push_back(engine::flagGate(kWayOn, gate));
  p.push_back(sceneButton(2, kWayBack, "To room 2"));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> room4() {
  std::vector<rt::Placement> p{backdrop("Room 4", 0xB7C9A8, "The exit takes two Diamonds")};
  viewButton(p, 18, slot(0, 0), "Dial sketch");
  viewButton(p, 19, slot(0, 1), "Two dials");
  viewButton(p, 21, slot(0, 2), "Box");
  viewButton(p, 23, slot(1, 0), "Five dials");
  viewButton(p, 24, slot(1, 1), "Button box");
  viewButton(p, 29, slot(1, 2), "Drawer");
  viewButton(p, 30, slot(2, 0), "Floor");
  // The exit: a Diamond in each socket plays the escape, whose last frame ends play.
  p.push_back(highlight("zomhit15", around(kWayOn)));
  auto exit = sockets(2, 15, 49, kWayOn.w, "Exit", 14, {});
  exit.endsPlay = true;
  p.push_back(engine::socketTarget("zm15", kWayOn, exit));
  p.push_back(sceneButton(3, kWayBack, "To room 3"));
  // The exit's highlight flashes only while no Diamond sits in it.
  engine::HotspotRevealParams reveal{"open39", {}, 52, 52};
  for (int n : {18, 19, 21, 23, 24, 29, 30}) reveal.highlights.push_back({"zom" + std::to_string(n)});
  reveal.highlights.push_back({"zomhit15", "obj_hit15", "obj_hit16"});
  p.push_back(named<engine::HotspotRevealButton>("open39", {20, 368, 52, 52}, reveal));
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = room1();
  s.places["main2"] = room2();
  s.places["main3"] = room3();
  s.places["main4"] = room4();
}

}  // namespace levels::level09
