// Level 7's three rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar's key door opens on the workroom; the workroom's
// door to the vault opens once the tape roll has been pressed on in its close view. Every room
// shows a button back to each room that is open.
#include "engine/drop_target.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level07/sections.h"
#include "levels/level07/rattling_exit.h"

namespace levels::level07 {

using namespace levels::kit;  // the shared place pictures and parts
namespace {

// The door on the right-hand wall: a box of 160 x 140 holding its scene button.
constexpr rt::Rect kDoor{540, 80, 160, 140};

std::vector<rt::Placement> cellar() {
  std::vector<rt::Placement> p{backdrop("The cellar", 0xBFB39A, "Room 1")};
  viewButton(p, 22, slot(0, 0), "Old crate");
  viewButton(p, 13, slot(0, 1), "Tile grid");
  viewButton(p, 1, slot(0, 2), "Shelf");
  viewButton(p, 3, slot(1, 0), "Covered lock");
  viewButton(p, 23, slot(1, 1), "Hook");
  viewButton(p, 10, slot(1, 2), "Button plate");
  viewButton(p, 5, slot(2, 0), "Number board");
  viewButton(p, 2, slot(2, 1), "Dusty frame");
  viewButton(p, 8, slot(2, 2), "Two buttons");
  viewButton(p, 24, slot(3, 0), "Floor");
  p.push_back(highlight("zomhit1", {kDoor.x - 6, kDoor.y - 6, kDoor.w + 12, kDoor.h + 12}));
  engine::DropTargetParams door;
  door.flag = "obj_hit1";
  door.frames = 12;
  door.caption = "Workroom door";
  door.contents = {sceneButton(2, {6, 50, 148, 60}, "To the workroom")};
  p.push_back(engine::dropTarget("zm1", kDoor, door));
  p.push_back(sceneButton(3, way(3), "To the vault"));
  revealButton(p, "open36");
  return p;
}

std::vector<rt::Placement> workroom() {
  std::vector<rt::Placement> p{backdrop("The workroom", 0xA9C4D9, "Room 2")};
  viewButton(p, 6, slot(0, 0), "Strapped box");
  viewButton(p, 18, slot(0, 1), "Big board");
  viewButton(p, 4, slot(0, 2), "Tool box");
  viewButton(p, 17, slot(1, 0), "Colour buttons");
  viewButton(p, 9, slot(1, 1), "Cabinet");
  viewButton(p, 7, slot(1, 2), "Drawer lock");
  viewButton(p, 25, slot(2, 0), "Bench");
  viewButton(p, 11, slot(2, 1), "Torn seal");
  viewButton(p, 15, slot(2, 2), "Safe");
  viewButton(p, 21, slot(3, 0), "Notice");
  // The door to the vault opens once, on the first visit after the seal was taped.
  engine::FlagGateParams g;
  g.trigger = {"obj_hit6"};
  g.played = "puzzlesolved20";
  g.last = 14;
  g.contents = {sceneButton(3, {6, 50, 148, 60}, "To the vault")};
  g.caption = "Vault door";
  g.width = kDoor.w;
  g.height = kDoor.h;
  p.push_back(engine::flagGate(kDoor, g));
  p.push_back(sceneButton(1, way(3), "To the cellar"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> vault() {
  std::vector<rt::Placement> p{backdrop("The vault", 0xC9B0A0, "Room 3")};
  viewButton(p, 20, slot(0, 0), "Wire lock");
  viewButton(p, 14, slot(0, 1), "Scratches");
  viewButton(p, 16, slot(0, 2), "Painted bars");
  viewButton(p, 12, slot(1, 0), "Chalk note");
  viewButton(p, 26, slot(1, 1), "Corner");
  viewButton(p, 19, slot(1, 2), "Button plate");
  const rt::Rect exit{190, 230, 300, 132};
  p.push_back(highlight("zomhit2", {exit.x - 6, exit.y - 6, exit.w + 12, exit.h + 12}));
  p.push_back(rattlingExit(exit));
  p.push_back(sceneButton(1, way(0), "To the cellar"));
  p.push_back(sceneButton(2, way(1), "To the workroom"));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(7);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {520, 372, 170, 44}, walkthrough));
  revealButton(p, "open38", {{"zomhit2", whileNoneSet({"obj_hit3"})}});  // the exit flashes until the Blade is in
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = cellar();
  s.places["main2"] = workroom();
  s.places["main3"] = vault();
}

}  // namespace levels::level07
