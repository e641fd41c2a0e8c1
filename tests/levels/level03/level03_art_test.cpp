// What level 3 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every board its pieces and paths, and the text fits its boxes.
#include "../level_art.h"
#include "level03_route.h"

namespace levels::test {
namespace {

class Level3Art : public LevelArtTest {
 protected:
  // Every room open; nothing else done.
  Level3Art()
      : LevelArtTest(level3Module(), "level3",
                     {"obj_hit4", "obj_hit10", "open22", "obj_hit2", "open4", "open5", "open6"}) {}
};

TEST_F(Level3Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  EXPECT_EQ(places.size(), 5u + 27u + 5u);
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level3Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"feedergoal", "zoom4"},   {"hallnote", "zoom10"},    {"stargoal", "zoom16"},
                          {"chestnote", "zoom21"},   {"ringgoal", "zoom6"},     {"presschart", "zoom18"},
                          {"hubgoal", "zoom13"},     {"enginenotes", "zoom25"}, {"cabinetcode", "iner4"}});
}

// The clues that appear once something was done: the stamped book's last page, the laid clue.
TEST_F(Level3Art, TheCluesThatComeWithProgressAreWritten) {
  for (const char* f : {"open1", "obj_hit12", "open10", "obj_hit13"}) s->seed(f, rt::Value(true));
  s->seedHeld({{8, 1}, {6, 1}});
  s->reload();
  s->continueGame();
  s->open(8);
  render(s->runtime().stage());
  keep("level3-iner2-done");
  ASSERT_TRUE(s->shown("zm12.bookcode"));
  EXPECT_GT(ink(*s->find("zm12.bookcode")), 150);
  s->tap("closeBtn1");
  s->open(6);
  render(s->runtime().stage());
  keep("level3-iner3-done");
  ASSERT_TRUE(s->shown("zm13.tablecode"));
  EXPECT_GT(ink(*s->find("zm13.tablecode")), 150);
}

// Every control of a puzzle is drawn with its face: dials, buttons, pieces, the closed socket and
// the cover.
TEST_F(Level3Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom5", "puzzlesolved1.mc.a1"},  {"zoom6", "zm5"},
                           {"zoom9", "puzzlesolved3.s1"},     {"zoom11", "puzzlesolved4.s5"},
                           {"zoom12", "puzzlesolved5.s2"},    {"zoom14", "puzzlesolved6.mc.a1"},
                           {"zoom15", "puzzlesolved7.s5"},    {"zoom17", "puzzlesolved8.mc.a1"},
                           {"zoom19", "puzzlesolved9.mc"},    {"zoom22", "puzzlesolved10.s1"}});
}

TEST_F(Level3Art, TheBoardsAsTheyArePlayed) {
  s->seed("obj_hit5", rt::Value(true));
  s->reload();
  s->continueGame();
  for (const char* view : {"zoom6", "zoom14", "zoom17", "zoom5"}) {
    SCOPED_TRACE(view);
    show(view);
    keep(std::string("level3-") + view + "-board");
  }
  show("zoom6");
  ASSERT_EQ(s->find("zm5")->currentFrame(), 2) << "the socket filled, the ring board";
  EXPECT_GT(ink(*s->find("zm5.mc.a3")), 10) << "piece 1 on ring cell 3";
}

TEST_F(Level3Art, EveryHintPageIsWrittenInsideItsBox) {
  expectEveryHintPageWritten(*s, name);
  s->seedHeld({{3, 1}, {8, 1}});
  s->reload();
  s->continueGame();
  for (auto [item, label] : {std::pair{3, "iner1"}, {8, "iner2"}}) {
    SCOPED_TRACE(label);
    s->open(item);
    ASSERT_EQ(s->label(), label);
    rt::Clip* box = s->game().child("hintbox");
    box->visible = true;
    box->gotoAndStop(label);
    render(s->runtime().stage());
    keep(std::string("level3-hint-") + label);
    EXPECT_GT(ink(*box), 150) << "too little writing";
    box->visible = false;
    s->tap("closeBtn1");
  }
}

}  // namespace
}  // namespace levels::test
