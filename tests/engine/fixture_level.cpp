/*
 * Builds the tables of a small level and supplies the one puzzle clip it needs. Each call of
 * fixtureSpec returns a new spec, so a test may alter its own. The tables refer to each other by
 * name: a drop rule names a place label and a clip in that place, the flag it sets is read again
 * by hide rules, hint rules and drop targets, and item numbers index the name and stacking lists.
 * A renamed flag, clip or label therefore has to change in every table that uses it. The switch
 * puzzle reaches the level through LevelAccess and keeps its solved state in a flag.
 */
#include "fixture_level.h"

#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/data.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/item_holder.h"
#include "engine/level_access.h"
#include "engine/pickup.h"
#include "engine/socket_target.h"

namespace engine::test {
namespace {

// A one-button puzzle: tapping `s1` solves it (`puzzlesolved1`); the skip copy shows `skip`
// while the shell is there and the puzzle is unsolved. Frame 2 is the solved view.
class FixtureSwitch : public rt::Clip {
 public:
  FixtureSwitch() : rt::Clip("FixtureSwitch") {
    autoPlay = false;
    setFrames(2);
    place({"s1", [] { return std::make_shared<CaptionButton>("Switch"); }, {10, 10, 100, 40}, 1, 1, {}});
    place({"skip", [] { return std::make_shared<CaptionButton>("Skip"); }, {120, 10, 80, 40}, 1, 1, {}});
    setScript(1, [this] { enter(); });
    // Both ways of solving, and a return to a solved puzzle, end on this frame, so input is given
    // back here once for all of them.
    setScript(2, [this] {
      stop();
      if (auto* level = findLevel(*this)) level->enabletrue();
    });
  }

