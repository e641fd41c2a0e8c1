/*
 * Tests how a clip moves through its frames: labels, gotos, playing by scheduler ticks, frame
 * scripts, and children placed on a span of frames. Most tests add a clip to the stage, which runs
 * frame 1 at once, then move it by a goto or by advancing the scheduler. Scripts append to a
 * shared trace, so the order of entries shows the order in which frames were entered.
 */
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

class TimelineTest : public RuntimeTest {
 protected:
  // A five-frame clip whose scripts record "f<frame>" in `trace`, labelled a, b, c on 1, 3, 5.
  ClipPtr makeClip(bool autoPlay = false) {
    auto c = std::make_shared<Clip>();
    c->autoPlay = autoPlay;
    c->setFrames(5);
    c->addLabel(1, "a");
    c->addLabel(3, "b");
    c->addLabel(5, "c");
    for (int f = 1; f <= 5; ++f)
      c->setScript(f, [this, f] { trace.push_back("f" + std::to_string(f)); });
    return c;
  }
  std::vector<std::string> trace;
};

TEST_F(TimelineTest, EnteringTheStageRunsFrameOneAndLabelsResolve) {
  auto c = makeClip();
  stage().addChild(c);
  EXPECT_EQ(trace, std::vector<std::string>{"f1"});
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(c->currentLabel(), "a");
  c->gotoAndStop("b");
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_EQ(c->currentLabel(), "b");
  c->gotoAndStop(4);
  EXPECT_EQ(c->currentLabel(), "") << "the label is that of the current frame itself";
  EXPECT_EQ(trace, (std::vector<std::string>{"f1", "f3", "f4"}));
}

TEST_F(TimelineTest, MissingLabelIsALoggedNoOp) {
  auto c = makeClip();
  stage().addChild(c);
  // Starts from frame 3 so that a failed goto that fell back to frame 1 would be noticed.
  c->gotoAndStop("b");
  trace.clear();
  c->gotoAndStop("nowhere");
  c->gotoAndPlay("nowhere");
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Log::contains("no label \"nowhere\""));
}

