/*
 * Runs a belt whose state is the current frame of its slot clips. A drop on the entry slot goes
 * through itemfuns2() to beltStep(), which works out the result at once with step() and then plays
 * the same move on screen through tweens, funh() and pass(). The goal is tested on the worked-out
 * result and not on the clips, so it needs no open view. From the drop to the last pass, moving_
 * and unhook() keep input away; startfunn() then brings it back.
 */
#include "levels/level14/conveyor_belt.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace levels::level14 {
namespace {

using engine::kind_art::kInk;

// A slot or a moving copy: frame 1 empty, frame k + 1 piece k.
rt::ClipPtr makeCell(const char* kind, std::vector<std::string> faces, bool entry) {
  auto cell = std::make_shared<rt::Clip>(kind);
  // One frame more than there are pieces, because frame 1 stands for empty. autoPlay is off since
  // the frame is data here: a cell that played would change what the belt holds.
  cell->setFrames(ConveyorBelt::kPieces + 1);
  cell->autoPlay = false;
  cell->mouseEnabled = false;  // the belt takes drops, never presses
  cell->art = [faces = std::move(faces), entry](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    const int k = c.currentFrame() - 1;
    if (k < 1) {
      canvas.fillRoundRect(r, 4, rt::Colour::hex(engine::kind_art::kWell));
      canvas.strokeRoundRect(r, 4, rt::Colour::hex(entry ? engine::kind_art::kAccent : engine::kind_art::kKeyEdge),
                             entry ? 3 : 1);
      if (entry) canvas.text("IN", r, engine::kind_art::fitSize(r, 2), rt::Colour::hex(engine::kind_art::kAccent));
      return;
    }
    const std::string f = k - 1 < static_cast<int>(faces.size()) ? faces[k - 1] : std::to_string(k);
    engine::kind_art::key(canvas, r, f, engine::kind_art::pieceColour(k));
  };
  return cell;
}

}  // namespace

// Does on plain numbers what the screen shows later, so both must follow the same passes. Over
// eight steps the first piece rests on 2, 3, 5, 6, 7, 10, 11 and 12, reaching 12 as the eighth
// lands on 2. Each step leaves slots 4, 8 and 9 empty, so the passes write over empty slots and
// lose no piece.
std::vector<int> ConveyorBelt::step(std::vector<int> s, int piece) {
  s.resize(kSlots, kEmpty);
  auto at = [&s](int i) -> int& { return s[i - 1]; };
  at(1) = piece + 1;
  // Runs from the far end down; counting up would copy slot 1 into every slot.
  for (int i = kSlots; i >= 2; --i) at(i) = at(i - 1);  // the shift; slot 12's old content leaves
  at(1) = kEmpty;
  // 8 to 9 must come before 9 to 10: a piece on 8 then ends on 10, while in the other order it
  // would stop on 9.
  for (auto [from, to] : {std::pair{4, 5}, {8, 9}, {9, 10}}) {
    at(to) = at(from);
    at(from) = kEmpty;
  }
  return s;
}

bool ConveyorBelt::goalMet(const std::vector<int>& s, const std::vector<std::pair<int, int>>& goal) {
  // all_of is true for an empty range, so without this line a belt with no goal would be solved by
  // its first step.
  if (goal.empty()) return false;
  return std::all_of(goal.begin(), goal.end(), [&s](const auto& g) {
    return g.first >= 1 && g.first <= static_cast<int>(s.size()) && s[g.first - 1] == g.second;
  });
}

// Taking the puzzle, width and height from params before params_ moves it is sound, since a base
// class is initialised before the members.
ConveyorBelt::ConveyorBelt(ConveyorBeltParams params)
    : DragPuzzle("ConveyorBelt", params.puzzle, params.width, params.height, kPieces), params_(std::move(params)) {
  const int page = pageFrame();
  for (int i = 1; i <= kSlots; ++i)
    place({"m" + std::to_string(i), [this, i] { return makeCell("BeltSlot", params_.faces, i == 1); }, slotBox(i),
           page, page});
  // Eleven copies for twelve slots: slot 12 has no next slot to move to.
  for (int i = 1; i < kSlots; ++i)
    place({"mo" + std::to_string(i), [this] { return makeCell("BeltCopy", params_.faces, false); }, slotBox(i), page,
           page, [](rt::Clip& c) { c.visible = false; }});
  for (int k = 1; k <= kPieces; ++k)
    place({"s" + std::to_string(k),
           [this, k] {
             auto p = std::make_shared<rt::Clip>("BeltPiece");
             p->art = [f = face(k), k](const rt::Clip& c, rt::Canvas& canvas) {
               engine::kind_art::key(canvas, c.localBox(), f, engine::kind_art::pieceColour(k));
             };
             return p;
           },
           pieceBox(k), page, page});
  place({"reset_bt",
         [] {
           auto b = std::make_shared<rt::Clip>("BeltReset");
           b->art = [](const rt::Clip& c, rt::Canvas& canvas) { engine::kind_art::key(canvas, c.localBox(), "Reset"); };
           return b;
         },
         {w - 110, h - 50, 96, 40}, page, page});
  setPageScript([this] { enterPage(); });
}