 private:
  void enter() {
    stop();
    LevelAccess* level = findLevel(*this);
    if (!level) return;
    // Leaves before any handler is attached, so a solved puzzle can't be played or skipped again.
    if (level->flag("puzzlesolved1")) {
      gotoAndStop(2);
      return;
    }
    if (auto* s1 = child("s1")) s1->on(rt::PointerType::Click, "clickFun", [this](rt::PointerEvent&) { win(); });
    // Hidden first and shown only if the level allows a skip, so a refusal leaves neither a button
    // nor a handler.
    rt::Clip* skip = child("skip");
    skip->visible = false;
    if (level->skipAllowed({})) {
      skip->visible = true;
      skip->on(rt::PointerType::Click, "puzzle_Func", [this](rt::PointerEvent&) { offer(); });
    }
  }
  // Attached only after enter() has found a level, hence no null test. The flag is set before the
  // frame changes, so frame 2 runs with the puzzle already recorded as solved.
  void win() {
    LevelAccess* level = findLevel(*this);
    level->playsound("but2");
    level->setFlag("puzzlesolved1");
    gotoAndStop(2);
  }
  void offer() {
    LevelAccess* level = findLevel(*this);
    // The win comes in two parts: the first records the flag through the level, the second changes
    // this clip. Both hold plain pointers, so the level and the clip must outlive the offer.
    level->offerSkip(*this, SkipWin{[level] { level->setFlag("puzzlesolved1"); },
                                    [this] {
                                      if (auto* s = child("skip")) s->visible = false;
                                      gotoAndStop(2);
                                    },
                                    "puzzlesolved1"});
  }
};

rt::Placement sceneButton(const std::string& name, rt::Rect box, const std::string& caption) {
  return captionButton(name, box, caption);
}

}  // namespace

std::shared_ptr<LevelSpec> fixtureSpec() {
  auto s = std::make_shared<LevelSpec>();
  s->number = 99;
  s->title = "Test room";
  s->storeName = "fixture99";
  // The index is the item number, so entry 0 is a blank and the loop goes on at 9.
  s->str_name = {"", "Box", "Key", "Coin", "Map", "Note", "Gem", "Rod", "Oil"};
  for (int i = 9; i <= 40; ++i) s->str_name.push_back("Stone " + std::to_string(i));
  s->str_name.push_back("");
  s->checkArr.assign(51, 0);
  // Item 3 stacks: its slot shows a count even for a single unit.
  s->checkArr[3] = 1;
  // Objects 3 to 4 both give item 3, which is how two Coins can be held.
  s->pickups = {{3, 4, 3}};
  s->innerViews = {{1, "iner1"}, {5, "iner2"}};
  // Item 1 has served its purpose once both objects inside its inner view are taken.
  s->closeRules = {{1, {"obj_taken4", "obj_taken5"}}};

  DropRule key{2, "main1", "obj_hit1", {}, "zm1"};
  // Two sockets with flags from obj_hit2 on, so obj_hit2 and obj_hit3; the hint rule of zoom2
  // reads the same range.
  SocketGroup coins{3, "zoom2", "zm2", 2, 2, ClipAction::playFrom(2), ClipAction::goStop(2)};
  DropRule rod{7, "zoom3", "obj_hit4", {}, "zm3"};
  // The Rod is used in two places, zm3 and zm4. It leaves the inventory only when both flags are
  // set, in either order.
  rod.use = ItemUse::removeWhen({"obj_hit4", "obj_hit6"});
  DropRule oil{8, "zoom3", "obj_hit5", {"open1"}, "zm3"};
  // The second stage of zm3: frame 4 is where the Rod's stage stops, and the Oil plays on from 5.
  // It also needs open1, the Chest in zoom1.
  oil.frame = 4;
  oil.action = ClipAction::playFrom(5);
  oil.check = "ss";
  DropRule rodInner{7, "iner1", "obj_hit6", {}, "zm4"};
  // Zero accepts the target on any frame.
  rodInner.frame = 0;
  rodInner.use = ItemUse::removeWhen({"obj_hit4", "obj_hit6"});
  rodInner.action = ClipAction::goStop(2);
  s->drops = {key, coins, rod, oil, rodInner};
  s->checks["ss"] = CompletionCheck{{"obj_hit5"}, {}, {}, {ClipAction::goStop(2, "zm5")}};

  s->hideRules["main1"] = {
      {{"obj_taken1"}, {"zoom1", "zom1"}},
      {{"obj_taken6"}, {"zoom2"}},
      {{"obj_taken2"}, {"object2"}},
      {{"obj_hit1"}, {"zomhit1"}},
  };
  // Both flags of the first rule are needed before zoom4 goes.
  s->hideRules["main2"] = {
      {{"obj_taken9", "obj_taken10"}, {"zoom4"}},
      {{"obj_taken8"}, {"object8"}},
  };
  // Each entry gives the label to go back to, the flag set when the view is seen (blank for none)
  // and the hint rule.
  s->views["zoom1"] = {"main1", "Clue1_saw", HintRule::never()};
  s->views["zoom2"] = {"main1", "Clue2_saw", HintRule::until(Condition::range("obj_hit", 2, 3))};
  s->views["zoom3"] = {"main1", "", HintRule::fromUntil({"obj_taken7"}, {"obj_hit5"})};
  s->views["zoom4"] = {"main2", "Clue4_saw", HintRule::never()};
  s->views["iner1"] = {"", "", HintRule::until({"obj_taken5"})};
  // zoom4 has a page although its rule is never, and zoom1 has neither, so tests can tell the two
  // reasons for a hidden button apart.
  s->hints = {{"zoom2", "Two coins open the tray"},
              {"zoom3", "Rod first, then oil"},
              {"zoom4", "Stones everywhere"},
              {"iner1", "Open the lid"}};
  s->layout = FrameLayout::A();
  s->restore = RestoreSpec::full();

  // ---- places
  s->places["main1"] = {
      sceneButton("zoom1", {40, 80, 120, 50}, "Shelf"),
      {"zom1", [] { return std::make_shared<rt::Clip>("HotspotHighlight"); }, {40, 135, 20, 20}, 1, 1, {}},
      sceneButton("zoom2", {200, 80, 120, 50}, "Tray"),
      sceneButton("zoom3", {360, 80, 120, 50}, "Machine"),
      pickup(2, {520, 300, 70, 70}, "Key"),
      dropTarget("zm1", {40, 220, 200, 160},
                 DropTargetParams{"obj_hit1", 6, {sceneButton("main2", {40, 60, 120, 50}, "Next room")}, "Door"}),
      {"zomhit1", [] { return std::make_shared<rt::Clip>("HotspotHighlight"); }, {250, 220, 20, 20}, 1, 1, {}},
  };
  s->places["main2"] = {
      sceneButton("main1", {40, 80, 120, 50}, "Back room"),
      sceneButton("zoom4", {200, 80, 120, 50}, "Rubble"),
      pickup(8, {400, 300, 70, 70}, "Oil"),
      exitClip({400, 120, 200, 150}, ExitParams{"puzzlesolved1", "obj_hit43", 6}),
  };
  s->places["zoom1"] = {container({100, 100, 300, 250}, ContainerParams{"open1", 4, {}, {pickup(1, {100, 80, 80, 80}, "Box")}, "Chest"})};
  s->places["zoom2"] = {
      itemHolder("holder1", {500, 300, 100, 100}, {pickup(3, {10, 10, 70, 70}, "Coin")}),
      socketTarget("zm2", {100, 100, 300, 200},
                   SocketTargetParams{2, 2, 2, {{20, 60, 60, 60}, {180, 60, 60, 60}}, {pickup(6, {110, 120, 70, 70}, "Gem")}, "Tray", "Coin"}),
  };
  s->places["zoom3"] = {
      itemHolder("holder2", {520, 300, 100, 100}, {pickup(7, {10, 10, 70, 70}, "Rod")}),
      dropTarget("zm3", {100, 100, 250, 200}, DropTargetParams{"obj_hit4", 8, {}, "Machine", {4}, {{"obj_hit4", 4}, {"obj_hit5", 8}}, {}}),
      dropTarget("zm5", {400, 100, 80, 80}, DropTargetParams{"obj_hit5", 2, {}, "Light"}),
  };
  std::vector<rt::Placement> stones;
  // Eight to a row, 80 apart: stone 9 lies at 10, 10, stone 17 starts the second row at 10, 90 and
  // stone 40 ends the fourth at 570, 250. That makes 32 different items, more than the 30 slots
  // hold.
  for (int n = 9; n <= 40; ++n)
    stones.push_back(pickup(n, {10.0 + ((n - 9) % 8) * 80, 10.0 + ((n - 9) / 8) * 80, 70, 70}, "Stone"));
  s->places["zoom4"] = {
      itemHolder("holder3", {10, 50, 660, 330}, stones),
      {"puzzlesolved1", [] { return std::make_shared<FixtureSwitch>(); }, {200, 385, 220, 60}, 1, 1, {}},
  };
  // The second Coin lies here, so the Tray can't be filled before the Box from zoom1 is found and
  // opened.
  s->places["iner1"] = {
      container({150, 100, 300, 250}, ContainerParams{"open2", 4, {}, {pickup(4, {20, 80, 70, 70}, "Coin"), pickup(5, {150, 80, 70, 70}, "Note")}, "Box lid"}),
      dropTarget("zm4", {480, 300, 100, 80}, DropTargetParams{"obj_hit6", 2, {}, "Slot"}),
  };
  // Empty, but listed so that iner2 is a place the game can enter and resume at.
  s->places["iner2"] = {};
  return s;
}

}  // namespace engine::test
