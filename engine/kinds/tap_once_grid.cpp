/*
 * Runs a grid of two-frame tiles in which each tap either counts toward the win or wipes the
 * progress. enterPage() clears the state and hooks the tiles; clickFun11() turns the tapped tile
 * up and asks counts() whether the tap is right. A right tap raises countt_ (and sets a mark in
 * the Marks form), a wrong one goes to clearProgress(), and clickFun111() ends the puzzle once
 * countt_ has passed the number of right tiles. Marks and counter must be cleared together, or the
 * win test would disagree with the marks.
 */
#include "engine/kinds/tap_once_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

constexpr double kResetMs = 100;  // a wrongly tapped tile stays face up this long
constexpr double kMissShownMs = 900;  // how long the grid says a tap undid the progress

// The face text is drawn on both frames; colours and a thicker edge tell up from down.
rt::ClipPtr makeTile(const std::string& face) {
  auto tile = std::make_shared<rt::Clip>("GridTile");
  tile->setFrames(2);
  tile->autoPlay = false;  // a tile turns only when tapped or reset
  tile->art = [face](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    const bool up = c.currentFrame() >= 2;
    canvas.fillRoundRect(r, 6, rt::Colour::hex(up ? kind_art::kAccent : kind_art::kKey));
    canvas.strokeRoundRect(r, 6, rt::Colour::hex(up ? kind_art::kSelected : kind_art::kKeyEdge), up ? 3 : 2);
    if (!face.empty())
      canvas.text(face, r, kind_art::fitSize(r, face.size()), rt::Colour::hex(kind_art::kInk), rt::Align::Centre, up);
  };
  return tile;
}

}  // namespace

TapOnceGrid::TapOnceGrid(TapOnceGridParams params)
    : PuzzleClip("TapOnceGrid", params.puzzle, params.width, params.height), params_(std::move(params)) {
  // Empty groups are dropped, so each group left holds at least one tile and has its own first
  // tile. The marks get one extra entry so that a tile's number is its index.
  params_.tiles = std::max(0, params_.tiles);
  std::erase_if(params_.groups, [](int size) { return size <= 0; });
  a_.assign(params_.tiles + 1, 0);
  const int page = pageFrame();
  for (int i = 0; i < params_.tiles; ++i) {
    const std::string face = i < static_cast<int>(params_.faces.size()) ? params_.faces[i] : "";
    place({"s" + std::to_string(i + 1), [face] { return makeTile(face); }, {}, page, page,
           [this, i](rt::Clip& c) {
             const bool moved = i < static_cast<int>(params_.spots.size()) && params_.spots[i] >= 0;
             c.setBox(tileBox(moved ? params_.spots[i] : i));
           }});
  }
  setPageScript([this] { enterPage(); });
}

int TapOnceGrid::rightTiles() const {
  // Groups that ask for more tiles than the field has are cut to it: sizes 3 and 4 on 5 tiles give
  // 5, which keeps the win count within reach.
  return std::min(params_.tiles, std::accumulate(params_.groups.begin(), params_.groups.end(), 0));
}

bool TapOnceGrid::marked(int number) const {
  return number >= 1 && number <= rightTiles() && a_[number] == 1;
}

// Compares the number with the running end of each group: with sizes 2 and 3, tile 2 gives 0, tile
// 5 gives 1 and tile 6 gives -1.
int TapOnceGrid::groupOf(int number) const {
  int last = 0;
  for (std::size_t g = 0; g < params_.groups.size(); ++g) {
    last += params_.groups[g];
    if (number >= 1 && number <= last && number <= params_.tiles) return static_cast<int>(g);
  }
  return -1;
}

int TapOnceGrid::groupStart(int group) const {
  int first = 1;
  for (int g = 0; g < group; ++g) first += params_.groups[g];
  return first;
}

// Sizes square tiles to the tighter of width and height. Twelve tiles in 480 by 320 with no column
// count give ceil(sqrt(12 * 480 / 284)) = 5 columns and 3 rows; the width allows 87.2 and the
// height 87.3, so the side is 87.2.
rt::Rect TapOnceGrid::tileBox(int index) const {
  const int n = std::max(1, params_.tiles);
  const double top = 36, gap = 6;
  const int cols = params_.columns > 0 ? params_.columns
                                       : std::max(1, static_cast<int>(std::ceil(std::sqrt(n * w / (h - top)))));
  const int rows = (n + cols - 1) / cols;
  const double size = std::min((w - 20 - gap * (cols - 1)) / cols, (h - top - 10 - gap * (rows - 1)) / rows);
  const double gridWidth = cols * size + (cols - 1) * gap;
  const int row = index / cols, col = index % cols;
  return {(w - gridWidth) / 2 + col * (size + gap), top + row * (size + gap), size, size};
}

