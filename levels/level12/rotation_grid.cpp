/*
 * Runs a puzzle board whose buttons rotate the contents of fixed cells. Entering the page lays out
 * the start and wires the buttons; a press hides the turned cells, slides copies of them to their
 * next places and at once gives the hidden cells their new frames. When the slide ends, truefun
 * swaps the copies back for the cells, and truefunData separately tests the goal and starts the
 * win wait. The cells' current frames are the layout, so no second record of the board has to be
 * kept in step.
 */
#include "levels/level12/rotation_grid.h"

#include <algorithm>

#include "engine/kinds/cell_grid.h"
#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/tween.h"

namespace levels::level12 {
namespace {

// Goal frames count as well as start frames, so a tile has a frame for every content it may have
// to show; the floor of 1 covers empty lists.
int highestFrame(const RotationGridParams& p) {
  int highest = 1;
  for (int f : p.start) highest = std::max(highest, f);
  for (int f : p.goal) highest = std::max(highest, f);
  return highest;
}

rt::ClipPtr makeTile(const RotationGridParams& p) {
  auto tile = std::make_shared<rt::Clip>("RotationTile");
  tile->setFrames(highestFrame(p));
  tile->autoPlay = false;
  tile->mouseEnabled = false;
  // The art holds its own copies of the lists and does not reach back into the grid. A frame past
  // the end of a list falls back to its number or a stock colour.
  tile->art = [faces = p.faces, colours = p.colours](const rt::Clip& c, rt::Canvas& canvas) {
    const int f = std::max(1, c.currentFrame());
    const std::string face = f <= static_cast<int>(faces.size()) ? faces[f - 1] : std::to_string(f);
    const unsigned fill = f <= static_cast<int>(colours.size()) ? colours[f - 1] : engine::kind_art::pieceColour(f);
    engine::kind_art::key(canvas, c.localBox(), face, fill);
  };
  return tile;
}

rt::ClipPtr makeButton(int cycle) {
  auto bt = std::make_shared<rt::Clip>("RotationButton");
  bt->setName("bt" + std::to_string(cycle));
  bt->buttonMode = true;
  bt->art = [](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    canvas.fillRoundRect(r, r.w / 2, rt::Colour::hex(engine::kind_art::kAccent));
    canvas.strokeRoundRect(r, r.w / 2, rt::Colour::hex(engine::kind_art::kPanelEdge), 2);
    engine::kind_art::roundCaption(canvas, r, "\xE2\x9F\xB3", r.h * 0.6);
  };
  return bt;
}

}  // namespace

// The base class is initialised first, so it reads params before they are moved into params_.
RotationGrid::RotationGrid(RotationGridParams params)
    : PuzzleClip("RotationGrid", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  place({"mc",
         [this] {
           auto mc = std::make_shared<rt::Clip>("RotationCells");
           for (int k = 1; k <= params_.cells; ++k) {
             auto cell = makeTile(params_);
             cell->setName("a" + std::to_string(k));
             cell->setBox(cellBox(k));
             mc->addChild(cell);
           }
           for (int j = 1; j <= static_cast<int>(params_.cycles.size()); ++j) {
             auto bt = makeButton(j);
             bt->setBox(buttonBox(j));
             mc->addChild(bt);
           }
           for (int k = 1; k <= copies(); ++k) {
             auto t = makeTile(params_);
             t->setName("t" + std::to_string(k));
             t->setBox(cellBox(1));
             t->visible = false;
             mc->addChild(t);
           }
           return mc;
         },
         {}, page, page, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  placeBlocker();
  setPageScript([this] { enterPage(); });
}

// One sliding copy per cell of the longest cycle is enough, since the blocker allows one move at a
// time: eight for the rings, three for the triangles.
int RotationGrid::copies() const {
  std::size_t longest = 0;
  for (const auto& c : params_.cycles) longest = std::max(longest, c.size());
  return static_cast<int>(longest);
}

rt::Clip* RotationGrid::cell(int number) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child("a" + std::to_string(number)) : nullptr;
}

rt::Clip* RotationGrid::button(int number) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child("bt" + std::to_string(number)) : nullptr;
}

std::vector<int> RotationGrid::layout() const {
  return engine::cellFrames(params_.cells, [this](int k) { return cell(k); });
}

rt::Rect RotationGrid::cellBox(int number) const {
  engine::CellGrid grid = engine::gridOf(params_.grid, params_.columns, params_.cells);
  grid.top = 40;  // under the two-line caption
  grid.margin = 10;
  return grid.box(engine::cellPlace(params_.grid, params_.columns, number), w, h);
}

// A button sits at the middle of the cells it turns (the inner cell of a ring, the heart of a
// triangle), so the player sees which cells it moves.
rt::Rect RotationGrid::buttonBox(int cycle) const {
  // The button goes to the mean of the cell centres, which for the ring around cell 7 is the
  // centre of cell 7. A cycle needs at least one cell, as its length divides the sums.
  const auto& cells = params_.cycles.at(cycle - 1);
  double x = 0, y = 0;
  for (int c : cells) {
    x += cellBox(c).centre().x;
    y += cellBox(c).centre().y;
  }
  x /= cells.size();
  y /= cells.size();
  const double size = std::max(28.0, cellBox(1).w * 0.5);
  return {x - size / 2, y - size / 2, size, size};
}

std::vector<int> RotationGrid::turned(const RotationGridParams& params, std::vector<int> layout, int cycle) {
  if (cycle < 1 || cycle > static_cast<int>(params.cycles.size())) return layout;
  const auto& c = params.cycles[cycle - 1];
  if (c.empty()) return layout;
  // Every cell number is checked before anything is written, so a bad cycle returns the layout
  // untouched and never half turned.
  for (int k : c)
    if (k < 1 || k > static_cast<int>(layout.size())) return layout;
  const int last = layout[c.back() - 1];
  // Runs from the end so that each source is read before it is overwritten. With cycle 1, 2, 5
  // showing 9, 8, 5, cell 5 takes 8, cell 2 takes 9, and cell 1 then takes the saved 5.
  for (std::size_t k = c.size() - 1; k > 0; --k) layout[c[k] - 1] = layout[c[k - 1] - 1];
  layout[c[0] - 1] = last;
  return layout;
}

bool RotationGrid::goalMet(const RotationGridParams& params, const std::vector<int>& layout) {
  // A layout that is too short, such as the empty one read off the page, is never a win.
  if (static_cast<int>(layout.size()) < params.cells) return false;
  for (int k = 1; k <= params.cells && k <= static_cast<int>(params.goal.size()); ++k)
    if (params.goal[k - 1] != 0 && layout[k - 1] != params.goal[k - 1]) return false;
  return true;
}

// Clears whatever a move left behind if the page was left in mid-slide, hidden cells and a raised
// blocker included, before the solved check. The skip is offered only if that check does not end
// the method.
void RotationGrid::enterPage() {
  stop();
  rt::Clip* mc = child("mc");
  if (mc)
    for (int k = 1; k <= copies(); ++k)
      if (rt::Clip* t = mc->child("t" + std::to_string(k))) t->visible = false;
  for (int k = 1; k <= params_.cells; ++k)
    if (rt::Clip* c = cell(k)) {
      c->gotoAndStop(k <= static_cast<int>(params_.start.size()) ? params_.start[k - 1] : 1);
      c->visible = true;
    }
  for (int j = 1; j <= static_cast<int>(params_.cycles.size()); ++j)
    if (rt::Clip* bt = button(j)) bt->on(rt::PointerType::Press, "click_fun", [this, j](rt::PointerEvent&) { click_fun(j); });
  if (rt::Clip* b = blocker()) b->visible = false;
  if (showSolvedIfDone()) return;
  offerSkip();
}

void RotationGrid::click_fun(int cycle) {
  rt::Clip* mc = child("mc");
  if (!mc || cycle < 1 || cycle > static_cast<int>(params_.cycles.size())) return;
  const auto& c = params_.cycles[cycle - 1];
  // Taken before any frame changes: the copies show this old layout while the hidden cells go on
  // to the new one.
  const std::vector<int> before = layout();
  if (before.empty()) return;
  const std::size_t m = c.size();
  for (std::size_t k = 0; k < m; ++k) {
    rt::Clip* from = cell(c[k]);
    rt::Clip* copy = mc->child("t" + std::to_string(k + 1));
    if (!from || !copy) return;
    from->visible = false;
    copy->setBox(cellBox(c[k]));
    copy->gotoAndStop(before[c[k] - 1]);
    copy->visible = true;
  }
  if (rt::Clip* b = blocker()) b->visible = true;
  // The cells get their result now, not when the slide ends, so layout() already gives the new
  // board during the move.
  const std::vector<int> after = turned(params_, before, cycle);
  for (int k : c)
    if (rt::Clip* cl = cell(k)) cl->gotoAndStop(after[k - 1]);
  for (std::size_t k = 0; k < m; ++k) {
    rt::Clip* copy = mc->child("t" + std::to_string(k + 1));
    // The modulo sends the last copy to the cycle's first cell. The slides all take moveMs, so one
    // callback, on the last copy, is enough to end the move.
    const rt::Rect to = cellBox(c[(k + 1) % m]);
    std::function<void()> done;
    if (k + 1 == m) done = [this] { truefun(); };
    rt::Tween::to(*copy, params_.moveMs, {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}}, done);
  }
  // The data side of the move's end: it runs right after the picture above, and also when the
  // page has gone meanwhile.
  rt::Runtime::current().scheduler().delay(
      params_.moveMs,
      [weak = weak_from_this(), ref = engine::LevelRef(*this), params = params_, after] {
        // Works from captured values, not from this, because the grid may be gone before the delay
        // ends.
        truefunData(weak, ref, params, after);
      },
      owner());
}

