/*
 * Runs a deal-and-place puzzle on numbered cells, using each cell's current frame as the record of
 * what lies in it. Entering the page empties the cells, binds the taps and, when the prerequisite
 * flag is set, deals the first piece. A move takes two taps through click_fun, which then
 * schedules changefun for the next piece and calls truefun to test for the win. The dealer's
 * number and the empty frame are both pieces + 1, so loops up to dealer() include the dealer while
 * loops up to pieces() cover the places alone.
 */
#include "levels/level04/deal_board.h"

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace levels::level04 {

namespace ka = engine::kind_art;

// The base is initialised before params_, so it reads puzzle, width and height while params is
// still whole. After the move the body must use params_.
DealPlaceBoard::DealPlaceBoard(DealBoardParams params)
    : engine::PuzzleClip("DealPlaceBoard", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  const int frames = params_.empty();
  place({"mc", [] { return std::make_shared<rt::Clip>("DealCells"); }, {0, 0, w, h}, page, page, [this, frames](rt::Clip& mc) {
           for (int k = 1; k <= params_.dealer(); ++k) {
             auto c = std::make_shared<rt::Clip>("DealCell");
             c->setName("s" + std::to_string(k));
             c->setFrames(frames);
             c->autoPlay = false;
             c->setBox(cellBox(k));
             // The drawing function outlives the constructor, so it captures frames by value, not
             // by reference.
             c->art = [frames](const rt::Clip& cell, rt::Canvas& canvas) {
               const rt::Rect r = cell.localBox();
               const int f = cell.currentFrame();
               if (f >= frames) {
                 canvas.fillRoundRect(r, 8, rt::Colour::hex(ka::kWell));
               } else {
                 canvas.fillRoundRect(r, 8, rt::Colour::hex(ka::pieceColour(f)));
                 ka::caption(canvas, r, std::to_string(f), r.h * 0.5, ka::kInk, true);
               }
               if (cell.glow) canvas.strokeRoundRect(r, 8, rt::Colour::hex(ka::kSelected), 4);
             };
             mc.addChild(c);
           }
         }});
  place({"reset", [] {
           auto b = std::make_shared<rt::Clip>("ResetButton");
           b->buttonMode = true;
           b->art = [](const rt::Clip& c, rt::Canvas& canvas) { ka::key(canvas, c.localBox(), "Reset"); };
           return b;
         },
         {w - 130, h - 64, 110, 44}, page, page, {}});
  setPageScript([this] { enterPage(); });
}

rt::Clip* DealPlaceBoard::cell(int k) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child("s" + std::to_string(k)) : nullptr;
}

rt::Rect DealPlaceBoard::cellBox(int k) const {
  const double size = 76, gap = 12, top = 60;
  // The dealer is centred over the 110-wide reset button: at width 520 its x is 390 + 17 = 407.
  if (k == params_.dealer()) return {w - 130 + (110 - size) / 2, top + 34, size, size};
  // Places fill rows of four. Place 5 gives column 0, row 1, so x is 20 and y is 60 + 114 = 174;
  // the extra 26 per row leaves room for the caption that draw puts under each place.
  const int col = (k - 1) % 4, row = (k - 1) / 4;
  return {20 + col * (size + gap), top + row * (size + gap + 26), size, size};
}

void DealPlaceBoard::enterPage() {
  stop();
  mcv1_ = 0;
  count_ = false;
  for (int k = 1; k <= params_.dealer(); ++k) {
    rt::Clip* c = cell(k);
    if (!c) continue;
    c->buttonMode = true;
    c->on(rt::PointerType::Press, "click_fun", [this, k](rt::PointerEvent&) { click_fun(k); });
    c->gotoAndStop(params_.empty());
  }
  rt::Clip* reset = resetButton();
  if (reset) {
    reset->on(rt::PointerType::Press, "re_fun", [this](rt::PointerEvent&) { re_fun(); });
    reset->visible = false;
  }
  // Without the flag the dealer stays empty, so click_fun refuses every selection, and the reset
  // button stays hidden because re_fun would deal without testing the flag.
  if (level().flag(params_.dealsWhen)) {
    changefun();
    if (reset) reset->visible = true;
  }
  if (showSolvedIfDone()) return;
  offerSkip();
}

void DealPlaceBoard::changefun() {
  ++mcv1_;
  // After the last placement the counter passes pieces(); this test then keeps the index inside
  // deal and leaves the dealer empty.
  if (mcv1_ <= params_.pieces())
    if (rt::Clip* dealer = cell(params_.dealer())) dealer->gotoAndStop(params_.deal[mcv1_ - 1]);
}

