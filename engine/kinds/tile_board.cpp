/*
 * Runs a board of numbered cells whose contents are frame numbers, both for swapping tiles and for
 * sliding pieces into holes. enterPage() picks the starting or the saved layout and startfun()
 * puts it into the cells. click_fun() turns taps into a pair of cells, and startMove() or
 * startFlip() animates their exchange while the blocker is up. When the motion's time is over,
 * truefunData() saves the layout, tests the goal and starts the win; it is handed copies, so a
 * move still counts when the board has gone meanwhile.
 */
#include "engine/kinds/tile_board.h"

#include <algorithm>
#include <cmath>

#include "engine/kinds/cell_grid.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/kinds/plain_button.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace engine {
namespace {

constexpr int kDefaultLayoutEntries = 65;  // "" then 64 ones

// Faces are listed from frame 1, so frame 3 shows faces[2], and a frame past the list shows its
// own number. A hole frame of 0 turns the hole picture off.
void drawTile(rt::Canvas& canvas, const rt::Rect& r, int frame, int holeFrame,
              const std::vector<std::string>& faces) {
  if (holeFrame > 0 && frame >= holeFrame) {
    canvas.fillRoundRect(r, 6, rt::Colour::hex(kind_art::kWell));
    canvas.strokeRoundRect(r, 6, rt::Colour::hex(kind_art::kPanelEdge), 2);
    return;
  }
  const std::string face = frame >= 1 && frame <= static_cast<int>(faces.size()) ? faces[frame - 1]
                                                                                 : std::to_string(frame);
  kind_art::key(canvas, r, face, kind_art::pieceColour(frame));
}

rt::ClipPtr makeTile(const BoardParams& params, int frames) {
  auto tile = std::make_shared<rt::Clip>("Tile");
  tile->setFrames(frames);
  tile->autoPlay = false;
  tile->art = [hole = params.holeFrame, faces = params.faces](const rt::Clip& c, rt::Canvas& canvas) {
    drawTile(canvas, c.localBox(), std::max(1, c.currentFrame()), hole, faces);
    // The selection shows as an outline too, over the renderer's soft glow.
    if (c.glow) canvas.strokeRoundRect(c.localBox(), 6, rt::Colour::hex(kind_art::kSelected), 4);
  };
  return tile;
}

}  // namespace

