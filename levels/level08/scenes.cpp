// Level 8's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The parlour's statue stand opens on the hall; the hall's door
// opens on the study and the study's door on the workshop, where the exit is. Every room leads
// back to the rooms before it.
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level08/codes.h"
#include "levels/level08/lamp_writing.h"
#include "levels/level08/sections.h"
#include "levels/level08/puzzles.h"

namespace levels::level08 {

using namespace levels::kit;
namespace {

// The right-hand wall: a door (or the stand, or the exit) above, the ways back below it.
const rt::Rect kDoor{540, 80, 150, 200};

// The reveal button with the room's highlights in order, those of a door, a stand or a pick-up
// flashing only while there is still something to do there.
rt::Placement guardedReveal(const std::string& flag, std::vector<engine::Highlight> highlights) {
  return named<engine::HotspotRevealButton>(flag, {20, 368, 52, 52},
                                            engine::HotspotRevealParams{flag, std::move(highlights), 52, 52});
}

std::vector<rt::Placement> parlour() {
  std::vector<rt::Placement> p{backdrop("The parlour", 0xC9B79C, "Room 1")};
  viewButton(p, 3, slot(0, 0), "Shelf note");
  viewButton(p, 5, slot(0, 1), "Cupboard");
  viewButton(p, 9, slot(0, 2), "Lamp lock");
  viewButton(p, 1, slot(1, 0), "Poster");
  viewButton(p, 2, slot(1, 1), "Sketch");
  viewButton(p, 4, slot(1, 2), "Button panel");
  viewButton(p, 16, slot(2, 0), "Slip");
  // The stand that bars the way to the hall: two horse statues open it.
  const rt::Rect stand{520, 80, 180, 270};  // wide enough for "Open statue stand" on one line
  p.push_back(highlight("zomhit1", around(stand)));
  p.push_back(socketStand("zm1", 2, 1, 7, "Statue stand", 10,
                          {sceneButton(2, {10, 150, stand.w - 20, 60}, "To the hall")}, stand));
  p.push_back(guardedReveal("open36", {{"zom3"}, {"zom5"}, {"zom9"}, {"zom1"}, {"zom2"}, {"zom4"}, {"zom16"},
                                      {"zomhit1", "obj_hit1", "obj_hit2"}}));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(8);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 6, slot(0, 0), "Left cover");
  viewButton(p, 13, slot(0, 1), "Animal panel");
  viewButton(p, 19, slot(0, 2), "Button board");
  viewButton(p, 8, slot(1, 0), "Light panel");
  viewButton(p, 7, slot(1, 1), "Right cover");
  // The lamp the panel's switch lights, and the wall it lights.
  engine::AnimationClipParams lamp{11, "Lamp", 120, 120};
  lamp.restAfterLast = true;
  p.push_back(named<engine::AnimationClip>("light", {20, 232, 120, 120}, lamp));
  p.push_back(named<LampWriting>("lampwriting1", {150, 232, 160, 120},
                                LampWritingParams{"open5", "By the lamp's light", spaced(codes::kLampLock)}));
  p.push_back(lightPanel({320, 226, 210, 140}, true));
  p.push_back(highlight("zomop3", around(kDoor)));
  p.push_back(engine::container(kDoor, {"open3", 6, {}, {sceneButton(3, {10, 70, 130, 60}, "To the study")}, "Door"}));
  p.push_back(sceneButton(1, way(0, 300, 56), "To the parlour"));
  p.push_back(guardedReveal("open37", {{"zom6"}, {"zom13"}, {"zom19"}, {"zom8"}, {"zom7"}, {"zomop3", "open3"}}));
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xD9C89A, "Room 3")};
  viewButton(p, 12, slot(0, 0), "List");
  viewButton(p, 14, slot(0, 1), "Picture board");
  viewButton(p, 10, slot(0, 2), "Drawing");
  viewButton(p, 11, slot(1, 0), "Cabinet");
  viewButton(p, 18, slot(1, 1), "Box lock");
  viewButton(p, 15, slot(1, 2), "Star board");
  p.push_back(highlight("zomop4", around(kDoor)));
  p.push_back(
      engine::container(kDoor, {"open4", 7, {}, {sceneButton(4, {10, 70, 130, 60}, "To the workshop")}, "Door"}));
  p.push_back(sceneButton(2, way(0, 300, 56), "To the hall"));
  p.push_back(sceneButton(1, way(1, 300, 56), "To the parlour"));
  p.push_back(guardedReveal("open38", {{"zom10"}, {"zom14"}, {"zom12"}, {"zom15"}, {"zom18"}, {"zom11"},
                                      {"zomop4", "open4"}}));
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xB7C9A8, "Room 4")};
  viewButton(p, 21, slot(0, 0), "Wall card");
  viewButton(p, 17, slot(0, 1), "Chest");
  viewButton(p, 22, slot(0, 2), "Small safe");
  viewButton(p, 20, slot(1, 0), "Button safe");
  viewButton(p, 23, slot(1, 1), "Slide board");
  viewButton(p, 24, slot(1, 2), "Door lock");
  // A note on the floor.
  const rt::Rect note{30, 240, 110, 70};
  p.push_back(highlight("zom105", around(note)));
  p.push_back(pickup(5, note));
  // The way out: the right key in the door's lock opens it.
  p.push_back(engine::exitClip(kDoor, {"obj_hit13", "puzzlesolved20", 50, false, "Exit door"}));
  p.push_back(sceneButton(3, way(0, 300, 56), "To the study"));
  p.push_back(sceneButton(2, way(1, 300, 56), "To the hall"));
  p.push_back(guardedReveal("open39", {{"zom24"}, {"zom23"}, {"zom20"}, {"zom21"}, {"zom22"}, {"zom17"},
                                      {"zom105", "obj_taken5"}}));
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = parlour();
  s.places["main2"] = hall();
  s.places["main3"] = study();
  s.places["main4"] = workshop();
}

}  // namespace levels::level08
