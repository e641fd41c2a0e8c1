// Level 15's eight rooms. The cell (main1) opens on the corridor once the Blade has cut its wall
// (`passage2`); the corridor leads to the workshop; the workshop's hatch (`passage4`) to the
// study; the study's trapdoor (`passage6`) to the yard; the Hammer's hole in zoom11 of the
// workshop to the pump room (the workshop shows that way too once the wall is broken); the
// two-colour board of the yard opens its gate (`passage7`) to the vault; the keypad behind the
// vault's key door opens its lid (`keypadlid`) on the last room.
// Every room but the cell has a button back to the room it is reached from.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level15/key_door.h"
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
  engine::FlagGateParams p;
  p.trigger = {trigger};
  p.form = engine::FlagGateParams::Jump;
  p.last = last;
  p.caption = caption;
  p.openCaption = "Open";
  p.contents = {sceneButton(to, {10, box.h - 50, box.w - 20, 40}, way)};
  p.width = box.w;
  p.height = box.h;
  return engine::flagGate(box, p, name);
}

// A way on that the player taps open (its flag is kept).
rt::Placement hatch(const std::string& name, const std::string& flag, int frames, int to, const std::string& way,
                    rt::Rect box, const std::string& caption) {
  rt::Placement p =
      engine::container(box, {flag, frames, {}, {sceneButton(to, {10, box.h - 50, box.w - 20, 40}, way)}, caption});
  p.name = name;
  return p;
}

std::vector<rt::Placement> cell() {
  std::vector<rt::Placement> p{backdrop("The cell", 0xB9A98C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Number board");
  viewButton(p, 2, slot(0, 1), "Scratches");
  viewButton(p, 3, slot(0, 2), "Lidded box");
  viewButton(p, 4, slot(1, 0), "Two sockets");
  viewButton(p, 5, slot(1, 1), "Tile grid");
  viewButton(p, 6, slot(1, 2), "Cracked wall");
  viewButton(p, 41, slot(2, 0), "Shelf");
  viewButton(p, 42, slot(2, 1), "Bed");
  viewButton(p, 43, slot(2, 2), "Floor");
  p.push_back(gate("passage2", "obj_hit3", 46, 2, "To the corridor", {540, 228, 160, 126}, "Wall"));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(15);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  p.push_back(sign("dia", {280, 376, 250, 36}, "Eight rooms to the way out", 16));
  engine::OneTimePanelParams welcome;
  welcome.flag = "open20";
  welcome.coveredSibling = "dia";
  welcome.text = "The last escape: eight rooms lie between you and the way out.";
  welcome.width = 520;
  welcome.height = 240;
  p.push_back(flagged<engine::OneTimePanel>({90, 100, 520, 240}, welcome));
  kit::revealButton(p, "open31");
  return p;
}

std::vector<rt::Placement> corridor() {
  std::vector<rt::Placement> p{backdrop("The corridor", 0xA9C4D9, "Room 2")};
  viewButton(p, 8, slot(0, 0), "Five dials");
  viewButton(p, 9, slot(0, 1), "Rope");
  viewButton(p, 16, slot(0, 2), "Chalk marks");
  viewButton(p, 25, slot(1, 0), "Three dials");
  viewButton(p, 44, slot(1, 1), "Bench");
  p.push_back(sceneButton(3, kMiddle, "To the workshop"));
  p.push_back(sceneButton(1, kWayBack, "To the cell"));
  kit::revealButton(p, "open32");
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD9C89A, "Room 3")};
  viewButton(p, 7, slot(0, 0), "Note board");
  viewButton(p, 10, slot(0, 1), "Pinned note");
  viewButton(p, 11, slot(0, 2), "Brick wall");
  viewButton(p, 21, slot(1, 0), "Gauge");
  p.push_back(hatch("passage4", "open6", 6, 4, "To the study", {540, 80, 160, 140}, "Hatch"));
  // The hole the Hammer breaks in the brick wall of zoom11, seen from the room.
  p.push_back(gate("wallhole", "obj_hit26", 2, 5, "To the pump room", {540, 228, 160, 72}, "Brick wall"));
  p.push_back(sceneButton(2, kWayBack, "To the corridor"));
  kit::revealButton(p, "open33");
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC7B7D6, "Room 4")};
  viewButton(p, 13, slot(0, 0), "Arrow maze");
  viewButton(p, 14, slot(0, 1), "Five dials");
  viewButton(p, 17, slot(0, 2), "Sixteen buttons");
  viewButton(p, 29, slot(1, 0), "Plank");
  viewButton(p, 33, slot(1, 1), "Lever");
  p.push_back(hatch("passage6", "open7", 12, 6, "To the yard", {540, 80, 160, 220}, "Trapdoor"));
  p.push_back(sceneButton(3, kWayBack, "To the workshop"));
  kit::revealButton(p, "open34");
  return p;
}