ConveyorBelt::~ConveyorBelt() = default;

std::string ConveyorBelt::face(int k) const {
  return k - 1 < static_cast<int>(params_.faces.size()) ? params_.faces[k - 1] : std::to_string(k);
}

rt::Rect ConveyorBelt::slotBox(int i) const {
  // The belt runs left to right across the upper half, the entry slot first.
  const double gap = 4, size = std::min(48.0, (w - 20 - gap * (kSlots - 1)) / kSlots);
  // At width 640 a slot is (640 - 20 - 44) / 12 = 48 wide and left is (640 - 620) / 2 = 10. A
  // wider belt keeps 48 and only gains margin.
  const double left = (w - (kSlots * size + (kSlots - 1) * gap)) / 2;
  return {left + (i - 1) * (size + gap), 70, size, size};
}

rt::Rect ConveyorBelt::pieceBox(int k) const {
  // The pieces in a row below the belt, out of order so the row does not give the answer away.
  static constexpr int kSpot[kPieces] = {5, 2, 7, 0, 3, 6, 1, 4};
  // kSpot holds each place from 0 to 7 once, so no two pieces overlap: piece 4 stands leftmost and
  // piece 3 rightmost.
  const double size = slotBox(1).w, gap = 14;
  const double left = (w - (kPieces * size + (kPieces - 1) * gap)) / 2;
  return {left + kSpot[(k - 1) % kPieces] * (size + gap), 170, size, size};
}

std::vector<int> ConveyorBelt::belt() const {
  std::vector<int> s;
  for (int i = 1; i <= kSlots; ++i)
    if (rt::Clip* m = slot(i)) s.push_back(m->currentFrame());
  return s;
}

void ConveyorBelt::enterPage() {
  stop();
  level().enabletrue();
  moving_ = false;
  drag_.forget();
  startfunn();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void ConveyorBelt::startfunn() {
  DragPuzzle::startfunn();
  if (rt::Clip* r = resetButton()) {
    r->buttonMode = true;
    r->on(rt::PointerType::Press, "reset_btfun1", [this](rt::PointerEvent&) { reset_btfun1(); });
  }
}

// Handlers are taken off by name, so the strings here must match those they were hooked with, such
// as "reset_btfun1" in startfunn().
void ConveyorBelt::unhook() {
  for (int k = 1; k <= kPieces; ++k)
    if (rt::Clip* p = piece(k)) {
      p->buttonMode = false;
      p->off(rt::PointerType::Press, "itemfun1");
    }
  if (rt::Clip* r = resetButton()) {
    r->buttonMode = false;
    r->off(rt::PointerType::Press, "reset_btfun1");
  }
}

void ConveyorBelt::itemfuns2() {
  // Hooks come back first, so a drop that misses can simply return. On a hit beltStep() removes
  // them again, which is why this call cannot move to the end.
  startfunn();
  rt::Clip* p = drag_.piece();
  rt::Clip* entry = slot(1);
  if (!p || !entry || !entry->hitTestObject(*p)) {
    resetfun();
    return;
  }
  drag_.end();
  p->visible = false;
  drag_.forget();
  // The number is asked for after forget(), so heldNumber() has to outlast that call.
  beltStep(heldNumber());
}

void ConveyorBelt::beltStep(int k) {
  moving_ = true;
  // Must be read before the lines below, which overwrite the slots' frames.
  const std::vector<int> after = step(belt(), k);
  // Puts the new piece on the entry slot, so that copy 1 carries it to slot 2 like the rest.
  slot(1)->gotoAndStop(k + 1);
  for (int i = 1; i < kSlots; ++i) {
    rt::Clip* c = copy(i);
    rt::Clip* m = slot(i);
    const rt::Rect to = slotBox(i + 1);
    c->setBox(slotBox(i));
    c->gotoAndStop(m->currentFrame());
    c->visible = true;
    m->gotoAndStop(kEmpty);
    // The tweens all take the same time, so only the last copy reports back and funh() runs once
    // for the whole belt.
    rt::Tween::to(*c, params_.shiftMs, {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}},
                  i == kSlots - 1 ? std::function<void()>([this] { funh(); }) : std::function<void()>());
  }
  rt::Log::line("shift starts, mo1 at " + std::to_string(copy(1)->currentFrame()));
  unhook();

  // The goal test is a data step: it runs once the passes are done, also after the view is left.
  rt::Runtime::current().scheduler().delay(
      params_.shiftMs + params_.secondPassMs,
      [weak = weak_from_this(), ref = engine::LevelRef(*this), params = params_, after] {
        // Works from copies of the parameters and the result and does not touch `this`, which may
        // be gone by now. With the default times it runs 1300 ms after the drop, and the solved
        // view follows 500 ms later.
        engine::LevelAccess* ctx = ref.get();
        if (!ctx || ctx->flag(params.puzzle.solvedFlag) || !goalMet(after, params.goal)) return;
        ctx->enablefalse();
        ctx->setFlag(params.puzzle.solvedFlag);
        rt::Runtime::current().scheduler().delay(
            params.winDelayMs,
            [weak, ref] {
              rt::ClipPtr self = weak.lock();
              if (self && !self->destroyed()) {
                static_cast<ConveyorBelt&>(*self).showSolvedView();  // its last frame lifts the lock
              } else if (engine::LevelAccess* c = ref.get()) {
                c->enabletrue();  // the view was left: no solved view comes to lift it
              }
            },
            rt::kNoOwner);
      },
      rt::kNoOwner);
}

