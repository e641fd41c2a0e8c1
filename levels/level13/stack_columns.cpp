/*
 * Runs a drag-and-drop stacking puzzle whose board has no model of its own: the frame each slot
 * clip stands on is the piece it holds. The constructor places the clips and sets enterPage as
 * page script, which deals the start layout and binds presses. A press goes to lift, which empties
 * the slot and hangs handlers on the stage and the carried clip; movefun then watches for
 * obstacles, and a release reaches itemfuns2, which lands the piece or calls goBack. Landing and
 * returning both finish in endDrag. A non-zero fromColumn_ marks a drag in progress, and with str_
 * it tells where the piece must return.
 */
#include "levels/level13/stack_columns.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace levels::level13 {
namespace {

namespace art = engine::kind_art;

constexpr unsigned kObstacle = 0xC62828;
constexpr double kSlotHeight = 44, kSlotGap = 2, kFloorHeight = 12, kColumnTop = 56;

// A piece is a bar that narrows as its number grows, so a right stack looks like a pyramid.
void drawPiece(rt::Canvas& canvas, const rt::Rect& r, int number, int places) {
  // Width falls evenly from full for piece 1 to half for the highest number: with 5 places, piece
  // 3 gets 1 - 0.5 * 2 / 4 = 0.75. The max keeps a one-place puzzle from dividing by zero.
  const double share = 1.0 - 0.5 * (number - 1) / std::max(1, places - 1);
  const rt::Rect bar{r.x + r.w * (1 - share) / 2, r.y + 3, r.w * share, r.h - 6};
  canvas.fillRoundRect(bar, 6, rt::Colour::hex(art::pieceColour(number)));
  canvas.strokeRoundRect(bar, 6, rt::Colour::hex(art::kInk), 2);
  const std::string text = std::to_string(number);
  const rt::Rect label{bar.x + bar.w / 2 - 18, bar.y + 2, 36, bar.h - 4};
  canvas.fillRoundRect(label, 4, rt::Colour::hex(0xFFFFFF, 220));
  canvas.text(text, label, 20, rt::Colour::hex(art::kInk), rt::Align::Centre, true);
}

}  // namespace

// The base is initialised before params_, so it still reads params whole; the move comes last.
// From there on, only params_ may be used, as columns() does.
StackColumns::StackColumns(StackColumnsParams params)
    : PuzzleClip("StackColumns", engine::withFrames(params.puzzle, 1, std::max(3, params.puzzle.solved.last), 2),
                 params.width, params.height),
      params_(std::move(params)) {
  const int places = params_.places;
  for (int c = 1; c <= columns(); ++c) {
    place({"box" + std::to_string(c),
           [this, c, places] {
             auto box = std::make_shared<rt::Clip>("StackColumn");
             const rt::Rect r = columnBox(c);
             box->art = [](const rt::Clip& self, rt::Canvas& canvas) {
               // The pole and its foot.
               const rt::Rect b = self.localBox();
               canvas.fillRoundRect({b.x, b.y, b.w, b.h}, 8, rt::Colour::hex(art::kWell));
               canvas.fillRect({b.x + b.w / 2 - 4, b.y + 20, 8, b.h - 20 - kFloorHeight}, rt::Colour::hex(art::kKeyEdge));
               canvas.fillRect({b.x + 6, b.y + b.h - kFloorHeight, b.w - 12, kFloorHeight}, rt::Colour::hex(art::kKeyEdge));
             };
             // The zone spans the whole column, so a piece may be released at any height in it. It
             // serves only the overlap test in itemfuns2 and takes no presses from the slots.
             auto zone = std::make_shared<rt::Clip>("StackDropZone");
             zone->setName("hit");
             zone->mouseEnabled = false;
             zone->setBox({0, 0, r.w, r.h});
             box->addChild(zone);
             for (int k = 0; k <= places + 1; ++k) {
               auto s = std::make_shared<rt::Clip>("StackSlot");
               s->setName("s" + std::to_string(k));
               s->setFrames(places + 1);
               s->autoPlay = false;
               s->art = [places](const rt::Clip& self, rt::Canvas& canvas) {
                 const int f = self.currentFrame();
                 if (f >= 1 && f <= places) drawPiece(canvas, self.localBox(), f, places);
               };
               if (k == 0) {
                 s->setBox({0, r.h - kFloorHeight, r.w, kFloorHeight});
               } else {
                 // Slots climb from the floor in steps of 46. In a column 334 high, s1 starts at
                 // 334 - 12 - 46 = 276 and s5 at 92. More places or a lower clip must still leave
                 // 12 + 46 * places of column height.
                 s->setBox({0, r.h - kFloorHeight - k * (kSlotHeight + kSlotGap), r.w, kSlotHeight});
               }
               // Only the places a piece can lie on are pressable.
               if (k == 0 || k == places + 1) s->mouseEnabled = false;
               box->addChild(s);
             }
             return box;
           },
           columnBox(c), 1, 1});
  }
  for (std::size_t k = 0; k < params_.obstacles.size(); ++k) {
    place({"hit" + std::to_string(k + 1),
           [] {
             auto o = std::make_shared<rt::Clip>("StackObstacle");
             o->mouseEnabled = false;
             o->art = [](const rt::Clip& self, rt::Canvas& canvas) {
               canvas.fillRoundRect(self.localBox(), 4, rt::Colour::hex(kObstacle));
             };
             return o;
           },
           params_.obstacles[k], 1, 1});
  }
  place({"obj",
         [this, places] {
           auto obj = std::make_shared<rt::Clip>("StackCarried");
           obj->setFrames(places + 1);
           obj->autoPlay = false;
           // Centred on the pointer; at rest it draws nothing and takes no input.
           obj->ox = -70;
           obj->oy = -kSlotHeight / 2;
           obj->art = [this, places](const rt::Clip& self, rt::Canvas& canvas) {
             if (dragging()) drawPiece(canvas, self.localBox(), self.currentFrame(), places);
           };
           auto hit = std::make_shared<rt::Clip>("StackCarriedHit");
           hit->setName("hit");
           hit->mouseEnabled = false;
           // Obstacles and drop zones are tested against this small middle area, not the 140-wide
           // bar, so the ends of a piece may brush past an obstacle.
           hit->setBox({-20, -10, 40, 20});
           obj->addChild(hit);
           return obj;
         },
         {0, 0, 140, kSlotHeight}, 1, 1,
         [](rt::Clip& obj) {
           obj.x = 70;
           obj.y = 30;
           obj.mouseEnabled = false;
         }});
  setPageScript([this] { enterPage(); });
}

