#pragma once
// TokenTrack: 25 nodes `q1` .. `q25` on the board `mc`, joined by a fixed neighbour table. Five
// tokens come into play one at a time: token k (frame k+1) appears on node 6+k while its home,
// node k, shows the home marker (frame 7). A press selects a token (white glow), the next press
// ends the selection and, on an empty neighbour, moves the token one step. A token at home is
// locked there and the next one comes 1 s later; the fifth home locks the board and the win
// follows 0.8 s after the last move. The win is recorded even if the view is left during those
// 0.8 s. Positions are never saved: every entry starts again from the first release.
#include <array>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level09 {

struct TokenTrackParams {
  engine::PuzzleParams puzzle;
  int firstReleaseMs = 100, nextReleaseMs = 1000;
  int blockMs = 300, finishMs = 500;
  double width = 560, height = 400;
};

class TokenTrack : public engine::PuzzleClip {
 public:
  static constexpr int kNodes = 25;
  static constexpr int kTokens = 5;
  static constexpr int kEmpty = 1;
  static constexpr int kHome = 7;
  explicit TokenTrack(TokenTrackParams params);
  rt::Clip* node(int number) const;
  // The neighbours of each node, entry n for node n (entry 0 empty).
  static const std::array<std::vector<int>, kNodes + 1>& links();
  int released() const { return fr1_; }
  int selected() const { return count_ ? st_ : 0; }
  std::vector<int> frames() const;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void startfun();
  void lock(int number);
  void releaseAfter(double ms);
  void ddd();
  void click_fun(rt::Clip& pressed);
  void truefun();
  void clearGlow();
  rt::Rect nodeBox(int number) const;

  TokenTrackParams params_;
  int fr1_ = 0;
  bool count_ = false;
  int st_ = 0;
  int cf1_ = 0;
};

}  // namespace levels::level09
