#include "levels/level04/doll_stand.h"

#include "engine/data.h"
#include "engine/drop_matcher.h"
#include "engine/kinds/kind_art.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/pickup.h"
#include "engine/stage_caption.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace levels::level04 {

namespace {

constexpr int kFrames = 2;

// A slot: frames 1..4 show a doll, the last frame the empty place.
class StandSlot : public rt::Clip {
 public:
  explicit StandSlot(const StandParams& p) : rt::Clip("StandSlot"), faces_(p.faces), colours_(p.colours) {
    setFrames(p.empty());
    autoPlay = false;
  }
  void draw(rt::Canvas& canvas) const override {
    const rt::Rect r = localBox();
    const int v = currentFrame();
    canvas.fillRoundRect(r, 10, rt::Colour::hex(engine::kind_art::kWell));
    if (v < 1 || v > static_cast<int>(faces_.size())) {
      engine::kind_art::caption(canvas, r, "empty", 16);
      return;
    }
    const unsigned colour = v <= static_cast<int>(colours_.size()) ? colours_[v - 1] : engine::kind_art::kKey;
    // A doll: a head over a body, in its colour, with its name below.
    canvas.fillEllipse({r.x + r.w / 2 - 18, r.y + 14, 36, 36}, rt::Colour::hex(colour));
    canvas.fillRoundRect({r.x + r.w / 2 - 26, r.y + 50, 52, r.h - 96}, 12, rt::Colour::hex(colour));
    engine::kind_art::caption(canvas, {r.x, r.y + r.h - 40, r.w, 32}, faces_[v - 1], 17, engine::kind_art::kLightInk, true);
  }

 private:
  std::vector<std::string> faces_;
  std::vector<unsigned> colours_;
};

engine::GameClip* gameOf(const rt::Clip& clip) { return dynamic_cast<engine::GameClip*>(engine::findLevel(clip)); }

engine::Data* dataOf(const rt::Clip& clip) {
  engine::GameClip* game = gameOf(clip);
  return game ? &game->data() : nullptr;
}

}  // namespace

OrderedSlotStand::OrderedSlotStand(StandParams params) : rt::Clip("OrderedSlotStand"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  setFrames(kFrames);
  const int n = params_.slots();
  const double slotW = 100, gap = (w - n * slotW) / (n + 1);
  for (int k = 1; k <= n; ++k) {
    const StandParams p = params_;
    place({"s" + std::to_string(k), [p] { return std::make_shared<StandSlot>(p); },
           {gap + (k - 1) * (slotW + gap), 50, slotW, 190}, 1, kFrames, {}});
  }
  if (params_.rewardObject > 0) {
    // The reward shows on the open stand only.
    rt::Placement reward = engine::pickup(params_.rewardObject, {w / 2 - 60, h - 56, 120, 50}, params_.rewardCaption);
    reward.from = reward.to = kFrames;
    place(reward);
  }
  setScript(1, [this] { enter(); });
  setScript(kFrames, [this] { finish(); });
}

bool OrderedSlotStand::solvedBy(const std::vector<int>& values) const {
  engine::Data* data = dataOf(*this);
  return data && values == params_.order && data->flag(params_.seenFlag);
}

void OrderedSlotStand::enter() {
  stop();
  engine::Data* data = dataOf(*this);
  std::vector<int> values;
  for (int k = 1; k <= params_.slots(); ++k) {
    const int v = data ? static_cast<int>(data->number(params_.field(k))) : params_.empty();
    values.push_back(v);
    if (rt::Clip* s = slot(k)) s->gotoAndStop(v);
  }
  if (solvedBy(values)) {
    gotoAndStop(kFrames);
    return;
  }
  for (int k = 1; k <= params_.slots(); ++k) {
    rt::Clip* s = slot(k);
    if (!s) continue;
    s->buttonMode = true;
    s->on(rt::PointerType::Click, "clickFun", [this, k](rt::PointerEvent&) { clickFun(k); });
  }
}

