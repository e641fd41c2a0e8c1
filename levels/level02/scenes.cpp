// Level 2's six rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar's door opens on the hall, which leads to the study,
// the library and the kitchen; the gate behind the hall opens on the vault, and once it is open
// the hall shows the way to the vault itself.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/plain_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level02/codes.h"
#include "levels/level02/sections.h"
#include "levels/level02/puzzles.h"

namespace levels::level02 {

using namespace levels::kit;
namespace {

std::vector<rt::Placement> cellar() {
  std::vector<rt::Placement> p{backdrop("The cellar", 0xB9A98C, "Room 1")};
  viewButton(p, 31, slot(0, 0), "Shelf");
  viewButton(p, 4, slot(0, 1), "Chest");
  viewButton(p, 1, slot(0, 2), "Small lock");
  viewButton(p, 2, slot(1, 0), "Sketch");
  viewButton(p, 3, slot(1, 1), "Ring of tiles");
  viewButton(p, 5, slot(1, 2), "Stone panel");
  // The small lock's numbers, scratched into the wall.
  p.push_back(card("wallcode", {20, 232, 230, 110}, "On the wall", {spaced(codes::kCellarLock)}, 36));
  engine::DropTargetParams door;
  door.flag = "obj_hit1";
  door.frames = 21;
  door.caption = "Door (a wheel is missing)";
  door.contents = {sceneButton(2, {10, 110, 130, 60}, "To the hall")};
  p.push_back(highlight("zomhit1", {534, 74, 162, 282}));
  p.push_back(engine::dropTarget("zm1", {540, 80, 150, 270}, door));
  revealButton(p, "open36");
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(2);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough));
  return p;
}

std::vector<rt::Placement> hall() {
  std::vector<rt::Placement> p{backdrop("The hall", 0xA9C4D9, "Room 2")};
  viewButton(p, 22, slot(0, 0), "Tally");
  viewButton(p, 12, slot(0, 1), "Row of tiles");
  viewButton(p, 29, slot(0, 2), "Iron gate");
  viewButton(p, 8, slot(1, 0), "Plane poster");
  viewButton(p, 20, slot(1, 1), "Colour box");
  viewButton(p, 32, slot(1, 2), "Side table");
  viewButton(p, 17, slot(2, 0), "Chart");
  p.push_back(sceneButton(1, way(0), "To the cellar"));
  p.push_back(sceneButton(3, way(1), "To the study"));
  p.push_back(sceneButton(4, way(2), "To the library"));
  p.push_back(sceneButton(5, way(3), "To the kitchen"));
  p.push_back(sceneButton(6, way(4), "To the vault"));
  revealButton(p, "open37");
  // A wall clock: its button swings the pendulum once.
  p.push_back(named<engine::AnimationClip>("anim1", {185, 232, 150, 48},
                                           engine::AnimationClipParams{.last = 7, .caption = "Pendulum", .width = 150, .height = 48}));
  p.push_back(named<engine::PlainButton>("plain1", {350, 234, 130, 44},
                                         engine::PlainButtonParams{.caption = "Clock", .width = 130, .height = 44},
                                        plays("anim1")));
  return p;
}

std::vector<rt::Placement> study() {
  std::vector<rt::Placement> p{backdrop("The study", 0xD9C89A, "Room 3")};
  viewButton(p, 7, slot(0, 0), "Sun and moon box");
  viewButton(p, 25, slot(0, 1), "Book lock");
  viewButton(p, 9, slot(0, 2), "Letter board");
  viewButton(p, 16, slot(1, 0), "Desk");
  // Five gauges on the wall; their needles swing, but the panel leads nowhere.
  p.push_back(gaugePanel({90, 226, 420, 200}));
  p.push_back(sceneButton(2, way(0), "To the hall"));
  p.push_back(sceneButton(4, way(1), "To the library"));
  revealButton(p, "open38");
  return p;
}

std::vector<rt::Placement> library() {
  std::vector<rt::Placement> p{backdrop("The library", 0xC7B7D6, "Room 4")};
  viewButton(p, 26, slot(0, 0), "Arrows");
  viewButton(p, 13, slot(0, 1), "Basin");
  viewButton(p, 18, slot(0, 2), "Button panel");
  viewButton(p, 10, slot(1, 0), "Number slider");
  viewButton(p, 6, slot(1, 1), "Carving");
  p.push_back(sceneButton(2, way(0), "To the hall"));
  p.push_back(sceneButton(3, way(1), "To the study"));
  p.push_back(sceneButton(5, way(2), "To the kitchen"));
  revealButton(p, "open39");
  return p;
}

std::vector<rt::Placement> kitchen() {
  std::vector<rt::Placement> p{backdrop("The kitchen", 0xB7C9A8, "Room 5")};
  viewButton(p, 11, slot(0, 0), "Bottle rack");
  viewButton(p, 33, slot(0, 1), "Sink");
  viewButton(p, 15, slot(0, 2), "Drawing");
  viewButton(p, 19, slot(1, 0), "Chess board");
  viewButton(p, 34, slot(1, 1), "Towel hook");
  // A cupboard that opens on nothing.
  p.push_back(engine::container({185, 236, 150, 110}, {"open1", 8, {}, {}, "Cupboard"}));
  p.push_back(sceneButton(2, way(0), "To the hall"));
  p.push_back(sceneButton(4, way(1), "To the library"));
  revealButton(p, "open40");
  return p;
}

std::vector<rt::Placement> vault() {
  std::vector<rt::Placement> p{backdrop("The vault", 0xC9B0A0, "Room 6")};
  viewButton(p, 21, slot(0, 0), "Button frame");
  viewButton(p, 14, slot(0, 1), "Strongbox");
  viewButton(p, 27, slot(0, 2), "Two-way box");
  viewButton(p, 28, slot(1, 0), "Shackles");
  viewButton(p, 24, slot(1, 1), "Bookmark");
  viewButton(p, 23, slot(1, 2), "Vault lock");
  p.push_back(highlight("zomhit2", {534, 74, 162, 282}));
  // The way out: the last key opens it; its drop flag is its played flag.
  rt::Placement exit = engine::exitClip({540, 80, 150, 270},
                                        {.played = "obj_hit2", .frames = 61, .locksInput = false, .caption = "Way out"});
  exit.name = "zm2";
  p.push_back(exit);
  p.push_back(sceneButton(2, {20, 300, 190, 48}, "To the hall"));
  revealButton(p, "open35");
  return p;
}

}  // namespace

void addScenes(engine::LevelSpec& s) {
  s.places["main1"] = cellar();
  s.places["main2"] = hall();
  s.places["main3"] = study();
  s.places["main4"] = library();
  s.places["main5"] = kitchen();
  s.places["main6"] = vault();
}

}  // namespace levels::level02