void RotationGrid::truefun() {
  if (rt::Clip* b = blocker()) b->visible = false;
  if (rt::Clip* mc = child("mc"))
    for (int k = 1; k <= copies(); ++k)
      if (rt::Clip* t = mc->child("t" + std::to_string(k))) t->visible = false;
  for (int k = 1; k <= params_.cells; ++k)
    if (rt::Clip* c = cell(k)) c->visible = true;
}

void RotationGrid::truefunData(rt::ClipWeak grid, engine::LevelRef ref, const RotationGridParams& params,
                               std::vector<int> layout) {
  if (!ref.get()) return;
  // A page still shown tests what it shows (a later move may have begun); a page that has gone
  // tests the layout its move made.
  if (rt::ClipPtr shown = grid.lock(); shown && !shown->destroyed()) {
    std::vector<int> live = static_cast<RotationGrid&>(*shown).layout();
    if (!live.empty()) layout = std::move(live);
  }
  if (!goalMet(params, layout)) return;
  rt::Log::line("successsssssssssssss");
  // The buttons stay live through the wait; the win step runs whatever the board shows by then.
  winAfterWait(grid, ref, params.puzzle, 0, params.winDelayMs, false, [](engine::PuzzleClip& shown) {
    static_cast<RotationGrid&>(shown).showSkipWin();
  });
}

// The blocker can still be up here: a press 100 ms after the goal was met slides until 600 ms,
// past a win wait of 400 ms.
void RotationGrid::showSkipWin() {
  if (rt::Clip* b = blocker()) b->visible = false;
  showSolvedView();
}

void RotationGrid::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage() && !params_.task.empty()) engine::kind_art::caption(canvas, {0, 6, w, 28}, params_.task, 17);
}

}  // namespace levels::level12
