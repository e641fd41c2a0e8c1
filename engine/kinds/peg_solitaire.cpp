/*
 * Runs the board as hole clips whose current frame is their state, peg or empty, with a table of
 * jumps worked out from the cross shape. click_fun() takes presses in pairs, a peg and then a
 * destination, and startMove() splits a jump in two: a tween for the picture and a timed step for
 * the result. That result is computed before the animation starts, so truefunData() can count the
 * empty holes and settle the win even when the board has gone. The blocker is shown from the start
 * of a jump to its end.
 */
#include "engine/kinds/peg_solitaire.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace engine {
namespace {

// The cross read row by row: rows of 3, 3, 7, 7, 7, 3 and 3 holes, the short rows in the three
// middle columns.
constexpr std::array<std::pair<int, int>, 7> kRows{{{3, 2}, {3, 2}, {7, 0}, {7, 0}, {7, 0}, {3, 2}, {3, 2}}};

// Takes column and row from 0 and gives hole numbers from 1, leaving 0 to mean off the board. For
// column 3, row 3: rows 0 to 2 hold 13 holes, so the row starts at 14 and the result is 17.
int holeAt(int column, int row) {
  if (row < 0 || row >= 7) return 0;
  int first = 1;
  for (int r = 0; r < row; ++r) first += kRows[r].first;
  const auto [count, left] = kRows[row];
  if (column < left || column >= left + count) return 0;
  return first + column - left;
}

void drawHole(rt::Canvas& canvas, const rt::Rect& r, bool peg) {
  const double inset = r.w * 0.18;
  const rt::Rect pit{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
  canvas.fillEllipse(pit, rt::Colour::hex(kind_art::kWell));
  if (peg) {
    const double p = r.w * 0.08;
    const rt::Rect ball{r.x + p, r.y + p, r.w - 2 * p, r.h - 2 * p};
    canvas.fillEllipse(ball, rt::Colour::hex(kind_art::kAccent));
    canvas.strokeEllipse(ball, rt::Colour::hex(kind_art::kInk), 2);
  }
}

rt::ClipPtr makeHole() {
  auto hole = std::make_shared<rt::Clip>("PegHole");
  hole->setFrames(2);
  hole->autoPlay = false;
  hole->art = [](const rt::Clip& c, rt::Canvas& canvas) {
    drawHole(canvas, c.localBox(), c.currentFrame() <= PegSolitaire::kPeg);
    // The selection shows as a ring too, over the renderer's soft glow.
    if (c.glow) canvas.strokeEllipse(c.localBox(), rt::Colour::hex(kind_art::kSelected), 4);
  };
  return hole;
}

}  // namespace

// Built once on first use and then shared, as it depends on the shape of the board alone. Hole 1,
// at column 2, row 0, gets two entries: down to 9 over 4, and right to 3 over 2.
const std::array<std::vector<PegSolitaire::Jump>, PegSolitaire::kHoles>& PegSolitaire::jumps() {
  static const auto table = [] {
    std::array<std::vector<Jump>, kHoles> t;
    for (int a = 1; a <= kHoles; ++a) {
      const auto [c, r] = spot(a);
      // Up, left, down, right: two steps on, the middle hole on the board too.
      for (auto [dc, dr] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
        const int over = holeAt(c + dc, r + dr), to = holeAt(c + 2 * dc, r + 2 * dr);
        if (over && to) t[a - 1].push_back({to, over});
      }
    }
    return t;
  }();
  return table;
}

const PegSolitaire::Jump* PegSolitaire::jump(int from, int to) {
  if (from < 1 || from > kHoles) return nullptr;
  for (const Jump& j : jumps()[from - 1])
    if (j.to == to) return &j;
  return nullptr;
}

// Inverse of holeAt(): 17 lies past the rows starting at 1, 4 and 7 and falls in the one starting
// at 14, giving column 3, row 3. A number past the last hole gives the centre.
std::pair<int, int> PegSolitaire::spot(int number) {
  int first = 1;
  for (int row = 0; row < 7; ++row) {
    const auto [count, left] = kRows[row];
    if (number < first + count) return {left + number - first, row};
    first += count;
  }
  return {3, 3};
}

PegSolitaire::PegSolitaire(PegSolitaireParams params)
    : PuzzleClip("PegSolitaire", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  place({"mc",
         [this] {
           auto mc = std::make_shared<rt::Clip>("PegBoard");
           for (int n = 1; n <= kHoles; ++n) {
             auto q = makeHole();
             q->setName("q" + std::to_string(n));
             q->setBox(holeBox(n));
             mc->addChild(q);
           }
           auto t1 = makeHole();
           t1->setName("t1");
           t1->setBox(holeBox(kCentre));
           t1->mouseEnabled = false;
           mc->addChild(t1);
           if (params_.resetButton) {
             auto reset = std::make_shared<rt::Clip>("ResetButton");
             reset->setName("reset");
             reset->art = [](const rt::Clip& c, rt::Canvas& canvas) { kind_art::key(canvas, c.localBox(), "Reset"); };
             reset->setBox({w - 96, h - 44, 84, 34});
             mc->addChild(reset);
           }
           return mc;
         },
         {}, page, page, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  placeBlocker();
  setPageScript([this] { enterPage(); });
}

// The smaller of the two fits wins, so holes stay square and inside the clip. At 394 by 488 the
// width allows 50 and the height 60: holes are 50 wide, the left edge is 10, and hole 17 starts at
// 172, 196.
rt::Rect PegSolitaire::holeBox(int number) const {
  const double top = 34, margin = 10, gap = 4;
  const double size = std::min((w - 2 * margin - 6 * gap) / 7, (h - top - margin - 6 * gap) / 7);
  const double left = (w - (7 * size + 6 * gap)) / 2;
  const auto [c, r] = spot(number);
  return {left + c * (size + gap), top + r * (size + gap), size, size};
}

rt::Clip* PegSolitaire::hole(int number) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child("q" + std::to_string(number)) : nullptr;
}

// Gives the frames of the holes, hole n at index n - 1, or an empty list as soon as one is
// missing; there is no partial board.
std::vector<int> PegSolitaire::board() const {
  std::vector<int> out;
  for (int n = 1; n <= kHoles; ++n) {
    rt::Clip* q = hole(n);
    if (!q) return {};
    out.push_back(q->currentFrame());
  }
  return out;
}

void PegSolitaire::enterPage() {
  stop();
  // A peg selected before leaving the page must not count as the first press of the next visit.
  count_ = false;
  if (rt::Clip* mc = child("mc"))
    if (rt::Clip* t1 = mc->child("t1")) t1->visible = false;
  // This fills the holes with pegs, the centre included, so it has to run before the centre is
  // emptied below.
  startfun();
  if (rt::Clip* b = blocker()) b->visible = false;
  // The holes are fresh on every visit, so every visit starts from the start position.
  if (rt::Clip* centre = hole(kCentre)) centre->gotoAndStop(kEmpty);
  if (showSolvedIfDone()) return;
  offerSkip();
}

void PegSolitaire::startfun() {
  for (int n = 1; n <= kHoles; ++n) {
    rt::Clip* q = hole(n);
    if (!q) continue;
    q->gotoAndStop(kPeg);
    q->buttonMode = true;
    q->on(rt::PointerType::Press, "click_fun", [this, q](rt::PointerEvent&) { click_fun(*q); });
  }
  rt::Clip* mc = child("mc");
  if (rt::Clip* reset = mc ? mc->child("reset") : nullptr) {
    reset->buttonMode = true;
    reset->on(rt::PointerType::Press, "resetclick_fun", [this](rt::PointerEvent&) { resetclick_fun(); });
  }
}

void PegSolitaire::clearGlow() {
  for (int n = 1; n <= kHoles; ++n)
    if (rt::Clip* q = hole(n)) q->glow.reset();
}

// The first press selects a peg; the second ends the selection whether or not a jump follows.
// Pressing another peg therefore drops the selection instead of moving it, and a further press is
// needed to select again. The hole's number comes from its name: "q17" is 17.
void PegSolitaire::click_fun(rt::Clip& pressed) {
  const int n = numberInName(pressed.name());
  const int frame = pressed.currentFrame();
  if (!count_) {
    // Only a peg can be selected.
    if (frame == kEmpty) return;
    st_ = n;
    count_ = true;
    pressed.glow = rt::Glow{0xFFFFFF, 4};
    return;
  }
  count_ = false;
  if (frame == kEmpty && jump(st_, n)) startMove(st_, n);
  clearGlow();
}

// The start hole empties at once, the jumped one after `emptyMs`, and the target fills when `t1`
// arrives after `moveMs`.
void PegSolitaire::startMove(int from, int to) {
  rt::Clip* mc = child("mc");
  rt::Clip* start = hole(from);
  rt::Clip* target = hole(to);
  rt::Clip* t1 = mc ? mc->child("t1") : nullptr;
  const Jump* j = jump(from, to);
  if (!start || !target || !t1 || !j) return;

  // What the board holds once the jump is done: the win is decided on this even if the view goes.
  std::vector<int> after = board();
  // A jump from 5 to 17 over 10 empties entries 4 and 9 and fills entry 16.
  after[from - 1] = kEmpty;
  after[j->over - 1] = kEmpty;
  after[to - 1] = kPeg;

  if (rt::Clip* b = blocker()) b->visible = true;
  t1->visible = true;
  t1->setBox(holeBox(from));
  t1->gotoAndStop(kPeg);
  start->gotoAndStop(kEmpty);
  const rt::Rect dest = holeBox(to);
  auto& scheduler = rt::Runtime::current().scheduler();
  // `ddd`: the jumped-over hole empties while the peg passes it.
  rt::ClipWeak overWeak = hole(j->over)->weak_from_this();
  scheduler.delay(
      params_.emptyMs, [overWeak] {
        if (rt::ClipPtr over = overWeak.lock()) over->gotoAndStop(kEmpty);
      },
      owner(), overWeak);
  rt::ClipWeak startWeak = start->weak_from_this(), targetWeak = target->weak_from_this();
  rt::Tween::to(*t1, params_.moveMs, {{rt::TweenProp::X, dest.x}, {rt::TweenProp::Y, dest.y}},
                [this, startWeak, targetWeak] {
                  // `truefun`, the picture of the jump's end; the board is alive when this runs.
                  if (rt::Clip* b = blocker()) b->visible = false;
                  if (rt::Clip* m = child("mc"))
                    if (rt::Clip* t = m->child("t1")) t->visible = false;
                  if (rt::ClipPtr s = startWeak.lock()) s->gotoAndStop(kEmpty);
                  if (rt::ClipPtr t = targetWeak.lock()) t->gotoAndStop(kPeg);
                });
  // Runs right after the picture above (same time, made later), and also without the board.
  scheduler.delay(
      params_.moveMs, [weak = weak_from_this(), ref = LevelRef(*this), params = params_, after] {
        // Nothing here needs the board to exist: it is held weakly, and the parameters and the
        // resulting position are copies. The step has no owner, so it is not tied to the clip.
        truefunData(weak, ref, params, after);
      },
      rt::kNoOwner);
}

void PegSolitaire::resetclick_fun() {
  for (int n = 1; n <= kHoles; ++n)
    if (rt::Clip* q = hole(n)) q->gotoAndStop(kPeg);
  if (rt::Clip* centre = hole(kCentre)) centre->gotoAndStop(kEmpty);
}

void PegSolitaire::unhookHoles() {
  for (int n = 1; n <= kHoles; ++n) {
    if (rt::Clip* q = hole(n)) {
      q->buttonMode = false;
      // The event and name must match those startfun() hooked, or the handler would stay on.
      q->off(rt::PointerType::Press, "click_fun");
    }
  }
  // A won board offers no skip.
  if (rt::Clip* skip = child("skip")) skip->visible = false;
}

void PegSolitaire::truefunData(rt::ClipWeak board, LevelRef ref, const PegSolitaireParams& params,
                               std::vector<int> after) {
  LevelAccess* ctx = ref.get();
  if (!ctx) return;
  rt::ClipPtr self = board.lock();
  const bool alive = self && !self->destroyed();
  // The blocker keeps every press off the board during a jump, so the board it made is `after`.
  const int empty = static_cast<int>(std::count(after.begin(), after.end(), kEmpty));
  rt::Log::line(std::to_string(empty));
  // With 33 holes, 32 empty ones mean a single peg is left, wherever it stands. The flag test
  // keeps an already solved puzzle from being won a second time.
  if (empty != kHoles - 1 || ctx->flag(params.puzzle.solvedFlag)) return;
  // The holes are unhooked only while the board is alive; winAfterWait() is called either way and
  // gets the weak pointer.
  if (alive) static_cast<PegSolitaire&>(*self).unhookHoles();
  winAfterWait(board, ref, params.puzzle, params.blockMs, params.finishMs, true,
               [](PuzzleClip& shown) { static_cast<PegSolitaire&>(shown).showSolvedView(); });
}

void PegSolitaire::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 4, w, 26}, "Jump pegs until one is left", 18);
}

}  // namespace engine
