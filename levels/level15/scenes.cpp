// Level 15's eight rooms. The cell (main1) opens on the corridor once the Blade has cut its wall
// (`passage2`); the corridor leads to the workshop; the workshop's hatch (`passage4`) to the
// study; the study's trapdoor (`passage6`) to the yard; the Hammer's hole in zoom11 of the
// workshop to the pump room (the workshop shows that way too once the wall is broken); the
// two-colour board of the yard opens its gate (`passage7`) to the vault; the keypad behind the
// vault's key door opens its lid (`keypadlid`) on the last room.
// Every room but the cell has a button back to the room it is reached from.
#include <algorithm>

#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/rattling_door.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level15/sections.h"
#include "levels/level15/puzzle_cover.h"

namespace levels::level15 {

using namespace levels::kit;
namespace {

// The right-hand column: props on top, the way back at its foot.
const rt::Rect kTop{540, 80, 160, 140};
const rt::Rect kMiddle{540, 228, 160, 72};
const rt::Rect kWayBack{540, 308, 160, 46};

// A way on that opens when something elsewhere is done, showing the scene button at once.
rt::Placement gate(const std::string& name, const std::string& trigger, int last, int to, const std::string& way,
                   rt::Rect box, const std::string& caption) {
  return openingWay(name, trigger, last, {sceneButton(to, {10, box.h - 50, box.w - 20, 40}, way)}, box, caption,
                    "Open");
}

// A way on that the player taps open (its flag is kept).
rt::Placement hatch(const std::string& name, const std::string& flag, int frames, int to, const std::string& way,
                    rt::Rect box, const std::string& caption) {
  rt::Placement p =
      engine::container(box, {flag, frames, {}, {sceneButton(to, {10, box.h - 50, box.w - 20, 40}, way)}, caption});
  p.name = name;
  return p;
}

// A locked door at the top of the right-hand column that a key opens; until then a tap on its
// handle rattles it (only while it rests), and a line under its caption says what it does.
rt::Placement keyDoor(const std::string& name, const std::string& flag, int last, rt::Placement inside,
                      const std::string& caption) {
  engine::RattlingDoorParams door;
  door.target.flag = flag;
  door.target.frames = std::max(last, engine::RattlingDoorParams::kRattleEnd + 2);
  door.target.contents = {std::move(inside)};
  door.target.caption = caption;
  door.handle = engine::RattlingDoorParams::Handle::InMiddle;
  door.handleOnRattleEnd = false;
  door.restingOnly = true;
  door.sound = "draw";
  door.saysWhatItDoes = true;
  return engine::rattlingDoor(name, kTop, door);
}

Room cell() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(15);
  walkthrough.width = 170;
  engine::OneTimePanelParams welcome;
  welcome.flag = "open20";
  welcome.coveredSibling = "dia";
  welcome.text = "The last escape: eight rooms lie between you and the way out.";
  welcome.width = 520;
  welcome.height = 240;
  return {.title = "The cell", .colour = 0xB9A98C, .subtitle = "Room 1",
          .views = {{1, "Number board"}, {2, "Scratches"}, {3, "Lidded box"}, {4, "Two sockets"}, {5, "Tile grid"},
                    {6, "Cracked wall"}, {41, "Shelf"}, {42, "Bed"}, {43, "Floor"}},
          .props = {gate("passage2", "obj_hit3", 46, 2, "To the corridor", {540, 228, 160, 126}, "Wall")},
          .cover = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough),
                    sign("dia", {280, 376, 250, 36}, "Eight rooms to the way out", 16),
                    flagged<engine::OneTimePanel>({90, 100, 520, 240}, welcome)},
          .reveal = "open31"};
}

Room corridor() {
  return {.title = "The corridor", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{8, "Five dials"}, {9, "Rope"}, {16, "Chalk marks"}, {25, "Three dials"}, {44, "Bench"}},
          .ways = {{3, "To the workshop", kMiddle}, {1, "To the cell", kWayBack}},
          .reveal = "open32"};
}

