// Level 13's road as far as it goes: played from "play", step by step.
#include <gtest/gtest.h>

#include "level13_route.h"

namespace levels::test {
namespace {

TEST(Level13Road, PlaysFromPlayThroughEveryStep) {
  LevelSession s(level13Module());
  s.newGame();
  playRoad(s, level13Route(), 0, level13Route().size());
}

}  // namespace
}  // namespace levels::test
