// Level 3's five rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The workshop opens on the hall once the spanner has loosened the
// panel in zoom3; the hall's passage opens by itself on the study once the key was used on the
// grate in zoom8; the study leads to the engine room, whose mechanism, once the wheel is on and
// turned three times, opens on the gatehouse. Every room leads back the way it was reached.
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/caption_button.h"
#include "levels/kit/kit.h"
#include "levels/level03/sections.h"

namespace levels::level03 {

using namespace levels::kit;
namespace {

const rt::Rect kMechanismBox{200, 230, 300, 180};

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Hook");
  viewButton(p, 2, slot(0, 1), "Toolbox");
  viewButton(p, 3, slot(0, 2), "Bolted panel");
  viewButton(p, 5, slot(1, 0), "Feeder board");
  viewButton(p, 7, slot(1, 1), "Drawer");
  viewButton(p, 15, slot(1, 2), "Cabinet lock");
  viewButton(p, 17, slot(2, 0), "Star board");
  // Shown once the panel in zoom3 is off (a hide rule): the way to the hall.
  p.push_back(sceneButton(2, way(0), "To the hall"));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(3);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 4, slot(0, 0), "Board sketch");
  viewButton(p, 8, slot(0, 1), "Grate");
  viewButton(p, 10, slot(0, 2), "Note by the door");
  viewButton(p, 11, slot(1, 0), "Hall lock");
  viewButton(p, 16, slot(1, 1), "Star sketch");
  viewButton(p, 19, slot(1, 2), "Covered panel");
  viewButton(p, 21, slot(2, 0), "Note on the chest");
  viewButton(p, 26, slot(2, 1), "Shelf");
  viewButton(p, 27, slot(2, 2), "Corner");
  // A crate nailed shut: the Crowbar opens it on the Box.
  engine::DropTargetParams crate;
  crate.flag = "obj_hit1";
  crate.frames = 32;
  crate.caption = "Crate (nailed shut)";
  crate.contents = {pickup(19, {60, 40, 90, 56})};
  p.push_back(highlight("zomhit1", {96, 298, 218, 94}));
  p.push_back(engine::dropTarget("zm1", {100, 302, 210, 86}, crate));
  // The passage to the study opens by itself once the grate's key was used.
  engine::FlagGateParams passage;
  passage.trigger = {"obj_hit10"};
  passage.played = "open22";
  passage.last = 8;
  passage.caption = "Passage";
  passage.contents = {sceneButton(3, {5, 80, 140, 56}, "To the study")};
  p.push_back(engine::flagGate({540, 80, 150, 220}, passage));
  p.push_back(sceneButton(1, way(4), "To the workshop"));
  // The crate's flash stops once its Box was taken (not once it was opened).
  engine::HotspotRevealParams reveal{"open37", {}, 52, 52};
  for (int n : {19, 4, 10, 11, 8, 21, 16, 26, 27}) reveal.highlights.push_back({"zom" + std::to_string(n)});
  reveal.highlights.push_back({"zomhit1", "obj_taken19"});
  p.push_back(named<engine::HotspotRevealButton>("open37", {20, 368, 52, 52}, reveal));
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xD9C89A, "Room 3")};
  viewButton(p, 6, slot(0, 0), "Ring board");
  viewButton(p, 9, slot(0, 1), "Book lock");
  viewButton(p, 14, slot(0, 2), "Hub board");
  viewButton(p, 18, slot(1, 0), "Chart");
  p.push_back(sceneButton(2, way(0), "To the hall"));
  p.push_back(sceneButton(4, way(1), "To the engine room"));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> engineRoom() {
  std::vector<rt::Placement> p{backdrop("The engine room", 0xB7C9A8, "Room 4")};
  viewButton(p, 12, slot(0, 0), "Table lock");
  viewButton(p, 13, slot(0, 1), "Hub sketch");
  viewButton(p, 20, slot(0, 2), "Pistol rack");
  // A locker door with the way to the notes on the engine (zoom25) behind it.
  p.push_back(engine::container(
      {20, 170, 150, 180},
      {"open3", 9, {}, {engine::captionButton("zoom25", {15, 60, 120, 48}, "Engine notes")}, "Locker"}));
  p.push_back(highlight("zomhit2", {kMechanismBox.x - 4, kMechanismBox.y - 4, kMechanismBox.w + 8, kMechanismBox.h + 8}));
  p.push_back(engine::multiStepProp(kMechanismBox, mechanism()));
  p.push_back(sceneButton(3, way(0), "To the study"));
  revealButton(p, "open39");
  return p;
}

std::vector<rt::Placement> gatehouse() {
  std::vector<rt::Placement> p{backdrop("The gatehouse", 0xC9B0A0, "Room 5")};
  viewButton(p, 22, slot(0, 0), "Chest lock");
  viewButton(p, 23, slot(0, 1), "Left door");
  viewButton(p, 24, slot(0, 2), "Right door");
  p.push_back(sceneButton(4, way(0), "To the engine room"));
  revealButton(p, "open40");
  return p;
}

}  // namespace

engine::MultiStepParams mechanism() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Mechanism";
  p.stages = {engine::PropStage::drop(12, "obj_hit2", 7, "Wheel"), engine::PropStage::tap("open4", 12, "Turn"),
              engine::PropStage::tap("open5", 17, "Turn again"), engine::PropStage::tap("open6", 27, "Once more")};
  p.contents = {sceneButton(5, {70, 70, 160, 56}, "To the gatehouse")};
  p.tapBox = {kMechanismBox.w / 2 - 45, kMechanismBox.h / 2 - 30, 90, 70};
  p.width = kMechanismBox.w;
  p.height = kMechanismBox.h;
  return p;
}

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = workshop();
  s.places["main2"] = hall();
  s.places["main3"] = study();
  s.places["main4"] = engineRoom();
  s.places["main5"] = gatehouse();
}

}  // namespace levels::level03
