// Level 14's six rooms. The first lies in the dark until the light switch (zoom1) is used; it
// leads to the hall. The hall's two passages open when the digit keypad (to the workshop) and the
// five dials of zoom15 (to the store room) are won; the workshop's Lathi lock opens on the
// library; the store room's ledge, once the Crowbar and the Rope are on it, leads to the last
// room. Every room but the first has a button back to the room it is reached from.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level14/sections.h"
#include "runtime/canvas.h"

namespace levels::level14 {

using namespace levels::kit;
namespace {

// The right-hand column: a prop on top, the way back below it.
const rt::Rect kProp{540, 80, 160, 210};
const rt::Rect kWayBack{540, 308, 160, 46};

// A pick-up lying in a room, with its highlight `zom1NN`.
std::vector<rt::Placement> loose(int object, rt::Rect box) {
  return {highlight("zom1" + std::to_string(object), around(box)), pickup(object, box)};
}

// A passage that opens when a puzzle elsewhere is won, showing the way on.
rt::Placement passage(const std::string& trigger, int last, int to, const std::string& way, rt::Rect box,
                      const std::string& caption) {
  return openingWay("passage" + std::to_string(to), trigger, last,
                    {sceneButton(to, {10, box.h / 2 - 20, box.w - 20, 40}, way)}, box, caption, "Open");
}

// The dark over the first room; the light switch's view button and the reveal button lie above it.
rt::Placement darkness() {
  return {"dark",
          [] {
            auto d = std::make_shared<rt::Clip>("Darkness");
            d->mouseEnabled = false;  // what it covers is hidden until the light is on
            d->art = [](const rt::Clip& c, rt::Canvas& canvas) {
              canvas.fillRect(c.localBox(), rt::Colour::hex(0x05060A));
              canvas.text("It is pitch dark. Feel for the light switch.", {0, c.h / 2 - 60, c.w, 30}, 20,
                          rt::Colour::hex(0xA7B0C0));
            };
            return d;
          },
          kArea, 1, 1, {}};
}

Room darkRoom() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(14);
  walkthrough.width = 170;
  return {.title = "The first room", .colour = 0xB9A98C, .subtitle = "Room 1",
          .views = {{2, "Box"}, {3, "Conveyor belt"}, {4, "Fixture"}, {5, "Cloth holder"}, {6, "Plate"},
                    {7, "Five dials"}, {8, "Two sockets"}},
          .props = {loose(17, {200, 300, 110, 56}), loose(18, {340, 300, 110, 56})},
          .ways = {{2, "To the hall", kWayBack}},
          // Everything so far lies in the dark; the light switch and the reveal button lie above it.
          .cover = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough), darkness(),
                    viewButton(1, {540, 96, 150, 48}, "Light switch")},
          .reveal = "open12"};
}

Room hall() {
  // The lock on the wall takes the Key, plays and goes.
  engine::DropTargetParams lock;
  lock.flag = "obj_hit1";
  lock.frames = 27;
  lock.caption = "Keyhole";
  lock.doneCaption = "Key turned in the lock";
  // 1000 ms after the drop the lock is gone (the Key's drop rule); later visits hide it by its flag.
  const rt::Rect keyhole{540, 80, 160, 180};
  // Until the Key has opened its lock only the lock flashes; then the hall's views and the Button.
  const Guard opened = whileAllSet({"obj_hit1"});
  return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{9, "Wall numbers"}, {10, "Five dials"}, {11, "Six dials"}, {12, "Keypad"}, {15, "Other dials"}},
          .props = {loose(19, {360, 180, 110, 56}),
                    passage("puzzlesolved5", 8, 3, "To the workshop", {20, 240, 160, 110}, "Workshop door"),
                    passage("puzzlesolved9", 10, 5, "To the store room", {200, 240, 160, 110}, "Store room door"),
                    highlight("zomhit1", around(keyhole)), engine::dropTarget("zm1", keyhole, lock)},
          .ways = {{1, "To the first room", kWayBack}},
          .reveal = "open13",
          .guards = {{"zom9", opened}, {"zom10", opened}, {"zom11", opened}, {"zom12", opened}, {"zom15", opened},
                     {"zom119", opened && whileNoneSet({"obj_taken19"})}}};
}

Room workshop() {
  return {.title = "The workshop", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{19, "Five dials"}},
          .props = {loose(8, {30, 200, 110, 56}), loose(20, {180, 200, 110, 56}), highlight("zomhit2", around(kProp)),
                    target("zm2", "obj_hit2", 21, "Lathi lock", {sceneButton(4, {10, 80, kProp.w - 20, 50}, "To the library")},
                           kProp)},
          .ways = {{2, "To the hall", kWayBack}},
          .reveal = "open14"};
}

Room library() {
  engine::FlagGateParams counters;
  counters.trigger = {"puzzlesolved8"};
  counters.form = engine::FlagGateParams::Jump;
  counters.last = 2;
  counters.caption = "Counter case";
  counters.openCaption = "Open";
  counters.width = 160;
  counters.height = 110;
  const rt::Rect cupboard{20, 240, 300, 110};
  return {.title = "The library", .colour = 0xC7B7D6, .subtitle = "Room 4",
          .views = {{13, "Letter keypad"}, {14, "Chart"}, {18, "Notice"}, {20, "Socket board"}, {21, "Four dials"}},
          .props = {loose(21, {360, 170, 110, 56}), highlight("zom111", around(cupboard)),
                    engine::container(cupboard, {"open5", 2, {}, {pickup(11, {20, 40, 110, 56}), pickup(12, {160, 40, 110, 56})},
                                                 "Cupboard"}),
                    engine::flagGate({360, 240, 160, 110}, counters, "countercase")},
          .ways = {{3, "To the workshop", kWayBack}},
          .reveal = "open15",
          // The cupboard's highlight flashes while the Book and the Crowbar both lie in it.
          .guards = {{"zom111", whileNoneSet({"obj_taken11", "obj_taken12"})}}};
}

Room storeRoom() {
  return {.title = "The store room", .colour = 0xB7C9A8, .subtitle = "Room 5",
          .views = {{16, "Four dials"}, {17, "Board"}, {22, "Five sockets"}, {25, "Button panel"}},
          .props = {loose(9, {200, 180, 110, 56}), loose(22, {340, 180, 110, 56}), highlight("zomhit26", around(kProp)),
                    engine::multiStepProp(kProp, ledge())},
          .ways = {{2, "To the hall", kWayBack}},
          .reveal = "open16"};
}

Room lastRoom() {
  return {.title = "The last room", .colour = 0xD8CCB4, .subtitle = "Room 6",
          .views = {{23, "Peg board"}, {24, "Chest"}, {26, "Stone sockets"}, {27, "Exit door"}},
          .props = {loose(28, {200, 180, 110, 56})},
          .ways = {{5, "To the store room", kWayBack}},
          .reveal = "open17"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  addRooms(s, {darkRoom(), hall(), workshop(), library(), storeRoom(), lastRoom()});
}

}  // namespace levels::level14
