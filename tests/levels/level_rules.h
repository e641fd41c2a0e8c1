#pragma once
// What the levels' rules and shell tests share: a save to continue from, a fixture with one session
// on a level's module, the paid skip and hint, and the rows (drops, rooms, hint buttons, close-ups)
// with the one body that plays and checks each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level_session.h"

namespace levels::test {

// A save standing in one place: the flags set, the items held (one slot each), the item whose
// close-up is opened after continuing (0: none) and other keys of the level store.
struct Save {
  std::string place;
  std::vector<std::string> flags;
  std::vector<std::pair<int, int>> items;  // item, count
  int opens = 0;
  std::vector<std::pair<std::string, rt::Value>> keys = {};
};

// Replaces the level store by the save and continues it, alone or in a fake shell holding `coins`:
// play stands in the save's place, or in the close-up it opens there.
void continueIn(LevelSession& s, const Save& save, bool withShell = false, double coins = 0);

// The frame a shown clip is on (0: nothing shown answers).
int frameOf(const LevelSession& s, const std::string& path);

// Pays for the skip of `board` on show, 25 of the 30 coins a shell continue holds, and checks the
// charge, the calls to the shell and that panel and skip are gone.
void paySkip(LevelSession& s, const std::string& board);

// Buys the hint of the view on show, in a shell holding 40 coins: 15 are charged, `flag` is set and
// saved, and the hint box shows on the page `page`.
void buyHint(LevelSession& s, const std::string& page, const std::string& flag);

// Once bought, the hint box closes and opens again on its button for nothing.
void hintIsFree(LevelSession& s);

// Taps the skip of `board` in a shell holding too few coins: the panel offers only to earn more,
// and the `coins` held are kept.
void tooFewCoins(LevelSession& s, const std::string& board, double coins);

// A test with one session `s` on the level's module; in a shell a continue holds 30 coins.
template <LevelModule (*Module)()>
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(Module()); }
  void TearDown() override { s.reset(); }
  void continueIn(const Save& save, bool withShell = false, double coins = 30) {
    test::continueIn(*s, save, withShell, coins);
  }
  int frameOf(const std::string& path) const { return test::frameOf(*s, path); }
  void paySkip(const std::string& board) { test::paySkip(*s, board); }
  void buyHint(const std::string& page, const std::string& flag) { test::buyHint(*s, page, flag); }
  void hintIsFree() { test::hintIsFree(*s); }
  void tooFewCoins(const std::string& board, double coins) { test::tooFewCoins(*s, board, coins); }
  std::unique_ptr<LevelSession> s;
};

// One drop rule: what is held where, what is dropped on what, what follows.
struct DropRow {
  const char* name;
  Save save;
  int item;
  const char* onto;
  std::vector<std::string> sets;  // flags the drop sets (empty: refused)
  int unitsLeft;
  const char* clip;               // a clip to look at afterwards ("": none)
  int frame;                      // the frame it shows once its opening has played (0: it is gone)
  const char* label = nullptr;    // where the game then stands (nullptr: not looked at)
  // Flags set after the continue, for a state no save can hold (a continue believes the flags).
  std::vector<std::string> setInPlay = {};
};

// How a level plays its drop rows; what is left out fits most levels.
struct DropPlay {
  int hits;                                // obj_hit1..hits are watched: only the row's own may be set
  double settleMs = 3000;                  // the wait for the target's opening to play
  std::vector<std::string> alsoWatched = {};  // more flags watched alike
  // How play reaches the row's save (by default, a continue) and how the item goes down (by default,
  // dragged onto the centre of the row's `onto`).
  std::function<void(LevelSession&, const Save&)> arrive = {};
  std::function<void(LevelSession&, const DropRow&)> drop = {};
  std::function<bool(const DropRow&)> framed = {};  // which rows' frames are looked at (by default, all)
};

// Takes or refuses as the row says: reaches its save, drops its item and checks the watched flags
// (only the row's are set, and saved), the units left, the clip's frame, the label and the drag.
void playDrop(LevelSession& s, const DropRow& row, const DropPlay& play);

// A save and what its rooms show then: what is still to do stays, what is done is gone.
struct ShownRow {
  const char* name;
  Save save;
  std::vector<std::string> shown, hidden;
};

// Continues the row's save and checks every path it names is shown or hidden as it says.
void expectShown(LevelSession& s, const ShownRow& row);

// Whether a view shows the hint button once these flags are set.
struct HintRow {
  const char* place;
  std::vector<std::string> flags;
  bool shown;
};

// Continues each row's save, in a shell holding 30 coins or alone, and checks its hint button.
void expectHintButtons(LevelSession& s, const std::vector<HintRow>& rows, bool withShell);

// One unit of `item` dropped on `socket` in a save: the socket shows `frame` right after the drop
// and again after the level is left and continued there (a fresh entry of the place).
void expectFilledSocket(LevelSession& s, const Save& save, int item, const std::string& socket, int frame);

// A scene's reveal button tapped in a save: the highlights that flash and those that stay still.
struct RevealRow {
  const char* name;
  Save save;
  const char* button;  // `open`N
  std::vector<std::string> flashing, still;
};
void expectReveal(LevelSession& s, const RevealRow& row);

// Each item, held alone in main1, opens its close-up there and is never dragged; closing the
// close-up goes back to main1 and keeps the item.
void expectCloseUps(LevelSession& s, const std::vector<std::pair<int, std::string>>& closeUps);

// In `place`, the held `item`'s close-up `closeUp` is closed and the item stays; then `inside` is
// taken out of it and closing it takes the item: play is back in `place`.
void expectGoesOnceEmptied(LevelSession& s, const std::string& place, int item, const std::string& closeUp, int inside);

// A row's test name.
inline std::string rowName(const ::testing::TestParamInfo<DropRow>& info) { return info.param.name; }

}  // namespace levels::test
