/*
 * Puts a level into a given save and checks what play makes of it: drops, skips, hints, reveals,
 * close-ups and what a room shows. Several checks begin in continueIn, which rewrites the level
 * store, loads the level and taps continue; they then act by taps or drags and read back flags,
 * units and frames. The coin helpers act on the play in hand instead, so a shell with the right
 * coins must be loaded already. A fatal failure ends only the helper it happens in, which is why
 * some callers ask for it next.
 */
#include "level_rules.h"

#include "engine/kinds/hotspot_highlight.h"

#include <algorithm>
#include <map>

namespace levels::test {

void continueIn(LevelSession& s, const Save& save, bool withShell, double coins) {
  // The old level is unloaded before the store is cleared, so that nothing it writes on its way
  // out lands in the new save.
  s.unload();
  s.store().clear();
  for (const auto& f : save.flags) s.seed(f, rt::Value(true));
  // Comes after the flags, because seedHeld reads them back from the store to see which units are
  // already accounted for.
  s.seedHeld(save.items);
  for (const auto& [key, value] : save.keys) s.seed(key, value);
  s.seed("saved", rt::Value("saved"));
  s.seed("currentlabel", rt::Value(save.place));
  s.load(withShell);
  // load makes a new shell each time, so the coins can be given only after it.
  if (withShell) s.shell()->coins = coins;
  s.continueGame();
  ASSERT_EQ(s.label(), save.place);
  if (save.opens) {
    s.open(save.opens);
    // rfind from position 0 is a prefix test: "iner3" gives 0, a label without that start gives
    // npos.
    ASSERT_EQ(s.label().rfind("iner", 0), 0u) << "the close-up of item " << save.opens;
  }
}

int frameOf(const LevelSession& s, const std::string& path) {
  rt::Clip* c = s.find(path);
  return c ? c->currentFrame() : 0;
}

void paySkip(LevelSession& s, const std::string& board) {
  const std::string skip = board + ".skip";
  ASSERT_TRUE(s.shown(skip)) << skip;
  ASSERT_TRUE(s.tappable(skip)) << skip << " takes the tap";
  s.tap(skip);
  ASSERT_TRUE(s.shown("skippanel"));
  s.tap("skippanel.opt.btnok");
  EXPECT_EQ(s.shell()->coins, 5);
  // The whole list is compared, order included, so one more recorded call to the shell fails as
  // well.
  EXPECT_EQ(s.shell()->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
  EXPECT_FALSE(s.shown("skippanel"));
  EXPECT_FALSE(s.shown(skip));
}

void buyHint(LevelSession& s, const std::string& page, const std::string& flag) {
  ASSERT_TRUE(s.shown("hint_btn"));
  s.tap("hint_btn.mc");
  ASSERT_TRUE(s.shown("hintpanel"));
  s.tap("hintpanel.opt.btnok");
  EXPECT_EQ(s.shell()->coins, 25);
  EXPECT_TRUE(s.flag(flag)) << flag;
  EXPECT_TRUE(s.store().getBool(flag)) << flag << " is saved";
  ASSERT_TRUE(s.shown("hintbox"));
  EXPECT_EQ(s.find("hintbox")->currentLabel(), page);
}

void hintIsFree(LevelSession& s) {
  s.tap("hintbox.clo");
  EXPECT_FALSE(s.shown("hintbox"));
  s.tap("hint_btn.mc");
  EXPECT_TRUE(s.shown("hintbox")) << "bought: shown again for nothing";
  EXPECT_EQ(s.shell()->coins, 25);
}

void tooFewCoins(LevelSession& s, const std::string& board, double coins) {
  s.tap(board + ".skip");
  ASSERT_TRUE(s.shown("skippanel"));
  EXPECT_TRUE(s.shown("skippanel.opt.btnearn"));
  EXPECT_FALSE(s.shown("skippanel.opt.btnok"));
  EXPECT_EQ(s.shell()->coins, coins);
}

void expectShown(LevelSession& s, const ShownRow& row) {
  continueIn(s, row.save);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const auto& path : row.shown) EXPECT_TRUE(s.shown(path)) << path;
  for (const auto& path : row.hidden) EXPECT_FALSE(s.shown(path)) << path;
}

void expectHintButtons(LevelSession& s, const std::vector<HintRow>& rows, bool withShell) {
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.place) + " " + ::testing::PrintToString(r.flags));
    continueIn(s, {r.place, r.flags, {}}, withShell, 30);
    EXPECT_EQ(s.shown("hint_btn"), r.shown);
  }
}