std::vector<rt::Placement> pumpRoom() {
  std::vector<rt::Placement> p{backdrop("The pump room", 0xB7C9A8, "Room 5")};
  viewButton(p, 12, slot(0, 0), "Box");
  viewButton(p, 15, slot(0, 1), "Pipe");
  viewButton(p, 22, slot(0, 2), "Two buttons");
  p.push_back(highlight("zomhit1", around(kTop)));
  p.push_back(keyDoor("zm1", kTop, {"obj_hit1", 45, {sign("cupboard", {10, 40, 140, 40}, "An empty cupboard", 14)},
                                    "Cupboard door"}));
  p.push_back(sceneButton(3, kWayBack, "To the workshop"));
  kit::revealButton(p, "open35");
  return p;
}

std::vector<rt::Placement> yard() {
  std::vector<rt::Placement> p{backdrop("The yard", 0xD8CCB4, "Room 6")};
  viewButton(p, 20, slot(0, 0), "Gauge note");
  viewButton(p, 23, slot(0, 1), "Five sockets");
  viewButton(p, 24, slot(0, 2), "Notice");
  viewButton(p, 28, slot(1, 0), "Two-colour board");
  viewButton(p, 30, slot(1, 1), "Six sockets");
  viewButton(p, 31, slot(1, 2), "Six dials");
  viewButton(p, 32, slot(2, 0), "Painted sign");
  p.push_back(gate("passage7", "puzzlesolved12", 7, 7, "To the vault", {540, 80, 160, 220}, "Gate"));
  p.push_back(sceneButton(4, kWayBack, "To the study"));
  kit::revealButton(p, "open36");
  return p;
}

std::vector<rt::Placement> vault() {
  std::vector<rt::Placement> p{backdrop("The vault", 0xCFC3B0, "Room 7")};
  viewButton(p, 18, slot(0, 0), "Rope");
  viewButton(p, 19, slot(0, 1), "Four sockets");
  viewButton(p, 26, slot(0, 2), "Five dials");
  viewButton(p, 27, slot(1, 0), "Bolt");
  viewButton(p, 34, slot(1, 1), "Two dials");
  p.push_back(highlight("zomhit2", around(kTop)));
  p.push_back(keyDoor("zm2", kTop, {"obj_hit2", 43, {engine::captionButton("zoom35", {10, 70, 140, 50}, "Keypad")},
                                    "Keypad door"}));
  // The lid of the keypad's door seen from this side: a tap lifts it for this visit; it stands
  // open on the way to the last room once the keypad is solved.
  p.push_back(puzzleCover("keypadlid", kMiddle,
                          {"puzzlesolved15", 2, 13, {sceneButton(8, {10, kMiddle.h - 50, kMiddle.w - 20, 40}, "To the last room")}, "Lid"}));
  p.push_back(sceneButton(6, kWayBack, "To the yard"));
  kit::revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> lastRoom() {
  std::vector<rt::Placement> p{backdrop("The last room", 0xE4D6C8, "Room 8")};
  viewButton(p, 36, slot(0, 0), "Bolt");
  viewButton(p, 37, slot(0, 1), "Chest");
  viewButton(p, 38, slot(0, 2), "Coin sockets");
  viewButton(p, 39, slot(1, 0), "Card lock");
  // The escape plays on every showing once the card lock is solved.
  p.push_back(engine::exitClip(kTop, {.trigger = "puzzlesolved16", .frames = 46, .locksInput = false, .caption = "Way out"}));
  p.push_back(sceneButton(7, kWayBack, "To the vault"));
  kit::revealButton(p, "open38");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = cell();
  s.places["main2"] = corridor();
  s.places["main3"] = workshop();
  s.places["main4"] = study();
  s.places["main5"] = pumpRoom();
  s.places["main6"] = yard();
  s.places["main7"] = vault();
  s.places["main8"] = lastRoom();
}

}  // namespace levels::level15
