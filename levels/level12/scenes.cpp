// Level 12's three rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. Room 1's door opens on room 2 with the Key; room 2 holds the
// winch that lifts the box to the ring grid, and the two-button lock whose win opens the door to
// room 3. Rooms 2 and 3 have a button back to the room before them.
#include <algorithm>

#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/level_access.h"
#include "levels/kit/kit.h"
#include "levels/level12/puzzles.h"
#include "levels/level12/sections.h"

namespace levels::level12 {

using namespace levels::kit;
using engine::PropStage;
namespace {

// The right-hand column: a prop on top, the way back below it.
const rt::Rect kProp{540, 80, 160, 200};
const rt::Rect kWayBack{540, 368, 160, 46};
// Room 2's machine row, under its view buttons; the winch is wide enough for "Open winch" on one line.
const rt::Rect kWinch{80, 300, 140, 120};
const rt::Rect kChain{230, 300, 95, 120};
const rt::Rect kBox{335, 300, 105, 120};
const rt::Rect kShelf{450, 300, 80, 120};
const rt::Rect kDoor{540, 80, 160, 120};
const rt::Rect kGate{540, 208, 160, 150};

// A view button inside a clip that hides itself, at every entry, once its view's business is done.
rt::Placement hiddenOnce(rt::Placement button, std::string flag) {
  button.setup = [flag](rt::Clip& c) {
    c.setScript(1, [&c, flag] {
      if (engine::LevelAccess* level = engine::findLevel(c); level && level->flag(flag)) c.visible = false;
    });
  };
  return button;
}

// A cover over a view button: a tap plays its opening; the button goes once `doneFlag` holds.
rt::Placement cover(const std::string& flag, int frames, int view, const std::string& caption,
                    const std::string& doneFlag, rt::Rect box) {
  engine::ContainerParams p;
  p.flag = flag;
  p.frames = frames;
  p.caption = caption;
  // The button stands below the open cover's caption, centred where the cover is tall enough.
  const double top = std::max(24.0, box.h / 2 - 24);
  p.contents = {hiddenOnce(engine::captionButton("zoom" + std::to_string(view),
                                                 {10, top, box.w - 20, std::min(48.0, box.h - top - 4)}, "Look closer"),
                           doneFlag)};
  return engine::container(box, p);
}

// The chain and the box follow the winch stage by stage (a stepped gate each).
engine::FlagGateParams follower(const std::string& caption, int last, rt::Rect box) {
  engine::FlagGateParams p;
  p.form = engine::FlagGateParams::Stepped;
  for (int k = 0; k < 6; ++k) p.steps.push_back({"open" + std::to_string(6 + k), 5 * (k + 1)});
  p.last = last;
  p.caption = caption;
  p.width = box.w;
  p.height = box.h;
  return p;
}

Room room1() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(12);
  walkthrough.width = 170;
  return {.title = "The study", .colour = 0xC9B79C, .subtitle = "Room 1",
          .views = {{1, "Desk drawer"}, {2, "Plaster wall"}, {6, "Locked box"}, {9, "Five dials"}, {11, "Switch panel"},
                    {18, "Colour bands"}, {20, "Note on the wall"}, {24, "Wheel hook"}},
          .props = {highlight("zom3", around({355, 232, 150, 60}, 5)),
                    cover("open2", 10, 3, "Cover", "obj_taken2", {355, 232, 150, 60}),
                    highlight("zomhit1", around(kProp, 5)),
                    target("zm1", "obj_hit1", 16, "Locked door", {sceneButton(2, {10, 80, kProp.w - 20, 50}, "To room 2")},
                           kProp)},
          .reveal = "open36",
          .flashes = {{"zom11"}, {"zom18"}, {"zom2"}, {"zom24"}, {"zom6"}, {"zom9"}, {"zom1"}, {"zom20"},
                      {"zomhit1", "obj_hit1"}, {"zom3", "obj_taken2"}},
          .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room room2() {
  // The chain winds up as the box rises; a short caption keeps to one line of its narrow column.
  engine::FlagGateParams chain = follower("Chain", 30, kChain);
  chain.openCaption = "Wound chain";
  chain.cues = {engine::FrameCue::playSibling(3, "box", 2)};  // the chain's first pull starts the box too
  // The box rises with the chain; open at the top (frame 30), it shows the way to the ring grid
  // until the grid's chess coin has been taken, and then rests emptied on frame 31.
  engine::FlagGateParams box = follower("Box", 30, kBox);
  box.steps.push_back({"obj_taken10", 31});
  box.openFrame = 30;
  box.contents = {engine::captionButton("zoom7", {10, kBox.h / 2 - 22, kBox.w - 20, 44}, "Inside the box")};
  box.hotspot = "zoom7";
  box.hotspotFlag = "obj_taken10";
  box.openCaption = "Raised box";
  engine::FlagGateParams door;
  door.form = engine::FlagGateParams::Jump;
  door.trigger = {"puzzlesolved11"};
  door.last = 10;
  door.caption = "Door";
  door.contents = {sceneButton(3, {10, 40, kDoor.w - 20, 46}, "To room 3")};
  door.width = kDoor.w;
  door.height = kDoor.h;
  return {.title = "The workshop", .colour = 0xA9BFD0, .subtitle = "Room 2",
          .views = {{4, "Press clock"}, {12, "Five dials"}, {14, "Wheel stand"}, {15, "Coin stand"}, {16, "Card"},
                    {23, "Tool box"}, {25, "Wheel shelf"}, {26, "Wheel crate"}},
          .props = {highlight("zom106", around(kShelf, 5)), holder(1, 6, "Shelf", kShelf, {5, 40, kShelf.w - 10, 40}),
                    engine::multiStepProp(kWinch, winch()), named<engine::FlagGate>("chain", kChain, chain),
                    named<engine::FlagGate>("box", kBox, box), named<engine::FlagGate>("door", kDoor, door),
                    highlight("zomp11", around(kGate, 5)), gateLock(kGate)},
          .ways = {{1, "To room 1", kWayBack}},
          .reveal = "open37",
          .flashes = {{"zom16"}, {"zom14"}, {"zom25"}, {"zom15"}, {"zom23"}, {"zom4"}, {"zom26"}, {"zom12"},
                      {"zom106", "obj_taken6"}, {"zomp11", "puzzlesolved11"}}};
}

Room room3() {
  return {.title = "The vault", .colour = 0xC4D2B4, .subtitle = "Room 3",
          .views = {{5, "Drawer"}, {8, "Card"}, {13, "Triangle tiles"}, {17, "Chest"}, {19, "Colour board"},
                    {21, "Four dials"}, {22, "Exit door"}, {27, "Wheel box"}},
          .props = {highlight("zom10", around(kProp, 5)), cover("open3", 9, 10, "Wall cover", "puzzlesolved5", kProp)},
          .ways = {{2, "To room 2", kWayBack}},
          .reveal = "open38",
          .flashes = {{"zom27"}, {"zom17"}, {"zom8"}, {"zom22"}, {"zom19"}, {"zom5"}, {"zom21"}, {"zom13"}, {"zom10"}}};
}

}  // namespace

engine::MultiStepParams winch() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Winch";
  p.stageCaptions = {"Winch", "Winch with its wheel", "Winch: one turn", "Winch: two turns", "Winch: three turns",
                     "Winch: four turns", "Winch: five turns", "Winch, wound up"};
  p.stages = {PropStage::dropJump(7, "obj_hit2", 2, "Wheel")};
  const int stops[] = {6, 10, 14, 18, 22, 27};
  for (int k = 0; k < 6; ++k) p.stages.push_back(PropStage::tap("open" + std::to_string(6 + k), stops[k], "Turn"));
  // On each turn the winch starts the chain and then the box on to their next stop.
  p.cues = {engine::FrameCue::playSibling(3, "chain", 2),   engine::FrameCue::playSibling(4, "box", 2),
            engine::FrameCue::playSibling(7, "chain", 6),   engine::FrameCue::playSibling(9, "box", 6),
            engine::FrameCue::playSibling(11, "chain", 11), engine::FrameCue::playSibling(13, "box", 11),
            engine::FrameCue::playSibling(15, "chain", 16), engine::FrameCue::playSibling(17, "box", 16),
            engine::FrameCue::playSibling(19, "chain", 21), engine::FrameCue::playSibling(21, "box", 21),
            engine::FrameCue::playSibling(23, "chain", 26), engine::FrameCue::playSibling(25, "box", 26)};
  p.tapBox = {kWinch.w / 2 - 40, kWinch.h / 2 - 20, 80, 60};
  p.width = kWinch.w;
  p.height = kWinch.h;
  return p;
}

void addScenes(engine::LevelSpec& s) { addRooms(s, {room1(), room2(), room3()}); }

}  // namespace levels::level12
