// The two-stage container: the first tap opens it half-way and saves the first flag, the second
// saves the second and opens it to the end; an entry with the first flag set shows the end.
#include <gtest/gtest.h>

#include "engine/container.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

class TwoStageContainerTest : public KindsTest {
 protected:
  static ContainerParams shutters() {
    ContainerParams p;
    p.flag = "open4";
    p.secondFlag = "open5";
    p.frames = 3;
    p.caption = "Shutters";
    return p;
  }
  // Placed as a view's frame places it: named, boxed, then shown.
  std::shared_ptr<Container> place(const ContainerParams& params) {
    const rt::Placement p = container({20, 20, 200, 160}, params);
    auto c = std::static_pointer_cast<Container>(p.make());
    c->setName(p.name);
    c->setBox(p.box);
    level->addChild(c);
    return c;
  }
  std::shared_ptr<Container> showShutters() { return place(shutters()); }
  static bool hooked(const Container& c, const std::string& handler) {
    const rt::Clip* mc = c.child("mc");
    return mc && mc->buttonMode && mc->hasListener(rt::PointerType::Click, handler);
  }
};

TEST_F(TwoStageContainerTest, EachTapOpensOneStageAndSavesItsFlag) {
  auto c = showShutters();
  EXPECT_EQ(c->name(), "open4");
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_TRUE(hooked(*c, "movefun4"));
  tap(*c->child("mc"));
  EXPECT_EQ(level->writes, std::vector<std::string>{"open4"});
  playFrames(3);
  EXPECT_EQ(c->currentFrame(), 2) << "half-way: it rests for the second tap";
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(hooked(*c, "movefun5"));
  EXPECT_FALSE(c->child("mc")->hasListener(rt::PointerType::Click, "movefun4"));
  EXPECT_FALSE(c->open());
  tap(*c->child("mc"));
  EXPECT_EQ(level->writes, (std::vector<std::string>{"open4", "open5"}));
  playFrames(2);
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_TRUE(c->open());
  EXPECT_EQ(c->child("mc"), nullptr) << "nothing left to tap";
  EXPECT_EQ(level->sounds, (std::vector<std::string>{"draw", "draw"}));
}

TEST_F(TwoStageContainerTest, AnEntryWithTheFirstFlagShowsTheEnd) {
  const struct {
    const char* what;
    std::vector<std::string> flags;
    int frame;
  } cases[] = {
      {"closed", {}, 1},
      {"tapped once and left", {"open4"}, 3},
      {"tapped twice", {"open4", "open5"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    for (const auto& f : c.flags) level->set(f);
    auto shutters = showShutters();
    EXPECT_EQ(shutters->currentFrame(), c.frame);
    EXPECT_FALSE(shutters->isPlaying());
    EXPECT_TRUE(level->writes.empty());
  }
}

TEST_F(TwoStageContainerTest, AOneStageContainerStillOpensOnOneTap) {
  ContainerParams p;
  p.flag = "open26";
  p.frames = 9;
  auto c = place(p);
  tap(*c->child("mc"));
  playFrames(9);
  EXPECT_EQ(c->currentFrame(), 9);
  EXPECT_EQ(level->writes, std::vector<std::string>{"open26"});
  EXPECT_FALSE(level->locked);
}

}  // namespace
}  // namespace engine::test
