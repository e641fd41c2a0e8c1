#include "runtime/stage.h"

#include <vector>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

// The point in the clip's own frame, from the same point in its parent's. The walk down the tree
// carries the point along, so a hit test costs one step a clip, not a walk from the stage each.
Point intoClip(const Clip* clip, Point inParent) {
  if (!clip->parent()) return inParent;
  return {clip->scaleX != 0 ? (inParent.x - clip->x) / clip->scaleX : 0,
          clip->scaleY != 0 ? (inParent.y - clip->y) / clip->scaleY : 0};
}

bool coversHere(const Clip* clip, Point local);

// Whether the point (in the parent's frame) lies on the clip's own box or on any visible
// descendant's.
bool covers(const Clip* clip, Point inParent) {
  if (!clip->visible || clip->destroyed()) return false;
  return coversHere(clip, intoClip(clip, inParent));
}

bool coversHere(const Clip* clip, Point local) {
  if (clip->w > 0 && clip->h > 0 && clip->localBox().contains(local.x, local.y)) return true;
  for (const auto& k : clip->children())
    if (covers(k.get(), local)) return true;
  return false;
}

// The top-most clip under the point (in the parent's frame) that takes input. A clip that takes
// none is transparent: the search goes on below it. An enabled clip is hit through its own box and
// through the shapes of its descendants, as a container is.
Clip* hitIn(Clip* clip, Point inParent) {
  if (!clip->visible || clip->destroyed()) return nullptr;
  const Point local = intoClip(clip, inParent);
  if (clip->mouseChildren) {
    const auto& kids = clip->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Clip* t = hitIn(it->get(), local)) return t;
  }
  if (clip->mouseEnabled && coversHere(clip, local)) return clip;
  return nullptr;
}

std::vector<ClipPtr> chainOf(Clip* target) {
  std::vector<ClipPtr> chain;
  for (Clip* at = target; at; at = at->parent()) chain.push_back(at->self());
  return chain;
}

}  // namespace

Stage::Stage() : Clip("Stage") {
  w = kStageWidth;
  h = kStageHeight;
  setName("stage");
}

Clip* Stage::hitTarget(double x, double y) const {
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Clip* t = hitIn(it->get(), {x, y})) return t;
  return nullptr;
}

void Stage::send(PointerType type, Clip* target, double x, double y) {
  PointerEvent event;
  event.type = type;
  event.stageX = x;
  event.stageY = y;
  event.target = target ? target : this;
  // Bubble from the target to the stage; the chain is held so a handler may destroy clips.
  auto chain = chainOf(event.target);
  for (auto& c : chain) {
    if (c->destroyed() && c.get() != this) continue;
    c->dispatch(event);
    if (event.propagationStopped) break;
  }
}

void Stage::pointerDown(double x, double y) {
  if (onInput) onInput();
  pointer_ = {x, y};
  down_ = true;
  Clip* target = hitTarget(x, y);
  pressed_ = target ? target->weak_from_this() : ClipWeak();
  send(PointerType::Press, target, x, y);
}

void Stage::pointerMove(double x, double y) {
  if (onInput) onInput();
  pointer_ = {x, y};
  moveDragged();
  Clip* target = hitTarget(x, y);
  ClipPtr old = over_.lock();
  if (old.get() != target) {
    if (old && !old->destroyed()) send(PointerType::Out, old.get(), x, y);
    over_ = target ? target->weak_from_this() : ClipWeak();
    if (target) send(PointerType::Over, target, x, y);
  }
  send(PointerType::Move, hitTarget(x, y), x, y);
}

void Stage::pointerUp(double x, double y) {
  if (onInput) onInput();
  pointer_ = {x, y};
  moveDragged();
  down_ = false;
  Clip* target = hitTarget(x, y);
  ClipPtr pressed = pressed_.lock();
  pressed_.reset();
  ClipWeak targetRef = target ? target->weak_from_this() : ClipWeak();
  send(PointerType::Release, target, x, y);
  // A click is a press and a release on the same target (the stage counts as one).
  ClipPtr still = targetRef.lock();
  bool sameTarget = (pressed && still && pressed == still && !still->destroyed()) ||
                    (!pressed && !target);
  if (sameTarget) send(PointerType::Click, target, x, y);
}

void Stage::pointerLeave() {
  down_ = false;
  pressed_.reset();
  ClipPtr old = over_.lock();
  over_.reset();
  if (old && !old->destroyed()) send(PointerType::Out, old.get(), pointer_.x, pointer_.y);
  PointerEvent event;
  event.type = PointerType::StageLeave;
  event.target = this;
  event.stageX = pointer_.x;
  event.stageY = pointer_.y;
  dispatch(event);
}

void Stage::startDrag(Clip* clip, bool lockCentre) {
  if (!clip) return;
  dragged_ = clip->weak_from_this();
  dragCentre_ = lockCentre;
  dragOffset_ = {0, 0};
  moveDragged();
}

void Stage::stopDrag() { dragged_.reset(); }

Clip* Stage::dragged() const {
  ClipPtr c = dragged_.lock();
  return c && !c->destroyed() ? c.get() : nullptr;
}

void Stage::moveDragged() {
  Clip* c = dragged();
  if (!c) return;
  Clip* parent = c->parent();
  Point p = parent ? parent->stageToLocal(pointer_) : pointer_;
  if (dragCentre_) {
    c->x = p.x - (c->ox + c->w / 2) * c->scaleX;
    c->y = p.y - (c->oy + c->h / 2) * c->scaleY;
  } else {
    c->x = p.x;
    c->y = p.y;
  }
}

void Stage::onKey(const std::string& name, KeyHandler handler) {
  if (keyListeners_.count(name)) return;
  OwnerId owner = Runtime::exists() ? Runtime::current().currentOwner() : kShellOwner;
  keyListeners_[name] = {std::move(handler), owner};
}

void Stage::offKey(const std::string& name) { keyListeners_.erase(name); }

bool Stage::key(int keyCode) {
  if (onInput) onInput();
  bool prevent = false;
  auto snapshot = keyListeners_;
  for (auto& [name, l] : snapshot) {
    if (!keyListeners_.count(name)) continue;
    Runtime::OwnerScope as(l.owner);
    l.handler(keyCode, prevent);
  }
  return prevent;
}

void Stage::releaseOwner(OwnerId owner) {
  for (auto it = keyListeners_.begin(); it != keyListeners_.end();)
    it = it->second.owner == owner ? keyListeners_.erase(it) : std::next(it);
  removeListenersOf(owner);
}

}  // namespace rt
