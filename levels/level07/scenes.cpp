// Level 7's three rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar's key door opens on the workroom; the workroom's
// door to the vault opens once the tape roll has been pressed on in its close view. Every room
// shows a button back to each room that is open.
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

Room cellar() {
  return {.title = "The cellar", .colour = 0xBFB39A, .subtitle = "Room 1",
          .views = {{22, "Old crate"}, {13, "Tile grid"}, {1, "Shelf"}, {3, "Covered lock"}, {23, "Hook"},
                    {10, "Button plate"}, {5, "Number board"}, {2, "Frame"}, {8, "Two buttons"}, {24, "Floor"}},
          .props = {highlight("zomhit1", around(kDoor)),
                    target("zm1", "obj_hit1", 12, "Workroom door", {sceneButton(2, {6, 50, 148, 60}, "To the workroom")},
                           kDoor)},
          .ways = {{3, "To the vault", way(3)}},
          .reveal = "open36"};
}

Room workroom() {
  // The door to the vault opens once, on the first visit after the seal was taped.
  engine::FlagGateParams g;
  g.trigger = {"obj_hit6"};
  g.played = "puzzlesolved20";
  g.last = 14;
  g.contents = {sceneButton(3, {6, 50, 148, 60}, "To the vault")};
  g.caption = "Vault door";
  g.width = kDoor.w;
  g.height = kDoor.h;
  return {.title = "The workroom", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{6, "Strapped box"}, {18, "Big board"}, {4, "Tool box"}, {17, "Colour buttons"}, {9, "Cabinet"},
                    {7, "Drawer lock"}, {25, "Bench"}, {11, "Torn seal"}, {15, "Safe"}, {21, "Notice"}},
          .props = {engine::flagGate(kDoor, g)},
          .ways = {{1, "To the cellar", way(3)}},
          .reveal = "open37"};
}

Room vault() {
  const rt::Rect exit{190, 230, 300, 132};
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(7);
  walkthrough.width = 170;
  return {.title = "The vault", .colour = 0xC9B0A0, .subtitle = "Room 3",
          .views = {{20, "Wire lock"}, {14, "Scratches"}, {16, "Painted bars"}, {12, "Chalk note"}, {26, "Corner"},
                    {19, "Button plate"}},
          .props = {highlight("zomhit2", around(exit)), rattlingExit(exit)},
          .ways = {{1, "To the cellar"}, {2, "To the workroom"}},
          .cover = {named<engine::WalkthroughButton>("walkthrough1", {520, 372, 170, 44}, walkthrough)},
          .reveal = "open38",
          .guards = {{"zomhit2", whileNoneSet({"obj_hit3"})}}};  // the exit flashes until the Blade is in
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {cellar(), workroom(), vault()}); }

}  // namespace levels::level07
