// Level 11's six rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The hall (room 1) is the hub: its two doors' passages lead to the
// store room (room 2) and the library (room 3) once their Keys are used, and its own buttons lead
// to the study (room 4) and the workshop (room 5), which no rule gates. The workshop's socket
// board opens on the attic (room 6) once its four Objects are in. Every room leads back.
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/plain_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/container.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level11/codes.h"
#include "levels/level11/sections.h"

namespace levels::level11 {

using namespace levels::kit;
namespace {

// The right-hand column: a prop on top, the ways below it.
const rt::Rect kWayBack{540, 308, 160, 46};
const rt::Rect kWayOn{540, 252, 160, 46};

// A passage that stands open once its door's Key was used: the scene button inside it.
rt::Placement passage(const std::string& flag, int last, int to, rt::Rect box, const std::string& way) {
  engine::FlagGateParams p;
  p.trigger = {flag};
  p.form = engine::FlagGateParams::Jump;
  p.last = last;
  p.caption = "Passage";
  p.contents = {sceneButton(to, {8, box.h - 52, box.w - 16, 44}, way)};
  p.width = box.w;
  p.height = box.h;
  return engine::flagGate(box, p, "passage" + std::to_string(to));
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xB9A98C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Drawer");
  viewButton(p, 2, slot(0, 1), "Four dials");
  viewButton(p, 3, slot(0, 2), "Left door");
  viewButton(p, 4, slot(1, 0), "Chain box");
  viewButton(p, 8, slot(1, 1), "Right door");
  p.push_back(passage("obj_hit1", 21, 2, {540, 76, 160, 110}, "To the store room"));
  p.push_back(passage("obj_hit3", 7, 3, {540, 192, 160, 110}, "To the library"));
  p.push_back(sceneButton(4, slot(3, 0), "To the study"));
  p.push_back(sceneButton(5, slot(3, 1), "To the workshop"));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(11);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> storeRoom() {
  std::vector<rt::Placement> p{backdrop("The store room", 0xA9C4D9, "Room 2")};
  viewButton(p, 5, slot(0, 0), "Drawer");
  viewButton(p, 18, slot(0, 1), "Note: five dials");
  viewButton(p, 19, slot(0, 2), "Note: three dials");
  viewButton(p, 20, slot(1, 0), "Note: four dials");
  viewButton(p, 22, slot(1, 1), "Crate");
  // The first Cycle chain lies on the floor.
  const rt::Rect chain{200, 240, 130, 56};
  p.push_back(highlight("zom107", {chain.x - 6, chain.y - 6, chain.w + 12, chain.h + 12}));
  p.push_back(pickup(7, chain));
  // An old cupboard, empty.
  p.push_back(engine::container({540, 80, 160, 150}, {"open1", 5, {}, {}, "Old cupboard"}));
  p.push_back(sceneButton(1, kWayBack, "To the hall"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> library() {
  std::vector<rt::Placement> p{backdrop("The library", 0xD9C89A, "Room 3")};
  viewButton(p, 9, slot(0, 0), "Five dials");
  viewButton(p, 11, slot(0, 1), "Shelf lock");
  viewButton(p, 12, slot(0, 2), "Board sketch");
  viewButton(p, 25, slot(1, 0), "Button board");
  p.push_back(sceneButton(2, kWayOn, "To the store room"));
  p.push_back(sceneButton(1, kWayBack, "To the hall"));
  revealButton(p, "open38");
  // The first visit says where the store room's second door is; it covers that door until read.
  engine::OneTimePanelParams note;
  note.flag = "open20";
  note.coveredSibling = "main2";
  note.text = "The library has a second door: it leads back to the store room.";
  note.width = 520;
  note.height = 220;
  p.push_back(flagged<engine::OneTimePanel>({90, 110, 520, 220}, note));
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC7B7D6, "Room 4")};
  viewButton(p, 6, slot(0, 0), "Note on the wall");
  viewButton(p, 7, slot(0, 1), "Note on the desk");
  viewButton(p, 10, slot(0, 2), "Dusty plate");
  viewButton(p, 13, slot(1, 0), "Slide board");
  viewButton(p, 14, slot(1, 1), "Press note");
  viewButton(p, 16, slot(1, 2), "Small safe");
  viewButton(p, 24, slot(2, 0), "Machine");
  // A desk drawer, empty.
  p.push_back(engine::container({540, 80, 160, 150}, {"open2", 2, {}, {}, "Desk drawer"}));
  p.push_back(sceneButton(5, kWayOn, "To the workshop"));
  p.push_back(sceneButton(1, kWayBack, "To the hall"));
  revealButton(p, "open39");
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xB7C9A8, "Room 5")};
  viewButton(p, 15, slot(0, 0), "Press panel");
  viewButton(p, 17, slot(0, 1), "Tool case");
  viewButton(p, 23, slot(1, 0), "Drawer");
  viewButton(p, 27, slot(1, 1), "Tile grid");
  // The socket board: four Objects open the hatch to the attic.
  const rt::Rect board{380, 236, 320, 110};
  p.push_back(highlight("zomhit6", {board.x - 6, board.y - 6, board.w + 12, board.h + 12}));
  p.push_back(socketStand("zm6", 4, 6, 13, "Hatch: four Objects", 15,
                          {sceneButton(6, {60, 50, 200, 50}, "To the attic")}, board, codes::kSocketFrames));
  p.push_back(sceneButton(4, {380, 150, 150, 46}, "To the study"));
  p.push_back(sceneButton(1, {540, 150, 160, 46}, "To the hall"));
  // The board's highlight flashes only while none of its sockets is filled.
  revealButton(p, "open40", {{"zomhit6", whileNoneSet({"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"})}});
  return p;
}

std::vector<rt::Placement> attic() {
  std::vector<rt::Placement> p{backdrop("The attic", 0xD6C2B0, "Room 6")};
  viewButton(p, 21, slot(0, 0), "Box of three locks");
  viewButton(p, 26, slot(0, 1), "Cabinet");
  // An old lamp that flickers once when its switch is tapped.
  p.push_back(named<engine::AnimationClip>("animation1", {200, 240, 150, 48},
                                           engine::AnimationClipParams{.last = 2, .caption = "Lamp", .width = 150, .height = 48}));
  p.push_back(named<engine::PlainButton>("plainbutton1", {360, 240, 130, 48},
                                        engine::PlainButtonParams{.caption = "Lamp switch", .width = 130, .height = 48}, plays("animation1")));
  p.push_back(sceneButton(5, kWayBack, "To the workshop"));
  revealButton(p, "open35");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = hall();
  s.places["main2"] = storeRoom();
  s.places["main3"] = library();
  s.places["main4"] = study();
  s.places["main5"] = workshop();
  s.places["main6"] = attic();
}

}  // namespace levels::level11
