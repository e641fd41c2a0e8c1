/*
 * Keeps the tree of clips with their timelines, placed children and pointer listeners. Adding a
 * clip to a tree on stage starts its timeline; entering a frame first brings the placed children
 * in line with it and then runs its script. Scripts, makers and handlers may change or destroy the
 * very clip that called them, so the methods here hold a shared pointer to it, work on copies of
 * lists and test destroyed_ again after such calls. Destroying is final and goes down the whole
 * subtree, while removing only detaches.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace rt {
namespace {
// Counts the frame scripts now running inside one another, over all clips together. A goto in a
// script enters its frame at once, so two frames that send to each other would recurse without end
// but for this limit.
int gotoDepth = 0;

// Frame scripts, handlers and steps run as the owner of the clip they belong to.
struct RunAs {
  // The scope lasts as long as this object, so it must be a named local around the call. Code
  // without an owner runs as the shell.
  explicit RunAs(OwnerId owner) : scope(owner == kNoOwner ? kShellOwner : owner) {}
  Runtime::OwnerScope scope;
};

bool runtimeReady() { return Runtime::exists(); }
}  // namespace

const char* pointerTypeName(PointerType type) {
  switch (type) {
    case PointerType::Press: return "press";
    case PointerType::Release: return "release";
    case PointerType::Click: return "click";
    case PointerType::Over: return "over";
    case PointerType::Out: return "out";
    case PointerType::Move: return "move";
    case PointerType::StageLeave: return "stage-leave";
  }
  return "?";
}

// Whole numbers print without a decimal point: 3.0 gives "3". Others get six significant digits,
// which hides binary rounding: 0.1 + 0.2 gives "0.3". From 1e15 up, whole numbers take the short
// form too, and negative zero reads "0".
std::string formatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    std::string s = buf;
    return s == "-0" ? "0" : s;
  }
  std::snprintf(buf, sizeof buf, "%.6g", value);
  return buf;
}

Clip::Clip(std::string kind) : kind_(std::move(kind)) {}

Clip::~Clip() = default;

// ---------------------------------------------------------------- tree

Clip* Clip::addChild(ClipPtr child) { return addChildAt(std::move(child), numChildren()); }

// Takes the child from its former parent first, so index counts positions after that removal: with
// A, B, C, adding A at 1 gives B, A, C. An index out of range is clamped. A null child or the clip
// itself is refused with nullptr. Only a child without an owner takes this clip's.
Clip* Clip::addChildAt(ClipPtr child, int index) {
  if (!child || child.get() == this) return nullptr;
  if (child->parent_) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  child->parent_ = this;
  if (child->owner_ == kNoOwner) child->setOwner(owner_);
  Clip* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  if (onStage() || dynamic_cast<Stage*>(this)) raw->notifyAdded();
  return raw;
}

// Starting the timeline runs the first frame's script, which may destroy or detach this clip,
// hence the second check. A clip that comes back to the stage does not start over, since started_
// stays set, but onAdded runs again.
void Clip::notifyAdded() {
  if (destroyed_) return;
  if (!started_) startTimeline();
  if (destroyed_ || !parent_) return;
  onAdded();
  // Children added before this clip reached the stage start now.
  auto kids = children_;
  // The loop runs over a copy because these calls may change children_. A child that was moved
  // away meanwhile is passed over.
  for (auto& c : kids)
    if (c->parent_ == this) c->notifyAdded();
}

bool Clip::removeChild(Clip* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ClipPtr& c) { return c.get() == child; });
  if (it == children_.end()) return false;
  ClipPtr keep = *it;  // alive until the end of this call
  children_.erase(it);
  keep->parent_ = nullptr;
  return true;
}

// Detaches without destroying: a child that is also held elsewhere lives on and can be added
// again.
void Clip::removeChildren() {
  auto kids = std::move(children_);
  children_.clear();
  for (auto& c : kids) c->parent_ = nullptr;
}

void Clip::removeAndDestroy() {
  // The parent may hold the last reference, so without this one the clip could be freed before
  // destroyTree runs.
  ClipPtr keep = weak_from_this().lock();
  if (parent_) parent_->removeChild(this);
  destroyTree();
}

// The flag is set first, so a call that comes back here from onDestroy returns at once. onDestroy
// still finds the children and listeners in place. Listeners are marked as removed as well as
// dropped, because a dispatch under way still holds them in its snapshot.
void Clip::destroyTree() {
  if (destroyed_) return;
  destroyed_ = true;
  playing_ = false;
  onDestroy();
  for (auto& l : listeners_) l->removed = true;
  listeners_.clear();
  auto kids = std::move(children_);
  children_.clear();
  for (auto& c : kids) {
    c->parent_ = nullptr;
    c->destroyTree();
  }
}

int Clip::childIndex(const Clip* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

// The index counts positions with the child already taken out: in A, B, C, moving A to 2 gives B,
// C, A. bringToFront passes one more than the last position and relies on the clamp.
void Clip::setChildIndex(Clip* child, int index) {
  int at = childIndex(child);
  if (at < 0) return;
  ClipPtr keep = children_[at];
  children_.erase(children_.begin() + at);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

void Clip::bringToFront(Clip* child) { setChildIndex(child, numChildren()); }

Clip* Clip::child(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Depth first: a match deep inside an earlier child wins over a direct child that comes later.
Clip* Clip::descendant(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Clip* d = c->descendant(name)) return d;
  }
  return nullptr;
}

Clip* Clip::find(const std::string& dottedPath) const {
  const Clip* at = this;
  std::size_t start = 0;
  // The test includes the end of the string, so "a." goes on to an empty part and fails, as do "",
  // ".a" and "a..b". Each part names a direct child only.
  while (at && start <= dottedPath.size()) {
    std::size_t dot = dottedPath.find('.', start);
    std::string part = dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty()) return nullptr;
    at = at->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<Clip*>(at);
}

// Climbs to the top of the tree and gives null when that is not a Stage, as for a detached
// subtree.
Stage* Clip::stage() const {
  const Clip* at = this;
  while (at->parent_) at = at->parent_;
  return const_cast<Stage*>(dynamic_cast<const Stage*>(at));
}

// Looks at the visible flags up to the root and at whether the root is a Stage. Alpha does not
// count, so a fully transparent clip still passes.
bool Clip::shownOnStage() const {
  for (const Clip* at = this; at; at = at->parent_) {
    if (!at->visible) return false;
    if (!at->parent_) return dynamic_cast<const Stage*>(at) != nullptr;
  }
  return false;
}

// The root is left out, and a clip without a name shows its kind in brackets, so such a path is
// for reading and not for find(). A clip with no parent gives "(stage)".
std::string Clip::path() const {
  std::vector<const Clip*> chain;
  for (const Clip* at = this; at && at->parent_; at = at->parent_) chain.push_back(at);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name_.empty() ? "(" + (*it)->kind_ + ")" : (*it)->name_;
  }
  return out.empty() ? "(stage)" : out;
}

// Stops at a child that already has an owner, and so leaves everything below that child as it is.
void Clip::setOwner(OwnerId owner) {
  owner_ = owner;
  for (auto& c : children_)
    if (c->owner_ == kNoOwner) c->setOwner(owner);
}

// ---------------------------------------------------------------- coordinates

Point Clip::localToStage(Point p) const {
  for (const Clip* at = this; at && at->parent_; at = at->parent_) {
    p.x = at->x + p.x * at->scaleX;
    p.y = at->y + p.y * at->scaleY;
  }
  return p;
}

Point Clip::stageToLocal(Point p) const {
  // The stage's point goes down through each parent first, from the top (no list is built: this
  // runs for every clip a hit test passes).
  if (!parent_) return p;
  p = parent_->stageToLocal(p);
  // The inverse of one step of localToStage: (20 - 10) / 2 gives 5 again. A zero scale has no
  // inverse, and the coordinate becomes 0 instead of dividing by zero.
  p.x = scaleX != 0 ? (p.x - x) / scaleX : 0;
  p.y = scaleY != 0 ? (p.y - y) / scaleY : 0;
  return p;
}

// Clips are only moved and scaled, never turned, so two opposite corners are enough; min and fabs
// put a mirrored box right. Hidden children are left out, but this clip's own visible flag is not
// asked.
Rect Clip::stageBounds() const {
  Rect out;
  if (w > 0 && h > 0) {
    Point a = localToStage({ox, oy});
    Point b = localToStage({ox + w, oy + h});
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  for (const auto& c : children_)
    if (c->visible) out = out.united(c->stageBounds());
  return out;
}

bool Clip::hitTestObject(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }

bool Clip::hitTestPoint(double sx, double sy) const { return stageBounds().contains(sx, sy); }

// ---------------------------------------------------------------- timeline

std::string Clip::currentLabel() const {
  auto it = labels_.find(frame_);
  return it == labels_.end() ? std::string() : it->second;
}

void Clip::setFrames(int count) { frames_ = std::max(1, count); }

void Clip::addLabel(int frame, const std::string& label) {
  labels_[frame] = label;
  frames_ = std::max(frames_, frame);
}

// Frames are numbered from 1, so 0 can mean that there is no such label.
int Clip::frameOf(const std::string& label) const {
  for (const auto& [f, l] : labels_)
    if (l == label) return f;
  return 0;
}

void Clip::setScript(int frame, std::function<void()> script) {
  scripts_[frame] = std::move(script);
  frames_ = std::max(frames_, frame);
}

void Clip::place(Placement placement) {
  frames_ = std::max(frames_, placement.to);
  placements_.push_back(std::move(placement));
  // A placement added after the timeline started shows at once when its span holds the frame.
  if (started_ && frame_ >= placements_.back().from && frame_ <= placements_.back().to) {
    syncPlacements(frame_);
  }
}

// A missing label is logged and gives 0, on which both goto methods leave the clip as it was.
int Clip::resolve(const std::string& label, const char* what) const {
  int f = frameOf(label);
  if (f == 0)
    Log::line(std::string(what) + ": no label \"" + label + "\" on " + path() + " (ignored)");
  return f;
}

void Clip::startTimeline() {
  if (started_ || destroyed_) return;
  started_ = true;
  // Set before the frame is entered, so a first frame script that calls gotoAndStop has the last
  // word.
  playing_ = autoPlay && frames_ > 1;
  enterFrame(1);
}

void Clip::play() { playing_ = frames_ > 1; }

// Marks the timeline as started, so a later arrival on stage does not send the clip back to frame
// 1. Going to the current frame is not skipped: its script runs again.
void Clip::gotoAndStop(int frame) {
  playing_ = false;
  if (!started_) started_ = true;
  enterFrame(std::clamp(frame, 1, frames_));
}

void Clip::gotoAndStop(const std::string& label) {
  if (int f = resolve(label, "gotoAndStop")) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
  if (!started_) started_ = true;
  playing_ = frames_ > 1;
  enterFrame(std::clamp(frame, 1, frames_));
}

void Clip::gotoAndPlay(const std::string& label) {
  if (int f = resolve(label, "gotoAndPlay")) gotoAndPlay(f);
}

void Clip::nextFrame() { gotoAndStop(std::min(frame_ + 1, frames_)); }
void Clip::prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

// After the last frame it wraps to 1: with three frames, 3 is followed by 1. A child placed over
// frames 1 to 3 survives the wrap, since its span holds both.
void Clip::advanceFrame() {
  if (!playing_ || destroyed_ || frames_ <= 1) return;
  enterFrame(frame_ >= frames_ ? 1 : frame_ + 1);
}

void Clip::enterFrame(int frame) {
  if (destroyed_) return;
  if (gotoDepth >= kMaxGotoDepth) {
    Log::line("frame script loop on " + path() + " at frame " + std::to_string(frame) + " (dropped)");
    return;
  }
  ClipPtr keep = weak_from_this().lock();
  // The order matters: frame_ is set first so that code run from here reads the new frame, and the
  // placements come before the script so that it finds the children of its frame.
  frame_ = frame;
  syncPlacements(frame);
  auto it = scripts_.find(frame);
  if (it == scripts_.end() || destroyed_) return;
  auto script = it->second;  // a script may replace scripts while it runs
  ++gotoDepth;
  {
    RunAs as(owner_);
    script();
  }
  --gotoDepth;
}

void Clip::syncPlacements(int newFrame) {
  auto inSpan = [](const Placement& p, int f) { return f >= p.from && f <= p.to; };
  // Leave: destroy placed children whose span no longer holds the frame. What stays is marked, so
  // a frame that changes no placement costs one pass (this runs on every frame a clip plays).
  std::vector<char> alive;
  auto markAlive = [&] {
    alive.assign(placements_.size(), 0);
    for (const Placed& pl : placed_) alive[pl.placement] = 1;
  };
  for (auto it = placed_.begin(); it != placed_.end();) {
    const Placement& p = placements_[it->placement];
    ClipPtr c = it->clip.lock();
    // A child that was freed or destroyed by other code loses its entry here even when its span
    // still holds the frame, so the pass below makes it anew.
    if (!c || c->destroyed_ || !inSpan(p, newFrame)) {
      if (c && !c->destroyed_) c->removeAndDestroy();
      it = placed_.erase(it);
    } else {
      ++it;
    }
  }
  // Enter: create, fresh, the placed children whose span begins to hold the frame.
  markAlive();
  for (int i = 0; i < static_cast<int>(placements_.size()); ++i) {
    const Placement& p = placements_[i];
    // The list of placements may have grown since alive was filled, hence the check of the size.
    if (!inSpan(p, newFrame) || (i < static_cast<int>(alive.size()) && alive[i])) continue;
    if (!p.make) continue;
    markAlive();  // what a maker runs may place and make children too
    if (alive[i]) continue;
    ClipPtr c = p.make();
    if (!c) continue;
    c->setName(p.name);
    // A box that is all zero means none was given, and the clip keeps the one its maker set.
    if (p.box.w > 0 || p.box.h > 0 || p.box.x != 0 || p.box.y != 0) c->setBox(p.box);
    if (p.setup) p.setup(*c);
    // Placed children keep placement order among themselves, below anything added by code: the
    // new one goes just above the last child placed here for an earlier placement.
    int at = numChildren();
    while (at > 0 && !(children_[at - 1]->placedBy_ == serial_ && children_[at - 1]->placedAs_ < i)) --at;
    // With placed children 0 and 2 and a clip X added by code, the list is 0, 2, X, and placement
    // 1 goes in at index 1. The two marks let later insertions find this child; the serial tells
    // it from children that another clip placed.
    c->placedBy_ = serial_;
    c->placedAs_ = i;
    // Recorded before it is added, because adding may run scripts that come back to this method,
    // and they would otherwise make the same child a second time.
    placed_.push_back({i, c});
    addChildAt(c, at);
    if (destroyed_) return;
  }
}

// ---------------------------------------------------------------- listeners

void Clip::on(PointerType type, const std::string& handlerName, PointerHandler handler) {
  if (destroyed_) return;
  if (hasListener(type, handlerName)) return;
  OwnerId owner = runtimeReady() ? Runtime::current().currentOwner() : owner_;
  listeners_.push_back(std::make_shared<Listener>(Listener{type, handlerName, std::move(handler), owner}));
}

void Clip::off(PointerType type, const std::string& handlerName) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->type == type && (*it)->name == handlerName) {
      (*it)->removed = true;
      listeners_.erase(it);
      return;
    }
  }
}

bool Clip::hasListener(PointerType type, const std::string& handlerName) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& l) { return l->type == type && l->name == handlerName; });
}

bool Clip::hasListeners(PointerType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->type == type; });
}

void Clip::removeAllListeners() {
  for (auto& l : listeners_) l->removed = true;
  listeners_.clear();
}

// Goes through the whole subtree, so one call on the root drops what an owner registered on any
// clip in it.
void Clip::removeListenersOf(OwnerId owner) {
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    if ((*it)->owner == owner) {
      (*it)->removed = true;
      it = listeners_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& c : children_) c->removeListenersOf(owner);
}

// The snapshot shares the listeners, which keeps a handler alive even when it removes itself. One
// removed by an earlier handler is skipped through its flag, and one added during the run waits
// for the next event. All handlers get the same event object, so what one changes in it the next
// one sees.
void Clip::dispatch(PointerEvent& event) {
  if (destroyed_) return;
  ClipPtr keep = weak_from_this().lock();
  auto snapshot = listeners_;  // handlers may add or remove listeners while we run
  for (auto& l : snapshot) {
    if (l->removed || l->type != event.type) continue;
    event.currentTarget = this;
    RunAs as(l->owner);
    l->handler(event);
    if (destroyed_) return;
  }
}

// Paints this clip's own art only; the children are drawn by the tree walk.
void Clip::draw(Canvas& canvas) const {
  if (art) art(*this, canvas);
}

}  // namespace rt
