/*
 * Turns presses and releases on inventory slots into item use. downFun notes the pressed slot and
 * either opens the item's inner view or starts dragging a proxy clip; upfun passes item and proxy
 * to release, which walks the drop table and then the custom drops. The clicked flag marks a
 * running drag, so a release or a leave without one does nothing. endDrag is the shared cleanup of
 * the proxy, whichever way the drag ends.
 */
#include "engine/drag_drop.h"

#include "engine/drop_matcher.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "engine/item_art.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {
namespace {
// Searching backwards from position 0 makes this a prefix test: "iner3" matches, "main1" does not.
bool isInnerLabel(const std::string& label) { return label.rfind("iner", 0) == 0; }
}  // namespace

DragDrop::DragDrop(GameClip& game) : game_(game) {}

void DragDrop::reset() {
  clicked = false;
  lastFrame.clear();
  lastobj = 0;
  endDrag();
}

bool DragDrop::innerViewOpen() const { return isInnerLabel(game_.currentLabel()); }

void DragDrop::downFun(InventorySlot& s) {
  Inventory& inv = game_.inventory();
  if (clicked || s.objectId == 0 || s.free == 0) {
    inv.dumobj = 0;
    return;
  }
  // dumobj holds the slot's number, not the item's id. lift takes slot numbers, while visiblefalse
  // takes item ids, so the two must not be swapped.
  inv.dumobj = s.number;
  if (InventoryBar* bar = game_.bar()) bar->bringToFront(&s);
  inv.lift(s.number, true);
  const auto& inner = game_.spec().innerViews;
  auto it = inner.find(s.objectId);
  if (it != inner.end()) {
    // The return label is stored only when coming from outside an inner view, so moving between
    // items cannot make an inner view its own way back. With a view already open, a press on
    // another slot just undoes its lift.
    if (!innerViewOpen()) {
      lastFrame = game_.currentLabel();
      lastobj = s.number;
      game_.gotoAndStop(it->second);
    } else if (s.number != lastobj) {
      inv.lift(s.number, false);
    }
    return;
  }
  clicked = true;
  auto art = std::make_shared<ItemArt>(std::make_shared<const std::vector<std::string>>(game_.spec().str_name), s.objectId);
  art->setName("dragMc");
  game_.addChild(art);
  // A weak handle only: the game clip, as parent, keeps the art alive once this method returns.
  dragMc_ = art;
  if (rt::Stage* st = game_.stage()) st->startDrag(art.get(), false);
}

void DragDrop::upfun() {
  if (!clicked) return;
  clicked = false;
  Inventory& inv = game_.inventory();
  int n = inv.dumobj;
  InventorySlot* s = game_.bar() ? game_.bar()->slot(n) : nullptr;
  int item = s ? s->objectId : 0;
  inv.lift(n, false);
  rt::Clip* proxy = dragMc();
  // The proxy must still exist here, since the rules test its overlap and fit hides it; endDrag
  // removes it afterwards.
  if (item != 0 && proxy) release(item, *proxy);
  endDrag();
}

bool DragDrop::release(int item, rt::Clip& proxy) {
  const LevelSpec& spec = game_.spec();
  Data& data = game_.data();
  // The label is copied once, so later entries are still tested against the label at the moment of
  // release, even if a Keep rule's action has moved the game clip.
  Release r{data, game_, proxy, item, game_.currentLabel()};
  bool used = false;
  for (const DropEntry& entry : spec.drops) {
    if (used) break;
    if (const auto* rule = std::get_if<DropRule>(&entry)) {
      if (!ruleHolds(*rule, r)) continue;
      rt::Clip* target = game_.find(rule->target);
      // A rule that does not set its flag passes an empty name, so it can hold again on a later
      // release until something else sets that flag.
      fit(proxy, rule->setsFlag ? rule->flag : std::string());
      switch (rule->use.kind) {
        case ItemUse::OneUnit:
          game_.inventory().rearrange1();
          used = true;
          break;
        case ItemUse::RemoveWhen:
          // Tested after fit, so the flag this rule has just set already counts. If the condition
          // needs obj_hit3 and obj_hit4 and this drop sets the second of them, the item goes now.
          if (rule->use.when.holds(data)) {
            game_.inventory().visiblefalse(item);
            used = true;
          }
          break;
        // used stays false, so the entries after this one are tested too.
        case ItemUse::Keep: break;
      }
      act(rule->action, target);
      if (!rule->check.empty() && rt::Runtime::exists()) {
        // The check runs later from its own copy of the name and reads the flags at that time, not
        // as they are now.
        std::string name = rule->check;
        rt::Runtime::current().scheduler().delay(rule->checkDelayMs, [this, name] { runCheck(name); },
                                                 game_.owner(), game_.weak_from_this());
      }
    } else if (const auto* group = std::get_if<SocketGroup>(&entry)) {
      int k = socketFor(*group, r);
      if (k == 0) continue;
      rt::Clip* target = game_.find(group->target);
      rt::Clip* socket = target ? target->child("s" + std::to_string(k)) : nullptr;
      // Sockets count from 1: with firstFlag 10, socket 3 sets obj_hit12.
      fit(proxy, Data::compose("obj_hit", group->firstFlag + k - 1));
      game_.inventory().rearrange1();
      used = true;
      act(group->socketAction, socket);
      // The range includes the flag just set, so the socket that completes the group also triggers
      // the group action.
      if (checkvariables(data, group->firstFlag, group->firstFlag + group->sockets - 1, "obj_hit"))
        act(group->groupAction, target);
    }
  }
  // Custom drops get their turn only when no table entry used the item, and the first to return
  // true ends the search.
  for (const CustomDrop& custom : spec.customDrops) {
    if (used) break;
    if (custom) used = custom(game_, item, proxy);
  }
  return used;
}

