#pragma once
// TapOnceGrid: a field of tiles `s1` .. `sN` (frame 1 face down, frame 2 face up) of which the
// first K are right. Every right tile must be tapped once; a tap on any other tile, a second tap
// on a counted tile, or a counting tap while the prerequisites are missing clears all progress,
// and 100 ms later every tile of the game clip's child named `resetChild` turns face down again
// (the grid stands on the game clip under that name, so that child is the grid itself). The last
// right tap locks input, unhooks the tiles, uses up the puzzle's items, sets and saves the solved
// flag, and the solved view follows after a wait. Progress is never saved: every visit starts
// with all tiles face down.
//
// Forms (the groups are runs of tiles from `s1` on; their sizes add up to K):
//  - Marks with one group: the first K tiles in any order, the prerequisites tested on every
//    counting tap.
//  - Marks with several groups: a group's tiles count (each once) only when every tile of the
//    groups before it is marked; the prerequisites are tested on the first group only.
//  - Runs: one counter `cont` and no marks; a tile of the group the counter stands in counts
//    (even when it counted before), so the groups must come in order; the prerequisites are
//    tested on the first group only.
// The cover stage is the puzzle base's (a lid `mc` on frame 1, the page on frame 2).
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct TapOnceGridParams {
  enum Form { Marks, Runs };

  PuzzleParams puzzle;
  int tiles = 0;                     // N
  Form form = Marks;
  std::vector<int> groups;           // sizes of the groups of right tiles, s1 first
  std::string resetChild = "puzz";   // the game-clip child whose tiles the reset turns face down
  int winDelayMs = 200;              // from the last right tap to the solved view
  bool unlockOnPage = false;         // the page lifts the input lock (one cover-stage instance)
  std::vector<std::string> faces;    // what tile k shows (entry k-1; empty: nothing but its back)
  int columns = 0;                   // tiles per row (0: as square as the box allows)
  // Entry k-1: the place of tile k on the grid, counted from 0 in reading order (empty: tile k
  // on place k-1), so the right tiles need not stand first.
  std::vector<int> spots;
  double width = 480, height = 320;
};

class TapOnceGrid : public PuzzleClip {
 public:
  explicit TapOnceGrid(TapOnceGridParams params);
  const TapOnceGridParams& params() const { return params_; }
  rt::Clip* tile(int number) const { return child("s" + std::to_string(number)); }
  int rightTiles() const;              // K
  int counter() const { return countt_; }  // `countt` (`cont` in the runs form): right taps + 1
  bool marked(int number) const;       // `a`k; false for a tile without a mark
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickFun11(rt::Clip& tile);
  bool counts(int number) const;
  int groupOf(int number) const;       // 0-based group index, -1 for a tile that is never right
  int groupStart(int group) const;     // the first tile of a group
  void clearProgress();
  void clickFun111();
  rt::Rect tileBox(int index) const;
  const char* tapHandler() const { return params_.form == TapOnceGridParams::Runs ? "clickFun4" : "clickFun11"; }

  TapOnceGridParams params_;
  int countt_ = 1;
  std::vector<int> a_;  // marks, index 0 unused
  bool missed_ = false;  // a wrong tap was just made: the grid says so for a moment
};

}  // namespace engine