StackColumns::~StackColumns() = default;

// Shares the width left after margins and gaps equally. At width 600 with three columns each is
// (600 - 40 - 60) / 3, about 166.7, and column 2 starts near 216.7.
rt::Rect StackColumns::columnBox(int c) const {
  const int n = std::max(1, columns());
  const double gap = 30, margin = 20;
  const double cw = (w - 2 * margin - (n - 1) * gap) / n;
  return {margin + (c - 1) * (cw + gap), kColumnTop, cw, h - kColumnTop - 10};
}

rt::Clip* StackColumns::slot(int c, int k) const {
  rt::Clip* box = column(c);
  return box ? box->child("s" + std::to_string(k)) : nullptr;
}

// Empty slots are skipped and a carried piece is not counted, since lift has already emptied its
// slot.
std::vector<int> StackColumns::pieces(int c) const {
  std::vector<int> out;
  for (int k = 1; k <= params_.places; ++k)
    if (rt::Clip* s = slot(c, k); s && s->currentFrame() != emptyFrame()) out.push_back(s->currentFrame());
  return out;
}

void StackColumns::enterPage() {
  stop();
  fromColumn_ = 0;  // nothing carried; the carried piece stays where the art rests it
  str_ = 1;
  // Every slot is emptied first because the deal below writes only the slots that have a piece;
  // otherwise pieces from an earlier visit would stay.
  for (int c = 1; c <= columns(); ++c) {
    for (int k = 1; k <= params_.places + 1; ++k)
      if (rt::Clip* s = slot(c, k)) s->gotoAndStop(emptyFrame());
    if (rt::Clip* floor = slot(c, 0)) {
      // Frame 1 lets the floor pass the "not greater" test for every piece, but the slot art would
      // draw piece 1 there, so alpha hides it.
      floor->gotoAndStop(1);
      floor->alpha = 0;
    }
  }
  for (int c = 1; c <= columns(); ++c) {
    const auto& stack = params_.start[c - 1];
    // A start stack longer than the column is cut off at the top place.
    for (std::size_t k = 0; k < stack.size() && static_cast<int>(k) < params_.places; ++k)
      if (rt::Clip* s = slot(c, static_cast<int>(k) + 1)) s->gotoAndStop(stack[k]);
  }
  bindSlots();
  if (showSolvedIfDone()) return;
  offerSkip();
}

void StackColumns::bindSlots() {
  for (int c = 1; c <= columns(); ++c) {
    const std::string handler = "itemfun" + std::to_string(c);
    for (int k = 1; k <= params_.places; ++k) {
      rt::Clip* s = slot(c, k);
      if (!s) continue;
      s->buttonMode = true;
      s->on(rt::PointerType::Press, handler, [this, c, k](rt::PointerEvent&) { lift(c, k); });
    }
  }
}

