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
void loose(std::vector<rt::Placement>& p, int object, rt::Rect box) {
  p.push_back(highlight("zom1" + std::to_string(object), around(box)));
  p.push_back(pickup(object, box));
}

// A passage that opens when a puzzle elsewhere is won, showing the way on.
rt::Placement passage(const std::string& trigger, int last, int to, const std::string& way, rt::Rect box,
                      const std::string& caption) {
  engine::FlagGateParams p;
  p.trigger = {trigger};
  p.form = engine::FlagGateParams::Jump;
  p.last = last;
  p.caption = caption;
  p.openCaption = "Open";
  p.contents = {sceneButton(to, {10, box.h / 2 - 20, box.w - 20, 40}, way)};
  p.width = box.w;
  p.height = box.h;
  return engine::flagGate(box, p, "passage" + std::to_string(to));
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

std::vector<rt::Placement> darkRoom() {
  std::vector<rt::Placement> p{backdrop("The first room", 0xB9A98C, "Room 1")};
  viewButton(p, 2, slot(0, 0), "Box");
  viewButton(p, 3, slot(0, 1), "Conveyor belt");
  viewButton(p, 4, slot(0, 2), "Fixture");
  viewButton(p, 5, slot(1, 0), "Cloth holder");
  viewButton(p, 6, slot(1, 1), "Smudged plate");
  viewButton(p, 7, slot(1, 2), "Five dials");
  viewButton(p, 8, slot(2, 0), "Two sockets");
  loose(p, 17, {200, 300, 110, 56});
  loose(p, 18, {340, 300, 110, 56});
  p.push_back(sceneButton(2, kWayBack, "To the hall"));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(14);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  p.push_back(darkness());
  viewButton(p, 1, {540, 96, 150, 48}, "Light switch");
  kit::revealButton(p, "open12");
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 9, slot(0, 0), "Wall numbers");
  viewButton(p, 10, slot(0, 1), "Five dials");
  viewButton(p, 11, slot(0, 2), "Six dials");
  viewButton(p, 12, slot(1, 0), "Keypad");
  viewButton(p, 15, slot(1, 1), "Other dials");
  loose(p, 19, {360, 180, 110, 56});
  p.push_back(passage("puzzlesolved5", 8, 3, "To the workshop", {20, 240, 160, 110}, "Workshop door"));
  p.push_back(passage("puzzlesolved9", 10, 5, "To the store room", {200, 240, 160, 110}, "Store room door"));
  // The lock on the wall takes the Key, plays and goes.
  engine::DropTargetParams lock;
  lock.flag = "obj_hit1";
  lock.frames = 27;
  lock.caption = "Keyhole";
  // 1000 ms after the drop the lock is gone (the Key's drop rule); later visits hide it by its flag.
  const rt::Rect keyhole{540, 80, 160, 180};
  p.push_back(highlight("zomhit1", around(keyhole)));
  p.push_back(engine::dropTarget("zm1", keyhole, lock));
  p.push_back(sceneButton(1, kWayBack, "To the first room"));
  // Until the Key has opened its lock only the lock flashes; then the hall's views and the Button.
  const Guard opened = whileAllSet({"obj_hit1"});
  kit::revealButton(p, "open13", {{"zom9", opened}, {"zom10", opened}, {"zom11", opened}, {"zom12", opened},
                                  {"zom15", opened}, {"zom119", opened && whileNoneSet({"obj_taken19"})}});
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD9C89A, "Room 3")};
  viewButton(p, 19, slot(0, 0), "Five dials");
  loose(p, 8, {30, 200, 110, 56});
  loose(p, 20, {180, 200, 110, 56});
  engine::DropTargetParams lathe;
  lathe.flag = "obj_hit2";
  lathe.frames = 21;
  lathe.caption = "Lathi lock";
  lathe.contents = {sceneButton(4, {10, 80, kProp.w - 20, 50}, "To the library")};
  p.push_back(highlight("zomhit2", around(kProp)));
  p.push_back(engine::dropTarget("zm2", kProp, lathe));
  p.push_back(sceneButton(2, kWayBack, "To the hall"));
  kit::revealButton(p, "open14");
  return p;
}

std::vector<rt::Placement> library() {
  std::vector<rt::Placement> p{backdrop("The library", 0xC7B7D6, "Room 4")};
  viewButton(p, 13, slot(0, 0), "Letter keypad");
  viewButton(p, 14, slot(0, 1), "Chart");
  viewButton(p, 18, slot(0, 2), "Notice");
  viewButton(p, 20, slot(1, 0), "Socket board");
  viewButton(p, 21, slot(1, 1), "Four dials");
  loose(p, 21, {360, 170, 110, 56});
  const rt::Rect cupboard{20, 240, 300, 110};
  p.push_back(highlight("zom111", around(cupboard)));
  p.push_back(engine::container(
      cupboard, {"open5", 2, {}, {pickup(11, {20, 40, 110, 56}), pickup(12, {160, 40, 110, 56})}, "Cupboard"}));
  engine::FlagGateParams counters;
  counters.trigger = {"puzzlesolved8"};
  counters.form = engine::FlagGateParams::Jump;
  counters.last = 2;
  counters.caption = "Counter case";
  counters.openCaption = "Open";
  counters.width = 160;
  counters.height = 110;
  p.push_back(engine::flagGate({360, 240, 160, 110}, counters, "countercase"));
  p.push_back(sceneButton(3, kWayBack, "To the workshop"));
  // The cupboard's highlight flashes while the Book and the Crowbar both lie in it.
  kit::revealButton(p, "open15", {{"zom111", whileNoneSet({"obj_taken11", "obj_taken12"})}});
  return p;
}

std::vector<rt::Placement> storeRoom() {
  std::vector<rt::Placement> p{backdrop("The store room", 0xB7C9A8, "Room 5")};
  viewButton(p, 16, slot(0, 0), "Four dials");
  viewButton(p, 17, slot(0, 1), "Board");
  viewButton(p, 22, slot(0, 2), "Five sockets");
  viewButton(p, 25, slot(1, 0), "Button panel");
  loose(p, 9, {200, 180, 110, 56});
  loose(p, 22, {340, 180, 110, 56});
  p.push_back(highlight("zomhit26", around(kProp)));
  p.push_back(engine::multiStepProp(kProp, ledge()));
  p.push_back(sceneButton(2, kWayBack, "To the hall"));
  kit::revealButton(p, "open16");
  return p;
}

std::vector<rt::Placement> lastRoom() {
  std::vector<rt::Placement> p{backdrop("The last room", 0xD8CCB4, "Room 6")};
  viewButton(p, 23, slot(0, 0), "Peg board");
  viewButton(p, 24, slot(0, 1), "Chest");
  viewButton(p, 26, slot(0, 2), "Stone sockets");
  viewButton(p, 27, slot(1, 0), "Exit door");
  loose(p, 28, {200, 180, 110, 56});
  p.push_back(sceneButton(5, kWayBack, "To the store room"));
  kit::revealButton(p, "open17");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = darkRoom();
  s.places["main2"] = hall();
  s.places["main3"] = workshop();
  s.places["main4"] = library();
  s.places["main5"] = storeRoom();
  s.places["main6"] = lastRoom();
}

}  // namespace levels::level14
