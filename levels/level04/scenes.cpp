// Level 4's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The study's hidden panel shows once the tile lock is open; its
// switch opens the way to the workshop. The Crowbar forces the workshop's crate, behind which lies
// the way to the office; the Access Card in the office's reader opens the way to the playroom.
#include "engine/caption_button.h"
#include "engine/drop_target.h"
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

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Desk drawer");
  viewButton(p, 2, slot(0, 1), "Corded box");
  viewButton(p, 3, slot(0, 2), "Small box");
  viewButton(p, 4, slot(1, 0), "Two latches");
  viewButton(p, 5, slot(1, 1), "Picture");
  viewButton(p, 6, slot(1, 2), "Tile lock");
  viewButton(p, 29, slot(2, 0), "Desk top");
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
  p.push_back(engine::flagGate({525, 80, 170, 120}, panel));
  p.push_back(gate({510, 220, 190, 120}, "open7", "obj_hit44", 10, "Workshop door",
                   {sceneButton(2, {20, 50, 150, 48}, "To the workshop")}));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(4);
  walkthrough.width = 170;
  p.push_back({"walkthrough1", [walkthrough] { return std::make_shared<engine::WalkthroughButton>(walkthrough); },
               {90, 372, 170, 44}, 1, 1, {}});
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xA9BFD0, "Room 2")};
  viewButton(p, 7, slot(0, 0), "Button box");
  viewButton(p, 8, slot(0, 1), "Cabinet");
  viewButton(p, 9, slot(0, 2), "Notice board");
  viewButton(p, 12, slot(1, 0), "Poster");
  viewButton(p, 28, slot(1, 1), "Shelf");
  viewButton(p, 30, slot(1, 2), "Toolbox");
  // The crate before the way to the office: the Crowbar forces it.
  engine::DropTargetParams crate;
  crate.flag = "obj_hit4";
  crate.frames = 21;
  crate.caption = "Nailed crate";
  crate.contents = {sceneButton(3, {5, 80, 150, 48}, "To the office")};
  p.push_back(highlight("zomhit4", {534, 74, 172, 222}));
  p.push_back(engine::dropTarget("zm4", {540, 80, 160, 210}, crate));
  p.push_back(sceneButton(1, {540, 310, 160, 48}, "To the study"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> office() {
  std::vector<rt::Placement> p{backdrop("The office", 0xC4B6D8, "Room 3")};
  viewButton(p, 10, slot(0, 0), "Door");
  viewButton(p, 11, slot(0, 1), "Gauges");
  viewButton(p, 13, slot(0, 2), "Safe");
  viewButton(p, 14, slot(1, 0), "Glass case");
  viewButton(p, 15, slot(1, 1), "Button panel");
  viewButton(p, 16, slot(1, 2), "Card reader");
  viewButton(p, 19, slot(2, 0), "Wall note");
  viewButton(p, 24, slot(2, 1), "Photo");
  viewButton(p, 31, slot(2, 2), "Windowsill");
  p.push_back(sceneButton(2, way(0), "To the workshop"));
  p.push_back(gate({510, 150, 190, 120}, "obj_hit16", "open17", 8, "Playroom door",
                   {sceneButton(4, {20, 50, 150, 48}, "To the playroom")}));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> playroom() {
  std::vector<rt::Placement> p{backdrop("The playroom", 0xB9D3B0, "Room 4")};
  viewButton(p, 17, slot(0, 0), "Deal board");
  viewButton(p, 18, slot(0, 1), "Tile board");
  viewButton(p, 20, slot(0, 2), "Note");
  viewButton(p, 21, slot(1, 0), "Colour buttons");
  viewButton(p, 22, slot(1, 1), "Tally");
  viewButton(p, 23, slot(1, 2), "Chest");
  viewButton(p, 25, slot(2, 0), "Doll stand");
  viewButton(p, 26, slot(2, 1), "Axle");
  p.push_back(sceneButton(3, way(0), "To the office"));
  // The way out: the turned wheel opens it; it plays while the player watches.
  p.push_back(engine::exitClip({540, 150, 160, 210}, {"open15", "obj_hit45", 44, false, "Way out"}));
  revealButton(p, "open39");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = study();
  s.places["main2"] = workshop();
  s.places["main3"] = office();
  s.places["main4"] = playroom();
}

}  // namespace levels::level04
