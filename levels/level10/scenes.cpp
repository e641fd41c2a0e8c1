// Level 10's four rooms in a row. Each holds its view buttons with their highlights, its props,
// its scene buttons and its reveal button. The hall opens on the store room once the Tool has
// opened the panel in zoom2; the store room's passage opens by itself on the workshop once the
// Access card was read in zoom8; the Crowbar forces the workshop's grate onto the tower. Every
// room leads back the way it was reached.
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level10/codes.h"
#include "levels/level10/sections.h"

namespace levels::level10 {

using namespace levels::kit;
namespace {

// A passage that opens on the next room once `trigger` is set: at once, or playing its opening
// the first time when it has a played flag.
engine::FlagGateParams passage(const std::string& trigger, const std::string& played, int last, int scene,
                               const std::string& caption) {
  engine::FlagGateParams p;
  p.trigger = {trigger};
  p.form = played.empty() ? engine::FlagGateParams::Jump : engine::FlagGateParams::PlayOnce;
  p.played = played;
  p.last = last;
  p.caption = "Shut passage";
  p.openCaption = "Open passage";
  p.contents = {sceneButton(scene, {5, 60, 140, 50}, caption)};
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Chest");
  viewButton(p, 2, slot(0, 1), "Panel");
  viewButton(p, 3, slot(0, 2), "Note by the stairs");
  viewButton(p, 10, slot(1, 0), "Small chest");
  viewButton(p, 15, slot(1, 1), "Scrap of paper");
  viewButton(p, 18, slot(1, 2), "Tree sketch");
  viewButton(p, 22, slot(2, 0), "Cabinet");
  // Open once the Tool opened the panel in zoom2: the way to the store room.
  p.push_back(engine::flagGate({540, 80, 150, 130}, passage("obj_hit2", "", 41, 2, "To the store room"), "passage2"));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(10);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> storeRoom() {
  std::vector<rt::Placement> p{backdrop("The store room", 0xA9C4D9, "Room 2")};
  viewButton(p, 4, slot(0, 0), "Two buttons");
  viewButton(p, 5, slot(0, 1), "Crate");
  viewButton(p, 6, slot(0, 2), "Cellar lock");
  viewButton(p, 7, slot(1, 0), "Drawer");
  viewButton(p, 8, slot(1, 1), "Card reader");
  viewButton(p, 14, slot(1, 2), "Button holder");
  viewButton(p, 19, slot(2, 0), "Tree board");
  viewButton(p, 21, slot(2, 1), "Cabinet note");
  // Opens by itself, once, after the Access card was read in zoom8: the way to the workshop.
  p.push_back(engine::flagGate({540, 80, 150, 130}, passage("obj_hit3", "obj_hit33", 9, 3, "To the workshop")));
  p.push_back(sceneButton(1, way(3), "To the hall"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD9C89A, "Room 3")};
  viewButton(p, 9, slot(0, 0), "Eight dials");
  viewButton(p, 11, slot(0, 1), "Locked box");
  viewButton(p, 12, slot(0, 2), "Four dials");
  viewButton(p, 13, slot(1, 0), "Swap board");
  viewButton(p, 23, slot(1, 1), "Eight buttons");
  viewButton(p, 25, slot(1, 2), "Keypad");
  // A grate the Crowbar forces open on the way to the tower.
  const rt::Rect grate{540, 80, 150, 130};
  p.push_back(highlight("zomhit1", {grate.x - 4, grate.y - 4, grate.w + 8, grate.h + 8}));
  engine::DropTargetParams bars;
  bars.flag = "obj_hit1";
  bars.frames = 26;
  bars.caption = "Grate";
  bars.contents = {sceneButton(4, {5, 60, 140, 50}, "To the tower")};
  p.push_back(engine::dropTarget("zm1", grate, bars));
  // The four dials' numbers, chalked on the wall.
  p.push_back(card("fournote", {80, 232, 200, 120}, "Four dials", {spaced(codes::kFourDialLock)}, 30));
  // The way out, once the keypad took its code.
  p.push_back(engine::exitClip({300, 300, 220, 80}, {"puzzlesolved12", "obj_hit34", 49, false, "Way out"}));
  p.push_back(sceneButton(2, way(3), "To the store room"));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> tower() {
  std::vector<rt::Placement> p{backdrop("The tower", 0xB7C9A8, "Room 4")};
  viewButton(p, 16, slot(0, 0), "Torn note");
  viewButton(p, 17, slot(0, 1), "Five dials");
  viewButton(p, 20, slot(0, 2), "Tower lock");
  viewButton(p, 24, slot(1, 0), "Six dials");
  // The tower lock's numbers, painted on the wall.
  p.push_back(card("towernote", {300, 260, 230, 120}, "Tower lock", {spaced(codes::kTowerLock)}, 34));
  p.push_back(sceneButton(3, way(3), "To the workshop"));
  revealButton(p, "open39");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = hall();
  s.places["main2"] = storeRoom();
  s.places["main3"] = workshop();
  s.places["main4"] = tower();
}

}  // namespace levels::level10
