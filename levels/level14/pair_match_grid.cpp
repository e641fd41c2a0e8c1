/*
 * Runs two puzzles in one clip: a letter keypad on frame 1 and, behind it, a grid of tiles cleared
 * in pairs. The keypad counts right keys in a row in cout_ and sets a flag of its own, so a later
 * visit goes past it. On the grid st_ holds the first pick, count_ tells whether a pick is waiting
 * and countvar_ counts cleared pairs. click_fun() judges each press and truefun() follows it after
 * a delay. The last pair starts a win that does not depend on the view staying open.
 */
#include "levels/level14/pair_match_grid.h"

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace levels::level14 {
namespace {

namespace art = engine::kind_art;

rt::ClipPtr makeButton(const char* kind, std::string caption) {
  auto b = std::make_shared<rt::Clip>(kind);
  b->art = [caption = std::move(caption)](const rt::Clip& c, rt::Canvas& canvas) {
    art::key(canvas, c.localBox(), caption);
  };
  return b;
}

}  // namespace

int PairMatchGrid::partner(int n) {
  // Partners are 1 and 2, 3 and 4, and so on: 5 gives 6 and 6 gives 5. A number out of range gives
  // 0, which is no tile.
  if (n < 1 || n > kTiles) return 0;
  return n % 2 ? n + 1 : n - 1;
}

PairMatchGrid::PairMatchGrid(PairMatchGridParams params)
    : PuzzleClip("PairMatchGrid", params.puzzle, params.width, params.height), params_(std::move(params)) {
  // Frame 1: the keypad.
  for (int k = 1; k <= kKeys; ++k) {
    const std::string letter =
        k - 1 < static_cast<int>(params_.letters.size()) ? params_.letters[k - 1] : std::to_string(k);
    place({"N" + std::to_string(k), [letter] { return makeButton("LetterKey", letter); }, keyBox(k), 1, 1});
  }
  place({"txt",
         [this] {
           auto t = std::make_shared<rt::Clip>("StarText");
           t->mouseEnabled = false;
           // Captures `this` and not the text, so each drawing shows the stars typed so far.
           t->art = [this](const rt::Clip& c, rt::Canvas& canvas) {
             canvas.fillRoundRect(c.localBox(), 4, rt::Colour::hex(art::kWell));
             canvas.text(txt_, c.localBox(), 22, rt::Colour::hex(art::kLightInk), rt::Align::Left);
           };
           return t;
         },
         {20, 40, w - 40, 36}, 1, 1});
  place({"RESET", [] { return makeButton("KeypadReset", "Clear"); }, {w / 2 - 130, h - 56, 120, 42}, 1, 1});
  place({"ENTERR", [] { return makeButton("KeypadEnter", "Enter"); }, {w / 2 + 10, h - 56, 120, 42}, 1, 1});
  setScript(1, [this] { enterKeypad(); });

  // Frame 3: the grid in its holder, and the blocker over it.
  const int page = pageFrame();
  place({"mc",
         [this] {
           auto holder = std::make_shared<rt::Clip>("TileHolder");
           for (int n = 1; n <= kTiles; ++n) {
             auto t = std::make_shared<rt::Clip>("PairTile");
             t->setName("a" + std::to_string(n));
             t->setFrames(2);
             t->autoPlay = false;
             // Integer division gives tiles 1 and 2 pair 1, and tiles 3 and 4 pair 2. It has to
             // agree with partner(), or tiles with the same face would not match.
             const int pair = (n + 1) / 2;
             const std::string f = pair - 1 < static_cast<int>(params_.faces.size()) ? params_.faces[pair - 1]
                                                                                     : std::to_string(pair);
             t->art = [f, pair](const rt::Clip& c, rt::Canvas& canvas) {
               const rt::Rect r = c.localBox();
               if (c.currentFrame() == kFlash) {
                 canvas.fillRoundRect(r, 6, rt::Colour::hex(0xBF616A));
                 canvas.text("X", r, art::fitSize(r, 1), rt::Colour::hex(art::kLightInk));
               } else {
                 art::key(canvas, r, f, art::pieceColour(pair));
               }
               if (c.glow) canvas.strokeRoundRect(r, 6, rt::Colour::hex(0xFF0000), 4);
             };
             t->setBox(tileBox(n));
             holder->addChild(t);
           }
           return holder;
         },
         {0, 0, w, h}, page, page});
  placeBlocker();
  setPageScript([this] { enterGrid(); });
}

rt::Rect PairMatchGrid::keyBox(int k) const {
  // Three rows of nine letters.
  const int cols = 9, row = (k - 1) / cols, col = (k - 1) % cols;
  const double gap = 4, size = std::min(48.0, (w - 20 - gap * (cols - 1)) / cols);
  const double left = (w - (cols * size + (cols - 1) * gap)) / 2;
  return {left + col * (size + gap), 90 + row * (size + 8), size, size};
}

rt::Rect PairMatchGrid::tileBox(int n) const {
  // Six columns by four rows, the partners apart (a fixed shuffle of the places).
  static constexpr int kPlace[kTiles] = {7, 16, 2, 21, 11, 4, 19, 0, 14, 9, 23, 5,
                                         1, 18, 12, 8, 22, 3, 10, 17, 6, 20, 15, 13};
  // Places count from 0 along the rows: tile 1 has place 7, row 1 and column 1, and its partner
  // tile 2 has place 16, row 2 and column 4. Each place occurs once in kPlace, so no tiles
  // overlap.
  const int spot = kPlace[(n - 1) % kTiles], cols = 6, row = spot / cols, col = spot % cols;
  const double gap = 8, top = 40;
  const double size = std::min((w - 20 - gap * (cols - 1)) / cols, (h - top - 10 - gap * 3) / 4);
  const double left = (w - (cols * size + (cols - 1) * gap)) / 2;
  return {left + col * (size + gap), top + row * (size + gap), size, size};
}

// The tiles are children of the holder and not of this clip, and exist only on the page frame.
// Callers must expect null, above all in delayed calls.
rt::Clip* PairMatchGrid::tile(int n) const {
  rt::Clip* holder = onPage() ? child("mc") : nullptr;
  return holder ? holder->child("a" + std::to_string(n)) : nullptr;
}

std::vector<engine::PuzzleClip::ItemUse> PairMatchGrid::itemUses() const {
  std::vector<ItemUse> uses = PuzzleClip::itemUses();
  // An item number of 0 or less means that the keypad uses no item; enterfun() makes the same
  // test.
  if (params_.keypadItem > 0) uses.push_back({params_.keypadFlag, params_.keypadItem});
  return uses;
}

void PairMatchGrid::enterKeypad() {
  stop();
  cout_ = 0;
  auto& ctx = level();
  // Tested before the keypad flag, because a solved puzzle normally has that flag too and would
  // otherwise be sent to the cover or the grid.
  if (solved()) {
    gotoAndStop(lastFrame());
    return;
  }
  if (ctx.flag(params_.keypadFlag)) {
    gotoAndStop(coverFrame() > 0 ? coverFrame() : pageFrame());
    return;
  }
  txt_.clear();
  for (int k = 1; k <= kKeys; ++k)
    if (rt::Clip* c = key(k)) {
      c->buttonMode = true;
      c->on(rt::PointerType::Click, "clickfun", [this, k](rt::PointerEvent&) { clickfun(k); });
    }
  if (rt::Clip* r = child("RESET"))
    r->on(rt::PointerType::Click, "refun", [this](rt::PointerEvent&) {
      cout_ = 0;
      txt_.clear();
    });
  if (rt::Clip* e = child("ENTERR")) e->on(rt::PointerType::Click, "enterfun", [this](rt::PointerEvent&) { enterfun(); });
}

// Only the current run counts, not the number of stars. With the code 10, 4, 8, the keys 3, 10, 4,
// 8 pass, but 10, 10, 4, 8 fail: the second 10 breaks the run and is not taken as a new start. A
// key typed after the complete code also sets the count back to 0, so Enter has to follow the last
// letter directly.
void PairMatchGrid::clickfun(int k) {
  level().playsound("but1");
  txt_ += "*";
  // The key that breaks a run does not start a new one.
  const bool next = cout_ < static_cast<int>(params_.code.size()) && params_.code[cout_] == k;
  cout_ = next ? cout_ + 1 : 0;
}

void PairMatchGrid::enterfun() {
  auto& ctx = level();
  ctx.playsound("but1");
  // A refused Enter leaves the count and the stars as they are, so a right code stays entered
  // while a prerequisite is missing.
  if (cout_ != static_cast<int>(params_.code.size()) || !ctx.all(params_.keypadPrerequisites)) return;
  for (int k = 1; k <= kKeys; ++k)
    if (rt::Clip* c = key(k)) {
      c->buttonMode = false;
      c->off(rt::PointerType::Click, "clickfun");
    }
  if (params_.keypadItem > 0) ctx.visiblefalse(params_.keypadItem);
  // Set before the delay, so leaving during the wait does not lose the keypad: enterKeypad() moves
  // on at the next visit.
  ctx.setFlag(params_.keypadFlag);
  const int next = coverFrame() > 0 ? coverFrame() : pageFrame();
  rt::Runtime::current().scheduler().delay(
      params_.keypadDelayMs, [this, next] { gotoAndStop(next); }, owner(), weak_from_this());
}

// On an unopened keypad a skip passes the keypad alone, by typing the code through the usual
// handlers so that item, flag and frame change follow as in play. In other states the base class
// decides. Missing prerequisites return false before a key is typed.
bool PairMatchGrid::winAsSkipped() {
  auto& ctx = level();
  if (destroyed() || solved() || currentFrame() != 1 || ctx.flag(params_.keypadFlag))
    return PuzzleClip::winAsSkipped();
  if (!ctx.all(params_.keypadPrerequisites)) return false;
  // A half-typed run would make the first key of the code count as wrong.
  cout_ = 0;
  for (int k : params_.code) clickfun(k);
  enterfun();
  return true;
}

// Cleared pairs are not kept between visits: the counters go back to 0 and hidden tiles are shown
// and hooked again.
void PairMatchGrid::enterGrid() {
  stop();
  level().enabletrue();
  count_ = false;
  st_ = st1_ = countvar_ = 0;
  if (showSolvedIfDone()) return;
  for (int n = 1; n <= kTiles; ++n)
    if (rt::Clip* t = tile(n)) {
      t->gotoAndStop(kFace);
      t->visible = true;
      t->buttonMode = true;
      t->on(rt::PointerType::Press, "click_fun", [this, n](rt::PointerEvent&) { click_fun(n); });
    }
  if (rt::Clip* b = blocker()) b->visible = false;
}

void PairMatchGrid::clearGlow() {
  for (int n = 1; n <= kTiles; ++n)
    if (rt::Clip* t = tile(n)) t->glow.reset();
}

void PairMatchGrid::unhookTiles() {
  for (int n = 1; n <= kTiles; ++n)
    if (rt::Clip* t = tile(n)) {
      t->buttonMode = false;
      t->off(rt::PointerType::Press, "click_fun");
    }
}

void PairMatchGrid::click_fun(int n) {
  rt::Clip* t = tile(n);
  if (!t) return;
  st1_ = n;
  rt::Log::line(std::to_string(n));
  rt::Clip* shield = blocker();
  auto& scheduler = rt::Runtime::current().scheduler();
  if (!count_) {
    st_ = n;
    count_ = true;
    t->glow = rt::Glow{0xFF0000, 4};
    // A tile still showing a wrong pair cannot be a first pick, so the pick is taken back and the
    // next press starts afresh.
    if (t->currentFrame() == kFlash) {
      clearGlow();
      count_ = false;
    } else {
      if (shield) shield->visible = true;
      t->gotoAndStop(kFace);
    }
  } else {
    count_ = false;
    rt::Clip* first = tile(st_);
    // Pressing the same tile twice is a wrong pair, since no tile is its own partner; it flashes
    // and turns back.
    if (first && partner(n) == st_) {
      first->visible = false;
      t->visible = false;
      for (rt::Clip* c : {first, t}) {
        c->buttonMode = false;
        c->off(rt::PointerType::Press, "click_fun");
      }
      if (shield) shield->visible = true;
      ++countvar_;
      t->gotoAndStop(kFlash);
      // With 24 tiles this is the twelfth pair.
      if (countvar_ == kTiles / 2)
        // The win's data runs also after the view is left.
        winAfterWait(weak_from_this(), engine::LevelRef(*this), puzzle(), params_.pickMs + params_.blockMs,
                     params_.finishMs, true, [](PuzzleClip& shown) { static_cast<PairMatchGrid&>(shown).showSolvedView(); });
    } else {
      t->gotoAndStop(kFlash);
      // Copied because another press may change st_ before flashMs has passed.
      const int a = st_, b = n;
      scheduler.delay(
          params_.flashMs,
          [this, a, b] {
            for (int m : {a, b})
              if (rt::Clip* c = tile(m)) c->gotoAndStop(kFace);
          },
          owner(), weak_from_this());
    }
    clearGlow();
  }
  scheduler.delay(params_.pickMs, [this] { truefun(); }, owner(), weak_from_this());
}

void PairMatchGrid::truefun() {
  if (rt::Clip* b = blocker()) b->visible = false;
  // Reached after every press, but the tiles are unhooked only once all pairs are cleared.
  if (countvar_ != kTiles / 2) return;
  rt::Log::line("successsssssssssssss");
  unhookTiles();
}

void PairMatchGrid::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (currentFrame() == 1) art::caption(canvas, {0, 6, w, 26}, "Type the word", 18);
  if (onPage()) art::caption(canvas, {0, 6, w, 26}, "Clear the tiles in matching pairs", 18);
}

}  // namespace levels::level14