void OrderedSlotStand::clickFun(int k) {
  engine::GameClip* level = gameOf(*this);
  rt::Clip* s = slot(k);
  if (!level || !s) return;
  level->playsound("but2");
  const int frame = s->currentFrame();
  if (frame < 1 || frame >= params_.empty()) return;  // an empty slot
  // The doll goes back through the pick-up flight, under its own taken flag (already set, so no
  // flag changes). With no room for it the doll stays where it stands.
  const int item = params_.firstItem - 1 + frame;
  level->playsound("itemcollect");
  if (!level->inventory().clickFunction(item, "obj_taken" + std::to_string(item))) return;
  level->saveState(params_.field(k), rt::Value(params_.empty()));
  s->gotoAndStop(params_.empty());
}

void OrderedSlotStand::check() {
  if (open()) return;
  std::vector<int> values;
  for (int k = 1; k <= params_.slots(); ++k) values.push_back(slot(k) ? slot(k)->currentFrame() : 0);
  if (solvedBy(values)) gotoAndStop(kFrames);
}

void OrderedSlotStand::finish() {
  stop();
  // Open, the stand keeps its dolls, as one found open on entry does: a tap can no longer take a
  // doll back and shut it again behind the player.
  for (int k = 1; k <= params_.slots(); ++k)
    if (rt::Clip* s = slot(k)) {
      s->off(rt::PointerType::Click, "clickFun");
      s->buttonMode = false;
    }
  engine::GameClip* level = gameOf(*this);
  if (!level) return;
  level->enabletrue();
  engine::hideTakenPickups(*this, *level);
}

void OrderedSlotStand::draw(rt::Canvas& canvas) const {
  engine::kind_art::panel(canvas, {0, 0, w, h});
  // Closed, it counts the dolls standing in it; full and still shut, it says so.
  int standing = 0;
  for (int k = 1; k <= params_.slots(); ++k)
    if (const rt::Clip* s = slot(k); s && s->currentFrame() >= 1 && s->currentFrame() < params_.empty()) ++standing;
  const std::string said =
      open() ? "The stand is open"
             : engine::stageCaption(engine::fillStages("Doll stand", params_.slots(), {"slot", "slots", "Doll stand: every slot filled, still shut"}),
                                    standing, "Doll stand");
  engine::kind_art::caption(canvas, {0, 8, w, 30}, said, 20);
  if (open()) canvas.strokeRoundRect({4, 4, w - 8, h - 8}, 10, rt::Colour::hex(engine::kind_art::kSolved), 4);
}

engine::CustomDrop standDrop(std::string label, std::string name, int firstFlag) {
  return [label, name, firstFlag](engine::LevelAccess& access, int item, rt::Clip& proxy) {
    auto* game = dynamic_cast<engine::GameClip*>(&access);
    if (!game || game->currentLabel() != label) return false;
    engine::GameClip& level = *game;
    auto* stand = dynamic_cast<OrderedSlotStand*>(level.find(name));
    if (!stand) return false;
    const StandParams& p = stand->params();
    const int value = item - p.firstItem + 1;
    if (value < 1 || value > p.slots()) return false;
    for (int k = 1; k <= p.slots(); ++k) {
      rt::Clip* s = stand->slot(k);
      if (!s || s->currentFrame() != p.empty() || !engine::overlaps(*s, proxy)) continue;
      level.saveState(p.field(k), rt::Value(value));
      level.playsound("fit");
      proxy.visible = false;
      level.setFlag("obj_hit" + std::to_string(firstFlag + k - 1));
      level.inventory().rearrange1();
      s->gotoAndStop(value);
      // ss1: a stand left meanwhile is gone, and its check with it.
      if (rt::Runtime::exists())
        rt::Runtime::current().scheduler().delay(p.checkDelayMs, [stand] { stand->check(); }, level.owner(),
                                                 stand->weak_from_this());
      return true;
    }
    return false;
  };
}

}  // namespace levels::level04
