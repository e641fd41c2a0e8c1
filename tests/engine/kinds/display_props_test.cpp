// Display props: level 1's reveal buttons flash their scene's highlights (a guarded one only
// while its flag is unset) and can be used again; highlights, animation clips, plain buttons, the
// one-time panel and language art behave as their scenes expect.
#include <gtest/gtest.h>

#include "engine/kinds/animation_clip.h"
#include "engine/kinds/hotspot_highlight.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/language_art.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/plain_button.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

struct RevealRow {
  const char* name;
  HotspotRevealParams params;
};

std::vector<RevealRow> level1RevealButtons() {
  return {
      {"Symbol18copy3_105",
       {"open36",
        {{"zom5"}, {"zom7"}, {"zom3"}, {"zom26"}, {"zom1"}, {"zom2"}, {"zom4"}, {"zom6"}, {"zomhit1", "obj_hit1"}}}},
      {"Symbol18copy4_144",
       {"open37", {{"zom22"}, {"zom28"}, {"zom8"}, {"zom20"}, {"zom27"}, {"zom9"}, {"zom23"}, {"zom18"}}}},
      {"Symbol18copy11_185", {"open38", {{"zom29"}, {"zom10"}, {"zom13"}, {"zom16"}, {"zom12"}, {"zom14"}, {"zom11"}}}},
      {"Symbol18copy8_203", {"open39", {{"zom19"}, {"zom15"}, {"zom24"}, {"zom17"}, {"zom21"}}}},
  };
}

class DisplayPropsTest : public KindsTest {
 protected:
  // The scene: the highlights of a reveal button's list beside it on the game clip.
  std::vector<std::shared_ptr<HotspotHighlight>> placeHighlights(const HotspotRevealParams& params) {
    std::vector<std::shared_ptr<HotspotHighlight>> out;
    double x = 120;
    for (const auto& h : params.highlights) {
      auto clip = std::make_shared<HotspotHighlight>();
      clip->setName(h.name);
      clip->x = x;
      clip->y = 300;
      x += 70;
      level->addChild(clip);
      out.push_back(clip);
    }
    return out;
  }
};

TEST_F(DisplayPropsTest, RevealButtonsFlashTheirHighlightsAndCanBeUsedAgain) {
  for (const auto& row : level1RevealButtons()) {
    SCOPED_TRACE(row.name);
    fresh();
    auto highlights = placeHighlights(row.params);
    auto button = show<HotspotRevealButton>(row.params);
    EXPECT_EQ(button->handlerName(), "movefun" + row.params.flag.substr(4));
    for (int run = 0; run < 2; ++run) {
      tap(*button->child("mc"));
      EXPECT_EQ(level->sounds.back(), "draw");
      EXPECT_TRUE(level->stored(row.params.flag));
      for (auto& h : highlights) EXPECT_FALSE(h->flashing());
      playFrames(2);  // frame 3
      for (auto& h : highlights) EXPECT_TRUE(h->flashing()) << h->name();
      playFrames(3);  // frame 6: back to frame 1
      EXPECT_EQ(button->currentFrame(), 1);
      EXPECT_FALSE(button->isPlaying());
      EXPECT_FALSE(level->locked);
      playFrames(HotspotHighlight::kFrames);
      for (auto& h : highlights) EXPECT_FALSE(h->flashing());
    }
  }
}

TEST_F(DisplayPropsTest, GuardedHighlightFlashesOnlyWhileItsFlagIsUnset) {
  auto params = level1RevealButtons()[0].params;
  auto highlights = placeHighlights(params);
  auto button = show<HotspotRevealButton>(params);
  level->set("obj_hit1");
  tap(*button->child("mc"));
  playFrames(2);
  for (auto& h : highlights) EXPECT_EQ(h->flashing(), h->name() != "zomhit1") << h->name();
}

// A stand of two sockets flashes only while both are empty, whichever is filled first.
TEST_F(DisplayPropsTest, HighlightGuardedByTwoFlagsFlashesOnlyWhileBothAreUnset) {
  for (const char* filled : {"", "obj_hit1", "obj_hit2"}) {
    SCOPED_TRACE(filled);
    fresh();
    HotspotRevealParams params{"open36", {{"zom3"}, {"zomhit1", "obj_hit1", "obj_hit2"}}};
    auto highlights = placeHighlights(params);
    auto button = show<HotspotRevealButton>(params);
    if (*filled) level->set(filled);
    tap(*button->child("mc"));
    playFrames(2);
    for (auto& h : highlights) EXPECT_EQ(h->flashing(), h->name() != "zomhit1" || !*filled) << h->name();
  }
}

TEST_F(DisplayPropsTest, TapDuringTheRunChangesNothingAndHiddenHighlightsStayHidden) {
  auto params = level1RevealButtons()[3].params;
  auto highlights = placeHighlights(params);
  highlights[0]->visible = false;  // its hotspot is done: the scene hid it
  auto button = show<HotspotRevealButton>(params);
  tap(*button->child("mc"));
  playFrames(1);
  const int frame = button->currentFrame();
  tap(*button->child("mc"));
  EXPECT_EQ(button->currentFrame(), frame);
  EXPECT_TRUE(button->isPlaying());
  playFrames(1);
  EXPECT_TRUE(highlights[0]->flashing());
  EXPECT_FALSE(highlights[0]->visible);
}