void ConveyorBelt::funh() {
  std::vector<int> carried;
  for (int i = 1; i < kSlots; ++i) {
    rt::Clip* c = copy(i);
    c->visible = false;
    carried.push_back(c->currentFrame());
  }
  // Copy i lands on slot i + 1, so copy 11 replaces what slot 12 held, which leaves the belt.
  for (int i = 1; i < kSlots; ++i) slot(i + 1)->gotoAndStop(carried[i - 1]);
  rt::Log::line("shift ends, mo1 at " + std::to_string(carried[0]));
  pass(4, 5);
  auto later = [this](int ms, std::function<void()> fn) {
    rt::Runtime::current().scheduler().delay(ms, std::move(fn), owner(), weak_from_this());
  };
  // firstPassMs has to stay below secondPassMs. Otherwise 9 to 10 would run before 8 to 9, and the
  // screen would differ from step().
  later(params_.firstPassMs, [this] { pass(8, 9); });
  later(params_.secondPassMs, [this] {
    pass(9, 10);
    moving_ = false;
    if (!solved()) startfunn();
  });
}

void ConveyorBelt::pass(int from, int to) {
  rt::Clip* a = slot(from);
  rt::Clip* b = slot(to);
  if (!a || !b) return;  // the solved view came first (a paid skip)
  b->gotoAndStop(a->currentFrame());
  a->gotoAndStop(kEmpty);
}

void ConveyorBelt::reset_btfun1() {
  // During a shift the copies still hold the contents, and funh() would write them back onto the
  // emptied belt.
  if (moving_) return;
  for (int k = 1; k <= kPieces; ++k)
    if (rt::Clip* p = piece(k)) {
      const rt::Rect home = pieceBox(k);
      p->x = home.x;
      p->y = home.y;
      p->visible = true;
    }
  for (int i = 1; i <= kSlots; ++i)
    if (rt::Clip* m = slot(i)) m->gotoAndStop(kEmpty);
}

void ConveyorBelt::showSkipWin() {
  resetfun();
  showSolvedViewAfter(params_.skipDelayMs);
}

void ConveyorBelt::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  engine::kind_art::caption(canvas, {0, 8, w, 26}, "Drag the pieces onto the IN slot", 18);
  canvas.fillRect({slotBox(1).x - 6, slotBox(1).y + slotBox(1).h + 4, slotBox(kSlots).x + slotBox(kSlots).w - slotBox(1).x + 12, 8},
                  rt::Colour::hex(kInk));
}

}  // namespace levels::level14
