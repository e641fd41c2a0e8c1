// Level 5 inside a shell: the sliding board's paid skip, offered only once its note is carried
// and its catch is open (the suite pays every skip and hint once, and alone offers neither).
#include "level05_route.h"

namespace levels::test {
namespace {

class Level5Shell : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level5Module()); }
  void TearDown() override { s.reset(); }

  void continueIn(const std::string& place, const std::vector<std::string>& flags, bool withShell,
                  double coins = 30, std::vector<int> items = {}) {
    s->unload();
    s->store().clear();
    for (const auto& f : flags) s->seed(f, rt::Value(true));
    for (std::size_t k = 0; k < items.size(); ++k)
      s->seed("inv" + std::to_string(k + 1), rt::Value(rt::List{true, static_cast<int>(k) + 1, items[k], 1}));
    s->seed("saved", rt::Value("saved"));
    s->seed("currentlabel", rt::Value(place));
    s->load(withShell);
    if (withShell) s->shell()->coins = coins;
    s->continueGame();
    ASSERT_EQ(s->label(), place);
  }
  std::unique_ptr<LevelSession> s;
};

TEST_F(Level5Shell, TheSlidingBoardIsSkippedForTwentyFiveCoinsOnceItsNoteIsCarriedAndItsCatchOpen) {
  continueIn("zoom17", {"obj_hit2", "obj_taken4"}, true, 30, {4});
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "the catch is shut";
  s->tap("open4.mc");
  s->wait(600);
  s->tap("backbtn");
  s->tap("zoom17");
  ASSERT_TRUE(s->shown("puzzlesolved11.skip"));
  s->tap("puzzlesolved11.skip");
  ASSERT_TRUE(s->shown("skippanel"));
  s->tap("skippanel.opt.btnok");
  EXPECT_EQ(s->shell()->coins, 5);
  EXPECT_EQ(s->shell()->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
  EXPECT_FALSE(s->shown("skippanel"));
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved11"));
  EXPECT_TRUE(s->store().has("saved")) << "paid progress is kept";
  EXPECT_EQ(s->units(4), 0) << "the skip uses the note up too";
  s->wait(600);
  EXPECT_TRUE(s->tappable("object19"));
}

TEST_F(Level5Shell, NoSkipWithoutTheNoteNorAlone) {
  continueIn("zoom17", {"obj_hit2", "open4"}, true);
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "the note was never taken";
  continueIn("zoom17", {"obj_hit2", "open4", "obj_taken4"}, false, 0, {4});
  EXPECT_FALSE(s->shown("puzzlesolved11.skip")) << "alone";
}

}  // namespace
}  // namespace levels::test
