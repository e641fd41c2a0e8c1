/*
 * Keeps the items the player holds: picking them up, stacking, using, paging and storing them.
 * Slots count from 1, so 0 means "none" throughout. A pick-up goes from pickUpTapped to
 * clickFunction, which writes the state at once and sends the art flying, and land then lets the
 * slot show the new unit. Removing an item ends in rearrange, which closes the gaps and rewrites
 * the records; paging relies on the slots being packed this way.
 */
#include "engine/inventory.h"

#include <cctype>

#include "engine/drag_drop.h"
#include "engine/game_clip.h"
#include "engine/inventory_bar.h"
#include "engine/item_art.h"
#include "engine/level_store.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace engine {

Inventory::Inventory(GameClip& game) : game_(game) {}

InventoryBar* Inventory::bar() const { return game_.bar(); }
InventorySlot* Inventory::slot(int n) const {
  InventoryBar* b = bar();
  return b ? b->slot(n) : nullptr;
}

void Inventory::reset() {
  itemcount = InventoryBar::kSlots;
  invcnt = 0;
  dumobj = 0;
  // Entry 0 is a filler, so that xypos[n] is the home place of slot n.
  xypos.assign(1, rt::Point{});
  arriving_.clear();
  flights_ = 0;
}

// ------------------------------------------------------------------ build

void Inventory::arrangeinventary() {
  InventoryBar* b = bar();
  if (!b) return;
  // The store must be open by now; the start screen sees to that.
  rt::Store& store = *game_.sharedobj;
  bool saved = game_.saved();
  // The records, checked against the flags, fill the slots from slot 1.
  std::vector<level_store::SlotRecord> held;
  bool changed = false;
  if (saved) held = level_store::readInventory(store, game_.spec(), game_.data(), itemcount, &changed);
  xypos.assign(1, rt::Point{});
  for (int n = 1; n <= itemcount; ++n) {
    InventorySlot* s = b->slot(n);
    if (!s) continue;
    s->clear();
    s->arriving = 0;
    // Records are packed from slot 1: with three held, slots 1 to 3 are filled and the rest stay
    // clear.
    if (n <= static_cast<int>(held.size())) {
      s->free = 1;
      s->objectId = held[n - 1].item;
      s->count = held[n - 1].count;
    } else if (!saved) {
      // A new game writes an empty record for each slot, so the store starts with the full set of
      // keys.
      store.set(level_store::slotKey(n), rt::Value(rt::List{}));
    }
    s->refresh();
    s->mouseChildren = false;
    s->buttonMode = true;
    xypos.push_back(b->home(n));
    s->on(rt::PointerType::Over, "zoomin", [this, s](rt::PointerEvent&) { zoomin(*s); });
    s->on(rt::PointerType::Press, "downFun", [this, s](rt::PointerEvent&) { game_.dragDrop().downFun(*s); });
  }
  if (changed) {
    rt::Log::line("level store: slot records repaired");
    restore();
  }
}

void Inventory::unhook() {
  for (int n = 1; n <= itemcount; ++n)
    if (InventorySlot* s = slot(n)) {
      s->off(rt::PointerType::Over, "zoomin");
      s->off(rt::PointerType::Press, "downFun");
      s->off(rt::PointerType::Out, "zoomout");
    }
}

// ------------------------------------------------------------------ pick-up

