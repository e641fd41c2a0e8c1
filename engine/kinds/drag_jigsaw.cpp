/*
 * Sets out faint outlines with loose pieces below them and pairs each piece with the outline of
 * the same number. The drag itself is run by the base class, and `itemfuns2` judges the drop: a
 * hit reveals the outline, hides the piece and raises the count, and a miss goes to `resetfun`.
 * The count starts from 0 on each entry, and the win is recorded when it reaches the number of
 * pieces.
 */
#include "engine/kinds/drag_jigsaw.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

rt::ClipPtr makePiece(const std::string& face, int number, double hitShare, const rt::Rect& box) {
  return draggablePiece("JigsawPiece", box, hitShare, [face, number](const rt::Clip& c, rt::Canvas& canvas) {
    kind_art::key(canvas, c.localBox(), face, kind_art::pieceColour(number));
  });
}

rt::ClipPtr makeOutline(const std::string& face, int number, double faint) {
  auto outline = std::make_shared<rt::Clip>("JigsawOutline");
  // Outlines ignore the pointer; they serve only as drop areas, found by the hit test.
  outline->mouseEnabled = false;
  outline->alpha = faint;
  outline->art = [face, number](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    // Opacity doubles as the placed mark, so `faintAlpha` must stay below 1 or an outline would
    // show its piece from the start.
    if (c.alpha >= 1) {  // placed: the outline shows its piece
      kind_art::key(canvas, r, face, kind_art::pieceColour(number));
      return;
    }
    // Still empty: only a rim in its piece's colour over the board, and a light letter that still
    // reads on the dark board while the outline is faint.
    canvas.strokeRoundRect(r, 6, rt::Colour::hex(kind_art::pieceColour(number)), 3);
    canvas.text(face, r, kind_art::fitSize(r, face.size()), rt::Colour::hex(kind_art::kLightInk), rt::Align::Centre,
                true);
  };
  return outline;
}

}  // namespace

DragJigsaw::DragJigsaw(DragJigsawParams params)
    : DragPuzzle("DragJigsaw", params.puzzle, params.width, params.height, std::max(0, params.pieces)),
      params_(std::move(params)) {
  // The base was given a clamped count, but `params_` took the raw one; clamping it again keeps
  // the loops and the win test in line with the base.
  params_.pieces = std::max(0, params_.pieces);
  const int page = pageFrame();
  // Outlines first, so the pieces lie over them.
  for (int k = 1; k <= params_.pieces; ++k)
    place({"ss" + std::to_string(k), [this, k] { return makeOutline(face(k), k, params_.faintAlpha); }, {}, page, page,
           [this, k](rt::Clip& c) { c.setBox(outlineBox(k)); }});
  for (int k = 1; k <= params_.pieces; ++k)
    place({"s" + std::to_string(k), [this, k] { return makePiece(face(k), k, params_.hitShare, pieceBox(k)); }, {},
           page, page});
  setPageScript([this] { enterPage(); });
}

DragJigsaw::~DragJigsaw() = default;

std::string DragJigsaw::face(int k) const {
  return k - 1 < static_cast<int>(params_.faces.size()) ? params_.faces[k - 1] : std::to_string(k);
}

rt::Rect DragJigsaw::outlineBox(int k) const {
  if (k - 1 < static_cast<int>(params_.outlineBoxes.size())) return params_.outlineBoxes[k - 1];
  // The outlines in rows in the upper part, the pieces in rows below them.
  const int n = std::max(1, params_.pieces);
  const int perRow = std::min(n, 6);
  const int rows = (n + perRow - 1) / perRow;
  const double gap = 8, top = 36;
  // The height is shared by twice the rows, because the pieces need as many rows again below. At
  // 560 by 320, 12 pieces make 2 rows: the width allows 83.3 and the height 272 / 4 - 8 = 60, so
  // the size is 60.
  const double size = std::min((w - 20 - gap * (perRow - 1)) / perRow, (h - top - 12) / (2.0 * rows) - gap);
  const int row = (k - 1) / perRow, col = (k - 1) % perRow;
  const double left = (w - (perRow * size + (perRow - 1) * gap)) / 2;
  return {left + col * (size + gap), top + row * (size + gap), size, size};
}

rt::Rect DragJigsaw::pieceBox(int k) const {
  if (k - 1 < static_cast<int>(params_.pieceBoxes.size())) return params_.pieceBoxes[k - 1];
  // Below the outlines, each piece one place on (the last first), so the rows do not read in order.
  const int n = std::max(1, params_.pieces);
  const int perRow = std::min(n, 6);
  const int rows = (n + perRow - 1) / perRow;
  // Size and left edge come from outline 1, so a box given for that outline also moves and scales
  // the default piece rows.
  const rt::Rect first = outlineBox(1);
  const double gap = 8;
  // With 6 pieces, piece 1 takes slot 1, piece 5 slot 5 and piece 6 wraps round to slot 0.
  const int slot = k % n;
  const int row = slot / perRow, col = slot % perRow;
  const double top = first.y + rows * (first.h + gap) + 8;
  return {first.x + col * (first.w + gap), top + row * (first.h + gap), first.w, first.h};
}

void DragJigsaw::enterPage() {
  stop();
  if (params_.unlockOnPage) level().enabletrue();
  si_ = 0;
  drag_.forget();
  setHeldNumber(1);
  startfunn();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void DragJigsaw::itemfuns2() {
  startfunn();
  rt::Clip* p = dragged();
  rt::Clip* hit = p ? p->child("hit") : nullptr;
  // Only the outline with the held piece's number is looked up, so a drop on another outline needs
  // no test of its own and ends as a miss, as does a piece without a `hit` child.
  rt::Clip* own = outline(heldNumber());
  if (!hit || !own || !own->hitTestObject(*hit)) {
    resetfun();
    return;
  }
  // Each piece adds to the count once, which relies on a hidden piece not being picked up again.
  // `p` was fetched before the drag is ended and forgotten, so the piece can still be hidden in
  // between.
  ++si_;
  own->alpha = 1;
  drag_.end();
  p->visible = false;
  drag_.forget();
  if (si_ == params_.pieces) {
    recordWin();
    showSolvedView();
  }
}

void DragJigsaw::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 26}, "Drag each piece onto its outline", 18);
}

}  // namespace engine
