#pragma once
// PairMatchGrid: three stages in one clip. Frame 1 is a letter keypad (keys `N1` .. `N26`, the
// star text `txt`, `RESET`, `ENTERR`): the code's keys in a row, then `ENTERR` with the
// prerequisite held, use up the keypad's item, set and save its flag, and 300 ms later show the
// lid. The lid `mc` on frame 2 is the puzzle base's cover stage. Frame 3 is a grid of 24 tiles
// `a1` .. `a24` in the holder `mc`, cleared pair by pair: a first press selects a tile (red glow),
// a second press on its partner takes both away, any other second press flashes the tile's
// other face for 100 ms. The twelfth pair solves it; the solved view (frame 4) follows 850 ms
// after the last press. For 50 ms after a selection or a match the blocker `hide_mc1` keeps
// presses off the grid.
//
// Nothing but the two flags and the lid's flag is saved: a visit starts the keypad with an
// empty entry, or (keypad solved) shows the closed lid over a full grid. A grid won just before
// the view is left still sets and saves its flag.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level14 {

struct PairMatchGridParams {
  // The grid's puzzle: page 3 behind the cover on frame 2, solved view 4 (the last frame).
  engine::PuzzleParams puzzle;
  // The keypad in front of it.
  std::vector<int> code;             // key numbers, in order
  std::string keypadFlag;            // `puzzlesolved`N of the keypad
  engine::Flags keypadPrerequisites;
  int keypadItem = 0;                // used up by the keypad's win (0: none)
  int keypadDelayMs = 300;
  std::vector<std::string> letters;  // entry k-1: what key k shows (empty: its number)
  std::vector<std::string> faces;    // entry p-1: the picture on both tiles of pair p
  int pickMs = 50, flashMs = 100, blockMs = 300, finishMs = 500;
  double width = 620, height = 400;
};

class PairMatchGrid : public engine::PuzzleClip {
 public:
  static constexpr int kKeys = 26, kTiles = 24;
  static constexpr int kFlash = 1, kFace = 2;  // a tile's frames

  static int partner(int tile);  // `genarr`: 1 <-> 2, 3 <-> 4, ...

  explicit PairMatchGrid(PairMatchGridParams params);
  const PairMatchGridParams& params() const { return params_; }
  rt::Clip* key(int k) const { return child("N" + std::to_string(k)); }
  rt::Clip* tile(int n) const;
  rt::Clip* blocker() const { return child("hide_mc1"); }
  const std::string& entry() const { return txt_; }
  int matched() const { return cout_; }     // `cout`
  int pairs() const { return countvar_; }  // `countvar`
  int selected() const { return count_ ? st_ : 0; }
  std::vector<ItemUse> itemUses() const override;
  // On the keypad (its prerequisite held), the code keyed in and entered; on the grid, the grid
  // won as its skip wins it. No chance finds a word on 26 keys.
  bool winAsSkipped() override;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterKeypad();
  void clickfun(int k);
  void enterfun();
  void enterGrid();
  void click_fun(int n);
  void truefun();
  void clearGlow();
  void unhookTiles();
  rt::Rect keyBox(int k) const;
  rt::Rect tileBox(int n) const;

  PairMatchGridParams params_;
  std::string txt_;
  int cout_ = 0;
  bool count_ = false;
  int st_ = 0, st1_ = 0, countvar_ = 0;
};

}  // namespace levels::level14