bool Inventory::pickUpTapped(rt::Clip& tapped) {
  const std::string& name = tapped.name();
  // Only `object` followed by digits, within the taken-flag family, is a pick-up.
  if (name.size() <= 6 || name.compare(0, 6, "object") != 0) return false;
  for (std::size_t i = 6; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  // At most three digits pass, so "object12" gives 12 and stoi cannot overflow.
  if (name.size() > 9) return false;
  int n = std::stoi(name.substr(6));
  std::string flag = "obj_taken" + std::to_string(n);
  if (!game_.data().has(flag)) return false;
  int item = game_.spec().itemForObject(n);
  // An object that maps to no item is ignored, and so is a tap while another item is still flying.
  if (item == 0 || flying()) return false;
  // Each object gives its item once: one already taken (a save edited by hand can show it again)
  // goes out of sight and gives nothing.
  if (game_.data().flag(flag)) {
    rt::Log::line(name + " was taken already; it gives nothing");
    tapped.visible = false;
    return false;
  }
  // Tested before the pick-up action and the hiding, so with a full bar the object stays in its
  // place and can be taken later.
  if (getspace(item) == 0 && getfreespace() == 0) {
    rt::Log::line("inventory full: " + name + " stays");
    return false;
  }
  auto action = game_.spec().pickupActions.find(n);
  if (action != game_.spec().pickupActions.end() && action->second) action->second(game_);
  game_.playsound("itemcollect");
  tapped.visible = false;
  return clickFunction(item, flag);
}

bool Inventory::clickFunction(int item, const std::string& flag) {
  InventoryBar* b = bar();
  if (!b || item < 1 || item > game_.spec().itemCount()) return false;
  // An item already held goes on its own stack; otherwise it takes the first empty slot.
  int gets = getspace(item);
  int freespace = gets != 0 ? gets : getfreespace();
  if (freespace == 0) return false;  // full: nothing changes
  InventorySlot* s = b->slot(freespace);

  // Input stays off for the flight; the tween's end turns it on again.
  game_.enablefalse();
  if (game_.data().setFlag(flag)) game_.save(flag, rt::Value(true));
  // The slot's state and record are written now; the slot shows the unit when the art lands.
  if (gets == 0) {
    s->free = 1;
    s->objectId = item;
    s->count = 1;
  } else {
    s->count += 1;
  }
  // Counts units still in the air, so the slot can tell those from the units it may already show.
  ++arriving_[item];
  writeRecord(freespace);
  // This key is what saved() looks for, so from the first pick-up on the start screen offers
  // Continue.
  game_.save("saved", rt::Value("saved"));
  refreshAll();

  auto art = std::make_shared<ItemArt>(std::make_shared<const std::vector<std::string>>(game_.spec().str_name), item);
  art->setName("tweenMc");
  rt::Point from{0, 0};
  // The flight starts at the pointer, or at the game clip's origin when there is no stage.
  if (rt::Stage* st = game_.stage()) from = game_.stageToLocal(st->pointer());
  art->x = from.x;
  art->y = from.y;
  game_.addChild(art);
  // The target travels with the flight: the slot's own place now (home or parked).
  rt::Point to = game_.stageToLocal(s->localToStage({InventorySlot::kSize / 2, InventorySlot::kSize / 2}));
  ++flights_;
  rt::Clip* raw = art.get();
  rt::Tween::to(*raw, kFlightMs, {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}}, [this, raw, item] {
    game_.enabletrue();
    raw->removeAndDestroy();
    land(item);
  });
  return true;
}

void Inventory::land(int item) {
  if (flights_ > 0) --flights_;
  // The entry goes when its last unit lands, so refreshAll finds none and sets arriving to 0.
  auto it = arriving_.find(item);
  if (it != arriving_.end() && --it->second <= 0) arriving_.erase(it);
  refreshAll();
}

int Inventory::getspace(int item) const {
  for (int n = 1; n <= itemcount; ++n)
    if (InventorySlot* s = slot(n); s && s->free == 1 && s->objectId == item) return n;
  return 0;
}

int Inventory::getfreespace() const {
  for (int n = 1; n <= itemcount; ++n)
    if (InventorySlot* s = slot(n); s && s->free == 0) return n;
  return 0;
}

int Inventory::units(int item) const {
  int n = getspace(item);
  return n ? slot(n)->count : 0;
}

// ------------------------------------------------------------------ use and compaction

void Inventory::rearrange1() {
  // Uses up one unit of the pressed slot. A count of 3 becomes 2 and the slot stays pressed; a
  // count of 1 empties the slot and clears dumobj. Either way rearrange stores the result.
  InventorySlot* s = slot(dumobj);
  if (!s || s->free == 0) return;
  if (s->count > 1) {
    s->count -= 1;
    s->refresh();
  } else {
    s->clear();
    s->refresh();
    dumobj = 0;
  }
  rearrange();
}

void Inventory::visiblefalse(int item) {
  // Removes the item with its whole stack, whatever the count.
  int n = getspace(item);
  if (n == 0) return;
  InventorySlot* s = slot(n);
  s->clear();
  s->refresh();
  if (dumobj == n) dumobj = 0;
  // The inner view's item is gone: its close rules have nothing left to test.
  if (game_.dragDrop().lastobj == n) game_.dragDrop().lastobj = 0;
  rearrange();
}

