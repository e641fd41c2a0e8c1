// Level 1's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The study's door opens on the hall; the hall leads to the
// workshop and back; the workshop's hatch opens on the exit hall, which leads back to the workshop.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/language_art.h"
#include "engine/kinds/link_button.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/plain_button.h"
#include "engine/kinds/social_link_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "levels/kit/kit.h"
#include "levels/level01/sections.h"

namespace levels::level01 {

using namespace levels::kit;
namespace {

// The page argument only ends the setting key: "1" gives "social.page.1".
engine::SocialLinkButtonParams social(const char* button, const char* handler, const char* page,
                                      const char* caption) {
  return {button, handler, std::string("social.page.") + page, caption};
}

// The way back stands here in the hall, the workshop and the exit hall alike.
const rt::Rect kLeftExit{20, 300, 190, 48};
// Used by the hall alone: the study leads on through its door and the workshop through its hatch.
const rt::Rect kRightExit{500, 300, 190, 48};

// The study lists no ways: its button to the hall sits inside the door's target zm1, under
// obj_hit1, the flag that also hides the zomhit1 highlight in rules.cpp. That highlight reaches 6
// past the door on each side: 540 - 6 = 534 across, and 150 + 12 = 162 wide.
Room study() {
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(1);
  // Repeats the width of the button's box in the list below; the two are separate numbers and must
  // be kept alike. The welcome panel's size is given twice in the same way.
  walkthrough.width = 170;
  // The first visit explains the game once.
  engine::OneTimePanelParams welcome;
  welcome.flag = "open20";
  welcome.text = "Locked in! Look closer, pick things up, use them. Find the way out of four rooms.";
  welcome.width = 520;
  welcome.height = 240;
  return {
      .title = "The study", .colour = 0xC9B79C, .subtitle = "Room 1",
      .views = {{1, "Power switch"}, {4, "Poster"}, {26, "Chess table"}, {2, "Cabinet"}, {3, "Big lock"},
                {5, "Safe"}, {6, "Small box"}, {7, "Gun case"}},
      .props = {highlight("zomhit1", {534, 74, 162, 282}),
                target("zm1", "obj_hit1", 12, "Door (needs a key)", {sceneButton(2, {10, 110, 130, 60}, "To the hall")},
                       {540, 80, 150, 270})},
      .reveal = "open36",
      .top = {named<engine::LanguageArt>("languageart1", {200, 300, 180, 48},
                                         engine::LanguageArtParams{.texts = {"Escape the rooms"}, .width = 180, .height = 48}),
              named<engine::WalkthroughButton>("walkthroughbutton1", {90, 372, 170, 44}, walkthrough),
              named<engine::SocialLinkButton>("sociallink1", {280, 372, 44, 44}, social("googleBtn", "googkFunc", "1", "g+")),
              named<engine::SocialLinkButton>("sociallink2", {332, 372, 44, 44}, social("tweeterBtn", "tweeterfunc", "2", "t")),
              named<engine::SocialLinkButton>("sociallink3", {384, 372, 44, 44}, social("faceBtn", "facebookfunc", "3", "f")),
              flagged<engine::OneTimePanel>({90, 100, 520, 240}, welcome)}};
}

// The numbers in ways are room numbers, 1 for the study and 3 for the workshop. The clock's button
// refers to the pendulum by name, so "animation1" must read the same in both placements.
Room hall() {
  return {
      .title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
      .views = {{27, "Shelf"}, {8, "Pedestal"}, {9, "Picture"}, {28, "Vase"}, {20, "Chess board"}, {18, "Wall lock"},
                {22, "Sketch"}, {23, "Number tiles"}},
      .props = {engine::container({540, 80, 150, 130}, {"open2", 8, {}, {}, "Cupboard"})},
      .ways = {{1, "Back to the study", kLeftExit}, {3, "To the workshop", kRightExit}},
      .reveal = "open37",
      // A wall clock: its button swings the pendulum once.
      .top = {named<engine::AnimationClip>("animation1", {350, 232, 150, 48}, engine::AnimationClipParams{.last = 5, .caption = "Pendulum", .width = 150, .height = 48}),
              named<engine::PlainButton>("plainbutton1", {350, 300, 130, 44}, engine::PlainButtonParams{.caption = "Clock", .width = 130, .height = 44},
                                         plays("animation1"))}};
}

Room workshop() {
  // The 4 is the exit hall's room number. The button's box counts from the hatch's own corner: 10
  // + 170 = 180 stays inside the hatch's width of 190.
  engine::ContainerParams hatch{"open6", 9, {}, {sceneButton(4, {10, 40, 170, 50}, "To the exit hall")}, "Hatch"};
  // The calendar's rows are written by hand and must read, row by row, as kCabinet in codes.h
  // does: 5, 9, 4, 12. A new cabinet code has to be entered in both places.
  return {
      .title = "The workshop", .colour = 0xD9C89A, .subtitle = "Room 3",
      .views = {{29, "Toolbox"}, {10, "Workbench"}, {11, "Press"}, {12, "Tray"}, {14, "Cabinet lock"},
                {16, "Compass board"}, {13, "Torn note"}},
      // The calendar on the wall is the cabinet lock's code.
      .props = {card("calendar", {530, 60, 160, 130}, "Calendar", {"5  9", "4  12"}, 30),
                engine::container({500, 200, 190, 100}, hatch)},
      .ways = {{2, "Back to the hall", kLeftExit}},
      .reveal = "open38",
      // A work lamp: its switch makes the flame flicker once.
      .top = {named<engine::AnimationClip>("animation2", {350, 232, 150, 48}, engine::AnimationClipParams{.last = 6, .caption = "Flame", .width = 150, .height = 48}),
              named<engine::PlainButton>("plainbutton2", {350, 300, 130, 44}, engine::PlainButtonParams{.stopsOnFrame1 = true, .caption = "Lamp", .width = 130, .height = 44},
                                         plays("animation2"))}};
}

// The way out hangs on the keypad: its puzzlesolved11 is the exit clip's trigger, and its solved
// scene is main4, this room. The same flag hides the card reader's view button.
Room exitHall() {
  // Pages outside the game: an outside games site, the maker's site and the maker's other games.
  engine::LinkButtonParams games{.settingKey = "games.page", .handler = "homefunc", .soundFirst = true, .caption = "More games"};
  // Fields left out, here the handler, keep the struct's defaults. Those named must follow the
  // order in which the struct declares them, or the code does not compile.
  engine::LinkButtonParams site{.settingKey = "site.page", .handCursor = false, .soundFirst = true, .caption = "Our site"};
  engine::LinkButtonParams others{.settingKey = "developer.page", .handler = "tolvaneClick", .caption = "Our games"};
  return {
      .title = "The exit hall", .colour = 0xB7C9A8, .subtitle = "Room 4",
      .views = {{19, "Drawer"}, {17, "Wall writing"}, {21, "Coin box"}, {15, "Lamp panel"}, {24, "Card reader"}},
      .props = {engine::container({350, 220, 150, 60}, {"open4", 8, {}, {}, "Crate"}),
                engine::exitClip({540, 80, 150, 270},
                                 {.trigger = "puzzlesolved11", .played = "obj_hit43", .caption = "Exit door"})},
      .ways = {{3, "Back to the workshop", kLeftExit}},
      .reveal = "open39",
      .top = {named<engine::LanguageArt>("languageart2", {540, 40, 150, 36}, engine::LanguageArtParams{.nextTurn = true, .texts = {"EXIT"}, .width = 150, .height = 36}),
              named<engine::LinkButton>("linkbutton1", {90, 380, 120, 40}, games),
              named<engine::LinkButton>("linkbutton2", {220, 380, 120, 40}, site),
              named<engine::LinkButton>("linkbutton3", {350, 380, 120, 40}, others)}};
}

}  // namespace

// None of the rooms states its own number, so the order here has to match main1 to main4; the
// scene buttons, the ways and the hide rules all count on it.
void addScenes(engine::LevelSpec& s) { addRooms(s, {study(), hall(), workshop(), exitHall()}); }

}  // namespace levels::level01