void TapOnceGrid::enterPage() {
  stop();
  if (params_.unlockOnPage) level().enabletrue();
  countt_ = 1;
  std::fill(a_.begin(), a_.end(), 0);
  // The tiles are hooked only after this test, so a solved puzzle returns before any tile is given
  // a tap handler.
  if (showSolvedIfDone()) return;
  for (int k = 1; k <= params_.tiles; ++k) {
    rt::Clip* t = tile(k);
    if (!t) continue;
    t->buttonMode = true;
    t->on(rt::PointerType::Click, tapHandler(), [this, t](rt::PointerEvent&) { clickFun11(*t); });
  }
  offerSkip();
}

bool TapOnceGrid::counts(int number) const {
  const int group = groupOf(number);
  if (group < 0) return false;
  auto& ctx = level();
  if (params_.form == TapOnceGridParams::Runs) {
    // The counter stands in this tile's group; the first group also needs the prerequisites.
    const int first = groupStart(group);
    // With sizes 2 and 3 the second group spans counts 3 to 5, so a tap on tile 4 is right only
    // while countt_ is 3, 4 or 5.
    const int last = first + params_.groups[group] - 1;
    if (countt_ < first || countt_ > last) return false;
    return group > 0 || ctx.all(puzzle().prerequisites);
  }
  if (a_[number] != 0) return false;
  if (group == 0) return ctx.all(puzzle().prerequisites);
  // With sizes 2 and 3, tile 4 needs the marks of tiles 1 and 2, but not that of tile 3 in its own
  // group.
  for (int k = 1; k < groupStart(group); ++k)
    if (a_[k] != 1) return false;
  return true;
}

void TapOnceGrid::clickFun11(rt::Clip& t) {
  level().playsound("but2");
  t.gotoAndStop(2);  // face up, whatever follows
  const int number = numberInName(t.name());
  if (counts(number)) {
    if (params_.form == TapOnceGridParams::Marks) a_[number] = 1;
    ++countt_;
  } else {
    clearProgress();
    // The tiles turn back at once; the grid says why, long enough to be read.
    missed_ = true;
    rt::ClipWeak weak = weak_from_this();
    rt::Runtime::current().scheduler().delay(
        kMissShownMs,
        [weak] {
          if (auto self = std::static_pointer_cast<TapOnceGrid>(weak.lock())) self->missed_ = false;
        },
        owner(), weak);
  }
  // After a wipe countt_ is 1, which cannot pass while there is a right tile. The second test
  // keeps a grid with no right tiles from winning at its first tap.
  if (countt_ >= rightTiles() + 1 && rightTiles() > 0) clickFun111();
}

void TapOnceGrid::clearProgress() {
  std::fill(a_.begin(), a_.end(), 0);
  countt_ = 1;
  // The tiles turn face down through the game clip's child of the grid's name, found when the
  // reset runs: a grid placed under another name keeps its tiles up.
  rt::ClipWeak weak = weak_from_this();
  const std::string name = params_.resetChild;
  const int tiles = params_.tiles;
  rt::Runtime::current().scheduler().delay(
      kResetMs,
      [weak, name, tiles] {
        rt::ClipPtr self = weak.lock();
        if (!self || self->destroyed()) return;
        // The climb stops at the nearest ancestor that has a child of this name. That child need
        // not be this grid, so its tiles are looked up by name and absent ones are passed over.
        for (rt::Clip* up = self->parent(); up; up = up->parent()) {
          rt::Clip* grid = up->child(name);
          if (!grid) continue;
          for (int k = 1; k <= tiles; ++k)
            if (rt::Clip* t = grid->child("s" + std::to_string(k))) t->gotoAndStop(1);
          return;
        }
      },
      owner(), weak);
}

// Input is locked and the handlers come off before the win is recorded, so a late tap cannot reach
// clickFun11() and clear a finished puzzle.
void TapOnceGrid::clickFun111() {
  level().enablefalse();
  for (int k = 1; k <= params_.tiles; ++k)
    if (rt::Clip* t = tile(k)) {
      t->buttonMode = false;
      // The name must be the one enterPage() hooked under; both get it from tapHandler(), which
      // depends on the form.
      t->off(rt::PointerType::Click, tapHandler());
    }
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

void TapOnceGrid::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage())
    kind_art::caption(canvas, {0, 6, w, 26}, missed_ ? "Not that one: start again" : "Tap each right tile once", 18,
                      missed_ ? kind_art::kAccent : kind_art::kLightInk);
}

}  // namespace engine