void Inventory::rearrange() {
  // Every taken slot moves down over the empty ones, keeping its order, count and lifted look;
  // the pressed slot and the inner view's slot follow their items.
  struct Held {
    int from, item, count;
    bool lifted;
  };
  // The held slots are copied first, because the second loop clears and refills the same slots.
  // With items in slots 1, 3 and 4 and slot 4 pressed, they end in 1, 2 and 3 and dumobj becomes
  // 3.
  std::vector<Held> held;
  for (int n = 1; n <= itemcount; ++n)
    if (InventorySlot* s = slot(n); s && s->free == 1) held.push_back({n, s->objectId, s->count, s->lifted});
  int& lastobj = game_.dragDrop().lastobj;
  int newDum = 0, newLast = 0;
  for (int n = 1; n <= itemcount; ++n) {
    InventorySlot* s = slot(n);
    if (!s) continue;
    s->clear();
    if (n <= static_cast<int>(held.size())) {
      const Held& h = held[n - 1];
      s->free = 1;
      s->objectId = h.item;
      s->count = h.count;
      s->lifted = h.lifted;
      if (h.from == dumobj) newDum = n;
      if (h.from == lastobj) newLast = n;
    }
  }
  // Assigned after the loop, which still compares against the old numbers. A slot that was empty
  // leaves 0.
  dumobj = newDum;
  lastobj = newLast;
  refreshAll();
  restore();
}

void Inventory::restore() {
  for (int n = 1; n <= itemcount; ++n) writeRecord(n);
}

void Inventory::writeRecord(int n) {
  InventorySlot* s = slot(n);
  if (!s) return;
  std::optional<level_store::SlotRecord> rec;
  // An empty slot passes no record, so its old contents are overwritten in the store.
  if (s->free == 1 && s->objectId > 0) rec = level_store::SlotRecord{s->objectId, s->count};
  game_.save(level_store::slotKey(n), level_store::slotValue(n, rec));
}

void Inventory::lift(int n, bool on) {
  if (InventorySlot* s = slot(n)) {
    // An empty slot cannot be lifted, whatever the caller asks.
    s->lifted = on && s->free == 1;
    s->refresh();
  }
}

void Inventory::refreshAll() {
  for (int n = 1; n <= itemcount; ++n)
    if (InventorySlot* s = slot(n)) {
      auto it = arriving_.find(s->objectId);
      s->arriving = it == arriving_.end() ? 0 : it->second;
      s->refresh();
    }
}

// ------------------------------------------------------------------ paging and names

void Inventory::down_Fun() {
  game_.playsound("but1");
  InventoryBar* b = bar();
  if (!b) return;
  // Page 0 gives slot 6 and page 1 slot 11. As the slots are packed, an empty one here means the
  // next page has nothing to show.
  int k = 5 * invcnt + 6;  // the first slot of the next page
  if (k > itemcount || !slot(k) || slot(k)->objectId == 0) return;
  if (invcnt < itemcount / 5 - 1) ++invcnt;
  int v = 1;
  while (v <= itemcount && b->parked(v)) ++v;
  // The first unparked slot heads the page in view. From the first page v is 1 and last is 5, so
  // slots 1 to 5 are parked and slot 6 moves to the home of slot 1.
  int last = v + 4;
  if (last <= itemcount - 5) {
    for (int l = 1; l <= itemcount; ++l)
      b->moveTo(l, l <= last ? rt::Point{InventoryBar::kParkX, InventoryBar::kParkY} : xypos[l - last]);
  }
  b->updateVisibility();
}

void Inventory::up_Fun() {
  game_.playsound("but1");
  InventoryBar* b = bar();
  if (!b || invcnt <= 0) return;
  --invcnt;
  int v = 1;
  while (v <= itemcount && b->parked(v)) ++v;
  // Undoes one page: with slot 6 at the top, first is 1, and slot 1 returns to its home and slot 6
  // to its own. Slots before first stay parked.
  int first = v - 5;
  if (first >= 1) {
    for (int l = itemcount; l >= first; --l) b->moveTo(l, xypos[l - first + 1]);
  }
  b->updateVisibility();
}

void Inventory::zoomin(InventorySlot& s) {
  auto* t = game_.childAs<rt::TextField>("name_txt");
  if (!t) return;
  t->visible = true;
  const auto& names = game_.spec().str_name;
  // The slot's frame number serves as the index into the names; one outside the list gives an
  // empty text.
  int f = s.currentFrame();
  t->text = f >= 0 && f < static_cast<int>(names.size()) ? names[f] : "";
  // Hooked on entry and removed again by zoomout, so the handler exists just while the pointer is
  // over the slot.
  s.on(rt::PointerType::Out, "zoomout", [this, &s](rt::PointerEvent&) { zoomout(s); });
}

void Inventory::zoomout(InventorySlot& s) {
  if (rt::Clip* t = game_.child("name_txt")) t->visible = false;
  s.off(rt::PointerType::Out, "zoomout");
}

}  // namespace engine
