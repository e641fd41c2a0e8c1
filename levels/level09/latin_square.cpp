/*
 * Builds a page of 36 cells, steps a free one at each tap and judges the grid by comparing cells
 * with their rows and columns. The constructor only declares the cells; enterPage, run as the page
 * script, sets their frames and click handlers. Each tap goes through clickFun, which scores the
 * frames and calls clickFun1 on a full score. The filling lives only in the cells' frames, so
 * frame numbers double as symbols.
 */
#include "levels/level09/latin_square.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/log.h"

namespace levels::level09 {
namespace {

namespace kind_art = engine::kind_art;

rt::ClipPtr makeCell(bool fixed) {
  auto cell = std::make_shared<rt::Clip>("LatinCell");
  cell->setFrames(LatinSquare::kBlank);
  cell->autoPlay = false;
  cell->art = [fixed](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    canvas.fillRoundRect(r, 5, rt::Colour::hex(fixed ? kind_art::kKeyEdge : kind_art::kKey));
    canvas.strokeRoundRect(r, 5, rt::Colour::hex(kind_art::kPanelEdge), 1.5);
    const int frame = c.currentFrame();
    if (frame >= 1 && frame <= 6) {
      const std::string symbol = std::to_string(frame);
      canvas.text(symbol, r, kind_art::fitSize(r, 1), rt::Colour::hex(fixed ? kind_art::kLightInk : kind_art::kInk),
                  rt::Align::Centre, true);
    }
  };
  return cell;
}

}  // namespace

// The base is built before params_, so it still reads `params` before the move empties it.
LatinSquare::LatinSquare(LatinSquareParams params)
    : PuzzleClip("LatinSquare", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  const double top = 34, margin = 10;
  // Cells stay square by taking the tighter direction: at 520 by 420 the height decides, (420 - 34
  // - 10) / 6, about 62.7, and `left` centres the grid.
  const double size = std::min((w - 2 * margin) / kSide, (h - top - margin) / kSide);
  const double left = (w - size * kSide) / 2;
  for (int k = 1; k <= kCells; ++k) {
    const rt::Rect box{left + ((k - 1) % kSide) * size + 2, top + ((k - 1) / kSide) * size + 2, size - 4, size - 4};
    const bool fixed = !isFree(k);
    place({"s" + std::to_string(k), [fixed] { return makeCell(fixed); }, {}, page, page,
           [box](rt::Clip& c) { c.setBox(box); }});
  }
  setPageScript([this] { enterPage(); });
}

rt::Clip* LatinSquare::cell(int number) const { return child("s" + std::to_string(number)); }

std::vector<int> LatinSquare::frames() const {
  std::vector<int> out;
  for (int k = 1; k <= kCells; ++k) {
    rt::Clip* c = cell(k);
    // One missing cell empties the whole list, which peerScore turns into 0, so a partial grid
    // cannot win.
    if (!c) return {};
    out.push_back(c->currentFrame());
  }
  return out;
}

std::vector<int> LatinSquare::peers(int number) {
  std::vector<int> out;
  const int row = (number - 1) / kSide, col = (number - 1) % kSide;
  for (int c = 0; c < kSide; ++c)
    if (c != col) out.push_back(row * kSide + c + 1);
  for (int r = 0; r < kSide; ++r)
    if (r != row) out.push_back(r * kSide + col + 1);
  return out;
}

int LatinSquare::peerScore(const std::vector<int>& frames) {
  if (static_cast<int>(frames.size()) < kCells) return 0;
  int count = 0;
  for (int k = 1; k <= kCells; ++k) {
    const int frame = frames[k - 1];
    // With a blank in cell 1 the remaining 35 cells can add at most 350, so a blank anywhere keeps
    // the score below 360.
    if (frame == kBlank) {
      count = 0;
      continue;
    }
    // A clash is missed from both sides: one equal pair in a row gives 358.
    for (int peer : peers(k)) count += frames[peer - 1] != frame;
  }
  return count;
}

void LatinSquare::enterPage() {
  stop();
  if (showSolvedIfDone()) return;
  for (int k = 1; k <= kCells; ++k) {
    rt::Clip* c = cell(k);
    if (!c) continue;
    if (isFree(k)) {
      c->gotoAndStop(kBlank);
      c->buttonMode = true;
      // The name "clickFun" is the key by which clickFun1 takes this handler off again.
      c->on(rt::PointerType::Click, "clickFun", [this, c](rt::PointerEvent&) { clickFun(*c); });
    } else {
      c->gotoAndStop(params_.start[k - 1]);
      c->buttonMode = false;
    }
  }
}

void LatinSquare::clickFun(rt::Clip& pressed) {
  // Blank is the last frame, so 6 steps on to 7 by itself and only 7 needs the jump to 1.
  pressed.gotoAndStop(pressed.currentFrame() == kBlank ? 1 : pressed.currentFrame() + 1);
  const int score = peerScore(frames());
  rt::Log::line("ffff" + std::to_string(score));
  if (score == kCells * 10) clickFun1();
}

// Handlers come off first, so a tap during the wait for the solved view cannot change the finished
// grid.
void LatinSquare::clickFun1() {
  for (int k = 1; k <= kCells; ++k) {
    if (rt::Clip* c = cell(k)) {
      c->buttonMode = false;
      c->off(rt::PointerType::Click, "clickFun");
    }
  }
  recordWin();
  showSolvedViewAfter(params_.solvedViewMs);
}

void LatinSquare::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage())
    kind_art::caption(canvas, {0, 4, w, 26}, "Each row and column: 1 to 6 once", 18, kind_art::kLightInk);
}

}  // namespace levels::level09