TEST_F(DisplayPropsTest, HighlightRestsFlashesOnceAndUnlocks) {
  auto h = showNew<HotspotHighlight>();
  EXPECT_EQ(h->currentFrame(), 1);
  playFrames(3);
  EXPECT_EQ(h->currentFrame(), 1);
  level->enablefalse();
  h->gotoAndPlay(2);
  // The flash is seen: it still shows after three quarters of a second at the stage's 24 frames.
  playFrames(18);
  EXPECT_TRUE(h->flashing()) << "a flash gone in under a second is missed";
  playFrames(HotspotHighlight::kFrames);
  EXPECT_EQ(h->currentFrame(), HotspotHighlight::kFrames);
  EXPECT_FALSE(h->isPlaying());
  EXPECT_FALSE(level->locked);
}

TEST_F(DisplayPropsTest, AnimationClipsRunToTheirLastFrameAndUnlock) {
  for (int last : {4, 5, 6}) {  // level 6's, Symbol108_120, Symbol18_91
    SCOPED_TRACE(last);
    fresh();
    auto clip = show<AnimationClip>(AnimationClipParams{.last = last});
    playFrames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    level->enablefalse();
    clip->gotoAndPlay(2);
    playFrames(last + 2);
    EXPECT_EQ(clip->currentFrame(), last);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(level->locked);
  }
}

// Clips that go back to rest after playing: one through a frame before its last (its last frame
// is reached only by a jump and lifts the lock), one from its last frame once it has lifted it.
TEST_F(DisplayPropsTest, AnimationClipsThatReturnToRest) {
  struct Case {
    const char* name;
    AnimationClipParams params;
    int frames;      // played from frame 2 for this many frames
    bool unlocked;   // the input lock is off afterwards
  };
  AnimationClipParams keyhole{28};
  keyhole.returnFrame = 27;
  AnimationClipParams lamp{11};
  lamp.restAfterLast = true;
  for (const Case& c : {Case{"keyhole", keyhole, 30, false}, Case{"lamp", lamp, 13, true}}) {
    SCOPED_TRACE(c.name);
    fresh();
    auto clip = show<AnimationClip>(c.params);
    level->enablefalse();
    clip->gotoAndPlay(2);
    playFrames(c.frames);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(level->locked, !c.unlocked);
    clip->gotoAndPlay(2);
    playFrames(c.frames);
    EXPECT_EQ(clip->currentFrame(), 1) << "and again";
  }
  fresh();
  auto clip = show<AnimationClip>(keyhole);
  level->enablefalse();
  clip->gotoAndStop(28);
  EXPECT_EQ(clip->currentFrame(), 28) << "the turned key stays";
  EXPECT_FALSE(level->locked);
}

TEST_F(DisplayPropsTest, PlainButtonsShowTheHandAndStopWhenAsked) {
  PlainButtonParams plain;  // Symbol11_137
  plain.frames = 3;
  auto a = show<PlainButton>(plain);
  PlainButtonParams stopping;  // Symbol17copy3_26
  stopping.frames = 3;
  stopping.stopsOnFrame1 = true;
  auto b = show<PlainButton>(stopping);
  EXPECT_TRUE(a->buttonMode);
  EXPECT_TRUE(b->buttonMode);
  playFrames(1);
  EXPECT_EQ(a->currentFrame(), 2);
  EXPECT_EQ(b->currentFrame(), 1);
}

TEST_F(DisplayPropsTest, OneTimePanelStaysDismissedAfterAContinue) {
  OneTimePanelParams params{"open20", "hint_btn"};
  auto covered = std::make_shared<rt::Clip>();
  covered->setName("hint_btn");
  level->addChild(covered);
  auto panel = show<OneTimePanel>(params);
  EXPECT_TRUE(panel->visible);
  EXPECT_FALSE(covered->visible);
  tap(*panel->child("btn"));
  EXPECT_FALSE(panel->visible);
  EXPECT_TRUE(covered->visible);
  EXPECT_TRUE(level->stored("open20"));
  EXPECT_TRUE(level->sounds.empty());
  leave(*panel);

  // Continue: a fresh state store restored from the level store.
  level->data = level->store;
  panel = show<OneTimePanel>(params);
  EXPECT_FALSE(panel->visible);
  EXPECT_TRUE(covered->visible);

  // A new game shows it again.
  leave(*panel);
  level->data.clear();
  panel = show<OneTimePanel>(params);
  EXPECT_TRUE(panel->visible);
}

TEST_F(DisplayPropsTest, LanguageArtFollowsTheShellAtOnceOrOnTheNextTurn) {
  struct Case {
    const char* what;
    bool shell, nextTurn;
    int frameAtOnce, frameLater;
  } cases[] = {
      {"no shell, at once", false, false, 1, 1},
      {"no shell, next turn", false, true, 1, 1},
      {"shell, at once", true, false, 2, 2},
      {"shell, next turn", true, true, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    level->shell = c.shell;
    level->language = 2;
    auto art = show<LanguageArt>(LanguageArtParams{.nextTurn = c.nextTurn, .texts = {"Escape", "Fuga"}});
    EXPECT_EQ(art->currentFrame(), c.frameAtOnce);
    advance(0);
    EXPECT_EQ(art->currentFrame(), c.frameLater);
  }
}

TEST_F(DisplayPropsTest, LanguageArtOnItsOnlyFrameDoesNotLoop) {
  level->shell = true;
  auto art = show<LanguageArt>(LanguageArtParams{});
  EXPECT_EQ(art->currentFrame(), 1);
  EXPECT_FALSE(rt::Log::contains("frame script loop"));
}

}  // namespace
}  // namespace engine::test