TEST_F(TimelineTest, PlayingAdvancesOneFramePerTickAndWraps) {
  auto c = makeClip(true);
  stage().addChild(c);
  EXPECT_TRUE(c->isPlaying());
  // The extra millisecond keeps rounding from losing the sixth tick. Frame 1 ran on entry, so the
  // six ticks give 2, 3, 4, 5, 1, 2.
  scheduler().advance(1000.0 / kFrameRate * 6 + 1);  // six ticks
  EXPECT_EQ(trace, (std::vector<std::string>{"f1", "f2", "f3", "f4", "f5", "f1", "f2"}));
  c->stop();
  scheduler().advance(500);
  EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(TimelineTest, FrameScriptThatStopsHoldsTheFrame) {
  auto c = makeClip(true);
  // The script holds c by reference. A copy of the shared pointer would make the clip own itself
  // and never be freed.
  c->setScript(3, [&] { trace.push_back("f3"); c->stop(); });
  stage().addChild(c);
  scheduler().advance(2000);
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_EQ(trace.back(), "f3");
}

// A goto inside a frame script enters its frame at once; the rest of the calling script runs
// after the target's script.
TEST_F(TimelineTest, GotoInsideAScriptRunsTheTargetFirst) {
  auto c = makeClip();
  c->setScript(2, [&] {
    trace.push_back("f2-begin");
    c->gotoAndStop(4);
    trace.push_back("f2-end");
  });
  c->setScript(4, [&] {
    trace.push_back("f4");
    c->gotoAndStop(5);
  });
  stage().addChild(c);
  c->gotoAndStop(2);
  // The gotos nest: 2 calls 4, whose script calls 5, and only then does the script of 2 finish.
  // Its end does not bring the clip back to frame 2.
  EXPECT_EQ(trace, (std::vector<std::string>{"f1", "f2-begin", "f4", "f5", "f2-end"}));
  EXPECT_EQ(c->currentFrame(), 5);
}

TEST_F(TimelineTest, EndlessGotoCascadeIsCutOff) {
  auto c = makeClip();
  // Frames 2 and 3 send the clip to each other. As each goto runs inside the script before it, the
  // calls would nest without end if nothing stopped them.
  c->setScript(2, [&] { c->gotoAndStop(3); });
  c->setScript(3, [&] { c->gotoAndStop(2); });
  stage().addChild(c);
  c->gotoAndStop(2);
  EXPECT_TRUE(Log::contains("frame script loop"));
}

TEST_F(TimelineTest, PlacementsAreFreshOnEntryAndSurviveInsideTheirSpan) {
  auto c = makeClip();
  int made = 0;
  // The last two numbers are the first and last frame of the span, both included: the door exists
  // on 2, 3 and 4. The factory runs once for each entry into the span.
  c->place({"door", [&] { ++made; return std::make_shared<Clip>("Door"); }, {10, 10, 50, 50}, 2, 4});
  std::string seenByScript;
  c->setScript(2, [&] { seenByScript = c->child("door") ? "door present" : "door missing"; });
  stage().addChild(c);
  EXPECT_EQ(c->child("door"), nullptr);
  c->gotoAndStop(2);
  EXPECT_EQ(seenByScript, "door present") << "a frame's script runs after its children exist";
  Clip* first = c->child("door");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 10);
  first->x = 99;  // state kept while moving inside the span
  c->gotoAndStop(4);
  EXPECT_EQ(c->child("door"), first);
  EXPECT_EQ(first->x, 99);
  auto weak = first->weak_from_this();
  c->gotoAndStop(5);
  EXPECT_EQ(c->child("door"), nullptr);
  // Something may still hold the old clip, so either outcome is accepted: freed, or alive but
  // marked destroyed.
  EXPECT_TRUE(weak.expired() || weak.lock()->destroyed());
  c->gotoAndStop(3);
  ASSERT_NE(c->child("door"), nullptr);
  EXPECT_EQ(c->child("door")->x, 10) << "created afresh on re-entry";
  // One for entering at frame 2 and one for coming back at 3. The move from 2 to 4 made none.
  EXPECT_EQ(made, 2);
}

TEST_F(TimelineTest, LeavingASpanDestroysListenersAndAnchoredSteps) {
  auto c = makeClip();
  c->place({"lamp", [] { return std::make_shared<Clip>(); }, {0, 0, 10, 10}, 1, 1});
  stage().addChild(c);
  Clip* lamp = c->child("lamp");
  ASSERT_NE(lamp, nullptr);
  bool ran = false;
  // The step is tied to the lamp by its weak pointer, so it must be dropped with the lamp although
  // its owner, kShellOwner, is another.
  scheduler().delay(100, [&] { ran = true; }, kShellOwner, lamp->weak_from_this());
  lamp->on(PointerType::Click, "lampClick", [&](PointerEvent&) { ran = true; });
  c->gotoAndStop(2);
  scheduler().advance(200);
  // The point lies inside the lamp's old area of 10 by 10, so the listener would run if it had
  // outlived the lamp.
  tapAt(5, 5);
  EXPECT_FALSE(ran);
}

TEST_F(TimelineTest, ChildrenPlacedLaterKeepPlacementOrderBelowCodeAddedOnes) {
  auto c = makeClip();
  c->place({"back", [] { return std::make_shared<Clip>(); }, {}, 1, 5});
  c->place({"front", [] { return std::make_shared<Clip>(); }, {}, 2, 5});
  stage().addChild(c);
  auto extra = std::make_shared<Clip>();
  extra->setName("extra");
  // Added while front does not exist yet. Front must still be put below it on frame 2, so placed
  // children are not simply appended.
  c->addChild(extra);
  c->gotoAndStop(2);
  ASSERT_EQ(c->numChildren(), 3);
  EXPECT_EQ(c->children()[0]->name(), "back");
  EXPECT_EQ(c->children()[1]->name(), "front");
  EXPECT_EQ(c->children()[2]->name(), "extra");
}

}  // namespace
}  // namespace rt::test
