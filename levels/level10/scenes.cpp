// Level 10's four rooms in a row. Each holds its view buttons with their highlights, its props,
// its scene buttons and its reveal button. The hall opens on the store room once the Tool has
// opened the panel in zoom2; the store room's passage opens by itself on the workshop once the
// Access card was read in zoom8; the Crowbar forces the workshop's grate onto the tower. Every
// room leads back the way it was reached.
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

Room hall() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(10);
  walkthrough.width = 170;
  return {.title = "The hall", .colour = 0xC9B79C, .subtitle = "Room 1",
          .views = {{1, "Chest"}, {2, "Panel"}, {3, "Note by the stairs"}, {10, "Small chest"}, {15, "Scrap of paper"},
                    {18, "Tree sketch"}, {22, "Cabinet"}},
          // Open once the Tool opened the panel in zoom2: the way to the store room.
          .props = {engine::flagGate({540, 80, 150, 130}, passage("obj_hit2", "", 41, 2, "To the store room"), "passage2")},
          .reveal = "open36",
          .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room storeRoom() {
  return {.title = "The store room", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{4, "Two buttons"}, {5, "Crate"}, {6, "Cellar lock"}, {7, "Drawer"}, {8, "Card reader"},
                    {14, "Button holder"}, {19, "Tree board"}, {21, "Cabinet note"}},
          // Opens by itself, once, after the Access card was read in zoom8: the way to the workshop.
          .props = {engine::flagGate({540, 80, 150, 130}, passage("obj_hit3", "obj_hit33", 9, 3, "To the workshop"))},
          .ways = {{1, "To the hall", way(3)}},
          .reveal = "open37"};
}

Room workshop() {
  // A grate the Crowbar forces open on the way to the tower.
  const rt::Rect grate{540, 80, 150, 130};
  return {.title = "The workshop", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{9, "Eight dials"}, {11, "Locked box"}, {12, "Four dials"}, {13, "Swap board"}, {23, "Eight buttons"},
                    {25, "Keypad"}},
          .props = {highlight("zomhit1", around(grate, 4)),
                    target("zm1", "obj_hit1", 26, "Grate", {sceneButton(4, {5, 60, 140, 50}, "To the tower")}, grate),
                    // The four dials' numbers, chalked on the wall.
                    card("fournote", {80, 232, 200, 120}, "Four dials", {spaced(codes::kFourDialLock)}, 30),
                    // The way out, once the keypad took its code.
                    engine::exitClip({300, 300, 220, 80}, {.trigger = "puzzlesolved12", .played = "obj_hit34", .frames = 49,
                                                           .locksInput = false, .caption = "Way out"})},
          .ways = {{2, "To the store room", way(3)}},
          .reveal = "open38"};
}

Room tower() {
  return {.title = "The tower", .colour = 0xB7C9A8, .subtitle = "Room 4",
          .views = {{16, "Torn note"}, {17, "Five dials"}, {20, "Tower lock"}, {24, "Six dials"}},
          // The tower lock's numbers, painted on the wall.
          .props = {card("towernote", {300, 260, 230, 120}, "Tower lock", {spaced(codes::kTowerLock)}, 34)},
          .ways = {{3, "To the workshop", way(3)}},
          .reveal = "open39"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {hall(), storeRoom(), workshop(), tower()}); }

}  // namespace levels::level10