void StackColumns::lift(int c, int k) {
  if (dragging() || inSolvedView()) return;
  rt::Clip* from = slot(c, k);
  rt::Clip* above = slot(c, k + 1);
  rt::Clip* obj = carried();
  rt::Stage* stage = this->stage();
  if (!from || !obj || !stage || from->currentFrame() == emptyFrame()) return;
  // Only a piece with nothing on it may be lifted. The top place skips the test, as no piece can
  // lie above it.
  if (k < params_.places && (!above || above->currentFrame() != emptyFrame())) return;
  fromColumn_ = c;
  str_ = k;
  obj->gotoAndStop(from->currentFrame());
  obj->visible = true;
  obj->mouseEnabled = true;
  // From here the number lives only in the carried clip's frame, so it must be copied there before
  // the slot is emptied.
  from->gotoAndStop(emptyFrame());
  bringToFront(obj);
  stage_ = stage->weak_from_this();
  stage->startDrag(obj, false);
  // The stage can outlive this clip, so its handlers hold a weak reference and do nothing once the
  // clip is gone or destroyed.
  const rt::ClipWeak self = weak_from_this();
  auto whileAlive = [self](void (StackColumns::*step)()) {
    return [self, step](rt::PointerEvent&) {
      if (rt::ClipPtr alive = self.lock(); alive && !alive->destroyed()) (static_cast<StackColumns&>(*alive).*step)();
    };
  };
  stage->on(rt::PointerType::Move, "movefun", whileAlive(&StackColumns::movefun));
  // A pointer that leaves the stage drops nothing: the piece goes back.
  stage->on(rt::PointerType::StageLeave, "itemfunsleave", whileAlive(&StackColumns::goBack));
  obj->on(rt::PointerType::Release, "itemfuns2", whileAlive(&StackColumns::itemfuns2));
}

void StackColumns::movefun() {
  rt::Clip* obj = carried();
  rt::Clip* hit = obj ? obj->child("hit") : nullptr;
  if (!dragging() || !hit) return;
  for (std::size_t k = 1; k <= params_.obstacles.size(); ++k) {
    rt::Clip* o = obstacle(static_cast<int>(k));
    if (o && hit->hitTestObject(*o)) {
      goBack();
      return;
    }
  }
}

// Writes the number back before endDrag, which clears fromColumn_ and with it the way to the
// origin slot.
void StackColumns::goBack() {
  if (!dragging()) return;
  if (rt::Clip* origin = slot(fromColumn_, str_))
    if (rt::Clip* obj = carried()) origin->gotoAndStop(obj->currentFrame());
  endDrag();
}

// Drops the drag without placing the piece, so a caller that wants to keep it must write it to a
// slot first. With nothing carried it changes nothing that matters: stage_ is empty and
// fromColumn_ is already 0. The stage is reached through the reference kept by lift, not looked up
// again.
void StackColumns::endDrag() {
  if (rt::ClipPtr held = stage_.lock()) {
    auto* stage = static_cast<rt::Stage*>(held.get());
    if (stage->dragged() == carried()) stage->stopDrag();
    stage->off(rt::PointerType::Move, "movefun");
    stage->off(rt::PointerType::StageLeave, "itemfunsleave");
  }
  stage_.reset();
  if (rt::Clip* obj = carried()) {
    obj->off(rt::PointerType::Release, "itemfuns2");
    obj->visible = false;
    obj->mouseEnabled = false;
  }
  fromColumn_ = 0;
}

void StackColumns::itemfuns2() {
  rt::Clip* obj = carried();
  rt::Clip* hit = obj ? obj->child("hit") : nullptr;
  if (!dragging() || !hit) return;
  int target = 0;
  // If the contact area touches two columns, the lower-numbered one wins.
  for (int c = 1; c <= columns() && !target; ++c)
    if (rt::Clip* box = column(c); box && box->child("hit") && hit->hitTestObject(*box->child("hit"))) target = c;
  bool landed = false;
  if (target) {
    int free = 0;
    for (int k = 1; k <= params_.places && !free; ++k)
      if (rt::Clip* s = slot(target, k); s && s->currentFrame() == emptyFrame()) free = k;
    // A full column leaves free at 0, so there is no piece below and the carried one goes back.
    // For an empty column free is 1 and this is the floor.
    rt::Clip* below = free ? slot(target, free - 1) : nullptr;
    // The floor shows frame 1: it takes every piece.
    if (below && below->currentFrame() <= obj->currentFrame()) {
      slot(target, free)->gotoAndStop(obj->currentFrame());
      endDrag();
      landed = true;
    }
  }
  if (!landed) goBack();
  bindSlots();
  // The goal is checked only after a release, and the solved test keeps a win from being recorded
  // twice.
  if (goalMet() && !solved()) {
    recordWin();
    showSolvedView();
  }
}

// The match is exact in order and count: for a goal of 1, 2, 3, neither 1, 2 nor 1, 2, 3, 4 will
// do.
bool StackColumns::goalMet() const { return pieces(params_.goalColumn) == params_.goal; }

// Ends a drag still under way, so no carried piece or stage handler is left over during the delay.
// The piece is not put back.
void StackColumns::showSkipWin() {
  endDrag();
  showSolvedViewAfter(params_.skipDelayMs);
}

// The stage's handlers and drag are released before the base tears down, while carried() can still
// find its clip.
void StackColumns::onDestroy() {
  endDrag();
  PuzzleClip::onDestroy();
}

void StackColumns::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  // Lines start at 4, 28, 52 and so on, and only the first gets the larger heading style. Two
  // lines end at 50, above the columns at 56; a third would reach 74.
  double y = 4;
  for (const std::string& line : params_.captions) {
    art::caption(canvas, {8, y, w - 116, 22}, line, y < 10 ? 16 : 14, art::kLightInk, y < 10);
    y += 24;
  }
}

}  // namespace levels::level13