void expectFilledSocket(LevelSession& s, const Save& save, int item, const std::string& socket, int frame) {
  SCOPED_TRACE(socket);
  continueIn(s, save);
  s.drag(item, socket);
  s.wait(500);
  EXPECT_EQ(frameOf(s, socket), frame) << "after the drop";
  // The place is built again from what was saved, so a frame that was set in play alone shows up
  // here as a mismatch.
  s.reload();
  s.continueGame();
  ASSERT_EQ(s.label(), save.place);
  EXPECT_EQ(frameOf(s, socket), frame) << "on the next entry";
}

void expectReveal(LevelSession& s, const RevealRow& row) {
  SCOPED_TRACE(row.name);
  continueIn(s, row.save);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  s.tap(std::string(row.button) + ".mc");
  s.wait(150);  // its frame 3 has started the highlights
  auto flashing = [&](const std::string& name) {
    auto* h = dynamic_cast<engine::HotspotHighlight*>(s.game().child(name));
    // Without this check a missing highlight would return false and pass as one that stays still.
    EXPECT_NE(h, nullptr) << "no highlight " << name << " on " << s.label();
    return h && h->flashing();
  };
  for (const auto& name : row.flashing) EXPECT_TRUE(flashing(name)) << name << " flashes";
  for (const auto& name : row.still) EXPECT_FALSE(flashing(name)) << name << " stays still";
}

void expectCloseUps(LevelSession& s, const std::vector<std::pair<int, std::string>>& closeUps) {
  for (const auto& [item, closeUp] : closeUps) {
    SCOPED_TRACE("item " + std::to_string(item) + ", " + closeUp);
    continueIn(s, {"main1", {}, {{item, 1}}});
    s.open(item);
    EXPECT_EQ(s.label(), closeUp);
    EXPECT_FALSE(s.shown("dragMc"));
    s.tap("closeBtn1");
    EXPECT_EQ(s.label(), "main1");
    EXPECT_EQ(s.units(item), 1) << "closing keeps item " << item;
  }
}

void expectGoesOnceEmptied(LevelSession& s, const std::string& place, int item, const std::string& closeUp, int inside) {
  s.open(item);
  ASSERT_EQ(s.label(), closeUp);
  s.tap("closeBtn1");
  EXPECT_EQ(s.units(item), 1) << "item " << item << " closed before item " << inside << " was taken out";
  s.open(item);
  s.take(inside);
  s.tap("closeBtn1");
  EXPECT_EQ(s.label(), place);
  EXPECT_EQ(s.units(item), 0) << "item " << item << " goes once item " << inside << " is out";
}

void playDrop(LevelSession& s, const DropRow& d, const DropPlay& play) {
  if (play.arrive) play.arrive(s, d.save);
  else continueIn(s, d.save);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // Set before the flags are noted below, so a watched one counts as already set and has to stay
  // set.
  for (const auto& f : d.setInPlay) s.data().setFlag(f);
  std::map<std::string, bool> before;
  for (int n = 1; n <= play.hits; ++n) before["obj_hit" + std::to_string(n)] = s.flag("obj_hit" + std::to_string(n));
  for (const auto& f : play.alsoWatched) before[f] = s.flag(f);
  if (play.drop) play.drop(s, d);
  else s.drag(d.item, d.onto);
  s.wait(play.settleMs);
  for (const auto& [f, was] : before) {
    const bool set = std::find(d.sets.begin(), d.sets.end(), f) != d.sets.end();
    // A watched flag is set if it was before or if the row sets it: with obj_hit1 set beforehand,
    // a row setting obj_hit2 and 3 hits, the drop must leave true, true, false. A flag named in
    // `sets` is checked here only when it is also watched.
    EXPECT_EQ(s.flag(f), was || set) << f;
    if (set) {
      EXPECT_TRUE(s.store().getBool(f)) << f << " is saved";
    }
  }
  EXPECT_EQ(s.units(d.item), d.unitsLeft);
  if (d.label) {
    EXPECT_EQ(s.label(), d.label);
  }
  // An empty name begins with the terminating zero, so `*d.clip` is false and no clip is looked
  // at. Frame 0 asks for the clip to be gone, whatever `framed` says.
  if (*d.clip && d.frame == 0) {
    EXPECT_FALSE(s.shown(d.clip)) << d.clip << " is gone";
  } else if (*d.clip && (!play.framed || play.framed(d))) {
    EXPECT_EQ(frameOf(s, d.clip), d.frame) << d.clip;
  }
  EXPECT_FALSE(s.shown("dragMc")) << "the drag is over";
}

}  // namespace levels::test
