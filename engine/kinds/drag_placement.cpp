/*
 * Lets the player move pieces freely between spots and wins when each piece rests on the spot with
 * its own number. Spots 1 to the number of pieces are the goals and any further ones form a tray.
 * Each drop is judged in `itemfuns2`, which turns it down or snaps the piece to a spot, then
 * counts the right pieces afresh from their positions. The starting positions are noted on entry
 * so the reset button can restore them.
 */
#include "engine/kinds/drag_placement.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

rt::ClipPtr makePiece(const std::string& face, double hitShare, const rt::Rect& box) {
  return draggablePiece("PlacementPiece", box, hitShare, [face](const rt::Clip& c, rt::Canvas& canvas) {
    kind_art::key(canvas, c.localBox(), face, kind_art::kAccent);
  });
}

rt::ClipPtr makeSpot(const std::string& label) {
  auto spot = std::make_shared<rt::Clip>("PlacementSpot");
  spot->mouseEnabled = false;
  spot->art = [label](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    canvas.fillRoundRect(r, 6, rt::Colour::hex(kind_art::kWell));
    canvas.strokeRoundRect(r, 6, rt::Colour::hex(kind_art::kKeyEdge), 2);
    kind_art::caption(canvas, {r.x, r.y + r.h - 18, r.w, 16}, label, 12, kind_art::kDimInk);
  };
  return spot;
}

}  // namespace

DragPlacement::DragPlacement(DragPlacementParams params)
    : DragPuzzle("DragPlacement", params.puzzle, params.width, params.height, params.pieces),
      params_(std::move(params)) {
  // There are at least as many spots as pieces, so every piece has a spot of its own; it is done
  // before the loops below and `spotBox` rely on it.
  params_.spots = std::max(params_.spots, params_.pieces);
  const int page = pageFrame();
  // Spots first, so the pieces lie over them.
  for (int k = 1; k <= params_.spots; ++k) {
    // Only goal spots carry a number; tray spots stay blank.
    const std::string label = k <= params_.pieces ? std::to_string(k) : "";
    place({"ss" + std::to_string(k), [label] { return makeSpot(label); }, {}, page, page,
           [this, k](rt::Clip& c) { c.setBox(spotBox(k)); }});
  }
  for (int k = 1; k <= params_.pieces; ++k) {
    const std::string face =
        k - 1 < static_cast<int>(params_.faces.size()) ? params_.faces[k - 1] : std::to_string(k);
    place({"s" + std::to_string(k), [this, face, k] { return makePiece(face, params_.hitShare, pieceBox(k)); },
           {}, page, page});
  }
  if (params_.resetButton)
    place({"resetbt",
           [] {
             auto b = std::make_shared<rt::Clip>("ResetButton");
             b->buttonMode = true;
             b->art = [](const rt::Clip& c, rt::Canvas& canvas) { kind_art::key(canvas, c.localBox(), "Reset"); };
             return b;
           },
           // Top left, clear of the pieces along the foot (a skip copy has its `skip` top right).
           {}, page, page, [](rt::Clip& c) { c.setBox({8, 4, 84, 30}); }});
  setPageScript([this] { enterPage(); });
}

DragPlacement::~DragPlacement() = default;

rt::Rect DragPlacement::spotBox(int k) const {
  if (k - 1 < static_cast<int>(params_.spotBoxes.size())) return params_.spotBoxes[k - 1];
  // Own spots in a row under the title; the other spots as the tray, a row below.
  const int own = std::max(1, params_.pieces);
  const int tray = std::max(1, params_.spots - params_.pieces);
  // The longer of the two rows sets the size for both. With 5 pieces and 10 spots in a 500 by 300
  // box the size is min(88, 110) = 88, goals start at y = 40 and the tray at 300 - 88 - 12 = 200.
  // Spot 7 is index 1 in the tray, at x = 10 + 98 = 108.
  const int perRow = std::max(own, tray);
  const double gap = 10;
  const double size = std::min((w - 20 - gap * (perRow - 1)) / perRow, (h - 60) / 2 - gap);
  const bool inTray = k > params_.pieces;
  const int index = inTray ? k - params_.pieces - 1 : k - 1;
  const int count = inTray ? tray : own;
  const double left = (w - (count * size + (count - 1) * gap)) / 2;
  const double top = inTray ? h - size - 12 : 40;
  return {left + index * (size + gap), top, size, size};
}

