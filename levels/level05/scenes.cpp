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

// The coin door `door` beside the coin slots: six frames, shown open once both coins are in; the
// slots play it from frame 2 on their frame 4.
rt::Placement coinDoor(rt::Rect box) {
  rt::Placement p = target("door", "obj_hit10", 6, "Coin door", {pickup(12, {box.w / 2 - 50, 40, 100, 70})}, box);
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

Room entrance() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(5);
  walkthrough.width = 170;
  return {
      .title = "The entrance", .colour = 0xBFB39A, .subtitle = "Room 1",
      .views = {{13, "Painting"}, {1, "Picture lock"}, {3, "Button panel"}, {11, "Press panel"}, {12, "Socket panel"},
                {2, "Picture tray"}},
      // The picture lock's numbers, painted on the wall.
      .props = {card("wallcode", {20, 232, 250, 110}, "On the wall", {spaced(codes::kPictureLock)}, 32),
                target("zm1", "obj_hit1", 12, "Hall door", {sceneButton(2, {6, 40, 108, 60}, "To the hall")},
                       {285, 236, 124, 126}),
                target("zm2", "obj_hit2", 15, "Study door", {sceneButton(3, {6, 40, 108, 60}, "To the study")},
                       {415, 236, 124, 126})},
      .ways = {{4, "To the tower"}},
      .cover = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)},
      .reveal = "open36"};
}

Room hall() {
  return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{4, "Chest"}, {19, "Lamp lock"}, {14, "Book lock"}, {8, "Socket"}, {6, "Jigsaw"}, {18, "Lamp"},
                    {5, "Sack"}, {32, "Side table"}},
          .ways = {{1, "To the entrance"}, {3, "To the study"}, {4, "To the tower"}},
          .reveal = "open37"};
}

Room study() {
  return {.title = "The study", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{30, "Crate"}, {7, "Weather grid"}, {15, "Shelf"}, {17, "Sliding board"}, {9, "Cabinet"},
                    {10, "News lock"}, {29, "Coat hook"}, {21, "Ladder"}, {20, "Handcuff rack"}},
          .ways = {{1, "To the entrance"}, {2, "To the hall"}, {4, "To the tower"}},
          .reveal = "open38"};
}

Room tower() {
  // Two coin slots, and the little door they open.
  engine::SocketTargetParams slots = sockets(2, 9, 5, 220, {"Coin slots", {"slot", "slots", "Both coin slots filled"}}, 19, {});
  rt::Placement coinSlots = engine::socketTarget("zm9", {250, 300, 220, 110}, slots);
  coinSlots.setup = [](rt::Clip& c) {
    rt::Clip* self = &c;
    c.setScript(4, [self] {
      if (rt::Clip* scene = self->parent())
        if (rt::Clip* d = scene->child("door")) d->gotoAndPlay(2);
    });
  };
  return {.title = "The tower", .colour = 0xC9B0A0, .subtitle = "Room 4",
          .views = {{31, "Window sill"}, {24, "Drawer"}, {22, "Tower switch"}, {27, "Hatch"}, {25, "Flap"},
                    {23, "Number buttons"}, {26, "Cupboard"}},
          // The hook for the Rope, with its highlight.
          .props = {highlight("zomhit3", {534, 294, 162, 102}),
                    target("zm3", "obj_hit3", 12, "Hook (for a rope)", {}, {540, 300, 150, 90}, "Rope on the hook"), coinSlots,
                    coinDoor({90, 296, 150, 130})},
          .ways = {{1, "To the entrance"}, {2, "To the hall"}, {3, "To the study"}},
          .reveal = "open39"};  // the hook flashes only until the Rope hangs
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {entrance(), hall(), study(), tower()}); }

}  // namespace levels::level05