Room workshop() {
  return {.title = "The workshop", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{7, "Note board"}, {10, "Pinned note"}, {11, "Brick wall"}, {21, "Gauge"}},
          .props = {hatch("passage4", "open6", 6, 4, "To the study", {540, 80, 160, 140}, "Hatch"),
                    // The hole the Hammer breaks in the brick wall of zoom11, seen from the room.
                    gate("wallhole", "obj_hit26", 2, 5, "To the pump room", {540, 228, 160, 72}, "Brick wall")},
          .ways = {{2, "To the corridor", kWayBack}},
          .reveal = "open33"};
}

Room study() {
  return {.title = "The study", .colour = 0xC7B7D6, .subtitle = "Room 4",
          .views = {{13, "Arrow maze"}, {14, "Five dials"}, {17, "Sixteen buttons"}, {29, "Plank"}, {33, "Lever"}},
          .props = {hatch("passage6", "open7", 12, 6, "To the yard", {540, 80, 160, 220}, "Trapdoor")},
          .ways = {{3, "To the workshop", kWayBack}},
          .reveal = "open34"};
}

Room pumpRoom() {
  return {.title = "The pump room", .colour = 0xB7C9A8, .subtitle = "Room 5",
          .views = {{12, "Box"}, {15, "Pipe"}, {22, "Two buttons"}},
          .props = {highlight("zomhit1", around(kTop)),
                    keyDoor("zm1", "obj_hit1", 45, sign("cupboard", {10, 40, 140, 40}, "An empty cupboard", 14),
                            "Cupboard door")},
          .ways = {{3, "To the workshop", kWayBack}},
          .reveal = "open35"};
}

Room yard() {
  return {.title = "The yard", .colour = 0xD8CCB4, .subtitle = "Room 6",
          .views = {{20, "Gauge note"}, {23, "Five sockets"}, {24, "Notice"}, {28, "Two-colour board"}, {30, "Six sockets"},
                    {31, "Six dials"}, {32, "Painted sign"}},
          .props = {gate("passage7", "puzzlesolved12", 7, 7, "To the vault", {540, 80, 160, 220}, "Gate")},
          .ways = {{4, "To the study", kWayBack}},
          .reveal = "open36"};
}

Room vault() {
  return {.title = "The vault", .colour = 0xCFC3B0, .subtitle = "Room 7",
          .views = {{18, "Rope"}, {19, "Four sockets"}, {26, "Five dials"}, {27, "Bolt"}, {34, "Two dials"}},
          .props = {highlight("zomhit2", around(kTop)),
                    keyDoor("zm2", "obj_hit2", 43, engine::captionButton("zoom35", {10, 70, 140, 50}, "Keypad"), "Keypad door"),
                    // The lid of the keypad's door seen from this side: a tap lifts it for this visit;
                    // it stands open on the way to the last room once the keypad is solved.
                    puzzleCover("keypadlid", kMiddle,
                                {"puzzlesolved15", 2, 13,
                                 {sceneButton(8, {10, kMiddle.h - 50, kMiddle.w - 20, 40}, "To the last room")}, "Lid"})},
          .ways = {{6, "To the yard", kWayBack}},
          .reveal = "open37"};
}

Room lastRoom() {
  return {.title = "The last room", .colour = 0xE4D6C8, .subtitle = "Room 8",
          .views = {{36, "Bolt"}, {37, "Chest"}, {38, "Coin sockets"}, {39, "Card lock"}},
          // The escape plays on every showing once the card lock is solved.
          .props = {engine::exitClip(kTop, {.trigger = "puzzlesolved16", .frames = 46, .locksInput = false, .caption = "Way out"})},
          .ways = {{7, "To the vault", kWayBack}},
          .reveal = "open38"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  addRooms(s, {cell(), corridor(), workshop(), study(), pumpRoom(), yard(), vault(), lastRoom()});
}

}  // namespace levels::level15