void DealPlaceBoard::click_fun(int k) {
  rt::Log::line(std::to_string(k));
  rt::Clip* pressed = cell(k);
  rt::Clip* dealer = cell(params_.dealer());
  if (!pressed || !dealer) return;
  if (!count_) {
    // Only the dealer cell holding a piece can be selected.
    if (k != params_.dealer() || pressed->currentFrame() >= params_.empty()) {
      clearGlow();
      return;
    }
    count_ = true;
    cf1_ = pressed->currentFrame();
    pressed->glow = rt::Glow{0xFFFFFF, 4};
    return;
  }
  // The second tap ends the selection whatever it hits. Tapping the dealer again or a filled place
  // therefore just cancels, and the piece stays on offer.
  count_ = false;
  clearGlow();
  if (k == params_.dealer() || dealer->currentFrame() >= params_.empty() ||
      pressed->currentFrame() != params_.empty())
    return;
  // The dealer is emptied at once, so nothing can be selected until the next deal; cf1_ still
  // holds the piece for the place.
  dealer->gotoAndStop(params_.empty());
  pressed->gotoAndStop(cf1_);
  rt::ClipWeak weak = weak_from_this();
  // The callback compares this copy with round_, so a reset during the delay stops the old deal
  // from advancing the counter a second time.
  const int round = round_;
  rt::Runtime::current().scheduler().delay(
      params_.dealDelayMs,
      [weak, round] {
        rt::ClipPtr self = weak.lock();
        auto* board = static_cast<DealPlaceBoard*>(self.get());
        if (board && board->round_ == round && board->onPage()) board->changefun();
      },
      owner(), weak);
  truefun();
}

void DealPlaceBoard::re_fun() {
  // A reset also drops a pending selection and a deal still due, so no piece is placed twice and
  // none is skipped.
  ++round_;
  count_ = false;
  clearGlow();
  mcv1_ = 0;
  for (int k = 1; k <= params_.dealer(); ++k)
    if (rt::Clip* c = cell(k)) c->gotoAndStop(params_.empty());
  changefun();
}

void DealPlaceBoard::truefun() {
  // The first mismatch ends the test, so a full board in the wrong order simply waits for a reset.
  for (int k = 1; k <= params_.pieces(); ++k) {
    rt::Clip* c = cell(k);
    if (!c || c->currentFrame() != k) return;
  }
  rt::Log::line("successsssssssssssss");
  // Taps go off before the wait, 300 + 500 = 800 ms by default; otherwise a reset could clear the
  // solved board before the win is recorded.
  for (int k = 1; k <= params_.dealer(); ++k) {
    if (rt::Clip* c = cell(k)) {
      c->buttonMode = false;
      c->off(rt::PointerType::Press, "click_fun");
    }
  }
  if (rt::Clip* reset = resetButton()) reset->off(rt::PointerType::Press, "re_fun");
  // The win step: the solved flag is recorded even when the view is left during the wait.
  rt::ClipWeak weak = weak_from_this();
  auto ref = engine::LevelRef(*this);
  // The level reference and the puzzle parameters are copied because the callback may run after
  // this board is gone and cannot read its members then.
  const engine::PuzzleParams p = puzzle();
  rt::Runtime::current().scheduler().delay(
      params_.blockMs + params_.finishMs,
      [weak, ref, p] {
        rt::ClipPtr self = weak.lock();
        if (self && !self->destroyed()) {
          auto& board = static_cast<DealPlaceBoard&>(*self);
          board.recordWin();
          board.showSolvedView();
          return;
        }
        // With the board gone there is no view to update, so the consumed items and the solved
        // flag are handled directly through the level, if that still exists.
        if (engine::LevelAccess* ctx = ref.get()) {
          for (int item : p.consumes) ctx->visiblefalse(item);
          ctx->setFlag(p.solvedFlag);
        }
      },
      owner());
}

void DealPlaceBoard::clearGlow() {
  for (int k = 1; k <= params_.dealer(); ++k)
    if (rt::Clip* c = cell(k)) c->glow.reset();
}

void DealPlaceBoard::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  ka::caption(canvas, {0, 6, w, 28}, "Take the offered piece, tap an empty place", 17);
  for (int k = 1; k <= params_.pieces(); ++k) {
    const rt::Rect r = cellBox(k);
    ka::caption(canvas, {r.x, r.y + r.h + 2, r.w, 22}, "place " + std::to_string(k), 14);
  }
  const rt::Rect d = cellBox(params_.dealer());
  ka::caption(canvas, {d.x - 20, d.y - 28, d.w + 40, 24}, "on offer", 15);
}

}  // namespace levels::level04
