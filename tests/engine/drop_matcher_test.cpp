// The drop-rule matcher against a hand-built frame: item, label, flag, further flags, frame,
// overlap, visibility and absent targets.
#include <gtest/gtest.h>

#include "engine/data.h"
#include "engine/drop_matcher.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

// The tests set flags and move clips in place, then ask the matcher again. No level is loaded: a
// runtime is needed only because the frame hangs on its stage.
class DropMatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::RuntimeOptions o;
    o.saveDir = std::filesystem::temp_directory_path();
    runtime = std::make_unique<rt::Runtime>(std::move(o));
    rebuild();
  }
  // Starts the world over. The null test serves the first call from SetUp, when there is no frame
  // yet. `target` points into the old frame, so it is set again here, and a clip pointer kept from
  // before a rebuild must not be used.
  void rebuild() {
    data = Data();
    if (frame) frame->removeAndDestroy();
    frame = std::make_shared<rt::Clip>();
    runtime->stage().addChild(frame);
    // On the stage the target covers 100 to 200 both ways, s1 covers x 100 to 140 and s2 x 160 to
    // 200, both at y 100 to 140. The proxy, at 150 to 170 both ways, meets the target but lies
    // below both sockets.
    target = add(*frame, "zm3", {100, 100, 100, 100}, 13);
    add(*target, "s1", {0, 0, 40, 40}, 3);
    add(*target, "s2", {60, 0, 40, 40}, 3);
    proxy = std::make_shared<rt::Clip>();
    proxy->setBox({150, 150, 20, 20});
    frame->addChild(proxy);
  }
  // The parent's child list keeps the clip alive once the local pointer is gone, so the raw
  // pointer lasts as long as the parent holds it. With autoPlay off and a stop on frame 1, frame
  // conditions start from a known frame.
  rt::Clip* add(rt::Clip& parent, const std::string& name, rt::Rect box, int frames) {
    auto c = std::make_shared<rt::Clip>();
    c->autoPlay = false;
    c->setName(name);
    c->setBox(box);
    c->setFrames(frames);
    parent.addChild(c);
    c->gotoAndStop(1);
    return c.get();
  }
  bool holds(const DropRule& rule, int item = 12, const std::string& label = "main1") {
    return ruleHolds(rule, Release{data, *frame, *proxy, item, label});
  }
  // Declared before the clips, so it is destroyed after them.
  std::unique_ptr<rt::Runtime> runtime;
  Data data;
  rt::ClipPtr frame, proxy;
  rt::Clip* target = nullptr;
};

TEST_F(DropMatcher, EachConditionOfARule) {
  // Holds as it stands in a rebuilt world; each case below breaks or relaxes one condition from
  // here.
  DropRule base{12, "main1", "obj_hit1", {}, "zm3"};
  struct Case {
    const char* what;
    std::function<void(DropRule&)> change;
    std::function<void()> world;
    int item;
    std::string label;
    bool holds;
  };
  auto none = [] {};
  // The lambdas capture the fixture, not the clip, so they reach the target of the latest rebuild.
  // Frame 14 needs setFrames(30) first because the target is built with 13 frames. Moving the
  // proxy to 165, 105 puts it inside s2.
  const std::vector<Case> cases = {
      {"all hold", [](DropRule&) {}, none, 12, "main1", true},
      {"other item", [](DropRule&) {}, none, 11, "main1", false},
      {"other label", [](DropRule&) {}, none, 12, "zoom1", false},
      {"flag already set", [](DropRule&) {}, [this] { data.setFlag("obj_hit1"); }, 12, "main1", false},
      {"flag outside the family", [](DropRule& r) { r.flag = "obj_hit99"; }, none, 12, "main1", false},
      {"further flag unset", [](DropRule& r) { r.also = {"open3"}; }, none, 12, "main1", false},
      {"further flag set", [](DropRule& r) { r.also = {"open3"}; }, [this] { data.setFlag("open3"); }, 12, "main1", true},
      {"wrong frame", [](DropRule&) {}, [this] { target->gotoAndStop(5); }, 12, "main1", false},
      {"any frame", [](DropRule& r) { r.frame = 0; }, [this] { target->gotoAndStop(5); }, 12, "main1", true},
      {"second stage frame", [](DropRule& r) { r.frame = 14; }, [this] { target->setFrames(30); target->gotoAndStop(14); }, 12, "main1", true},
      {"no overlap", [](DropRule&) {}, [this] { proxy->x = 400; }, 12, "main1", false},
      {"hidden target", [](DropRule&) {}, [this] { target->visible = false; }, 12, "main1", false},
      {"absent target", [](DropRule& r) { r.target = "zm9"; }, none, 12, "main1", false},
      {"socket frame", [](DropRule& r) { r.frameClip = "s1"; }, [this] { target->find("s1")->gotoAndStop(2); }, 12, "main1", false},
      {"socket overlap", [](DropRule& r) { r.overlapClip = "s2"; }, none, 12, "main1", false},
      {"socket overlap hit", [](DropRule& r) { r.overlapClip = "s2"; }, [this] { proxy->x = 165; proxy->y = 105; }, 12, "main1", true},
  };
  for (const Case& c : cases) {
    // A new world and a copy of the base rule keep one case's flags, frames and edits out of the
    // next.
    rebuild();
    DropRule rule = base;
    c.change(rule);
    c.world();
    EXPECT_EQ(holds(rule, c.item, c.label), c.holds) << c.what;
  }
}

