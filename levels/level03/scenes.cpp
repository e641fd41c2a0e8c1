// Level 3's five rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The workshop opens on the hall once the spanner has loosened the
// panel in zoom3; the hall's passage opens by itself on the study once the key was used on the
// grate in zoom8; the study leads to the engine room, whose mechanism, once the wheel is on and
// turned three times, opens on the gatehouse. Every room leads back the way it was reached.
#include "engine/container.h"
#include "engine/kinds/flag_gate.h"
#include "engine/kinds/walkthrough_button.h"
#include "engine/caption_button.h"
#include "levels/kit/kit.h"
#include "levels/level03/sections.h"

namespace levels::level03 {

using namespace levels::kit;
namespace {

const rt::Rect kMechanismBox{200, 230, 300, 180};

Room workshop() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(3);
  walkthrough.width = 170;
  return {
      .title = "The workshop", .colour = 0xC9B79C, .subtitle = "Room 1",
      .views = {{1, "Hook"}, {2, "Toolbox"}, {3, "Bolted panel"}, {5, "Feeder board"}, {7, "Drawer"},
                {15, "Cabinet lock"}, {17, "Star board"}},
      // Shown once the panel in zoom3 is off (a hide rule): the way to the hall.
      .ways = {{2, "To the hall"}},
      .reveal = "open36",
      .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room hall() {
  // The passage to the study opens by itself once the grate's key was used.
  engine::FlagGateParams passage;
  passage.trigger = {"obj_hit10"};
  passage.played = "open22";
  passage.last = 8;
  passage.caption = "Passage";
  passage.contents = {sceneButton(3, {5, 80, 140, 56}, "To the study")};
  std::vector<engine::Highlight> flashes;
  for (int n : {19, 4, 10, 11, 8, 21, 16, 26, 27}) flashes.push_back({"zom" + std::to_string(n)});
  flashes.push_back({"zomhit1", "obj_taken19"});
  return {
      .title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
      .views = {{4, "Board sketch"}, {8, "Grate"}, {10, "Note by the door"}, {11, "Hall lock"}, {16, "Star sketch"},
                {19, "Covered panel"}, {21, "Note on the chest"}, {26, "Shelf"}, {27, "Corner"}},
      // A crate nailed shut: the Crowbar opens it on the Box.
      .props = {highlight("zomhit1", {96, 298, 218, 94}),
                target("zm1", "obj_hit1", 32, "Crate (nailed shut)", {pickup(19, {60, 26, 90, 56})}, {100, 302, 210, 86}),
                engine::flagGate({540, 80, 150, 220}, passage)},
      .ways = {{1, "To the workshop", way(4)}},
      // The crate's flash stops once its Box was taken (not once it was opened).
      .reveal = "open37",
      .flashes = flashes};
}

Room study() {
  return {.title = "The study", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{6, "Ring board"}, {9, "Book lock"}, {14, "Hub board"}, {18, "Chart"}},
          .ways = {{2, "To the hall"}, {4, "To the engine room"}},
          .reveal = "open38"};
}

Room engineRoom() {
  return {
      .title = "The engine room", .colour = 0xB7C9A8, .subtitle = "Room 4",
      .views = {{12, "Table lock"}, {13, "Hub sketch"}, {20, "Pistol rack"}},
      // A locker door with the way to the notes on the engine (zoom25) behind it.
      .props = {engine::container({20, 170, 150, 180}, {"open3", 9, {}, {engine::captionButton("zoom25", {15, 60, 120, 48}, "Engine notes")},
                                                        "Locker"}),
                highlight("zomhit2", around(kMechanismBox, 4)), engine::multiStepProp(kMechanismBox, mechanism())},
      .ways = {{3, "To the study"}},
      .reveal = "open39"};
}

Room gatehouse() {
  return {.title = "The gatehouse", .colour = 0xC9B0A0, .subtitle = "Room 5",
          .views = {{22, "Chest lock"}, {23, "Left door"}, {24, "Right door"}},
          .ways = {{4, "To the engine room"}},
          .reveal = "open40"};
}

}  // namespace

engine::MultiStepParams mechanism() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Mechanism";
  p.stageCaptions = {"Mechanism", "Mechanism with its wheel", "Wheel turned once", "Wheel turned twice",
                     "Mechanism, turned home"};
  p.stages = {engine::PropStage::drop(12, "obj_hit2", 7, "Wheel"), engine::PropStage::tap("open4", 12, "Turn"),
              engine::PropStage::tap("open5", 17, "Turn again"), engine::PropStage::tap("open6", 27, "Once more")};
  p.contents = {sceneButton(5, {70, 70, 160, 56}, "To the gatehouse")};
  p.tapBox = {kMechanismBox.w / 2 - 45, kMechanismBox.h / 2 - 30, 90, 70};
  p.width = kMechanismBox.w;
  p.height = kMechanismBox.h;
  return p;
}

void addScenes(engine::LevelSpec& s) { addRooms(s, {workshop(), hall(), study(), engineRoom(), gatehouse()}); }

}  // namespace levels::level03
