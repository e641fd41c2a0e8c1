// Level 8's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The parlour's statue stand opens on the hall; the hall's door
// opens on the study and the study's door on the workshop, where the exit is. Every room leads
// back to the rooms before it.
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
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

Room parlour() {
  // The stand that bars the way to the hall: two horse statues open it.
  const rt::Rect stand{520, 80, 180, 270};  // wide enough for "Open statue stand" on one line
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(8);
  walkthrough.width = 170;
  return {.title = "The parlour", .colour = 0xC9B79C, .subtitle = "Room 1",
          .views = {{3, "Shelf note"}, {5, "Cupboard"}, {9, "Lamp lock"}, {1, "Poster"}, {2, "Sketch"}, {4, "Button panel"},
                    {16, "Slip"}},
          .props = {highlight("zomhit1", around(stand)),
                    socketStand("zm1", 2, 1, 7, {"Statue stand", {"place", "places", "Both statues stand"}}, 10,
                                {sceneButton(2, {10, 150, stand.w - 20, 60}, "To the hall")}, stand)},
          // The highlights of a door, a stand or a pick-up flash only while there is still
          // something to do there.
          .reveal = "open36",
          .flashes = {{"zom3"}, {"zom5"}, {"zom9"}, {"zom1"}, {"zom2"}, {"zom4"}, {"zom16"}, {"zomhit1", "obj_hit1", "obj_hit2"}},
          .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room hall() {
  // The lamp the panel's switch lights, and the wall it lights.
  engine::AnimationClipParams lamp{11, "Lamp", 120, 120};
  lamp.restAfterLast = true;
  return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{6, "Left cover"}, {13, "Animal panel"}, {19, "Button board"}, {8, "Light panel"}, {7, "Right cover"}},
          .props = {named<engine::AnimationClip>("light", {20, 232, 120, 120}, lamp),
                    named<LampWriting>("lampwriting1", {150, 232, 160, 120},
                                       LampWritingParams{"open5", "By the lamp's light", spaced(codes::kLampLock)}),
                    lightPanel({320, 226, 210, 140}, true), highlight("zomop3", around(kDoor)),
                    engine::container(kDoor, {"open3", 6, {}, {sceneButton(3, {10, 70, 130, 60}, "To the study")}, "Door"})},
          .ways = {{1, "To the parlour", way(0, 300, 56)}},
          .reveal = "open37",
          .flashes = {{"zom6"}, {"zom13"}, {"zom19"}, {"zom8"}, {"zom7"}, {"zomop3", "open3"}}};
}

Room study() {
  return {.title = "The study", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{12, "List"}, {14, "Picture board"}, {10, "Drawing"}, {11, "Cabinet"}, {18, "Box lock"}, {15, "Star board"}},
          .props = {highlight("zomop4", around(kDoor)),
                    engine::container(kDoor, {"open4", 7, {}, {sceneButton(4, {10, 70, 130, 60}, "To the workshop")}, "Door"})},
          .ways = {{2, "To the hall", way(0, 300, 56)}, {1, "To the parlour", way(1, 300, 56)}},
          .reveal = "open38",
          .flashes = {{"zom10"}, {"zom14"}, {"zom12"}, {"zom15"}, {"zom18"}, {"zom11"}, {"zomop4", "open4"}}};
}

Room workshop() {
  // A note on the floor.
  const rt::Rect note{30, 240, 110, 70};
  return {.title = "The workshop", .colour = 0xB7C9A8, .subtitle = "Room 4",
          .views = {{21, "Wall card"}, {17, "Chest"}, {22, "Small safe"}, {20, "Button safe"}, {23, "Slide board"},
                    {24, "Door lock"}},
          // The way out: the right key in the door's lock opens it.
          .props = {highlight("zom105", around(note)), pickup(5, note),
                    engine::exitClip(kDoor, {.trigger = "obj_hit13", .played = "puzzlesolved20", .frames = 50,
                                             .locksInput = false, .caption = "Exit door"})},
          .ways = {{3, "To the study", way(0, 300, 56)}, {2, "To the hall", way(1, 300, 56)}},
          .reveal = "open39",
          .flashes = {{"zom24"}, {"zom23"}, {"zom20"}, {"zom21"}, {"zom22"}, {"zom17"}, {"zom105", "obj_taken5"}}};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {parlour(), hall(), study(), workshop()}); }

}  // namespace levels::level08
