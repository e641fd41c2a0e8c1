/*
 * Waits hidden on frame 1 and fills itself in on frame 2, pulling score and time through the
 * callbacks in Source. The children are placed for frame 2 alone, so showFrame has to run there
 * for its lookups to find them.
 */
#include "engine/level_complete_panel.h"

#include "engine/art.h"
#include "engine/caption_button.h"
#include "engine/rank_star.h"
#include "engine/score.h"
#include "runtime/text_field.h"

namespace engine {

LevelCompletePanel::LevelCompletePanel(Source source) : rt::Clip("LevelCompletePanel"), source_(std::move(source)) {
  autoPlay = false;
  setFrames(2);
  place({"score_txt", [] {
           auto t = std::make_shared<rt::TextField>();
           t->fontSize = 30;
           t->bold = true;
           return t;
         }, {100, 80, 200, 40}, 2, 2, {}});
  // Star r starts at x = 45 + (r - 1) * 65: rank1 at 45, rank5 at 305, with gaps of 15 between the
  // 50-wide stars.
  for (int r = 1; r <= 5; ++r)
    place({"rank" + std::to_string(r), [r] { return std::make_shared<RankStar>(r); },
           {45.0 + (r - 1) * 65, 140, 50, 50}, 2, 2, {}});
  place({"con", [] { return std::make_shared<CaptionButton>("Continue"); }, {120, 220, 160, 50}, 2, 2, {}});
  setScript(1, [this] {
    stop();
    visible = false;
  });
  setScript(2, [this] { showFrame(); });
}

void LevelCompletePanel::showFrame() {
  stop();
  // The star depends on play time and not on the score; an unset callback counts as 0.
  double t = source_.timeCount ? source_.timeCount() : 0;
  if (auto* s = childAs<rt::TextField>("score_txt")) s->setNumber(source_.gameScore ? source_.gameScore() : 0);
  if (auto* star = child("rank" + std::to_string(rankFor(t)))) star->gotoAndStop(2);
  if (auto* con = child("con"))
    con->on(rt::PointerType::Press, "confun", [this](rt::PointerEvent&) {
      if (source_.confun) source_.confun();
    });
}

void LevelCompletePanel::draw(rt::Canvas& canvas) const {
  if (currentFrame() != 2) return;
  art::panel(canvas, localBox(), "Level complete!");
  canvas.text("Score", {0, 55, w, 24}, 18, art::kInk);
}

}  // namespace engine
