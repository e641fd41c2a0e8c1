// Level 6's five rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar leads to the hall once the door in zoom7 is open (and
// from then on by its own button); the hall's door opens on the workshop once the order lock is
// won; the workshop's hatch leads to the lab; the lab's door opens on the exit hall once the card
// reader's keypad is won. Every room has a button back to the room before it.
#include "engine/caption_button.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/level_access.h"
#include "levels/kit/kit.h"
#include "levels/level06/sections.h"

namespace levels::level06 {

using namespace levels::kit;
namespace {

// The right-hand column: a prop on top, the way back below it.
const rt::Rect kProp{520, 80, 180, 210};  // wide enough for "Open trapdoor" on one line
const rt::Rect kWayBack{520, 308, 180, 46};

// A reveal button whose guarded highlights follow the room's own rules (the cellar's wall flashes
// until its lock is won, the Ladder's until it is taken).
rt::Placement guardedRevealButton(const std::string& flag, std::vector<engine::Highlight> highlights) {
  return named<engine::HotspotRevealButton>(flag, {20, 368, 52, 52}, engine::HotspotRevealParams{flag, std::move(highlights), 52, 52});
}

// A drop target whose open state shows a view button, hidden again once `doneFlag` holds.
rt::Placement revealingTarget(const std::string& name, rt::Rect box, const std::string& flag, int frames,
                              const std::string& caption, int view, const std::string& viewCaption,
                              const std::string& doneFlag) {
  engine::DropTargetParams p;
  p.flag = flag;
  p.frames = frames;
  p.caption = caption;
  const std::string button = "zoom" + std::to_string(view);
  p.contents = {engine::captionButton(button, {10, box.h / 2 - 24, box.w - 20, 48}, viewCaption)};
  p.onLast = [button, doneFlag](engine::LevelAccess& level, rt::Clip& target) {
    if (rt::Clip* b = target.child(button); b && level.flag(doneFlag)) b->visible = false;
  };
  return engine::dropTarget(name, box, p);
}

// A door that opens once a puzzle elsewhere is won, showing the way on.
rt::Placement door(const std::string& trigger, const std::string& played, int last, int to, const std::string& way) {
  engine::FlagGateParams p;
  p.trigger = {trigger};
  p.played = played;
  p.last = last;
  p.caption = "Door";
  p.contents = {sceneButton(to, {10, 80, kProp.w - 20, 50}, way)};
  p.width = kProp.w;
  p.height = kProp.h;
  return engine::flagGate(kProp, p);
}

std::vector<rt::Placement> cellar() {
  std::vector<rt::Placement> p{backdrop("The cellar", 0xB9A98C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Drawer");
  viewButton(p, 2, slot(0, 1), "Plaster wall");
  viewButton(p, 3, slot(0, 2), "Press panel");
  viewButton(p, 4, slot(1, 0), "Chest");
  viewButton(p, 5, slot(1, 1), "Metal box");
  viewButton(p, 6, slot(1, 2), "Key box");
  viewButton(p, 7, slot(2, 0), "Door");
  viewButton(p, 29, slot(2, 1), "Shelf");
  viewButton(p, 35, slot(2, 2), "Four dials");
  p.push_back(highlight("zomhit12", around(kProp)));
  p.push_back(revealingTarget("zm12", kProp, "obj_hit12", 6, "High wall", 8, "Wall writing",
                              "puzzlesolved2"));
  p.push_back(sceneButton(2, kWayBack, "To the hall"));
  p.push_back(guardedRevealButton("open36", {{"zom2"}, {"zom6"}, {"zom7"}, {"zom29"}, {"zom3"}, {"zom5"}, {"zom35"},
                                      {"zom4"}, {"zom1"}, {"zomhit12", "puzzlesolved2"}}));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(6);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 9, slot(0, 0), "Covered lock");
  viewButton(p, 10, slot(0, 1), "Four buttons");
  viewButton(p, 13, slot(0, 2), "Tile grid");
  viewButton(p, 16, slot(1, 0), "Sketch");
  viewButton(p, 19, slot(1, 1), "Small cover");
  viewButton(p, 21, slot(1, 2), "Cabinet");
  // The Ladder leans against the wall.
  const rt::Rect ladder{200, 250, 130, 60};
  p.push_back(highlight("zom100", around(ladder)));
  p.push_back(pickup(1, ladder));
  p.push_back(door("puzzlesolved3", "open17", 6, 3, "To the workshop"));
  p.push_back(sceneButton(1, kWayBack, "To the cellar"));
  p.push_back(guardedRevealButton("open37", {{"zom9"}, {"zom13"}, {"zom16"}, {"zom10"}, {"zom19"}, {"zom21"},
                                      {"zom100", "obj_taken1"}}));
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD9C89A, "Room 3")};
  viewButton(p, 11, slot(0, 0), "Crate");
  viewButton(p, 12, slot(0, 1), "Tile sketch");
  viewButton(p, 18, slot(0, 2), "Wall numbers");
  viewButton(p, 20, slot(1, 0), "Socket board");
  viewButton(p, 22, slot(1, 1), "Two dials");
  viewButton(p, 25, slot(1, 2), "Five dials");
  const rt::Rect spring{200, 236, 200, 120};
  p.push_back(highlight("zomhit1", around(spring)));
  p.push_back(revealingTarget("zm1", spring, "obj_hit1", 34, "Hatch", 30, "Inside the hatch",
                              "obj_taken17"));
  p.push_back(highlight("zomhit2", around(kProp)));
  p.push_back(engine::multiStepProp(kProp, hatch()));
  p.push_back(sceneButton(2, kWayBack, "To the hall"));
  p.push_back(guardedRevealButton("open38", {{"zom25"}, {"zom22"}, {"zom18"}, {"zom20"}, {"zom12"}, {"zom11"},
                                      {"zomhit2", "obj_hit3"}, {"zomhit1", "obj_hit1"}}));
  return p;
}

std::vector<rt::Placement> lab() {
  std::vector<rt::Placement> p{backdrop("The lab", 0xC7B7D6, "Room 4")};
  viewButton(p, 14, slot(0, 0), "Colour chart");
  viewButton(p, 15, slot(0, 1), "Colour grid");
  viewButton(p, 17, slot(0, 2), "Tile box");
  viewButton(p, 23, slot(1, 0), "Card reader");
  p.push_back(door("puzzlesolved9", "open18", 7, 5, "To the exit hall"));
  p.push_back(sceneButton(3, kWayBack, "To the workshop"));
  kit::revealButton(p, "open39");
  return p;
}

std::vector<rt::Placement> exitHall() {
  std::vector<rt::Placement> p{backdrop("The exit hall", 0xB7C9A8, "Room 5")};
  viewButton(p, 24, slot(0, 0), "Peg board");
  viewButton(p, 26, slot(0, 1), "Drawer");
  // The exit keypad and the four wall pictures have no highlight.
  p.push_back(engine::captionButton("zoom27", slot(0, 2), "Exit keypad"));
  p.push_back(engine::captionButton("zoom31", slot(1, 0), "Window"));
  p.push_back(engine::captionButton("zoom32", slot(1, 1), "Painting"));
  p.push_back(engine::captionButton("zoom33", slot(1, 2), "Clock"));
  p.push_back(engine::captionButton("zoom34", slot(2, 0), "Plant"));
  // The way out: it opens once the exit keypad is won; nothing locks input while it plays.
  p.push_back(engine::exitClip(kProp, {"puzzlesolved12", "open19", 47, false, "Way out"}));
  p.push_back(sceneButton(4, kWayBack, "To the lab"));
  kit::revealButton(p, "open40");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = cellar();
  s.places["main2"] = hall();
  s.places["main3"] = workshop();
  s.places["main4"] = lab();
  s.places["main5"] = exitHall();
}

}  // namespace levels::level06
