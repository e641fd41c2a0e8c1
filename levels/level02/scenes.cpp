// Level 2's six rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The cellar's door opens on the hall, which leads to the study,
// the library and the kitchen; the gate behind the hall opens on the vault, and once it is open
// the hall shows the way to the vault itself.
#include "engine/caption_button.h"
#include "engine/container.h"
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

Room cellar() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(2);
  walkthrough.width = 170;
  return {
      .title = "The cellar", .colour = 0xB9A98C, .subtitle = "Room 1",
      .views = {{31, "Shelf"}, {4, "Chest"}, {1, "Small lock"}, {2, "Sketch"}, {3, "Ring of tiles"}, {5, "Stone panel"}},
      // The small lock's numbers, scratched into the wall.
      .props = {card("wallcode", {20, 232, 230, 110}, "On the wall", {spaced(codes::kCellarLock)}, 36),
                highlight("zomhit1", {534, 74, 162, 282}),
                target("zm1", "obj_hit1", 21, "Door (a wheel is missing)", {sceneButton(2, {10, 110, 130, 60}, "To the hall")},
                       {540, 80, 150, 270})},
      .reveal = "open36",
      .top = {named<engine::WalkthroughButton>("walkthrough1", {90, 372, 170, 44}, walkthrough)}};
}

Room hall() {
  return {
      .title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
      .views = {{22, "Tally"}, {12, "Row of tiles"}, {29, "Iron gate"}, {8, "Plane poster"}, {20, "Colour box"},
                {32, "Side table"}, {17, "Chart"}},
      .ways = {{1, "To the cellar"}, {3, "To the study"}, {4, "To the library"}, {5, "To the kitchen"}, {6, "To the vault"}},
      .reveal = "open37",
      // A wall clock: its button swings the pendulum once.
      .top = {named<engine::AnimationClip>("anim1", {185, 232, 150, 48}, engine::AnimationClipParams{.last = 7, .caption = "Pendulum", .width = 150, .height = 48}),
              named<engine::PlainButton>("plain1", {350, 234, 130, 44}, engine::PlainButtonParams{.caption = "Clock", .width = 130, .height = 44},
                                         plays("anim1"))}};
}

Room study() {
  return {.title = "The study", .colour = 0xD9C89A, .subtitle = "Room 3",
          .views = {{7, "Sun and moon box"}, {25, "Book lock"}, {9, "Letter board"}, {16, "Desk"}},
          // Five gauges on the wall; their needles swing, but the panel leads nowhere.
          .props = {gaugePanel({90, 226, 420, 200})},
          .ways = {{2, "To the hall"}, {4, "To the library"}},
          .reveal = "open38"};
}

Room library() {
  return {.title = "The library", .colour = 0xC7B7D6, .subtitle = "Room 4",
          .views = {{26, "Arrows"}, {13, "Basin"}, {18, "Button panel"}, {10, "Number slider"}, {6, "Carving"}},
          .ways = {{2, "To the hall"}, {3, "To the study"}, {5, "To the kitchen"}},
          .reveal = "open39"};
}

Room kitchen() {
  return {.title = "The kitchen", .colour = 0xB7C9A8, .subtitle = "Room 5",
          .views = {{11, "Bottle rack"}, {33, "Sink"}, {15, "Drawing"}, {19, "Chess board"}, {34, "Towel hook"}},
          // A cupboard that opens on nothing.
          .props = {engine::container({185, 236, 150, 110}, {"open1", 8, {}, {}, "Cupboard"})},
          .ways = {{2, "To the hall"}, {4, "To the library"}},
          .reveal = "open40"};
}

Room vault() {
  // The way out: the last key opens it; its drop flag is its played flag.
  rt::Placement exit = engine::exitClip({540, 80, 150, 270},
                                        {.played = "obj_hit2", .frames = 61, .locksInput = false, .caption = "Way out"});
  exit.name = "zm2";
  return {.title = "The vault", .colour = 0xC9B0A0, .subtitle = "Room 6",
          .views = {{21, "Button frame"}, {14, "Strongbox"}, {27, "Two-way box"}, {28, "Shackles"}, {24, "Bookmark"},
                    {23, "Vault lock"}},
          .props = {highlight("zomhit2", {534, 74, 162, 282}), exit},
          .ways = {{2, "To the hall", rt::Rect{20, 300, 190, 48}}},
          .reveal = "open35"};
}

}  // namespace

void addScenes(engine::LevelSpec& s) { addRooms(s, {cellar(), hall(), study(), library(), kitchen(), vault()}); }

}  // namespace levels::level02
