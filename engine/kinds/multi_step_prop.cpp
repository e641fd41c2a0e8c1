/*
 * Turns a table of stages into frames: the constructor makes the stop frames rise, then hangs
 * enter() on frame 1 and rest() on the stops. Flags carry the progress: movefun() sets one for a
 * tap, a drop rule one for an item, and enter() and rest() read them to bring the clip back to
 * where it was. The title, the ask and the pips are worked out from the playhead.
 * multiStepDropRules() describes the same frames to the level without building a clip.
 */
#include "engine/kinds/multi_step_prop.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/level_access.h"
#include "engine/stage_caption.h"
#include "runtime/canvas.h"
#include "runtime/log.h"

namespace engine {
namespace {
// Where a prop writes what its next stage asks for: a band above its pips.
rt::Rect askBand(double w, double h) { return {0, h - 48, w, 22}; }
}  // namespace
namespace {

bool isPickupName(const std::string& n) {
  if (n.size() <= 6 || n.compare(0, 6, "object") != 0) return false;
  return std::all_of(n.begin() + 6, n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MultiStepProp::MultiStepProp(MultiStepParams params) : rt::Clip("MultiStepProp"), params_(std::move(params)) {
  autoPlay = false;
  w = params_.width;
  h = params_.height;
  // Stop frames must rise; a table that breaks this is mended here rather than looping.
  params_.firstRest = std::max(1, params_.firstRest);
  // With the first rest on 1 and stops 10, 8 and 30, the 8 becomes 11 and the 30 stays. Equal
  // stops would make two stages share one resting frame.
  int previous = params_.firstRest;
  for (auto& stage : params_.stages) {
    if (stage.stop <= previous) {
      rt::Log::line("multi-step prop " + params_.name + ": stop frame of " + stage.flag + " moved after " +
                    std::to_string(previous));
      stage.stop = previous + 1;
    }
    previous = stage.stop;
  }
  if (params_.name.empty() && !params_.stages.empty()) params_.name = params_.stages.front().flag;
  setName(params_.name);
  const int last = std::max(2, previous);
  setFrames(last);

  const bool tapped = std::any_of(params_.stages.begin(), params_.stages.end(),
                                  [](const PropStage& s) { return s.opener == PropStage::Tap; });
  if (tapped) {
    // The tap child ends one frame before the last, so the open state has no tap target. It is
    // made only when some stage is a tap, which is why its users test tapChild() for null.
    place({"mc",
           [] {
             auto mc = std::make_shared<rt::Clip>("PropTap");
             mc->art = [](const rt::Clip& c, rt::Canvas& canvas) {
               const rt::Rect r = c.localBox();
               const bool live = c.buttonMode;
               canvas.fillEllipse(r, rt::Colour::hex(live ? kind_art::kAccent : kind_art::kKeyEdge));
               canvas.strokeEllipse(r, rt::Colour::hex(kind_art::kPanelEdge), 3);
               if (const auto* prop = dynamic_cast<const MultiStepProp*>(c.parent()); prop && prop->askOnTarget())
                 kind_art::roundCaption(canvas, r, prop->ask(), 16, live ? kind_art::kInk : kind_art::kLightInk);
             };
             return mc;
           },
           {}, 1, last - 1, [this](rt::Clip& mc) {
             if (!params_.tapBox.empty()) mc.setBox(params_.tapBox);
             else mc.setBox({w / 2 - 40, 40, 80, 80});
           }});
  }
  for (auto c : params_.contents) {
    c.from = c.to = last;
    place(std::move(c));
  }

  setScript(1, [this] { enter(); });
  if (params_.firstRest > 1) setScript(params_.firstRest, [this] { rest(0); });
  for (int k = 1; k <= stageCount(); ++k) setScript(stopFrame(k), [this, k] { rest(k); });
  // Stop frames of stages are left out because rest() runs their cues itself, once it knows the
  // clip stays there; frame 1 belongs to enter().
  for (int f : cueFrames(params_.cues)) {
    const bool onStop = std::any_of(params_.stages.begin(), params_.stages.end(),
                                    [f](const PropStage& s) { return s.stop == f; });
    if (!onStop && f > 1 && f <= last) setScript(f, [this, f] { runFrameCues(f); });
  }
}

// Stage 0 is the first rest, and numbers past the end give the last stop. With a first rest of 1
// and stops 10 and 20, stages 0, 1, 2 and 3 give 1, 10, 20 and 20.
int MultiStepProp::stopFrame(int stage) const {
  if (stage <= 0 || params_.stages.empty()) return params_.firstRest;
  return params_.stages[std::min(stage, stageCount()) - 1].stop;
}

int MultiStepProp::stageShown() const {
  int reached = 0;
  for (int k = 1; k <= stageCount(); ++k)
    if (currentFrame() >= stopFrame(k)) reached = k;
  return reached;
}

// Expects a stage from 1 to stageCount(). Without a handler of its own, the flag "open12" gives
// "movefun12", and a flag without trailing digits gives plain "movefun".
std::string MultiStepProp::handlerName(int stage) const {
  const PropStage& s = params_.stages[stage - 1];
  if (!s.handler.empty()) return s.handler;
  const int n = numberInName(s.flag);
  return "movefun" + (n >= 0 ? std::to_string(n) : std::string());
}

void MultiStepProp::enter() {
  stop();
  if (params_.stages.empty()) return;
  auto& ctx = levelOf(*this);
  if (params_.firstRest > 1) {
    // Frame 1 only marks the clue: the first showing plays into the first rest, a later one goes.
    if (!params_.marksSeen.empty() && !ctx.flag(params_.marksSeen)) {
      ctx.setFlag(params_.marksSeen);
      play();
    } else {
      gotoAndStop(params_.firstRest);
    }
    return;
  }
  // Frame 1 is itself the first rest here and does not go through rest(0), so the first tap has to
  // be hooked at this point.
  if (params_.stages.front().opener == PropStage::Tap) hookTap(1);
  if (!params_.marksSeen.empty() && !ctx.flag(params_.marksSeen)) ctx.setFlag(params_.marksSeen);
  // Each stage whose flag is set sends the clip on to its stop frame, so the last one set wins.
  for (int k = 1; k <= stageCount(); ++k) {
    if (destroyed()) return;
    if (ctx.flag(params_.stages[k - 1].flag)) gotoAndStop(stopFrame(k));
  }
}

// Runs on arrival at a stop frame: it prepares the next opener, then moves on if that stage's flag
// is already set. With flags 1 and 2 set, the clip passes through stop 1 to stop 2 and the early
// return skips the cues of stop 1.
void MultiStepProp::rest(int stage) {
  stop();
  auto& ctx = levelOf(*this);
  if (params_.unlocksAtStops) ctx.enabletrue();
  if (stage >= stageCount()) {
    // On the open frame, pick-ups already taken are hidden: "object41" goes when "obj_taken41" is
    // set.
    for (const auto& c : children())
      if (isPickupName(c->name()) && ctx.flag("obj_taken" + c->name().substr(6))) c->visible = false;
  } else {
    const PropStage& next = params_.stages[stage];
    if (next.opener == PropStage::Tap) {
      hookTap(stage + 1);
    } else if (rt::Clip* mc = tapChild()) {
      mc->buttonMode = false;  // an item is next: nothing here answers a tap
    }
    if (ctx.flag(next.flag)) {
      gotoAndStop(stopFrame(stage + 1));
      return;
    }
  }
  runFrameCues(stopFrame(stage));
}

void MultiStepProp::hookTap(int stage) {
  rt::Clip* mc = tapChild();
  if (!mc) return;
  mc->buttonMode = true;
  mc->on(rt::PointerType::Click, handlerName(stage), [this, stage](rt::PointerEvent&) { movefun(stage); });
}

void MultiStepProp::movefun(int stage) {
  // A handler stays hooked once its stage is open; it acts only while the clip rests in front of
  // its own stage, so a later stage (a drop among them) is never played without its opener.
  if (isPlaying() || currentFrame() != stopFrame(stage - 1)) return;
  auto& ctx = levelOf(*this);
  const bool gives = stage == stageCount() && params_.gives.item > 0;
  // With no room for the gift the last layer stays on, so the item is never lost with it.
  if (gives && !ctx.hasRoomFor(params_.gives.item)) {
    // Refusing comes before the flag and play(), so the stage stays closed and can be tapped again
    // once there is room.
    rt::Log::line("inventory full: " + params_.name + " keeps its item");
    return;
  }
  ctx.playsound("draw");
  ctx.setFlag(params_.stages[stage - 1].flag);
  play();
  if (gives) takeGift();
}

void MultiStepProp::takeGift() {
  auto& ctx = levelOf(*this);
  ctx.playsound("itemcollect");
  ctx.clickFunction(params_.gives.item, params_.gives.flag);
  if (rt::Clip* mc = tapChild()) {
    mc->visible = false;
    mc->off(rt::PointerType::Click, handlerName(stageCount()));
  }
}

void MultiStepProp::runFrameCues(int frame) {
  if (params_.cues.empty() || destroyed()) return;
  runCues(params_.cues, frame, *this, levelOf(*this));
}

void MultiStepProp::draw(rt::Canvas& canvas) const {
  const rt::Rect r{0, 0, w, h};
  const int reached = stageShown();
  const bool open = currentFrame() == totalFrames();
  kind_art::panel(canvas, r, open ? kind_art::kSolved : kind_art::kPanel);
  kind_art::caption(canvas, {0, 6, w, 24}, title(), 18, kind_art::kLightInk, true);

  // One pip a stage: filled once open, the next one growing while its opening plays.
  const int k = stageCount();
  if (k == 0) return;
  // Pips are at most 40 wide and shrink to leave 10 free at either side: at width 300, three
  // stages get 40 each and eight get 29.75.
  const double gap = 6, pipW = std::min(40.0, (w - 20 - gap * (k - 1)) / k);
  const double rowW = k * pipW + (k - 1) * gap;
  for (int i = 1; i <= k; ++i) {
    const rt::Rect pip{(w - rowW) / 2 + (i - 1) * (pipW + gap), h - 22, pipW, 12};
    canvas.fillRoundRect(pip, 4, rt::Colour::hex(kind_art::kWell));
    double fill = i <= reached ? 1 : 0;
    if (i == reached + 1 && currentFrame() > stopFrame(reached)) {
      // Between stops 10 and 20, frame 15 fills the next pip by 5/10, half its width.
      const double span = stopFrame(i) - stopFrame(reached);
      fill = span > 0 ? (currentFrame() - stopFrame(reached)) / span : 0;
    }
    if (fill > 0) canvas.fillRoundRect({pip.x, pip.y, pip.w * fill, pip.h}, 4, rt::Colour::hex(kind_art::kAccent));
  }
  if (const std::string words = ask(); !words.empty() && !askOnTarget())
    kind_art::caption(canvas, askBand(w, h), words, 16, kind_art::kAccent, true);
}

std::string MultiStepProp::title() const {
  const std::string name = params_.caption.empty() ? "Mechanism" : params_.caption;
  const auto& own = params_.stageCaptions;
  const int reached = stageShown();
  const bool open = currentFrame() == totalFrames();
  // Entry 0 belongs to the state before stage 1, so with two stages the open caption is entry 2;
  // if that is absent or empty, the general open wording is used.
  if (open && (static_cast<int>(own.size()) <= stageCount() || own[static_cast<std::size_t>(stageCount())].empty()))
    return art::inState("Open", name);
  return stageCaption(own, reached, name);
}

std::string MultiStepProp::ask() const {
  // The exact frame test keeps the ask away while an opening is under way, and also on frame 1
  // when the first rest is later, where the reached stage is 0 as well.
  const int reached = stageShown();
  if (currentFrame() == totalFrames() || isPlaying() || reached >= stageCount() || currentFrame() != stopFrame(reached))
    return {};
  const PropStage& next = params_.stages[static_cast<std::size_t>(reached)];
  if (next.opener == PropStage::Tap) return next.caption.empty() ? "Tap" : next.caption;
  return next.caption.empty() ? "Use an item" : "Use: " + next.caption;
}

bool MultiStepProp::askOnTarget() const {
  const rt::Clip* mc = tapChild();
  // At height 220 the band runs from 172 to 194. The default child, from 40 to 120, misses it; a
  // tap box reaching into it takes the words over.
  return mc && mc->visible && askBand(w, h).intersects({mc->x, mc->y, mc->w, mc->h});
}

std::vector<DropRule> multiStepDropRules(const MultiStepParams& params, const std::string& label) {
  std::vector<DropRule> rules;
  const std::string name =
      !params.name.empty() ? params.name : (params.stages.empty() ? std::string() : params.stages.front().flag);
  // This follows the constructor's correction of stops, so a rule waits on the frame where the
  // clip really rests. Tap stages give no rule but still move it on: a tap stop of 10 before a
  // played drop stop of 20 gives a rule on frame 10 that plays from 11.
  int previous = std::max(1, params.firstRest);
  for (const auto& stage : params.stages) {
    if (stage.opener == PropStage::Drop) {
      DropRule rule;
      rule.item = stage.item;
      rule.label = label;
      rule.flag = stage.flag;
      rule.target = name;
      rule.frame = previous;
      rule.use = ItemUse::oneUnit();
      rule.action = stage.jumps ? ClipAction::goStop(stage.stop) : ClipAction::playFrom(previous + 1);
      rules.push_back(std::move(rule));
    }
    previous = std::max(previous + 1, stage.stop);
  }
  return rules;
}

rt::Placement multiStepProp(rt::Rect box, MultiStepParams params) {
  std::string name = !params.name.empty() ? params.name : (params.stages.empty() ? "" : params.stages.front().flag);
  return {name, [params] { return std::make_shared<MultiStepProp>(params); }, box, 1, 1, {}};
}

}  // namespace engine