TEST_F(DropMatcher, TheFirstFreeSocketUnderTheItemTakesIt) {
  // Two sockets with flags from obj_hit6 on: socket 1 goes with obj_hit6 and socket 2 with
  // obj_hit7. The result is the socket's number, and 0 means that none takes the item.
  SocketGroup g{10, "zoom20", "zm3", 2, 6};
  Release r{data, *frame, *proxy, 10, "zoom20"};
  // x runs from 130 to 170, which reaches s1 up to 140 and s2 from 160; y runs from 90 to 120.
  proxy->setBox({130, 90, 40, 30});  // over both sockets
  EXPECT_EQ(socketFor(g, r), 1);
  data.setFlag("obj_hit6");
  EXPECT_EQ(socketFor(g, r), 2) << "a filled socket is passed over";
  data.setFlag("obj_hit7");
  EXPECT_EQ(socketFor(g, r), 0);
  // Unset flags again, so the frame of s1 is the one reason left to pass it over.
  Data fresh;
  Release other{fresh, *frame, *proxy, 10, "zoom20"};
  target->find("s1")->gotoAndStop(2);
  EXPECT_EQ(socketFor(g, other), 2) << "a socket not on frame 1 is passed over";
  Release wrongLabel{fresh, *frame, *proxy, 10, "zoom21"};
  EXPECT_EQ(socketFor(g, wrongLabel), 0);
}

TEST_F(DropMatcher, Checkvariables) {
  data.setFlag("obj_hit6");
  data.setFlag("obj_hit7");
  EXPECT_TRUE(checkvariables(data, 6, 7, "obj_hit"));
  EXPECT_FALSE(checkvariables(data, 6, 8, "obj_hit"));
  // An inverted range fails; it does not count as an empty range in which nothing is unset.
  EXPECT_FALSE(checkvariables(data, 7, 6, "obj_hit")) << "first above last";
}

TEST_F(DropMatcher, ACheckNeedsItsFlagsFramesAndClips) {
  CompletionCheck check{{"obj_hit20"}, {{"zm3.s1", 1}}, {}, {ClipAction::goStop(2, "zm3")}};
  EXPECT_FALSE(checkHolds(check, data, *frame));
  data.setFlag("obj_hit20");
  EXPECT_TRUE(checkHolds(check, data, *frame));
  target->find("s1")->gotoAndStop(2);
  EXPECT_FALSE(checkHolds(check, data, *frame));
  // Its flag is set, yet the check fails because its action aims at a clip that is not in the
  // frame. The label action below names no clip, so its flag alone is enough.
  CompletionCheck absent{{"obj_hit20"}, {}, {}, {ClipAction::goStop(2, "zm8")}};
  EXPECT_FALSE(checkHolds(absent, data, *frame));
  CompletionCheck toScene{{"obj_hit20"}, {}, {}, {ClipAction::gotoLabel("main3")}};
  EXPECT_TRUE(checkHolds(toScene, data, *frame));
}

TEST_F(DropMatcher, AConditionMayNeedFlagsUnset) {
  struct Case {
    Condition condition;
    std::vector<const char*> set;
    bool holds;
  };
  // A flag that was never set, even one of an unknown name, counts as unset. A condition made only
  // of unset flags still isn't empty.
  const std::vector<Case> cases{
      {Condition::unless("open8"), {}, true},
      {Condition::unless("open8"), {"open8"}, false},
      {Condition("obj_hit1") && Condition::unless("open8"), {"obj_hit1"}, true},
      {Condition("obj_hit1") && Condition::unless("open8"), {"obj_hit1", "open8"}, false},
      {Condition("obj_hit1") && Condition::unless("open8"), {}, false},
      {Condition::unless("no_such_flag"), {}, true},
  };
  for (const Case& c : cases) {
    Data d;
    for (const char* f : c.set) d.setFlag(f);
    EXPECT_EQ(c.condition.holds(d), c.holds) << ::testing::PrintToString(c.set);
    EXPECT_FALSE(c.condition.empty());
  }
}

}  // namespace
}  // namespace engine