void DragDrop::fit(rt::Clip& proxy, const std::string& flag) {
  game_.playsound("fit");
  proxy.visible = false;
  if (!flag.empty()) game_.setFlag(flag);
}

void DragDrop::act(const ClipAction& action, rt::Clip* base) {
  switch (action.kind) {
    case ClipAction::None: return;
    case ClipAction::GotoLabel: game_.gotoLabel(action.label); return;
    case ClipAction::PlayFrom:
    case ClipAction::GoStop:
    case ClipAction::Hide: {
      // A missing clip makes the action a no-op; GotoLabel above needs no clip at all.
      rt::Clip* c = base ? ruleClip(base, action.clip) : nullptr;
      if (!c) return;
      if (action.kind == ClipAction::PlayFrom) c->gotoAndPlay(action.frame);
      else if (action.kind == ClipAction::GoStop) c->gotoAndStop(action.frame);
      else c->visible = false;
      return;
    }
  }
}

void DragDrop::runCheck(const std::string& name) {
  auto it = game_.spec().checks.find(name);
  if (it == game_.spec().checks.end()) {
    rt::Log::line("no completion check \"" + name + "\"");
    return;
  }
  const CompletionCheck& check = it->second;
  if (!checkHolds(check, game_.data(), game_)) return;
  for (int item : check.removeItems) game_.inventory().visiblefalse(item);
  for (const ClipAction& a : check.actions) {
    // A check names its clips from the game clip, not from a drop target, so the clip is found
    // here and passed on with an empty path.
    if (a.kind == ClipAction::GotoLabel) game_.gotoLabel(a.label);
    else act({a.kind, {}, a.frame, {}}, game_.find(a.clip));
  }
}

void DragDrop::leavefun() {
  if (!clicked) return;
  clicked = false;
  endDrag();
  // lift needs the slot number, so dumobj is cleared only after it.
  game_.inventory().lift(game_.inventory().dumobj, false);
  game_.inventory().dumobj = 0;
}

void DragDrop::endDrag() {
  if (rt::Stage* st = game_.stage()) {
    // A drag of some other clip is left running.
    if (st->dragged() == dragMc()) st->stopDrag();
  }
  if (rt::Clip* d = dragMc()) d->removeAndDestroy();
  dragMc_.reset();
}

void DragDrop::leaveInnerView() {
  clicked = false;
  endDrag();
  Inventory& inv = game_.inventory();
  InventorySlot* s = game_.bar() ? game_.bar()->slot(lastobj) : nullptr;
  // The item is read once, before a close rule can remove it from the slot; 0 means there is
  // nothing to remove.
  int item = s ? s->objectId : 0;
  inv.lift(lastobj, false);
  for (const CloseRule& rule : game_.spec().closeRules)
    if (item != 0 && rule.item == item && rule.flags.holds(game_.data())) game_.inventory().visiblefalse(item);
  lastobj = 0;
}

void DragDrop::closeInnerView() {
  leaveInnerView();
  // With no return label (a continue straight into an inner view) the view's owning scene serves.
  std::string back = lastFrame;
  // The order of choice is lastFrame, if the game clip has that label, then backstr, then "main1".
  if (back.empty() || game_.frameOf(back) == 0) back = game_.backstr.empty() ? "main1" : game_.backstr;
  lastFrame.clear();
  game_.gotoAndStop(back);
}

}  // namespace engine
