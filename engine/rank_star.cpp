/*
 * Draws a rank number on an ellipse, gold on frame 2 and dim otherwise; it stops on frame 1 until
 * something moves it on.
 */
#include "engine/rank_star.h"

#include "engine/art.h"

namespace engine {

RankStar::RankStar(int r) : rt::Clip("RankStar"), rank(r) {
  autoPlay = false;
  setFrames(2);
  mouseEnabled = mouseChildren = false;
  setScript(1, [this] { stop(); });
}

void RankStar::draw(rt::Canvas& canvas) const {
  canvas.fillEllipse(localBox(), lit() ? art::kGold : art::kDim);
  canvas.strokeEllipse(localBox(), art::kInk, 1.5);
  canvas.text(std::to_string(rank), localBox(), 16, art::kInk, rt::Align::Centre, true);
}

}  // namespace engine
