// The window's sound comes after its first frame: what plays before is held, and starts when the
// back end comes, unless it was stopped in between.
#include "runtime/deferred_sound.h"

#include <gtest/gtest.h>

#include "runtime/log.h"

namespace rt::test {
namespace {

// Keeps a plain pointer to the back end that the factory makes, while the DeferredSound owns it.
// The pointer stays null until the factory runs, which lets a test see whether open() has
// happened. The factory captures this, so a copy of the struct would still write into the
// original.
struct Deferred {
  RecordingSound* backEnd = nullptr;
  DeferredSound sound{[this] {
    auto made = std::make_unique<RecordingSound>();
    backEnd = made.get();
    return made;
  }};
};

TEST(DeferredSound, HeldPlaysStartInOrderWhenTheBackEndComesUnlessStopped) {
  Deferred d;
  const Channel music = d.sound.play("bgSound", 2147483647, 0.5, 7);
  const Channel click = d.sound.play("but1", 0, 1.0, 7);
  const Channel other = d.sound.play("but2", 0, 1.0, 8);
  const Channel gone = d.sound.play("fit", 0, 1.0, 9);
  EXPECT_FALSE(d.sound.opened());
  EXPECT_EQ(d.backEnd, nullptr) << "nothing is made before open";
  for (Channel c : {music, click, other, gone}) EXPECT_TRUE(d.sound.playing(c));
  // One play is stopped by channel and one by owner. Music shares owner 7 with click, so stopping
  // by channel must leave it alone. Two of the four plays remain for the back end.
  d.sound.stop(click);
  d.sound.stopOwner(9);
  EXPECT_FALSE(d.sound.playing(click));
  EXPECT_FALSE(d.sound.playing(gone));

  d.sound.open();
  ASSERT_NE(d.backEnd, nullptr);
  ASSERT_EQ(d.backEnd->plays().size(), 2u);
  EXPECT_EQ(d.backEnd->plays()[0].id, "bgSound");
  EXPECT_EQ(d.backEnd->plays()[0].loops, 2147483647);
  EXPECT_EQ(d.backEnd->plays()[0].volume, 0.5);
  EXPECT_EQ(d.backEnd->plays()[0].owner, 7);
  EXPECT_EQ(d.backEnd->plays()[1].id, "but2");
  EXPECT_TRUE(d.sound.playing(music));
  EXPECT_TRUE(d.sound.playing(other));

  d.sound.open();  // once only
  EXPECT_EQ(d.backEnd->plays().size(), 2u);
  d.sound.stop(music);
  EXPECT_FALSE(d.sound.playing(music));
  EXPECT_TRUE(d.sound.playing(other));
}

// A channel handed out before the open must still name the same play afterwards, so numbers from
// the back end cannot simply be passed on: its first could equal one already given out.
TEST(DeferredSound, ChannelsAreItsOwnAndNeverRepeatAcrossTheOpen) {
  Deferred d;
  const Channel before = d.sound.play("but1");
  d.sound.open();
  const Channel after = d.sound.play("but1");
  EXPECT_NE(before, after);
  d.sound.stop(after);
  EXPECT_TRUE(d.sound.playing(before)) << "stopping the newer play leaves the held one";
  // The held play was started without naming an owner, and stopping the shell's sounds reaches it.
  d.sound.stopOwner(kShellOwner);
  EXPECT_FALSE(d.sound.playing(before));
  d.sound.play("bgSound", 2147483647);
  d.sound.stopAll();
  EXPECT_TRUE(d.backEnd->active().empty());
}

// The id is checked at the time of the play, before there is a back end to ask, so a wrong name is
// logged at once and nothing is held for it.
TEST(DeferredSound, AnUnknownIdIsLoggedAndSilentBeforeAndAfter) {
  Log::clear();
  Deferred d;
  EXPECT_EQ(d.sound.play("nope"), kSilentChannel);
  EXPECT_TRUE(Log::contains("unknown sound: nope"));
  d.sound.open();
  EXPECT_TRUE(d.backEnd->plays().empty());
  EXPECT_EQ(d.sound.play("nope"), kSilentChannel);
}

TEST(DeferredSound, WithoutABackEndEveryPlayStaysHarmless) {
  // The factory yields null here, so after open() there is still nothing to forward plays and
  // stops to.
  DeferredSound sound{[] { return std::unique_ptr<Sound>(); }};
  const Channel held = sound.play("but1");
  sound.open();
  const Channel later = sound.play("but2");
  sound.stop(later);
  EXPECT_FALSE(sound.playing(later));
  sound.stopAll();
  EXPECT_FALSE(sound.playing(held));
}

}  // namespace
}  // namespace rt::test
