#include "engine/kinds/drag_jigsaw.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

rt::ClipPtr makePiece(const std::string& face, int number, double hitShare, const rt::Rect& box) {
  auto piece = std::make_shared<rt::Clip>("JigsawPiece");
  piece->setBox(box);
  piece->art = [face, number](const rt::Clip& c, rt::Canvas& canvas) {
    kind_art::key(canvas, c.localBox(), face, kind_art::pieceColour(number));
  };
  auto hit = std::make_shared<rt::Clip>("PieceHit");
  hit->setName("hit");
  hit->mouseEnabled = false;  // a press on it is the piece's
  const double hw = box.w * hitShare, hh = box.h * hitShare;
  hit->setBox({(box.w - hw) / 2, (box.h - hh) / 2, hw, hh});
  piece->addChild(hit);
  return piece;
}

rt::ClipPtr makeOutline(const std::string& face, int number, double faint) {
  auto outline = std::make_shared<rt::Clip>("JigsawOutline");
  outline->mouseEnabled = false;
  outline->alpha = faint;
  outline->art = [face, number](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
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
    : PuzzleClip("DragJigsaw", params.puzzle, params.width, params.height), params_(std::move(params)) {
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
  const rt::Rect first = outlineBox(1);
  const double gap = 8;
  const int slot = k % n;
  const int row = slot / perRow, col = slot % perRow;
  const double top = first.y + rows * (first.h + gap) + 8;
  return {first.x + col * (first.w + gap), top + row * (first.h + gap), first.w, first.h};
}

rt::Clip* DragJigsaw::dragged() const { return drag_.piece(); }

void DragJigsaw::enterPage() {
  stop();
  if (params_.unlockOnPage) level().enabletrue();
  si_ = 0;
  drag_.forget();
  strstr_ = 1;
  startfunn();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void DragJigsaw::startfunn() {
  for (int k = 1; k <= params_.pieces; ++k) {
    rt::Clip* p = piece(k);
    if (!p) continue;
    p->buttonMode = true;
    p->on(rt::PointerType::Press, "itemfun1", [this, p](rt::PointerEvent&) { itemfun1(*p); });
  }
}

void DragJigsaw::itemfun1(rt::Clip& p) {
  if (!p.visible) return;  // a placed piece is gone
  // One piece at a time; a piece dragged off the stage goes home, as a placement's piece does.
  if (!drag_.begin(*this, p, [this] { itemfuns2(); }, [this] { resetfun(); })) return;
  strstr_ = numberInName(p.name());
  posX_ = p.x;
  posY_ = p.y;
  bringToFront(&p);
}

void DragJigsaw::resetfun() {
  drag_.end();
  if (rt::Clip* p = dragged()) {
    p->visible = true;
    p->x = posX_;
    p->y = posY_;
  }
  drag_.forget();
}

void DragJigsaw::itemfuns2() {
  startfunn();
  rt::Clip* p = dragged();
  rt::Clip* hit = p ? p->child("hit") : nullptr;
  rt::Clip* own = outline(strstr_);
  if (!hit || !own || !own->hitTestObject(*hit)) {
    resetfun();
    return;
  }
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

void DragJigsaw::showSkipWin() {
  resetfun();
  showSolvedView();
}

void DragJigsaw::onDestroy() {
  // A view left mid-drag takes the stage's handlers with it.
  drag_.end();
}

void DragJigsaw::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 26}, "Drag each piece onto its outline", 18);
}

}  // namespace engine
