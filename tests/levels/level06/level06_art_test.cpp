// What level 6 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every
// clue card carries its writing, every puzzle shows its controls, and every hint page its text.
#include <algorithm>

#include "../level_art.h"
#include "runtime/headless/layout_check.h"
#include "level06_route.h"

namespace levels::test {
namespace {

class Level6Art : public LevelArtTest {
 protected:
  // The targets that hold clue cards opened, the four cards found; no puzzle solved.
  Level6Art()
      : LevelArtTest(level6Module(), "level6",
                     {"obj_hit4", "obj_hit11", "obj_hit12", "obj_taken8", "obj_taken9", "obj_taken10",
                      "obj_taken11"}) {}
};

TEST_F(Level6Art, EveryPlaceShowsWhatItHolds) {
  EXPECT_EQ(s->game().spec().places.size(), 5u + 34u + 8u);  // zoom28 leads nowhere and is left out
  expectEveryPlaceDrawn(*s, name);
}

TEST_F(Level6Art, EveryClueCardCarriesItsWriting) {
  expectEveryCardWritten({{"zm4.pressclue", "zoom2"}, {"wallcode", "zoom8"},      {"gridsketch", "zoom12"},
                          {"colourchart", "zoom14"},  {"boxsketch", "zoom16"},    {"buttoncode", "zoom18"},
                          {"note7", "iner1"},         {"s1", "iner2"},            {"s4", "iner2"},
                          {"note19", "iner3"},        {"zm11.note17", "iner4"},   {"note18", "iner5"},
                          {"laptopscreen", "iner7"},  {"note21", "iner8"}});
}

// Every control of a puzzle is drawn with its face: dials, keys, buttons, tiles, cells, holes, lids.
TEST_F(Level6Art, EveryPuzzleShowsItsControls) {
  expectEveryControlFaced({{"zoom3", "puzzlesolved1.s5"},         {"zoom9", "puzzlesolved2.mc"},
                           {"zoom10", "puzzlesolved3.s4"},        {"zoom13", "puzz.s16"},
                           {"zoom15", "puzzlesolved5.mc.a12"},    {"zoom15", "puzzlesolved5.mc.a25"},
                           {"zoom17", "box.mc"},                  {"zoom19", "puzzlesolved7.mc"},
                           {"zoom22", "puzzlesolved8.s2"},        {"zoom23", "zm10"},
                           {"zoom24", "puzzlesolved10.mc.q33"},   {"zoom24", "puzzlesolved10.mc.reset"},
                           {"zoom25", "puzzlesolved11.s5"},       {"zoom27", "puzzlesolved12.N9"},
                           {"zoom35", "puzzlesolved14.s4"},       {"zoom20", "zm15.s5"},
                           {"zoom4", "zm5"}});
}

TEST_F(Level6Art, EveryHintPageIsWrittenInsideItsBox) { expectEveryHintPageWritten(*s, name); }

// What a place says beside its title is what it shows now: the sockets still empty, a box
// locked or open.
TEST_F(Level6Art, WhatAPlaceSaysFollowsItsState) {
  auto says = [this](const std::string& text) {
    const auto seen = rt::textsShown(s->runtime().stage());
    return std::find(seen.begin(), seen.end(), text) != seen.end();
  };
  struct Step {
    const char* place;
    std::vector<std::string> flags;  // set before it is looked at
    const char* said;
  } steps[] = {
      {"zoom20", {}, "Five empty sockets"},
      {"zoom20", {"obj_hit15", "obj_hit16"}, "Three empty sockets"},
      {"zoom20", {"obj_hit17", "obj_hit18"}, "One empty socket"},
      {"zoom20", {"obj_hit19"}, "Every socket is filled"},
      {"zoom6", {}, "Locked"},
      {"zoom6", {"obj_hit8"}, "Open"},
  };
  for (const Step& step : steps) {
    for (const std::string& flag : step.flags) s->data().setFlag(flag);
    show(step.place);
    EXPECT_TRUE(says(step.said)) << step.place << " does not say \"" << step.said << "\"";
  }
}

TEST_F(Level6Art, TheOpenedPuzzlesAsTheyArePlayed) {
  show("zoom9");
  s->tap("puzzlesolved2.mc");
  s->wait(300);
  render(s->runtime().stage());
  keep("level6-zoom9-dials");
  EXPECT_GT(ink(*s->find("puzzlesolved2.s5")), 10);
  show("zoom15");
  s->tap("puzzlesolved5.mc.a9");
  s->tap("puzzlesolved5.mc.a20");
  render(s->runtime().stage());
  keep("level6-zoom15-painted");
  EXPECT_EQ(s->find("puzzlesolved5.mc.a20")->currentFrame(), 6);
}

}  // namespace
}  // namespace levels::test
