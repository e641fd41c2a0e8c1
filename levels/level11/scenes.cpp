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
  return openingWay("passage" + std::to_string(to), flag, last, {sceneButton(to, {8, box.h - 52, box.w - 16, 44}, way)},
                    box, "Passage");
}

Room hall() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(11);
  walkthrough.width = 170;
  return {.title = "The hall", .colour = 0xB9A98C, .subtitle = "Room 1",
          .views = {{1, "Drawer"}, {2, "Four dials"}, {3, "Left door"}, {4, "Chain box"}, {8, "Right door"}},
          .props = {passage("obj_hit1", 21, 2, {540, 76, 160, 110}, "To the store room"),
                    passage("obj_hit3", 7, 3, {540, 192, 160, 110}, "To the library")},
          .ways = {{4, "To the study", slot(3, 0)}, {5, "To the workshop", slot(3, 1)}},
          .reveal = "open36",
          .top = {named<engine::WalkthroughButton>("walkthrough", {90, 372, 170, 44}, walkthrough)}};
}

Room storeRoom() {
  // The first Cycle chain lies on the floor.
  const rt::Rect chain{200, 240, 130, 56};
  return {.title = "The store room", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{5, "Drawer"}, {18, "Note: five dials"}, {19, "Note: three dials"}, {20, "Note: four dials"}, {22, "Crate"}},
          .props = {highlight("zom107", around(chain)), pickup(7, chain),
                    // An old cupboard, empty.
                    engine::container({540, 80, 160, 150}, {"open1", 5, {}, {}, "Old cupboard"})},
          .ways = {{1, "To the hall", kWayBack}},
          .reveal = "open37"};
}

Room library() {
  // The first visit says where the store room's second door is; it covers that door until read.
  engine::OneTimePanelParams note;
  note.flag = "open20";
  note.coveredSibling = "main2";
  note.text = "The library has a second door: it leads back to the store room.";
  note.width = 520;
  note.height = 220;
  return {.title = "The library", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{9, "Five dials"}, {11, "Shelf lock"}, {12, "Board sketch"}, {25, "Button board"}},
          .ways = {{2, "To the store room", kWayOn}, {1, "To the hall", kWayBack}},
          .reveal = "open38",
          .top = {flagged<engine::OneTimePanel>({90, 110, 520, 220}, note)}};
}

Room study() {
  return {.title = "The study", .colour = 0xC7B7D6, .subtitle = "Room 4",
          .views = {{6, "Note on the wall"}, {7, "Note on the desk"}, {10, "Plate"}, {13, "Slide board"},
                    {14, "Press note"}, {16, "Small safe"}, {24, "Machine"}},
          // A desk drawer, empty.
          .props = {engine::container({540, 80, 160, 150}, {"open2", 2, {}, {}, "Desk drawer"})},
          .ways = {{5, "To the workshop", kWayOn}, {1, "To the hall", kWayBack}},
          .reveal = "open39"};
}

Room workshop() {
  // The socket board: four Objects open the hatch to the attic.
  const rt::Rect board{380, 236, 320, 110};
  engine::SocketTargetParams hatch = sockets(4, 6, 13, board.w, {"Hatch", {"socket", "sockets", "Open hatch"}}, 15,
                                             {sceneButton(6, {60, 50, 200, 50}, "To the attic")}, codes::kSocketFrames);
  hatch.stageCaptions.front() = "Hatch: four Objects";
  return {.title = "The workshop", .colour = 0xB7C9A8, .subtitle = "Room 5",
          .views = {{15, "Press panel"}, {17, "Tool case"}, {23, "Drawer", slot(1, 0)}, {27, "Tile grid", slot(1, 1)}},
          .props = {highlight("zomhit6", around(board)),
                    engine::socketTarget("zm6", board, hatch)},
          .ways = {{4, "To the study", rt::Rect{380, 150, 150, 46}}, {1, "To the hall", rt::Rect{540, 150, 160, 46}}},
          .reveal = "open40",
          // The board's highlight flashes only while none of its sockets is filled.
          .guards = {{"zomhit6", whileNoneSet({"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"})}}};
}

Room attic() {
  return {.title = "The attic", .colour = 0xD6C2B0, .subtitle = "Room 6",
          .views = {{21, "Box of three locks"}, {26, "Cabinet"}},
          // An old lamp that flickers once when its switch is tapped.
          .props = {named<engine::AnimationClip>("animation1", {200, 240, 150, 48}, engine::AnimationClipParams{.last = 2, .caption = "Lamp", .width = 150, .height = 48}),
                    named<engine::PlainButton>("plainbutton1", {360, 240, 130, 48},
                                               engine::PlainButtonParams{.caption = "Lamp switch", .width = 130, .height = 48}, plays("animation1"))},
          .ways = {{5, "To the workshop", kWayBack}},
          .reveal = "open35"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {hall(), storeRoom(), library(), study(), workshop(), attic()}); }

}  // namespace levels::level11
