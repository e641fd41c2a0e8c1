#include "engine/kinds/drag_puzzle.h"

#include "engine/kinds/name_number.h"

namespace engine {

rt::ClipPtr draggablePiece(const std::string& kind, const rt::Rect& box, double hitShare,
                           std::function<void(const rt::Clip&, rt::Canvas&)> art) {
  auto piece = std::make_shared<rt::Clip>(kind);
  piece->setBox(box);
  piece->art = std::move(art);
  auto hit = std::make_shared<rt::Clip>("PieceHit");
  hit->setName("hit");
  hit->mouseEnabled = false;  // a press on it is the piece's
  const double hw = box.w * hitShare, hh = box.h * hitShare;
  hit->setBox({(box.w - hw) / 2, (box.h - hh) / 2, hw, hh});
  piece->addChild(hit);
  return piece;
}

DragPuzzle::DragPuzzle(std::string kind, PuzzleParams puzzle, double width, double height, int pieces)
    : PuzzleClip(std::move(kind), std::move(puzzle), width, height), pieces_(pieces) {}

DragPuzzle::~DragPuzzle() = default;

void DragPuzzle::startfunn() {
  for (int k = 1; k <= pieces_; ++k) {
    rt::Clip* p = piece(k);
    if (!p) continue;
    p->buttonMode = true;
    p->on(rt::PointerType::Press, "itemfun1", [this, p](rt::PointerEvent&) { itemfun1(*p); });
  }
}

void DragPuzzle::itemfun1(rt::Clip& p) {
  if (!p.visible || !canPickUp()) return;  // a piece hidden (placed, or gone with the win) is not picked up
  // One piece at a time; the piece follows the pointer, a release places it, leaving the stage
  // sends it back.
  if (!drag_.begin(*this, p, [this] { itemfuns2(); }, [this] { resetfun(); })) return;
  strstr_ = numberInName(p.name());
  posX_ = p.x;
  posY_ = p.y;
  bringToFront(&p);
}

void DragPuzzle::resetfun() {
  drag_.end();
  if (rt::Clip* p = dragged()) {
    p->visible = true;
    p->x = posX_;
    p->y = posY_;
  }
  drag_.forget();
}

void DragPuzzle::showSkipWin() {
  resetfun();
  showSolvedView();
}

void DragPuzzle::onDestroy() {
  // A view left mid-drag takes the stage's release and leave handlers with it.
  drag_.end();
}

}  // namespace engine
