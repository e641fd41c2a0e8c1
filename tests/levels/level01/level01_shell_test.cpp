// Level 1 inside a shell: the big lock's hint, bought once and shown until the lock opens (the
// suite pays every skip copy and every hint of every level once).
#include "../level_rules.h"
#include "level01_session.h"
#include "levels/level01/codes.h"

namespace levels::test {
namespace {

using Hints = Level1Test;

// The big lock's hint shows once the switch is on, is bought for 15 coins and is free afterwards,
// also in its room; it goes once the lock is open.
TEST_F(Hints, TheBigLocksHintIsBoughtOnceAndShownUntilTheLockOpens) {
  s->newGame(true);
  s->shell()->coins = 40;
  s->tap("open20.btn");
  s->tap("zoom3");
  EXPECT_FALSE(s->shown("hint_btn")) << "not before the power switch";
  s->tap("backbtn");
  s->tap("zoom1");
  s->tap("puzzlesolved1.s1");
  s->tap("backbtn");
  s->tap("zoom3");
  buyHint(*s, "zoom3", "zoomhint3");
  hintIsFree(*s);
  s->tap("hintbox.clo");
  s->setDials("puzzlesolved2", levels::level01::codes::kBigLock);
  s->wait(300);
  s->tap("backbtn");
  s->tap("zoom3");
  EXPECT_FALSE(s->shown("hint_btn")) << "the lock is open";
}

}  // namespace
}  // namespace levels::test
