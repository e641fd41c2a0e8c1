// Level 9's own kinds: the Latin square (taps, the win test, its one completion, the 200 ms to the
// solved view) and the token track (releases, the press table, locked homes, the 24-move walk and
// a win that counts when the view is left in its last 0.8 s).
#include <gtest/gtest.h>

#include "tests/levels/level09/level09_rows.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace levels::level09 {
namespace {

// Opens the square from the level's own parameters, so the start and the answer in the codes are
// tested too.
class LatinSquareTest : public engine::test::KindsTest {
 protected:
  std::shared_ptr<LatinSquare> open() { return show<LatinSquare>(latinParams(), {10, 10}); }
  void tapTimes(LatinSquare& grid, int cell, int times) {
    for (int i = 0; i < times; ++i) tap(*grid.cell(cell));
  }
  // Fills every free cell with its answer, leaving out `except`.
  void fill(LatinSquare& grid, int except = 0) {
    // A blank cell shows n after n taps, so the answer's value is also the number of taps. This
    // holds only if the free cells are still blank. Cells count from 1, so the default of 0 leaves
    // none out.
    for (int k = 1; k <= LatinSquare::kCells; ++k)
      if (grid.isFree(k) && k != except) tapTimes(grid, k, codes::kLatinAnswer[k - 1]);
  }
};

TEST_F(LatinSquareTest, EntryShowsTheFixedCellsAndBlanksTheFourteenFreeOnes) {
  auto grid = open();
  int free = 0;
  for (int k = 1; k <= LatinSquare::kCells; ++k) {
    // A 0 in the start marks a free cell, which is blank and can be tapped; another value is a
    // fixed symbol.
    const int start = codes::kLatinStart[k - 1];
    EXPECT_EQ(grid->cell(k)->currentFrame(), start ? start : LatinSquare::kBlank) << "s" << k;
    EXPECT_EQ(grid->cell(k)->buttonMode, start == 0) << "s" << k;
    free += start == 0;
    if (start) {
      EXPECT_EQ(codes::kLatinAnswer[k - 1], start) << "the answer keeps s" << k;
    }
  }
  EXPECT_EQ(free, 14);
}

TEST_F(LatinSquareTest, TapsStepAFreeCellAndLeaveAFixedOne) {
  auto grid = open();
  // Six taps show 1 to 6 in turn, and the seventh goes back to blank.
  for (int v = 1; v <= 6; ++v) {
    tap(*grid->cell(1));
    EXPECT_EQ(grid->cell(1)->currentFrame(), v);
  }
  tap(*grid->cell(1));
  EXPECT_EQ(grid->cell(1)->currentFrame(), LatinSquare::kBlank);
  tap(*grid->cell(2));
  EXPECT_EQ(grid->cell(2)->currentFrame(), 1);
  EXPECT_TRUE(level->sounds.empty());
}

// Each cell has 10 peers, 5 in its row and 5 in its column, and 36 cells times 10 gives the full
// score of 360. In the answer cells 1 and 2 hold 3 and 1: a 1 in cell 1 repeats its neighbour, and
// swapping the two keeps the row valid but spoils the columns.
TEST_F(LatinSquareTest, PeerScoreTable) {
  const std::vector<int> answer(codes::kLatinAnswer.begin(), codes::kLatinAnswer.end());
  struct Row {
    const char* name;
    std::vector<std::pair<int, int>> changes;  // (cell, frame)
    bool solved;
  };
  const std::vector<Row> rows{
      {"the answer", {}, true},
      {"one blank", {{36, LatinSquare::kBlank}}, false},
      {"a blank first", {{1, LatinSquare::kBlank}}, false},
      {"a repeat in a row", {{1, 1}}, false},
      {"two cells swapped in a row", {{1, 1}, {2, 3}}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<int> frames = answer;
    for (auto [cell, frame] : row.changes) frames[cell - 1] = frame;
    EXPECT_EQ(LatinSquare::peerScore(frames) == 360, row.solved);
  }
  EXPECT_EQ(LatinSquare::peers(8).size(), 10u);
}

TEST_F(LatinSquareTest, TheStartHasOneCompletion) {
  // Every way to fill the free cells is tried by a small search; only the answer scores 360.
  std::vector<int> frames(codes::kLatinStart.begin(), codes::kLatinStart.end());
  std::vector<int> free;
  for (int k = 1; k <= LatinSquare::kCells; ++k)
    if (!frames[k - 1]) free.push_back(k);
  int completions = 0;
  // A std::function, because the lambda calls itself by name. Each level of the search fills one
  // free cell, and a full grid is scored at the end.
  std::function<void(std::size_t)> search = [&](std::size_t i) {
    if (i == free.size()) {
      if (LatinSquare::peerScore(frames) == 360) {
        ++completions;
        EXPECT_EQ(frames, std::vector<int>(codes::kLatinAnswer.begin(), codes::kLatinAnswer.end()));
      }
      return;
    }
    const int k = free[i];
    for (int v = 1; v <= 6; ++v) {
      bool clash = false;
      // Values already held by a peer are skipped, which keeps the search small. Blanks are 0
      // here, so they clash with no value.
      for (int peer : LatinSquare::peers(k)) clash = clash || frames[peer - 1] == v;
      if (clash) continue;
      frames[k - 1] = v;
      search(i + 1);
      // The cell is emptied again before the next value; a value left behind would rule out valid
      // choices in other branches.
      frames[k - 1] = 0;
    }
  };
  search(0);
  EXPECT_EQ(completions, 1);
}

TEST_F(LatinSquareTest, TheLastRightTapWinsAndTheFlagIsSavedAtOnce) {
  auto grid = open();
  fill(*grid, 1);
  // The right value is 3, so these two taps stop one short, and the tap after them wins.
  tapTimes(*grid, 1, 2);
  EXPECT_FALSE(level->flag("puzzlesolved8"));  // a wrong value in the last free cell
  tap(*grid->cell(1));
  EXPECT_TRUE(level->stored("puzzlesolved8"));
  EXPECT_FALSE(grid->cell(1)->buttonMode);
  tap(*grid->cell(1));
  EXPECT_EQ(grid->cell(1)->currentFrame(), 3);  // no cell listens any more
  // The flag is saved with the winning tap, but the solved view comes exactly 200 ms later: not at
  // 199, but with the next one.
  advance(199);
  EXPECT_EQ(grid->currentFrame(), 1);
  advance(1);
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_TRUE(grid->child("object20")->visible);
}

TEST_F(LatinSquareTest, LeavingResetsTheFillingAndASolvedEntryShowsTheSolvedView) {
  auto grid = open();
  tapTimes(*grid, 1, 3);
  leave(*grid);
  grid = open();
  EXPECT_EQ(grid->cell(1)->currentFrame(), LatinSquare::kBlank);
  fill(*grid);
  // The view is left 50 ms after the win, before the solved view was due, so the next entry must
  // take it from the saved flag. As object20 is marked taken meanwhile, it is hidden there.
  advance(50);
  leave(*grid);
  level->set("obj_taken20");
  grid = open();
  EXPECT_EQ(grid->currentFrame(), 2);
  EXPECT_FALSE(grid->child("object20")->visible);
}

class TokenTrackTest : public engine::test::KindsTest {
 protected:
  std::shared_ptr<TokenTrack> open() {
    auto track = show<TokenTrack>(trackParams(), {10, 10});
    // Waits for the first release, so the caller finds a token on node 7.
    advance(100);
    return track;
  }
  void press(TokenTrack& track, int node) { tap(*track.node(node)); }
  void walk(TokenTrack& track, const std::vector<int>& path) {
    // Each move takes two presses, one to select the token and one on the next node, so a path a,
    // b, c is pressed as a, b, b, c. A path of one node presses nothing.
    for (std::size_t i = 1; i < path.size(); ++i) {
      press(track, path[i - 1]);
      press(track, path[i]);
    }
  }
};

TEST_F(TokenTrackTest, TheLinksAreSymmetric) {
  int pairs = 0;
  for (int n = 1; n <= TokenTrack::kNodes; ++n)
    for (int m : TokenTrack::links()[n]) {
      const auto& back = TokenTrack::links()[m];
      EXPECT_NE(std::find(back.begin(), back.end(), n), back.end()) << n << "-" << m;
      ++pairs;
    }
  // Each link is counted from both its ends, so 72 stands for 36 links.
  EXPECT_EQ(pairs, 72);
}

TEST_F(TokenTrackTest, TheFirstTokenComesAfter100Ms) {
  auto track = show<TokenTrack>(trackParams(), {10, 10});
  advance(99);
  EXPECT_EQ(track->released(), 0);
  advance(1);
  EXPECT_EQ(track->node(7)->currentFrame(), 2);
  EXPECT_EQ(track->node(1)->currentFrame(), TokenTrack::kHome);
}

// Frame 1 is an empty node, 2 the first token and 7 the home marker; a selection of 0 means none.
// In the last row the press on 9 is no legal move and drops the selection, so the third press
// selects 7 again rather than dropping it.
TEST_F(TokenTrackTest, PressTable) {
  struct Row {
    const char* name;
    std::vector<int> presses;
    int selectedAfter;
    std::vector<std::pair<int, int>> frames;  // (node, frame)
  };
  const std::vector<Row> rows{
      {"an empty node selects nothing", {8}, 0, {{8, 1}, {7, 2}}},
      {"the home marker selects nothing", {1}, 0, {{1, 7}}},
      {"the token is selected", {7}, 7, {}},
      {"the same token again drops it", {7, 7}, 0, {{7, 2}}},
      {"a node that is no neighbour moves nothing", {7, 9}, 0, {{7, 2}, {9, 1}}},
      {"a neighbour takes the token", {7, 8}, 0, {{7, 1}, {8, 2}}},
      {"after a dropped selection a press selects again", {7, 9, 7}, 7, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts on a new level, so tokens moved by the row before cannot affect it.
    fresh();
    auto track = open();
    for (int n : row.presses) press(*track, n);
    EXPECT_EQ(track->selected(), row.selectedAfter);
    for (auto [n, frame] : row.frames) EXPECT_EQ(track->node(n)->currentFrame(), frame) << "q" << n;
  }
}

TEST_F(TokenTrackTest, AHomeTokenIsLockedAndTheNextComesASecondLater) {
  auto track = open();
  walk(*track, codes::kTrackWalks[0]);
  EXPECT_EQ(track->node(1)->currentFrame(), 2);
  // The first walk ends on node 1, the first token's home. The node stops being a button there, so
  // the token cannot be picked up again.
  EXPECT_FALSE(track->node(1)->buttonMode);
  press(*track, 1);
  EXPECT_EQ(track->selected(), 0);
  // The next release comes 1000 ms after the token reached home; it puts the second token on node
  // 8 and moves the home marker to node 2.
  advance(999);
  EXPECT_EQ(track->released(), 1);
  advance(1);
  EXPECT_EQ(track->released(), 2);
  EXPECT_EQ(track->node(8)->currentFrame(), 3);
  EXPECT_EQ(track->node(2)->currentFrame(), TokenTrack::kHome);
  // A press on the locked home keeps the selection and its glow.
  press(*track, 8);
  press(*track, 1);
  EXPECT_EQ(track->selected(), 8);
  EXPECT_TRUE(track->node(8)->glow.has_value());
}

TEST_F(TokenTrackTest, TheShortestWalkWinsOnlyWithItsLastMove) {
  auto track = open();
  for (std::size_t t = 0; t < codes::kTrackWalks.size(); ++t) {
    walk(*track, codes::kTrackWalks[t]);
    // Gives the next token time to be released; after the last walk it covers the 800 ms until the
    // win.
    advance(1000);
  }
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  EXPECT_EQ(track->currentFrame(), 2);

  fresh();
  track = open();
  for (std::size_t t = 0; t + 1 < codes::kTrackWalks.size(); ++t) {
    walk(*track, codes::kTrackWalks[t]);
    advance(1000);
  }
  auto last = codes::kTrackWalks.back();
  // Stops one move short of home. Even after 2000 ms there is no win, so it is the final move that
  // counts and not the number of tokens released.
  last.pop_back();
  walk(*track, last);
  advance(2000);
  EXPECT_FALSE(level->flag("puzzlesolved5"));
  press(*track, last.back());
  press(*track, codes::kTrackWalks.back().back());
  advance(799);
  EXPECT_FALSE(level->flag("puzzlesolved5"));
  // The view is left 1 ms before the win is due. The delay runs on without it, and the flag is
  // stored at 800 ms.
  leave(*track);  // the win still counts
  advance(1);
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  track = open();
  EXPECT_EQ(track->currentFrame(), 2);
  // A solved track releases no tokens, even after the 100 ms that the helper waits.
  EXPECT_EQ(track->released(), 0);
}

TEST_F(TokenTrackTest, LeavingStartsAgainFromTheFirstRelease) {
  auto track = open();
  walk(*track, codes::kTrackWalks[0]);
  advance(1000);
  leave(*track);
  track = open();
  // Two tokens had been released before leaving; the count is back at 1 because the new entry
  // starts from the first release.
  EXPECT_EQ(track->released(), 1);
  EXPECT_EQ(track->node(7)->currentFrame(), 2);
  EXPECT_EQ(track->node(1)->currentFrame(), TokenTrack::kHome);
}

}  // namespace
}  // namespace levels::level09
