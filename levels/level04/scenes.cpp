// Level 4's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The study's hidden panel shows once the tile lock is open; its
// switch opens the way to the workshop. The Crowbar forces the workshop's crate, behind which lies
// the way to the office; the Access Card in the office's reader opens the way to the playroom.
#include "engine/caption_button.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level04/sections.h"

namespace levels::level04 {

using namespace levels::kit;  // the shared place pictures and parts
namespace {

// A gate that opens on its own once its trigger is set, holding what it reveals.
rt::Placement gate(rt::Rect box, std::string trigger, std::string played, int last, const std::string& caption,
                   std::vector<rt::Placement> contents) {
  engine::FlagGateParams g;
  g.trigger = {std::move(trigger)};
  g.played = std::move(played);
  g.last = last;
  g.contents = std::move(contents);
  g.caption = caption;
  g.width = box.w;
  g.height = box.h;
  return engine::flagGate(box, g);
}

Room study() {
  // The panel behind the tile lock shows its view once the lock is open; once its switch is
  // thrown the view is spent.
  engine::FlagGateParams panel;
  panel.trigger = {"puzzlesolved1"};
  panel.played = "obj_hit43";
  panel.last = 15;
  panel.contents = {engine::captionButton("zoom27", {15, 50, 140, 48}, "Hidden panel")};
  panel.hotspot = "zoom27";
  panel.hotspotFlag = "open7";
  panel.caption = "Wall panel";
  panel.openCaption = "Open wall panel";
  panel.width = 170;
  panel.height = 120;
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(4);
  walkthrough.width = 170;
  return {
      .title = "The study", .colour = 0xC9B79C, .subtitle = "Room 1",
      .views = {{1, "Desk drawer"}, {2, "Corded box"}, {3, "Small box"}, {4, "Two latches"}, {5, "Picture"},
                {6, "Tile lock"}, {29, "Desk top"}},
      .props = {engine::flagGate({525, 80, 170, 120}, panel),
                gate({510, 220, 190, 120}, "open7", "obj_hit44", 10, "Workshop door",
                     {sceneButton(2, {20, 50, 150, 48}, "To the workshop")})},
      .reveal = "open36",
      .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room workshop() {
  return {
      .title = "The workshop", .colour = 0xA9BFD0, .subtitle = "Room 2",
      .views = {{7, "Button box"}, {8, "Cabinet"}, {9, "Notice board"}, {12, "Poster"}, {28, "Shelf"}, {30, "Toolbox"}},
      // The crate before the way to the office: the Crowbar forces it.
      .props = {highlight("zomhit4", {534, 74, 172, 222}),
                target("zm4", "obj_hit4", 21, "Nailed crate", {sceneButton(3, {5, 80, 150, 48}, "To the office")},
                       {540, 80, 160, 210})},
      .ways = {{1, "To the study", rt::Rect{540, 310, 160, 48}}},
      .reveal = "open37"};
}

Room office() {
  return {
      .title = "The office", .colour = 0xC4B6D8, .subtitle = "Room 3",
      .views = {{10, "Door"}, {11, "Gauges"}, {13, "Safe"}, {14, "Glass case"}, {15, "Button panel"}, {16, "Card reader"},
                {19, "Wall note"}, {24, "Photo"}, {31, "Windowsill"}},
      .ways = {{2, "To the workshop"}},
      .cover = {gate({510, 150, 190, 120}, "obj_hit16", "open17", 8, "Playroom door",
                     {sceneButton(4, {20, 50, 150, 48}, "To the playroom")})},
      .reveal = "open38"};
}

Room playroom() {
  return {
      .title = "The playroom", .colour = 0xB9D3B0, .subtitle = "Room 4",
      .views = {{17, "Deal board"}, {18, "Tile board"}, {20, "Note"}, {21, "Colour buttons"}, {22, "Tally"}, {23, "Chest"},
                {25, "Doll stand"}, {26, "Axle"}},
      .ways = {{3, "To the office"}},
      // The way out: the turned wheel opens it; it plays while the player watches.
      .cover = {engine::exitClip({540, 150, 160, 210},
                                 {.trigger = "open15", .played = "obj_hit45", .frames = 44, .locksInput = false, .caption = "Way out"})},
      .reveal = "open39"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {study(), workshop(), office(), playroom()}); }

}  // namespace levels::level04
