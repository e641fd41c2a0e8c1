// A socket target's sockets have the frames their level gives them: played from frame 2 a socket
// stops on its last frame, and an entry with its flag set shows that same frame, so a filled
// socket looks alike right after the drop and on every later visit.
#include <gtest/gtest.h>

#include "engine/socket.h"
#include "engine/socket_target.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

class SocketFramesTest : public KindsTest {};

TEST_F(SocketFramesTest, AFilledSocketRestsOnItsLevelsLastFrameAfterTheDropAndOnEntry) {
  for (int frames : {2, 3, 6}) {
    SCOPED_TRACE(std::to_string(frames) + " frames a socket");
    fresh();
    SocketTargetParams p;
    p.sockets = 2;
    p.firstFlag = 6;
    p.socketFrames = frames;
    auto holder = show<SocketTarget>(p);
    rt::Clip* s1 = holder->child("s1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->totalFrames(), frames);
    EXPECT_EQ(s1->currentFrame(), 1);
    s1->gotoAndPlay(2);  // what the drop rule does
    playFrames(frames + 2);
    EXPECT_EQ(s1->currentFrame(), frames) << "after the drop";
    EXPECT_FALSE(s1->isPlaying());
    leave(*holder);
    level->set("obj_hit6");
    holder = show<SocketTarget>(p);
    EXPECT_EQ(holder->child("s1")->currentFrame(), frames) << "on the next entry";
    EXPECT_EQ(holder->child("s2")->currentFrame(), 1);
  }
}

}  // namespace
}  // namespace engine::test