// The base class is initialised before params_, so it reads the puzzle, width and height before
// params is moved from.
TileBoard::TileBoard(std::string kind, BoardParams params)
    : PuzzleClip(std::move(kind), params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  place({"mc",
         [this] {
           auto mc = std::make_shared<rt::Clip>("BoardCells");
           for (int k = 1; k <= params_.cells; ++k) {
             auto cell = makeTile(params_, frames());
             cell->setName(params_.cellName + std::to_string(k));
             cell->setBox(cellBox(k));
             mc->addChild(cell);
           }
           // These two copies do the travelling in a slide. They take no mouse input, and their
           // box here is provisional: startMove() gives them a place and a frame each time.
           for (const char* copy : {"t1", "t2"}) {
             auto t = makeTile(params_, frames());
             t->setName(copy);
             t->setBox(cellBox(1));
             t->mouseEnabled = false;
             mc->addChild(t);
           }
           return mc;
         },
         {}, page, page, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  placeBlocker();
  if (params_.resetButton)
    place({"RESET", [] { return std::make_shared<PlainButton>(PlainButtonParams{.caption = "Reset", .width = 90, .height = 30}); }, {}, page, page,
           [this](rt::Clip& b) {
             b.setBox({8, 4, 90, 30});  // top left: a skip copy has its `skip` top right
             b.on(rt::PointerType::Click, "resetfun", [this](rt::PointerEvent&) { resetCells(); });
           }});
  setPageScript([this] { enterPage(); });
}

void TileBoard::resetCells() {
  // A selection would outlive the contents it remembers, so the reset ends it first.
  count_ = false;
  clearGlow();
  // A short start list is filled up with frame 1: {3, 2} on four cells becomes {3, 2, 1, 1}.
  // enterPage() and readLayout() fill it the same way and must stay in step with this. The reset
  // itself saves nothing.
  std::vector<int> frames = params_.start;
  frames.resize(params_.cells, 1);
  for (int k = 1; k <= params_.cells; ++k)
    if (rt::Clip* c = cell(k)) c->gotoAndStop(frames[k - 1]);
}

// A given count wins; otherwise it is the highest frame named by the hole, the start or the goal.
// Hole frame 5 with pieces up to 3 gives 5. readLayout() takes the result as its upper limit, so
// lowering it can make stored layouts invalid.
int TileBoard::frameCount(const BoardParams& params) {
  if (params.contentFrames > 0) return params.contentFrames;
  int highest = std::max(1, params.holeFrame);
  for (int f : params.start) highest = std::max(highest, f);
  for (int f : params.goal) highest = std::max(highest, f);
  return highest;
}

int TileBoard::frames() const { return frameCount(params_); }

rt::Clip* TileBoard::cell(int number) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child(params_.cellName + std::to_string(number)) : nullptr;
}

std::vector<int> TileBoard::layout() const {
  return cellFrames(params_.cells, [this](int k) { return cell(k); });
}

rt::Rect TileBoard::cellBox(int number) const {
  return gridOf(params_.grid, params_.columns, params_.cells).box(cellPlace(params_.grid, params_.columns, number), w, h);
}

// Cell k is stored at entry k and entry 0 is not looked at, so nine cells need a list of at least
// ten; further entries are ignored. An empty result makes enterPage() deal the starting layout
// again.
std::optional<std::vector<int>> TileBoard::readLayout(const BoardParams& params, const rt::Value& value) {
  if (!value.isList()) return std::nullopt;
  const rt::List& list = value.asList();
  if (static_cast<int>(list.size()) < params.cells + 1) return std::nullopt;
  std::vector<int> frames;
  for (int k = 1; k <= params.cells; ++k) {
    const rt::Value& v = list[k];
    if (!v.isNumber()) return std::nullopt;
    const double f = v.asNumber();
    // This must come before the cast to int, because converting a double that int cannot hold is
    // undefined.
    if (!std::isfinite(f) || f != std::floor(f) || f < 1 || f > frameCount(params)) return std::nullopt;
    frames.push_back(static_cast<int>(f));
  }
  if (!params.fixedPieces) return frames;
  // With fixed pieces the layout must be a rearrangement of the start, so the sorted lists are
  // compared: for start {1, 2, 3}, {3, 1, 2} is accepted and {1, 1, 3} is refused.
  std::vector<int> have = frames, want = params.start;
  want.resize(params.cells, 1);
  std::sort(have.begin(), have.end());
  std::sort(want.begin(), want.end());
  if (have != want) return std::nullopt;
  return frames;
}

// The list may grow but never shrinks, and entries beyond this board's cells keep their values.
// Nine cells with nothing stored give 65 entries: the empty string, the nine frames, then 55 ones.
rt::List TileBoard::layoutList(const rt::Value& current, const std::vector<int>& layout) {
  rt::List list = current.isList() ? current.asList() : rt::List{};
  const std::size_t size = std::max<std::size_t>(kDefaultLayoutEntries, layout.size() + 1);
  if (list.empty()) list.push_back(rt::Value(""));
  while (list.size() < size) list.push_back(rt::Value(1));
  for (std::size_t k = 0; k < layout.size(); ++k) list[k + 1] = rt::Value(layout[k]);
  return list;
}

// A goal entry of 0 accepts any content: {2, 0, 1} is met by {2, 7, 1} but not by {2, 7, 3}. Cells
// past the end of the goal are not tested, while a layout shorter than the board never passes.
bool TileBoard::goalMet(const BoardParams& params, const std::vector<int>& layout) {
  if (static_cast<int>(layout.size()) < params.cells) return false;
  for (int k = 1; k <= params.cells && k <= static_cast<int>(params.goal.size()); ++k) {
    const int want = params.goal[k - 1];
    if (want != 0 && layout[k - 1] != want) return false;
  }
  return true;
}

void TileBoard::enterPage() {
  stop();
  count_ = false;
  mcv1_ = 0;
  // With solvedFirst a solved board returns before a layout is read or saved; without it the same
  // test waits until the cells are filled.
  if (params_.solvedFirst && showSolvedIfDone()) return;
  if (rt::Clip* mc = child("mc")) {
    for (const char* copy : {"t1", "t2"})
      if (rt::Clip* t = mc->child(copy)) t->visible = false;
  }
  std::vector<int> frames = params_.start;
  frames.resize(params_.cells, 1);
  if (params_.saved.saved()) {
    auto& ctx = level();
    const bool dealt = ctx.flag(params_.saved.dealt);
    // Three cases follow. A first deal sets the flag and stores the starting layout; a later visit
    // with a valid list shows that list; a later visit with an invalid one stores the starting
    // layout over it.
    std::optional<std::vector<int>> kept;
    if (dealt) {
      kept = readLayout(params_, ctx.state(params_.saved.layout));
      if (!kept) rt::Log::line("the saved layout " + params_.saved.layout + " is not valid: dealt again");
    }
    if (kept) {
      frames = *kept;
    } else {
      if (!dealt) ctx.setFlag(params_.saved.dealt);
      ctx.saveState(params_.saved.layout, layoutList(ctx.state(params_.saved.layout), frames));
    }
  }
  // The cells must be filled before changefun(), which looks at the feeder cell's frame to decide
  // whether it needs a piece. The entry hook comes later still, so it sees the finished contents
  // and runs only on an unsolved board.
  startfun(frames);
  if (rt::Clip* b = blocker()) b->visible = false;
  changefun();
  if (showSolvedIfDone()) return;
  if (params_.hooks.afterEntry) params_.hooks.afterEntry(*this);
  offerSkip();
}

void TileBoard::startfun(const std::vector<int>& frames) {
  for (int k = 1; k <= params_.cells; ++k) {
    rt::Clip* c = cell(k);
    if (!c) continue;
    c->gotoAndStop(frames[k - 1]);
    c->buttonMode = true;
    c->on(rt::PointerType::Press, "click_fun", [this, c](rt::PointerEvent&) { click_fun(*c); });
  }
}

// Neighbours are read one way, from the selected cell: when the list of cell 1 holds 2 but that of
// cell 2 lacks 1, only the move from 1 to 2 is allowed. A cell without a list allows none, unless
// exchange is free.
bool TileBoard::allowed(int from, int to) const {
  if (params_.freeExchange) return true;
  if (from < 1 || from > static_cast<int>(params_.neighbours.size())) return false;
  const auto& next = params_.neighbours[from - 1];
  return std::find(next.begin(), next.end(), to) != next.end();
}

void TileBoard::clearGlow() {
  clearCellGlow(params_.cells, [this](int k) { return cell(k); });
}

void TileBoard::click_fun(rt::Clip& tapped) {
  const int k = numberInName(tapped.name());
  const int frame = tapped.currentFrame();
  rt::Log::line(std::to_string(k));
  if (params_.oneTap && slides()) {
    if (frame >= params_.holeFrame || k < 1 || k > static_cast<int>(params_.neighbours.size())) return;
    // The order of the neighbour list decides between several holes: with {2, 4, 6, 8} and holes
    // at 4 and 6, the piece goes to 4.
    for (int n : params_.neighbours[k - 1]) {
      rt::Clip* next = cell(n);
      if (next && next->currentFrame() >= params_.holeFrame) {
        startMove(k, n);
        return;
      }
    }
    return;
  }
  // count_ says that a selection is pending and st_ which cell it is; st_ means nothing while
  // count_ is false.
  if (!count_) {
    st_ = k;
    count_ = true;
    tapped.glow = rt::Glow{0xFFFFFF, params_.glowStrength};
    if (slides() && frame == params_.holeFrame) {  // a hole cannot be selected
      clearGlow();
      count_ = false;
    }
    return;
  }
  // The second tap ends the selection even when the move is refused, so the next tap starts a new
  // one.
  count_ = false;
  if (allowed(st_, k) && (!slides() || frame >= params_.holeFrame)) startMove(st_, k);
  // changefun() has to follow startMove(): a slide exchanges the frames at once, so a feeder cell
  // emptied by this move gets its new piece here, before the motion ends.
  clearGlow();
  changefun();
}

// mcv1_ counts how often the feeder cell was found empty on this visit. With the list {2, 3} it
// gets 2 the first time and 3 the second; from the third time on it stays a hole.
void TileBoard::changefun() {
  const Feeder& feeder = params_.feeder;
  rt::Clip* source = feeder.cell > 0 ? cell(feeder.cell) : nullptr;
  if (!source || source->currentFrame() != params_.holeFrame) return;
  ++mcv1_;
  if (mcv1_ <= static_cast<int>(feeder.list.size())) source->gotoAndStop(feeder.list[mcv1_ - 1]);
}

void TileBoard::startMove(int selected, int tapped) {
  rt::Clip* mc = child("mc");
  rt::Clip* from = cell(selected);
  rt::Clip* to = cell(tapped);
  rt::Clip* t1 = mc ? mc->child("t1") : nullptr;
  rt::Clip* t2 = mc ? mc->child("t2") : nullptr;
  // The clips are checked before anything changes, so a move that cannot run leaves no raised
  // blocker and no hidden cell behind.
  if (!from || !to || !t1 || !t2) return;
  if (params_.flip) {
    startFlip(selected, tapped);
    return;
  }

  if (rt::Clip* b = blocker()) b->visible = true;
  t1->visible = t2->visible = true;
  // Each copy takes its place and frame before the cells exchange theirs: t1 carries the tapped
  // cell's content to the selected cell, t2 the other way. Reading the frames later would show
  // both contents swapped.
  t1->setBox(cellBox(tapped));
  t1->gotoAndStop(to->currentFrame());
  t2->setBox(cellBox(selected));
  t2->gotoAndStop(from->currentFrame());
  from->visible = to->visible = false;
  // The real cells exchange their frames now, while hidden, so layout() further down already gives
  // the result of the move.
  const int fromFrame = from->currentFrame();
  from->gotoAndStop(to->currentFrame());
  to->gotoAndStop(fromFrame);

  const rt::Rect a = cellBox(selected), b = cellBox(tapped);
  rt::Tween::to(*t1, params_.moveMs, {{rt::TweenProp::X, a.x}, {rt::TweenProp::Y, a.y}});
  rt::ClipWeak fromWeak = from->weak_from_this(), toWeak = to->weak_from_this();
  // Both tweens last equally long, so one end step on the second is enough. The cells are held
  // weakly and passed over if they have gone.
  rt::Tween::to(*t2, params_.moveMs, {{rt::TweenProp::X, b.x}, {rt::TweenProp::Y, b.y}}, [this, fromWeak, toWeak] {
    // The picture of the move's end; the board is alive when this runs.
    if (rt::Clip* bl = blocker()) bl->visible = false;
    if (rt::Clip* m = child("mc")) {
      for (const char* copy : {"t1", "t2"})
        if (rt::Clip* t = m->child(copy)) t->visible = false;
    }
    for (const auto& weak : {fromWeak, toWeak})
      if (rt::ClipPtr c = weak.lock()) c->visible = true;
    if (params_.hooks.afterMove) params_.hooks.afterMove(*this);
  });
  // Runs right after the picture above (same time, made later), and also without the board.
  rt::Runtime::current().scheduler().delay(
      params_.moveMs, [weak = weak_from_this(), ref = LevelRef(*this), params = params_, now = layout()] {
        truefunData(weak, ref, params, now);
      },
      owner());
}

// Each cell turns like a card: it narrows to its middle line, changes frame while it has no width,
// and widens again. For a box at x 100 and 40 wide, the left edge moves to 120 and back.
// startMove() has already checked that both cells exist.
void TileBoard::startFlip(int selected, int tapped) {
  rt::Clip* from = cell(selected);
  rt::Clip* to = cell(tapped);
  if (rt::Clip* b = blocker()) b->visible = true;
  const int fromFrame = from->currentFrame(), toFrame = to->currentFrame();
  // The layout this move makes, for the data step (the cells change only half way through).
  std::vector<int> after = layout();
  after[selected - 1] = toFrame;
  after[tapped - 1] = fromFrame;
  const int ms = params_.moveMs;
  std::vector<std::pair<rt::ClipWeak, int>> flips{{from->weak_from_this(), toFrame}, {to->weak_from_this(), fromFrame}};
  for (std::size_t i = 0; i < flips.size(); ++i) {
    rt::ClipPtr c = flips[i].first.lock();
    const rt::Rect box = cellBox(i == 0 ? selected : tapped);
    rt::Tween::to(*c, ms, {{rt::TweenProp::Width, 0}, {rt::TweenProp::X, box.x + box.w / 2}},
                  [this, weak = flips[i].first, frame = flips[i].second, box, ms, last = i + 1 == flips.size()] {
                    rt::ClipPtr half = weak.lock();
                    if (!half) return;
                    half->gotoAndStop(frame);
                    rt::Tween::to(*half, ms, {{rt::TweenProp::Width, box.w}, {rt::TweenProp::X, box.x}},
                                  [this, last] {
                                    // Only the second cell's flip does the end step, so the hook
                                    // runs once per move and not once per cell.
                                    if (!last) return;
                                    if (rt::Clip* bl = blocker()) bl->visible = false;
                                    if (params_.hooks.afterMove) params_.hooks.afterMove(*this);
                                  });
                  });
  }
  rt::Runtime::current().scheduler().delay(
      2 * ms, [weak = weak_from_this(), ref = LevelRef(*this), params = params_, after] {
        truefunData(weak, ref, params, after);
      },
      owner());
}

// Called once the goal is met, so no press can alter the won layout during the wait before the
// solved view.
void TileBoard::unhookCells() {
  for (int k = 1; k <= params_.cells; ++k) {
    if (rt::Clip* c = cell(k)) {
      c->buttonMode = false;
      c->off(rt::PointerType::Press, "click_fun");
    }
  }
  // A won board offers no skip.
  if (rt::Clip* skip = child("skip")) skip->visible = false;
}

void TileBoard::truefunData(rt::ClipWeak board, LevelRef ref, const BoardParams& params,
                            std::vector<int> layout) {
  // Without a level there is nowhere to save and nothing to win, so the move ends here.
  LevelAccess* ctx = ref.get();
  if (!ctx) return;
  // A board still shown saves what it shows (a hook may have changed a cell); one that has left
  // saves the layout its move made.
  if (rt::ClipPtr shown = board.lock(); shown && !shown->destroyed()) {
    std::vector<int> live = static_cast<TileBoard&>(*shown).layout();
    // An empty reading is not taken; the layout handed in by the move then stands.
    if (!live.empty()) layout = std::move(live);
  }
  // Saving comes before the goal test, so a move that does not win is kept too.
  if (params.saved.saved())
    ctx->saveState(params.saved.layout, layoutList(ctx->state(params.saved.layout), layout));
  // The prerequisites are tested after each move, not on entry. A board brought to its goal too
  // early stays playable, and a later move must leave the goal met again for it to win.
  if (!goalMet(params, layout) || !ctx->all(params.puzzle.prerequisites)) return;
  rt::Log::line("successsssssssssssss");
  rt::ClipPtr self = board.lock();
  if (self && !self->destroyed()) static_cast<TileBoard&>(*self).unhookCells();
  winAfterWait(board, ref, params.puzzle, params.blockMs, params.finishMs, params.blockerBeforeWin,
               [](PuzzleClip& shown) { static_cast<TileBoard&>(shown).showWin(); });
}

void TileBoard::showWin() {
  if (params_.solvedViewMs > 0) showSolvedViewAfter(params_.solvedViewMs);
  else showSolvedView();
}

// The blocker comes down first, whatever state the board was in. A skipViewMs of 0 is a wait of
// its own here, unlike solvedViewMs in showWin(); only a negative value falls back to showWin().
void TileBoard::showSkipWin() {
  if (rt::Clip* b = blocker()) b->visible = false;
  if (params_.skipViewMs >= 0) showSolvedViewAfter(params_.skipViewMs);
  else showWin();
}

void TileBoard::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  // A path is drawn from its lower cell only, so one listed at both ends is not drawn twice:
  // between 1 and 2 the line comes at k = 1 and is passed over at k = 2.
  if (onPage() && params_.drawPaths) {
    // The paths a piece may take, under the cells.
    for (int k = 1; k <= static_cast<int>(params_.neighbours.size()); ++k)
      for (int n : params_.neighbours[k - 1])
        if (n > k && n <= params_.cells)
          canvas.line(cellBox(k).centre(), cellBox(n).centre(), rt::Colour::hex(kind_art::kAccent), 5);
  }
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 26}, slides() ? "Slide the pieces" : "Swap the tiles", 18);
}

}  // namespace engine
