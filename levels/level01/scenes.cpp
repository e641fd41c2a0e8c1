// Level 1's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The study's door opens on the hall; the hall leads to the
// workshop and back; the workshop's hatch opens on the exit hall, which leads back to the workshop.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "levels/level01/drawing.h"
#include "levels/level01/parts.h"
#include "levels/level01/stand_ins.h"

namespace levels::level01 {
namespace {

constexpr unsigned kSceneButton = 0x2E7D5B;

// Where the view buttons of a room stand: three to a row.
rt::Rect slot(int row, int column) { return {20.0 + column * 165, 80.0 + row * 70, 150, 48}; }

// A view button `zoom`N with its highlight `zom`N at its top right corner.
void viewButton(std::vector<rt::Placement>& place, int n, rt::Rect box, const std::string& caption) {
  place.push_back(engine::captionButton("zoom" + std::to_string(n), box, caption));
  place.push_back(standInHighlight("zom" + std::to_string(n), {box.x + box.w - 12, box.y - 8, 22, 22}));
}

rt::Placement sceneButton(int n, rt::Rect box, const std::string& caption) {
  return engine::captionButton("main" + std::to_string(n), box, caption, kSceneButton);
}

const rt::Rect kReveal{20, 372, 130, 44};
const rt::Rect kLeftExit{20, 300, 190, 48};

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xC9B79C, "Room 1")};
  viewButton(p, 1, slot(0, 0), "Power switch");
  viewButton(p, 4, slot(0, 1), "Poster");
  viewButton(p, 26, slot(0, 2), "Chess table");
  viewButton(p, 2, slot(1, 0), "Cabinet");
  viewButton(p, 3, slot(1, 1), "Big lock");
  viewButton(p, 5, slot(1, 2), "Safe");
  viewButton(p, 6, slot(2, 0), "Small box");
  viewButton(p, 7, slot(2, 1), "Gun case");
  engine::DropTargetParams door;
  door.flag = "obj_hit1";
  door.frames = 12;
  door.caption = "Door (needs a key)";
  door.contents = {sceneButton(2, {10, 110, 130, 60}, "To the hall")};
  p.push_back(engine::dropTarget("zm1", {540, 80, 150, 270}, door));
  p.push_back(standInHighlight("zomhit1", {524, 72, 22, 22}));
  p.push_back(standInRevealButton("open36", kReveal,
                                  {{"zom5"}, {"zom7"}, {"zom3"}, {"zom26"}, {"zom1"}, {"zom2"}, {"zom4"}, {"zom6"},
                                   {"zomhit1", "obj_hit1"}}));
  p.push_back(standInOneTimePanel("open20", {110, 90, 480, 260}, "Locked in!",
                                  {"Tap the buttons to look closer at things.",
                                   "Tap an item to pick it up; it goes to the bar on the right.",
                                   "Drag an item from the bar onto where it belongs.",
                                   "Tap a clue in the bar to read it.", "Find the way out of the four rooms."}));
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 27, slot(0, 0), "Shelf");
  viewButton(p, 8, slot(0, 1), "Pedestal");
  viewButton(p, 9, slot(0, 2), "Picture");
  viewButton(p, 28, slot(1, 0), "Vase");
  viewButton(p, 20, slot(1, 1), "Chess board");
  viewButton(p, 18, slot(1, 2), "Wall lock");
  viewButton(p, 22, slot(2, 0), "Sketch");
  viewButton(p, 23, slot(2, 1), "Number tiles");
  p.push_back(engine::container({540, 80, 150, 130}, {"open2", 8, {}, {}, "Cupboard"}));
  p.push_back(sceneButton(1, kLeftExit, "Back to the study"));
  p.push_back(sceneButton(3, {490, 300, 190, 48}, "To the workshop"));
  p.push_back(standInRevealButton("open37", kReveal,
                                  {{"zom22"}, {"zom28"}, {"zom8"}, {"zom20"}, {"zom27"}, {"zom9"}, {"zom23"}, {"zom18"}}));
  return p;
}

std::vector<rt::Placement> workshop() {
  std::vector<rt::Placement> p{backdrop("The workshop", 0xD9C89A, "Room 3")};
  viewButton(p, 29, slot(0, 0), "Toolbox");
  viewButton(p, 10, slot(0, 1), "Workbench");
  viewButton(p, 11, slot(0, 2), "Press");
  viewButton(p, 12, slot(1, 0), "Tray");
  viewButton(p, 14, slot(1, 1), "Cabinet lock");
  viewButton(p, 16, slot(1, 2), "Compass board");
  viewButton(p, 13, slot(2, 0), "Torn note");
  // The calendar on the wall is the cabinet lock's code.
  p.push_back(card("calendar", {530, 60, 160, 130}, "Calendar", {"5  9", "4  12"}, 30));
  engine::ContainerParams hatch{"open6", 9, {}, {sceneButton(4, {10, 40, 170, 50}, "To the exit hall")}, "Hatch"};
  p.push_back(engine::container({500, 200, 190, 100}, hatch));
  p.push_back(sceneButton(2, kLeftExit, "Back to the hall"));
  p.push_back(standInRevealButton("open38", kReveal,
                                  {{"zom29"}, {"zom10"}, {"zom13"}, {"zom16"}, {"zom12"}, {"zom14"}, {"zom11"}}));
  return p;
}

std::vector<rt::Placement> exitHall() {
  std::vector<rt::Placement> p{backdrop("The exit hall", 0xB7C9A8, "Room 4")};
  viewButton(p, 19, slot(0, 0), "Drawer");
  viewButton(p, 17, slot(0, 1), "Wall writing");
  viewButton(p, 21, slot(0, 2), "Coin box");
  viewButton(p, 15, slot(1, 0), "Lamp panel");
  viewButton(p, 24, slot(1, 1), "Card reader");
  p.push_back(engine::container({350, 220, 150, 60}, {"open4", 8, {}, {}, "Crate"}));
  p.push_back(engine::exitClip({540, 80, 150, 270}, {"puzzlesolved11", "obj_hit43", 39, true, "Exit door"}));
  p.push_back(sceneButton(3, kLeftExit, "Back to the workshop"));
  p.push_back(standInRevealButton("open39", kReveal, {{"zom19"}, {"zom15"}, {"zom24"}, {"zom17"}, {"zom21"}}));
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = study();
  s.places["main2"] = hall();
  s.places["main3"] = workshop();
  s.places["main4"] = exitHall();
}

}  // namespace levels::level01
