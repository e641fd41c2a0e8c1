// What level 1 draws: every room, view and close-up on the offscreen canvas, each with a PNG.
// Everything a player taps is drawn where it stands (the suite checks that it answers a tap); every clue
// card carries its writing.
#include <set>

#include "level01_session.h"
#include "../pictures.h"

namespace levels::test {
namespace {

// A spot of bare wall in every place: right under the title, left of everything else.
constexpr rt::Point kBackdropProbe{4, 100};

// The clue cards and where each is read.
const std::map<std::string, std::string>& cards() {
  static const std::map<std::string, std::string> all{
      {"bignote", "zoom1"},   {"poster", "zoom4"},        {"picture", "zoom9"},   {"sketch", "zoom22"},
      {"tornnote", "zoom13"}, {"compass", "zoom16"},      {"wallwriting", "zoom17"}, {"calendar", "main3"},
      {"safenote", "iner2"},  {"traynote", "iner3"},      {"keypadnote", "iner5"}, {"lamporder", "iner4"}};
  return all;
}

class Art : public Level1Test, public Pictures {
 protected:
  void SetUp() override {
    Level1Test::SetUp();
    // Every room open, the welcome panel gone and the lamp note readable; nothing else done.
    for (const char* f : {"obj_hit1", "open6", "open20", "obj_hit5"}) s->seed(f, rt::Value(true));
    s->seed("saved", rt::Value("saved"));
    s->load();
    s->continueGame();
  }
  void render() { Pictures::render(s->runtime().stage()); }
  void keep(const std::string& label) { Pictures::keep(s->saveDir(), label); }
};

TEST_F(Art, EveryPlaceShowsWhatItHoldsWhereItCanBeTapped) {
  const auto& places = s->game().spec().places;
  for (const auto& [label, clips] : places) {
    SCOPED_TRACE(label);
    s->game().gotoAndStop(label);
    s->wait(100);
    ASSERT_EQ(s->label(), label);
    render();
    keep(label);
    const rt::Colour backdrop = at({kBackdropProbe.x, kBackdropProbe.y});  // a spot of bare wall
    for (const auto& p : clips) {
      rt::Clip* c = s->game().child(p.name);
      if (!c || !c->shownOnStage() || p.name == "backdrop" || c->kind() == "HotspotHighlight") continue;
      const rt::Rect box = c->stageBounds();
      EXPECT_GT(drawn(*c, backdrop), box.w * box.h / 4 / 40) << p.name << " is hardly drawn";
    }
  }
}

TEST_F(Art, EveryClueCardCarriesItsWriting) {
  for (const auto& [card, label] : cards()) {
    SCOPED_TRACE(card);
    s->game().gotoAndStop(label);
    s->wait(100);
    rt::Clip* c = s->find(card);
    ASSERT_NE(c, nullptr) << "not shown on " << label;
    render();
    EXPECT_GT(ink(*c), 150) << "too little writing on " << card;
  }
}

TEST_F(Art, TheLampNoteIsBlankUntilTheLensLiesOnIt) {
  s->unload();
  s->store().set("obj_hit5", rt::Value(false));
  s->load();
  s->continueGame();
  s->game().gotoAndStop("iner4");
  EXPECT_FALSE(s->shown("lamporder"));
  EXPECT_TRUE(s->shown("zm5"));
}

}  // namespace
}  // namespace levels::test
