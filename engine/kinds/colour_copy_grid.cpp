/*
 * Lays out numbered cells whose current frame is their colour, and lets the player carry colours
 * from source cells to targets. Each entry resets the selection, sets the sources to their faces
 * and hooks one handler on every cell; that handler selects, paints or steps, then always ends in
 * the goal test. The goal test reads the frames back from the cells, so the cells themselves hold
 * the painting and there is no second copy to keep in step. A win takes the handlers off before
 * either of the two timed endings starts.
 */
#include "engine/kinds/colour_copy_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/kinds/cell_grid.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

rt::ClipPtr makeCell(const ColourCopyParams& params, bool source) {
  auto cell = std::make_shared<rt::Clip>("ColourCell");
  // One blank frame plus one per colour, with at least one colour: 6 colours give 7 frames.
  cell->setFrames(1 + std::max(1, params.colours));
  cell->autoPlay = false;
  // Palette and names are copied into the drawing function, which is called long after this one
  // has returned.
  const auto palette = params.palette.empty() ? ColourCopyGrid::defaultPalette() : params.palette;
  const auto names = params.names.empty() ? ColourCopyGrid::defaultNames() : params.names;
  cell->art = [palette, names, source](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    // Frame 2 is colour 1 and reads `palette[0]`. A colour past the end of the palette is drawn
    // like a blank cell, and one past the end of the names is drawn without a label.
    const int colour = c.currentFrame() - 1;  // 0: blank
    if (colour >= 1 && colour <= static_cast<int>(palette.size())) {
      canvas.fillRoundRect(r, 6, rt::Colour::hex(palette[colour - 1]));
      // The colour's name too, so no colour has to be told by its shade alone.
      if (colour <= static_cast<int>(names.size())) {
        const std::string& name = names[colour - 1];
        const rt::Rect band{r.x + 2, r.y + r.h - std::min(22.0, r.h * 0.4) - 2, r.w - 4, std::min(22.0, r.h * 0.4)};
        canvas.fillRoundRect(band, 4, rt::Colour::hex(0xFFFFFF, 200));
        canvas.text(name, band, kind_art::fitSize(band, name.size()), rt::Colour::hex(kind_art::kInk), rt::Align::Centre,
                    true);
      }
    } else {
      canvas.fillRoundRect(r, 6, rt::Colour::hex(kind_art::kKey));
    }
    canvas.strokeRoundRect(r, 6, rt::Colour::hex(source ? kind_art::kPanelEdge : kind_art::kKeyEdge), source ? 3 : 1.5);
    if (c.glow) canvas.strokeRoundRect(r, 6, rt::Colour::hex(kind_art::kSelected), 4);
  };
  return cell;
}

}  // namespace

const std::vector<unsigned>& ColourCopyGrid::defaultPalette() {
  static const std::vector<unsigned> palette{0xD32F2F, 0x1976D2, 0xFBC02D, 0x388E3C, 0x7B1FA2, 0xF57C00};
  return palette;
}

const std::vector<std::string>& ColourCopyGrid::defaultNames() {
  static const std::vector<std::string> names{"Red", "Blue", "Yellow", "Green", "Purple", "Orange"};
  return names;
}

ColourCopyGrid::ColourCopyGrid(ColourCopyParams params)
    : PuzzleClip("ColourCopyGrid", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  // Cells inside the board are named and boxed by hand here, as `place` handles only the board.
  // The board covers the whole clip from 0, 0, so `cellBox` gives the same positions in both
  // layouts.
  auto makeCells = [this](rt::Clip& into) {
    for (int k = 1; k <= params_.cells; ++k) {
      auto c = makeCell(params_, isSource(k));
      c->setName(params_.cellPrefix + std::to_string(k));
      c->setBox(cellBox(k));
      into.addChild(c);
    }
  };
  if (params_.cellsInBoard) {
    place({"mc",
           [makeCells] {
             auto mc = std::make_shared<rt::Clip>("ColourBoard");
             makeCells(*mc);
             return mc;
           },
           {}, page, page, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  } else {
    for (int k = 1; k <= params_.cells; ++k) {
      place({params_.cellPrefix + std::to_string(k), [this, k] { return makeCell(params_, isSource(k)); }, {}, page,
             page, [this, k](rt::Clip& c) { c.setBox(cellBox(k)); }});
    }
  }
  setPageScript([this] { enterPage(); });
}

// All cell lookups go through this parent, so the rest of the class need not know which layout is
// in use.
rt::Clip* ColourCopyGrid::cellParent() const {
  return params_.cellsInBoard ? child("mc") : const_cast<ColourCopyGrid*>(this);
}

rt::Clip* ColourCopyGrid::cell(int number) const {
  rt::Clip* parent = cellParent();
  return parent ? parent->child(params_.cellPrefix + std::to_string(number)) : nullptr;
}

rt::Rect ColourCopyGrid::cellBox(int number) const {
  // Given boxes serve the first cells and any cell beyond them falls back to the grid. With
  // `columns` 0, 10 cells give ceil(sqrt(10)) = 4 columns and (10 + 3) / 4 = 3 rows.
  if (number - 1 < static_cast<int>(params_.boxes.size())) return params_.boxes[number - 1];
  const int cols = params_.columns > 0 ? params_.columns
                                       : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(params_.cells))));
  const int rows = (params_.cells + cols - 1) / cols;
  const CellGrid grid{static_cast<double>(cols), static_cast<double>(rows)};
  return grid.box(cellPlace({}, cols, number), w, h);
}

