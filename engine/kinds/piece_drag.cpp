/*
 * Moves one piece with the pointer by means of the stage's own drag and three named stage
 * handlers. begin() records the piece and the stage and hooks them, end() unhooks them; the piece
 * itself stays recorded until forget(), or until it is destroyed.
 */
#include "engine/kinds/piece_drag.h"

#include "runtime/runtime.h"

namespace engine {
namespace {

std::function<void(rt::PointerEvent&)> whileAlive(const rt::ClipWeak& kind, std::function<void()> step) {
  return [kind, step = std::move(step)](rt::PointerEvent&) {
    if (rt::ClipPtr alive = kind.lock(); alive && !alive->destroyed()) step();
  };
}

}  // namespace

bool PieceDrag::begin(rt::Clip& kind, rt::Clip& piece, std::function<void()> release, std::function<void()> leave) {
  rt::Stage* stage = kind.stage();
  // A piece kept after end() still counts as held, so forget() must come before the next begin()
  // unless that piece is gone.
  if (!stage || this->piece()) return false;
  piece_ = piece.weak_from_this();
  stage_ = stage->weak_from_this();
  stage->startDrag(&piece, true);
  const rt::ClipWeak owner = kind.weak_from_this();
  stage->on(rt::PointerType::Release, "itemfuns2", whileAlive(owner, std::move(release)));
  stage->on(rt::PointerType::Move, "movefun", [](rt::PointerEvent&) {});  // the drag itself moves the piece
  stage->on(rt::PointerType::StageLeave, "itemfunsleave", whileAlive(owner, std::move(leave)));
  return true;
}

void PieceDrag::end() {
  rt::ClipPtr held = stage_.lock();
  // Cleared first, so a second end() finds no stage and does nothing.
  stage_.reset();
  auto* stage = dynamic_cast<rt::Stage*>(held.get());
  if (!stage) return;
  if (piece() && stage->dragged() == piece()) stage->stopDrag();
  stage->off(rt::PointerType::Release, "itemfuns2");
  stage->off(rt::PointerType::Move, "movefun");
  stage->off(rt::PointerType::StageLeave, "itemfunsleave");
}

rt::Clip* PieceDrag::piece() const {
  rt::ClipPtr c = piece_.lock();
  return c && !c->destroyed() ? c.get() : nullptr;
}

}  // namespace engine
