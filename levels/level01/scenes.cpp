// Level 1's four rooms. Each holds its view buttons with their highlights, its props, its scene
// buttons and its reveal button. The study's door opens on the hall; the hall leads to the
// workshop and back; the workshop's hatch opens on the exit hall, which leads back to the workshop.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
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

engine::SocialLinkButtonParams social(const char* button, const char* handler, const char* page,
                                      const char* caption) {
  return {button, handler, std::string("social.page.") + page, caption};
}

const rt::Rect kLeftExit{20, 300, 190, 48};
const rt::Rect kRightExit{500, 300, 190, 48};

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
  p.push_back(highlight("zomhit1", {534, 74, 162, 282}));
  p.push_back(engine::dropTarget("zm1", {540, 80, 150, 270}, door));
  revealButton(p, "open36");
  p.push_back(named<engine::LanguageArt>("languageart1", {200, 300, 180, 48},
                                        engine::LanguageArtParams{.texts = {"Escape the rooms"}, .width = 180, .height = 48}));
  auto walkthrough = engine::WalkthroughButtonParams::forLevel(1);
  walkthrough.width = 170;
  p.push_back(named<engine::WalkthroughButton>("walkthroughbutton1", {90, 372, 170, 44}, walkthrough));
  p.push_back(named<engine::SocialLinkButton>("sociallink1", {280, 372, 44, 44}, social("googleBtn", "googkFunc", "1", "g+")));
  p.push_back(named<engine::SocialLinkButton>("sociallink2", {332, 372, 44, 44}, social("tweeterBtn", "tweeterfunc", "2", "t")));
  p.push_back(named<engine::SocialLinkButton>("sociallink3", {384, 372, 44, 44}, social("faceBtn", "facebookfunc", "3", "f")));
  // The first visit explains the game once.
  engine::OneTimePanelParams welcome;
  welcome.flag = "open20";
  welcome.text = "Locked in! Look closer, pick things up, use them. Find the way out of four rooms.";
  welcome.width = 520;
  welcome.height = 240;
  p.push_back(flagged<engine::OneTimePanel>({90, 100, 520, 240}, welcome));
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
  p.push_back(sceneButton(3, kRightExit, "To the workshop"));
  revealButton(p, "open37");
  // A wall clock: its button swings the pendulum once.
  p.push_back(named<engine::AnimationClip>("animation1", {350, 232, 150, 48},
                                           engine::AnimationClipParams{.last = 5, .caption = "Pendulum", .width = 150, .height = 48}));
  p.push_back(named<engine::PlainButton>("plainbutton1", {350, 300, 130, 44},
                                         engine::PlainButtonParams{.caption = "Clock", .width = 130, .height = 44},
                                        plays("animation1")));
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
  revealButton(p, "open38");
  // A work lamp: its switch makes the flame flicker once.
  p.push_back(named<engine::AnimationClip>("animation2", {350, 232, 150, 48},
                                           engine::AnimationClipParams{.last = 6, .caption = "Flame", .width = 150, .height = 48}));
  p.push_back(named<engine::PlainButton>("plainbutton2", {350, 300, 130, 44},
                                         engine::PlainButtonParams{.stopsOnFrame1 = true, .caption = "Lamp", .width = 130, .height = 44},
                                        plays("animation2")));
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
  p.push_back(engine::exitClip({540, 80, 150, 270},
                               {.trigger = "puzzlesolved11", .played = "obj_hit43", .caption = "Exit door"}));
  p.push_back(sceneButton(3, kLeftExit, "Back to the workshop"));
  revealButton(p, "open39");
  p.push_back(named<engine::LanguageArt>("languageart2", {540, 40, 150, 36},
                                         engine::LanguageArtParams{.nextTurn = true, .texts = {"EXIT"}, .width = 150, .height = 36}));
  // Pages outside the game: an outside games site, the maker's site and the maker's other games.
  engine::LinkButtonParams games{.settingKey = "games.page", .handler = "homefunc", .soundFirst = true, .caption = "More games"};
  engine::LinkButtonParams site{.settingKey = "site.page", .handCursor = false, .soundFirst = true, .caption = "Our site"};
  engine::LinkButtonParams others{.settingKey = "developer.page", .handler = "tolvaneClick", .caption = "Our games"};
  p.push_back(named<engine::LinkButton>("linkbutton1", {90, 380, 120, 40}, games));
  p.push_back(named<engine::LinkButton>("linkbutton2", {220, 380, 120, 40}, site));
  p.push_back(named<engine::LinkButton>("linkbutton3", {350, 380, 120, 40}, others));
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