std::vector<int> ColourCopyGrid::faces() const {
  return cellFrames(params_.cells, [this](int k) { return cell(k); });
}

bool ColourCopyGrid::goalMet(const ColourCopyParams& params, const std::vector<int>& faces) {
  // A list shorter than the cell count fails, which also keeps the index below in range. Only
  // cells named in the goal are compared: a goal of cell 3 with face 2 asks for `faces[2] == 2`
  // and ignores the others. A goal cell outside 1 to `cells` can't be met.
  if (static_cast<int>(faces.size()) < params.cells) return false;
  for (auto [k, face] : params.goal)
    if (k < 1 || k > params.cells || faces[k - 1] != face) return false;
  return true;
}

void ColourCopyGrid::enterPage() {
  stop();
  count_ = false;
  won_ = false;
  if (params_.unlockOnEntry) level().enabletrue();
  // Blanking has to come before the sources are set, or it would wipe their faces as well.
  if (params_.blankOnEntry)
    for (int k = 1; k <= params_.cells; ++k)
      if (rt::Clip* c = cell(k)) c->gotoAndStop(1);
  for (auto [k, face] : params_.sources)
    if (rt::Clip* c = cell(k)) c->gotoAndStop(face);
  startfun();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void ColourCopyGrid::startfun() {
  // The same choice of event is made in `unhookCells`; the two must agree for the handlers to come
  // off again.
  const auto event = params_.onPress ? rt::PointerType::Press : rt::PointerType::Click;
  for (int k = 1; k <= params_.cells; ++k) {
    rt::Clip* c = cell(k);
    if (!c) continue;
    c->buttonMode = true;
    c->on(event, "click_fun", [this, c](rt::PointerEvent&) { click_fun(*c); });
  }
}

void ColourCopyGrid::clearGlow() {
  clearCellGlow(params_.cells, [this](int k) { return cell(k); });
}

void ColourCopyGrid::click_fun(rt::Clip& pressed) {
  // The cell's number is read back from its name, so names must stay in the form prefix plus
  // number that the constructor gives them.
  const int n = numberInName(pressed.name());
  const int face = pressed.currentFrame();
  rt::Log::line(std::to_string(n));
  if (params_.source == ColourCopyParams::Stepping) {
    // At the last face the minimum holds the source still: with 7 frames, face 7 gives min(8, 7) =
    // 7. A target copies from the first key of `sources`, the lowest source number, so this form
    // needs at least one source.
    if (isSource(n)) {
      pressed.gotoAndStop(std::min(face + 1, pressed.totalFrames()));
    } else {
      // A target takes the source's present colour at once.
      if (rt::Clip* source = cell(params_.sources.begin()->first)) pressed.gotoAndStop(source->currentFrame());
    }
  } else if (!count_) {
    // The face is kept now and painted on the next press: a swatch showing face 3 sets `cf1_` to
    // 3, and the target pressed next goes to frame 3. For a target pressed first these values are
    // stored too, but `count_` drops back to false, so `selected()` still gives 0.
    st_ = n;
    cf1_ = face;
    count_ = true;
    pressed.glow = rt::Glow{0xFFFFFF, 4};
    // Only a swatch can be selected: a target pressed first changes nothing.
    if (!isSource(n)) {
      clearGlow();
      count_ = false;
    }
  } else {
    // The second press ends the selection whatever it lands on, so each painted cell needs its own
    // pick of a swatch.
    count_ = false;
    if (!isSource(n)) pressed.gotoAndStop(cf1_);
    clearGlow();
  }
  truefun();
}

void ColourCopyGrid::unhookCells() {
  const auto event = params_.onPress ? rt::PointerType::Press : rt::PointerType::Click;
  for (int k = 1; k <= params_.cells; ++k) {
    if (rt::Clip* c = cell(k)) {
      c->buttonMode = false;
      c->off(event, "click_fun");
    }
  }
  // A won grid offers no skip.
  if (rt::Clip* skip = child("skip")) skip->visible = false;
}

void ColourCopyGrid::truefun() {
  rt::Log::line("succcc");
  // This is reached after every press, including ones that changed nothing, so a finished pattern
  // can still win on a later press once the prerequisites hold.
  if (won_ || !goalMet(params_, faces()) || !level().all(puzzle().prerequisites)) return;
  rt::Log::line("successsssssssssssss");
  won_ = true;
  unhookCells();
  // This form records the win before the wait, so only the view is delayed. The other form leaves
  // both to `winAfterWait` and passes a weak pointer, which does not keep the grid alive; the grid
  // must be owned by a shared pointer for `weak_from_this` to work.
  if (params_.lockAndSaveAtOnce) {
    level().enablefalse();
    recordWin();
    showSolvedViewAfter(params_.solvedViewMs);
    return;
  }
  // Data steps: the win is recorded even if the player leaves the view meanwhile.
  winAfterWait(weak_from_this(), LevelRef(*this), puzzle(), params_.blockMs, params_.finishMs, false,
               [](PuzzleClip& shown) { static_cast<ColourCopyGrid&>(shown).showSolvedView(); });
}

void ColourCopyGrid::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) {
    const char* how = params_.source == ColourCopyParams::Stepping ? "Step the colour, then tap a cell"
                                                                    : "Pick a colour, then a white cell";
    kind_art::caption(canvas, {0, 4, w, 26}, how, 18);
  }
}

}  // namespace engine
