// Level 5's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The entrance's key door opens on the hall and its second door on
// the study; the ropes cut in the study free the ladder to the tower. Once a way is open every
// room shows a button to each room it leads to.
#include "engine/caption_button.h"
#include "engine/drop_target.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level05/codes.h"
#include "levels/level05/sections.h"

namespace levels::level05 {

using namespace levels::kit;  // the shared place pictures and parts
namespace {

// A door held by a drop target: its last frame holds the scene button it opens on.
rt::Placement door(const std::string& name, rt::Rect box, const std::string& flag, int frames,
                   const std::string& caption, rt::Placement button) {
  engine::DropTargetParams d;
  d.flag = flag;
  d.frames = frames;
  d.caption = caption;
  d.contents = {std::move(button)};
  return engine::dropTarget(name, box, d);
}

// The coin door `door` beside the coin slots: six frames, shown open once both coins are in; the
// slots play it from frame 2 on their frame 4.
rt::Placement coinDoor(rt::Rect box) {
  engine::DropTargetParams d;
  d.flag = "obj_hit10";
  d.frames = 6;
  d.caption = "Coin door";
  d.contents = {pickup(12, {box.w / 2 - 50, 40, 100, 70})};
  rt::Placement p = engine::dropTarget("door", box, d);
  p.setup = [](rt::Clip& c) {
    rt::Clip* self = &c;
    c.setScript(1, [self] {
      self->stop();
      engine::LevelAccess* level = engine::findLevel(*self);
      if (level && level->flag("obj_hit9") && level->flag("obj_hit10")) self->gotoAndStop(6);
    });
  };
  return p;
}

std::vector<rt::Placement> entrance() {
  std::vector<rt::Placement> p{backdrop("The entrance", 0xBFB39A, "Room 1")};
  viewButton(p, 13, slot(0, 0), "Painting");
  viewButton(p, 1, slot(0, 1), "Picture lock");
  viewButton(p, 3, slot(0, 2), "Button panel");
  viewButton(p, 11, slot(1, 0), "Press panel");
  viewButton(p, 12, slot(1, 1), "Socket panel");
  viewButton(p, 2, slot(1, 2), "Picture tray");
  // The picture lock's numbers, painted on the wall.
  p.push_back(card("wallcode", {20, 232, 250, 110}, "On the wall", {spaced(codes::kPictureLock)}, 32));
  p.push_back(door("zm1", {285, 236, 124, 126}, "obj_hit1", 12, "Hall door",
                   sceneButton(2, {6, 40, 108, 60}, "To the hall")));
  p.push_back(door("zm2", {415, 236, 124, 126}, "obj_hit2", 15, "Study door",
                   sceneButton(3, {6, 40, 108, 60}, "To the study")));
  p.push_back(sceneButton(4, way(0), "To the tower"));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(5);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  revealButton(p, "open36");
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 4, slot(0, 0), "Chest");
  viewButton(p, 19, slot(0, 1), "Lamp lock");
  viewButton(p, 14, slot(0, 2), "Book lock");
  viewButton(p, 8, slot(1, 0), "Socket");
  viewButton(p, 6, slot(1, 1), "Jigsaw");
  viewButton(p, 18, slot(1, 2), "Lamp");
  viewButton(p, 5, slot(2, 0), "Sack");
  viewButton(p, 32, slot(2, 1), "Side table");
  p.push_back(sceneButton(1, way(0), "To the entrance"));
  p.push_back(sceneButton(3, way(1), "To the study"));
  p.push_back(sceneButton(4, way(2), "To the tower"));
  revealButton(p, "open37");
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xD9C89A, "Room 3")};
  viewButton(p, 30, slot(0, 0), "Crate");
  viewButton(p, 7, slot(0, 1), "Weather grid");
  viewButton(p, 15, slot(0, 2), "Shelf");
  viewButton(p, 17, slot(1, 0), "Sliding board");
  viewButton(p, 9, slot(1, 1), "Cabinet");
  viewButton(p, 10, slot(1, 2), "News lock");
  viewButton(p, 29, slot(2, 0), "Coat hook");
  viewButton(p, 21, slot(2, 1), "Ladder");
  viewButton(p, 20, slot(2, 2), "Handcuff rack");
  p.push_back(sceneButton(1, way(0), "To the entrance"));
  p.push_back(sceneButton(2, way(1), "To the hall"));
  p.push_back(sceneButton(4, way(2), "To the tower"));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> tower() {
  std::vector<rt::Placement> p{backdrop("The tower", 0xC9B0A0, "Room 4")};
  viewButton(p, 31, slot(0, 0), "Window sill");
  viewButton(p, 24, slot(0, 1), "Drawer");
  viewButton(p, 22, slot(0, 2), "Tower switch");
  viewButton(p, 27, slot(1, 0), "Hatch");
  viewButton(p, 25, slot(1, 1), "Flap");
  viewButton(p, 23, slot(1, 2), "Number buttons");
  viewButton(p, 26, slot(2, 0), "Cupboard");
  // The hook for the Rope, with its highlight.
  p.push_back(highlight("zomhit3", {534, 294, 162, 102}));
  engine::DropTargetParams hook;
  hook.flag = "obj_hit3";
  hook.frames = 12;
  hook.caption = "Hook (for a rope)";
  p.push_back(engine::dropTarget("zm3", {540, 300, 150, 90}, hook));
  // Two coin slots, and the little door they open.
  engine::SocketTargetParams slots = sockets(2, 9, 5, 220, "Coin slots", 19, {});
  rt::Placement coinSlots = engine::socketTarget("zm9", {250, 300, 220, 110}, slots);
  coinSlots.setup = [](rt::Clip& c) {
    rt::Clip* self = &c;
    c.setScript(4, [self] {
      if (rt::Clip* scene = self->parent())
        if (rt::Clip* d = scene->child("door")) d->gotoAndPlay(2);
    });
  };
  p.push_back(coinSlots);
  p.push_back(coinDoor({90, 296, 150, 130}));
  p.push_back(sceneButton(1, way(0), "To the entrance"));
  p.push_back(sceneButton(2, way(1), "To the hall"));
  p.push_back(sceneButton(3, way(2), "To the study"));
  revealButton(p, "open39");  // the hook flashes only until the Rope hangs
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = entrance();
  s.places["main2"] = hall();
  s.places["main3"] = study();
  s.places["main4"] = tower();
}

}  // namespace levels::level05