rt::Rect DragPlacement::pieceBox(int k) const {
  if (k - 1 < static_cast<int>(params_.pieceBoxes.size())) return params_.pieceBoxes[k - 1];
  // On the tray, in reverse order, so no piece starts on its own spot.
  const int traySpots = params_.spots - params_.pieces;
  // With 3 pieces and 6 spots, piece 1 starts on spot 6 and piece 3 on spot 4. When the tray is
  // too small for all pieces, each starts at the foot of the clip, straight below its own spot.
  if (traySpots >= params_.pieces) return spotBox(params_.pieces + (params_.pieces - k) + 1);
  rt::Rect own = spotBox(k);
  return {own.x, h - own.h - 12, own.w, own.h};
}

// Counts by overlap of each piece's `hit` part with its own spot, with no record of earlier drops,
// so moving a piece off its spot needs no bookkeeping.
int DragPlacement::placedOnOwnSpots() const {
  int count = 0;
  for (int k = 1; k <= params_.pieces; ++k) {
    rt::Clip* p = piece(k);
    rt::Clip* s = spot(k);
    rt::Clip* hit = p ? p->child("hit") : nullptr;
    if (hit && s && s->hitTestObject(*hit)) ++count;
  }
  return count;
}

void DragPlacement::enterPage() {
  stop();
  if (params_.unlockOnPage) level().enabletrue();
  si_ = 0;
  homes_.clear();
  for (int k = 1; k <= params_.pieces; ++k) {
    rt::Clip* p = piece(k);
    // A piece that can't be found still adds an entry, so that entry k-1 belongs to piece k.
    homes_.push_back(p ? rt::Point{p->x, p->y} : rt::Point{});
  }
  if (rt::Clip* reset = child("resetbt"))
    reset->on(rt::PointerType::Press, "resetfun1", [this](rt::PointerEvent&) { resetfun1(); });
  startfunn();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void DragPlacement::resetfun1() {
  // A piece still in hand is dealt with first; the noted positions are written afterwards, so they
  // stand whatever `resetfun` did to that piece.
  resetfun();
  for (int k = 1; k <= params_.pieces && k <= static_cast<int>(homes_.size()); ++k)
    if (rt::Clip* p = piece(k)) {
      p->x = homes_[k - 1].x;
      p->y = homes_[k - 1].y;
    }
}

void DragPlacement::itemfuns2() {
  rt::Clip* p = dragged();
  rt::Clip* hit = p ? p->child("hit") : nullptr;
  if (!hit) {
    resetfun();
    return;
  }
  // A drop that touches any other piece is refused, even over a free spot; this keeps two pieces
  // from sharing one. The test uses the small `hit` part of the moved piece against the whole of
  // the other.
  bool onPiece = false;
  for (int k = 1; k <= params_.pieces && !onPiece; ++k) {
    rt::Clip* other = piece(k);
    if (other && other != p && hit->hitTestObject(*other)) onPiece = true;
  }
  bool placed = false;
  if (onPiece) {
    resetfun();
  } else {
    // The first spot touched wins, so a drop across spots 2 and 3 goes to spot 2. Any spot will
    // do, right or wrong, which is how pieces can be parked on the tray.
    for (int k = 1; k <= params_.spots; ++k) {
      rt::Clip* s = spot(k);
      if (!s || !s->hitTestObject(*hit)) continue;
      p->x = s->x;
      p->y = s->y;
      drag_.end();
      drag_.forget();
      placed = true;
      break;
    }
    if (!placed) resetfun();
  }

  // The count must follow the snap or the return, as it reads the pieces' final positions.
  si_ = placedOnOwnSpots();
  if (si_ == params_.pieces && level().all(puzzle().prerequisites)) {
    // Pieces and reset button lose their handlers before the win is recorded, so the finished
    // layout can't be disturbed or won twice.
    for (int k = 1; k <= params_.pieces; ++k) {
      if (rt::Clip* q = piece(k)) {
        q->buttonMode = false;
        q->off(rt::PointerType::Press, "itemfun1");
        if (params_.hidePiecesOnWin) q->visible = false;
      }
    }
    if (rt::Clip* reset = child("resetbt")) reset->off(rt::PointerType::Press, "resetfun1");
    recordWin();
    showSolvedView();
    return;
  }
  // Without a win the count goes back to 0 and dragging is set up again. If only a prerequisite
  // was missing, the pieces stay put and the next drop tests everything anew.
  si_ = 0;
  startfunn();
}

void DragPlacement::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 26}, "Put each piece on its spot", 18);
}

}  // namespace engine
