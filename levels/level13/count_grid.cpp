/*
 * Turns two lists of targets into cell and lamp clips and runs the play on them. The constructor
 * places the clips; the page script then empties the cells and attaches the taps, unless the
 * puzzle is already solved. A tap fills a cell, recounts the lines into counts_, resets the lamps
 * from those counts and then tests for the win by the lamps' frames alone. Cells, lamps and counts
 * all rely on one numbering of lines, rows first and then columns.
 */
#include "levels/level13/count_grid.h"

#include <numeric>

#include "engine/kinds/kind_art.h"
#include "levels/level13/lamp_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"

namespace levels::level13 {
namespace {

namespace art = engine::kind_art;

// Cells repeat every 58 px. A 5 x 5 grid thus ends at x 404 and y 328, its column lamps at y 350,
// just above the hint that draw puts at y 360 when the height is 400.
constexpr double kCell = 52, kGap = 6, kLamp = 14, kLampGap = 4, kLeft = 120, kTop = 44;
constexpr unsigned kFill = 0x1E88E5;

}  // namespace

// The base class reads params first and the move into params_ comes after it, so the body must use
// params_, as rows() and target() do.
CountGrid::CountGrid(CountGridParams params)
    : PuzzleClip("CountGrid", engine::withFrames(params.puzzle, 1, 2), params.width, params.height),
      params_(std::move(params)) {
  for (int n = 1; n <= rows() * columns(); ++n) {
    place({"s" + std::to_string(n),
           [] {
             auto c = std::make_shared<rt::Clip>("CountCell");
             c->setFrames(2);
             c->autoPlay = false;
             c->art = [](const rt::Clip& self, rt::Canvas& canvas) {
               const rt::Rect r = self.localBox();
               const bool filled = self.currentFrame() == kFilled;
               canvas.fillRoundRect(r, 6, rt::Colour::hex(filled ? kFill : art::kKey));
               canvas.strokeRoundRect(r, 6, rt::Colour::hex(art::kKeyEdge), 2);
               if (filled) canvas.fillEllipse({r.x + r.w * 0.3, r.y + r.h * 0.3, r.w * 0.4, r.h * 0.4}, rt::Colour::hex(0xFFFFFF));
             };
             return c;
           },
           cellBox(n), 1, 1});
  }
  // The number runs on across lines and must match lineLamps. With row targets 1, 1, 2, 4, 1, row
  // 4 gets l5 to l8 and the first column starts at l10.
  int number = 0;
  for (int line = 1; line <= lines(); ++line) {
    for (int k = 1; k <= target(line); ++k) {
      place({"l" + std::to_string(++number),
             [] {
               auto l = std::make_shared<rt::Clip>("CountLamp");
               l->setFrames(2);
               l->autoPlay = false;
               l->mouseEnabled = false;
               l->art = [](const rt::Clip& self, rt::Canvas& canvas) {
                 drawLamp(canvas, self.localBox(), self.currentFrame() == kLit);
               };
               return l;
             },
             lampBox(line, k), 1, 1});
    }
  }
  setPageScript([this] { enterPage(); });
}

int CountGrid::lampCount() const {
  int n = 0;
  for (int line = 1; line <= lines(); ++line) n += target(line);
  return n;
}

int CountGrid::target(int line) const {
  if (line >= 1 && line <= rows()) return params_.rowTargets[line - 1];
  if (line > rows() && line <= lines()) return params_.columnTargets[line - rows() - 1];
  return 0;
}

std::vector<int> CountGrid::lineCells(int line) const {
  std::vector<int> out;
  if (line >= 1 && line <= rows())
    for (int c = 1; c <= columns(); ++c) out.push_back((line - 1) * columns() + c);
  else if (line > rows() && line <= lines())
    for (int r = 1; r <= rows(); ++r) out.push_back((r - 1) * columns() + (line - rows()));
  return out;
}

std::vector<int> CountGrid::lineLamps(int line) const {
  int first = 1;
  for (int l = 1; l < line; ++l) first += target(l);
  std::vector<int> out(static_cast<std::size_t>(std::max(0, target(line))));
  std::iota(out.begin(), out.end(), first);
  return out;
}

// The max keeps the division valid when there are no columns.
rt::Rect CountGrid::cellBox(int n) const {
  const int r = (n - 1) / std::max(1, columns()), c = (n - 1) % std::max(1, columns());
  return {kLeft + c * (kCell + kGap), kTop + r * (kCell + kGap), kCell, kCell};
}

rt::Rect CountGrid::lampBox(int line, int k) const {
  if (line <= rows()) {
    // Right of its row, in a row of its own.
    const rt::Rect end = cellBox(line * columns());
    return {end.x + end.w + 12 + (k - 1) * (kLamp + kLampGap), end.y + (end.h - kLamp) / 2, kLamp, kLamp};
  }
  // Under its column, side by side.
  const int col = line - rows();
  const rt::Rect bottom = cellBox((rows() - 1) * columns() + col);
  // Three lamps take 50 px and fit under a 52 px cell; four take 68 and reach past the 58 px
  // column spacing.
  const double width = target(line) * kLamp + (target(line) - 1) * kLampGap;
  return {bottom.x + (bottom.w - width) / 2 + (k - 1) * (kLamp + kLampGap), bottom.y + bottom.h + 8, kLamp, kLamp};
}

void CountGrid::enterPage() {
  stop();
  // Sized here because clickFun4 only refills the vector and then indexes it by line.
  counts_.assign(static_cast<std::size_t>(lines()), 0);
  if (!showSolvedIfDone()) {
    for (int n = 1; n <= rows() * columns(); ++n) {
      rt::Clip* c = cell(n);
      if (!c) continue;
      c->gotoAndStop(kEmpty);
      c->buttonMode = true;
      c->on(rt::PointerType::Click, "clickFun4", [this, n](rt::PointerEvent&) { clickFun4(n); });
    }
  }
  offerSkip();
}

void CountGrid::clickFun4(int n) {
  std::fill(counts_.begin(), counts_.end(), 0);
  // The frame check leaves a filled cell as it is, so tapping it again changes no count.
  if (rt::Clip* tapped = cell(n); tapped && tapped->currentFrame() < tapped->totalFrames()) tapped->nextFrame();
  for (int line = 1; line <= lines(); ++line)
    for (int k : lineCells(line))
      if (rt::Clip* c = cell(k); c && c->currentFrame() == kFilled) ++counts_[line - 1];
  // All lamps go dark before any are lit, so a line that has passed its target loses its light.
  for (int l = 1; l <= lampCount(); ++l)
    if (rt::Clip* lamp = this->lamp(l)) lamp->gotoAndStop(kDark);
  for (int line = 1; line <= lines(); ++line) {
    if (counts_[line - 1] != target(line)) continue;
    for (int l : lineLamps(line))
      if (rt::Clip* lamp = this->lamp(l)) lamp->gotoAndStop(kLit);
  }
  clickFun41();
}

void CountGrid::clickFun41() {
  // One dark or absent lamp ends the test; the win code below runs only when every lamp is lit.
  for (int l = 1; l <= lampCount(); ++l)
    if (rt::Clip* lamp = this->lamp(l); !lamp || lamp->currentFrame() != kLit) return;
  rt::Log::line("successsssssssssssss");
  auto& ctx = level();
  ctx.enablefalse();
  for (int n = 1; n <= rows() * columns(); ++n) {
    if (rt::Clip* c = cell(n)) {
      c->buttonMode = false;
      c->off(rt::PointerType::Click, "clickFun4");
    }
  }
  // The win is recorded before the delayed view is requested, so it does not wait for the delay.
  recordWin();
  showSolvedViewAfter(params_.solvedViewMs);
}

void CountGrid::showSkipWin() { showSolvedViewAfter(params_.skipDelayMs); }

void CountGrid::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  art::caption(canvas, {8, 6, w - 116, 26}, params_.caption, 17, art::kLightInk, true);
  art::caption(canvas, {8, h - 40, w - 16, 24}, "A line lights when it holds as many filled cells as it has lamps", 14);
}

}  // namespace levels::level13
