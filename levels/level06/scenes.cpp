// Level 6's five rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar leads to the hall once the door in zoom7 is open (and
// from then on by its own button); the hall's door opens on the workshop once the order lock is
// won; the workshop's hatch leads to the lab; the lab's door opens on the exit hall once the card
// reader's keypad is won. Every room has a button back to the room before it.
#include "engine/caption_button.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/kinds/flag_gate.h"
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

Room cellar() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(6);
  walkthrough.width = 170;
  return {.title = "The cellar", .colour = 0xB9A98C, .subtitle = "Room 1",
          .views = {{1, "Drawer"}, {2, "Plaster wall"}, {3, "Press panel"}, {4, "Chest"}, {5, "Metal box"}, {6, "Key box"},
                    {7, "Door"}, {29, "Shelf"}, {35, "Four dials"}},
          .props = {highlight("zomhit12", around(kProp)),
                    revealingTarget("zm12", kProp, "obj_hit12", 6, "High wall", 8, "Wall writing", "puzzlesolved2")},
          .ways = {{2, "To the hall", kWayBack}},
          // The guarded highlights follow the room's own rules (the cellar's wall flashes until its
          // lock is won, the Ladder's until it is taken).
          .reveal = "open36",
          .flashes = {{"zom2"}, {"zom6"}, {"zom7"}, {"zom29"}, {"zom3"}, {"zom5"}, {"zom35"}, {"zom4"}, {"zom1"},
                      {"zomhit12", "puzzlesolved2"}},
          .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room hall() {
  // The Ladder leans against the wall.
  const rt::Rect ladder{200, 250, 130, 60};
  return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{9, "Covered lock"}, {10, "Four buttons"}, {13, "Tile grid"}, {16, "Sketch"}, {19, "Small cover"},
                    {21, "Cabinet"}},
          .props = {highlight("zom100", around(ladder)), pickup(1, ladder),
                    door("puzzlesolved3", "open17", 6, 3, "To the workshop")},
          .ways = {{1, "To the cellar", kWayBack}},
          .reveal = "open37",
          .flashes = {{"zom9"}, {"zom13"}, {"zom16"}, {"zom10"}, {"zom19"}, {"zom21"}, {"zom100", "obj_taken1"}}};
}

Room workshop() {
  const rt::Rect spring{200, 236, 200, 120};
  return {.title = "The workshop", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{11, "Crate"}, {12, "Tile sketch"}, {18, "Wall numbers"}, {20, "Socket board"}, {22, "Two dials"},
                    {25, "Five dials"}},
          .props = {highlight("zomhit1", around(spring)),
                    revealingTarget("zm1", spring, "obj_hit1", 34, "Hatch", 30, "Inside the hatch", "obj_taken17"),
                    highlight("zomhit2", around(kProp)), engine::multiStepProp(kProp, hatch())},
          .ways = {{2, "To the hall", kWayBack}},
          .reveal = "open38",
          .flashes = {{"zom25"}, {"zom22"}, {"zom18"}, {"zom20"}, {"zom12"}, {"zom11"}, {"zomhit2", "obj_hit3"},
                      {"zomhit1", "obj_hit1"}}};
}

Room lab() {
  return {.title = "The lab", .colour = 0xC7B7D6, .subtitle = "Room 4",
          .views = {{14, "Colour chart"}, {15, "Colour grid"}, {17, "Tile box"}, {23, "Card reader"}},
          .props = {door("puzzlesolved9", "open18", 7, 5, "To the exit hall")},
          .ways = {{3, "To the workshop", kWayBack}},
          .reveal = "open39"};
}

Room exitHall() {
  return {.title = "The exit hall", .colour = 0xB7C9A8, .subtitle = "Room 5",
          // The exit keypad and the four wall pictures have no highlight.
          .views = {{24, "Peg board"}, {26, "Drawer"}, plainView(27, "Exit keypad"), plainView(31, "Window"),
                    plainView(32, "Painting"), plainView(33, "Clock"), plainView(34, "Plant")},
          // The way out: it opens once the exit keypad is won; nothing locks input while it plays.
          .props = {engine::exitClip(kProp, {.trigger = "puzzlesolved12", .played = "open19", .frames = 47, .locksInput = false,
                                           .caption = "Way out"})},
          .ways = {{4, "To the lab", kWayBack}},
          .reveal = "open40"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {cellar(), hall(), workshop(), lab(), exitHall()}); }

}  // namespace levels::level06
