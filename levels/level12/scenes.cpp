// Level 12's three rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. Room 1's door opens on room 2 with the Key; room 2 holds the
// winch that lifts the box to the ring grid, and the two-button lock whose win opens the door to
// room 3. Rooms 2 and 3 have a button back to the room before them.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/hotspot_reveal_button.h"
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

rt::Placement reveal(const std::string& flag, std::vector<engine::Highlight> highlights) {
  return named<engine::HotspotRevealButton>(flag, {20, 368, 52, 52},
                                            engine::HotspotRevealParams{flag, std::move(highlights), 52, 52});
}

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
  p.contents = {hiddenOnce(engine::captionButton("zoom" + std::to_string(view), {10, box.h / 2 - 24, box.w - 20, 48},
                                                 "Look closer"),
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

std::vector<rt::Placement> room1() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Desk drawer");
  viewButton(p, 2, slot(0, 1), "Plaster wall");
  viewButton(p, 6, slot(0, 2), "Locked box");
  viewButton(p, 9, slot(1, 0), "Five dials");
  viewButton(p, 11, slot(1, 1), "Switch panel");
  viewButton(p, 18, slot(1, 2), "Colour bands");
  viewButton(p, 20, slot(2, 0), "Note on the wall");
  viewButton(p, 24, slot(2, 1), "Wheel hook");
  p.push_back(highlight("zom3", around({355, 232, 150, 60}, 5)));
  p.push_back(cover("open2", 10, 3, "Cover", "obj_taken2", {355, 232, 150, 60}));
  engine::DropTargetParams door;
  door.flag = "obj_hit1";
  door.frames = 16;
  door.caption = "Locked door";
  door.contents = {sceneButton(2, {10, 80, kProp.w - 20, 50}, "To room 2")};
  p.push_back(highlight("zomhit1", around(kProp, 5)));
  p.push_back(engine::dropTarget("zm1", kProp, door));
  p.push_back(reveal("open36", {{"zom11"}, {"zom18"}, {"zom2"}, {"zom24"}, {"zom6"}, {"zom9"}, {"zom1"}, {"zom20"},
                                {"zomhit1", "obj_hit1"}, {"zom3", "obj_taken2"}}));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(12);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> room2() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xA9BFD0, "Room 2")};
  viewButton(p, 4, slot(0, 0), "Press clock");
  viewButton(p, 12, slot(0, 1), "Five dials");
  viewButton(p, 14, slot(0, 2), "Wheel stand");
  viewButton(p, 15, slot(1, 0), "Coin stand");
  viewButton(p, 16, slot(1, 1), "Card");
  viewButton(p, 23, slot(1, 2), "Tool box");
  viewButton(p, 25, slot(2, 0), "Wheel shelf");
  viewButton(p, 26, slot(2, 1), "Wheel crate");
  p.push_back(highlight("zom106", around(kShelf, 5)));
  p.push_back(holder(1, 6, "Shelf", kShelf, {5, 40, kShelf.w - 10, 40}));
  p.push_back(engine::multiStepProp(kWinch, winch()));
  {
    // The chain winds up as the box rises; "(up)" keeps its caption on one line of its narrow column.
    engine::FlagGateParams chain = follower("Chain", 30, kChain);
    chain.openCaption = "Chain (up)";
    p.push_back(named<engine::FlagGate>("chain", kChain, chain));
  }
  {
    // The box rises with the chain; open at the top, it shows the way to the ring grid until the
    // grid's chess coin has been taken.
    engine::FlagGateParams box = follower("Box", 30, kBox);
    box.contents = {engine::captionButton("zoom7", {10, kBox.h / 2 - 22, kBox.w - 20, 44}, "Inside the box")};
    box.hotspot = "zoom7";
    box.hotspotFlag = "obj_taken10";
    box.openCaption = "Box (up)";
    p.push_back(named<engine::FlagGate>("box", kBox, box));
  }
  {
    engine::FlagGateParams door;
    door.form = engine::FlagGateParams::Jump;
    door.trigger = {"puzzlesolved11"};
    door.last = 10;
    door.caption = "Door";
    door.contents = {sceneButton(3, {10, 40, kDoor.w - 20, 46}, "To room 3")};
    door.width = kDoor.w;
    door.height = kDoor.h;
    p.push_back(named<engine::FlagGate>("door", kDoor, door));
  }
  p.push_back(highlight("zomp11", around(kGate, 5)));
  p.push_back(gateLock(kGate));
  p.push_back(sceneButton(1, kWayBack, "To room 1"));
  p.push_back(reveal("open37", {{"zom16"}, {"zom14"}, {"zom25"}, {"zom15"}, {"zom23"}, {"zom4"}, {"zom26"}, {"zom12"},
                                {"zom106", "obj_taken6"}, {"zomp11", "puzzlesolved11"}}));
  return p;
}

std::vector<rt::Placement> room3() {
  std::vector<rt::Placement> p{backdrop("The vault", 0xC4D2B4, "Room 3")};
  viewButton(p, 5, slot(0, 0), "Drawer");
  viewButton(p, 8, slot(0, 1), "Card");
  viewButton(p, 13, slot(0, 2), "Triangle tiles");
  viewButton(p, 17, slot(1, 0), "Chest");
  viewButton(p, 19, slot(1, 1), "Colour board");
  viewButton(p, 21, slot(1, 2), "Four dials");
  viewButton(p, 22, slot(2, 0), "Exit door");
  viewButton(p, 27, slot(2, 1), "Wheel box");
  p.push_back(highlight("zom10", around(kProp, 5)));
  p.push_back(cover("open3", 9, 10, "Wall cover", "puzzlesolved5", kProp));
  p.push_back(sceneButton(2, kWayBack, "To room 2"));
  p.push_back(reveal("open38", {{"zom27"}, {"zom17"}, {"zom8"}, {"zom22"}, {"zom19"}, {"zom5"}, {"zom21"}, {"zom13"},
                                {"zom10"}}));
  return p;
}

}  // namespace

engine::MultiStepParams winch() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Winch";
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

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = room1();
  s.places["main2"] = room2();
  s.places["main3"] = room3();
}

}  // namespace levels::level12
