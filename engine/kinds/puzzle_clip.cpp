/*
 * Gives the puzzle kinds a shared timeline: an optional first stage on frame 1, an optional cover,
 * the page with the puzzle itself, then the solved frames with their rewards. The constructor puts
 * the frame numbers in order and buildCommonTimeline hangs scripts and children on them; from then
 * on frame scripts decide, from the level's flags, whether to wait or jump ahead. A win has two
 * separate halves, recording it in the level and showing it. The recording half can also run
 * without the clip, through a LevelRef and a copy of the parameters, so a win that comes after the
 * view is left still counts.
 */
#include "engine/kinds/puzzle_clip.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/item_art.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/socket.h"
#include "engine/stage_caption.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

rt::Rect rewardBox(const PuzzleClip& clip, const Reward& reward, std::size_t index, std::size_t count) {
  if (!reward.box.empty()) return reward.box;
  // Wide enough for a name of two words, as long as the rewards fit side by side.
  const double gap = 12, bh = 56;
  // Two rewards on a clip 420 wide: (420 - 36) / 2 = 192 is cut to 124, the total is 260, and the
  // boxes start at x 80 and 216. A larger count shrinks the boxes instead of the gaps.
  const double bw = std::min(124.0, (clip.w - gap * static_cast<double>(count + 1)) / static_cast<double>(count));
  const double total = static_cast<double>(count) * bw + static_cast<double>(count - 1) * gap;
  const double x0 = (clip.w - total) / 2;
  return {x0 + static_cast<double>(index) * (bw + gap), clip.h / 2 - bh / 2 + 16, bw, bh};
}

}  // namespace

// The button carries no handler of its own; offerSkip() hooks it and decides whether it shows.
rt::ClipPtr makeSkipButton() {
  auto skip = std::make_shared<rt::Clip>("SkipButton");
  skip->buttonMode = true;
  skip->art = [](const rt::Clip& c, rt::Canvas& canvas) {
    kind_art::key(canvas, c.localBox(), "Skip", kind_art::kAccent);
  };
  return skip;
}

rt::ClipPtr makeRewardPickup(const Reward& reward) {
  auto pickup = std::make_shared<rt::Clip>("RewardPickup");
  pickup->buttonMode = true;
  const std::string text = reward.caption.empty() ? "object" + std::to_string(reward.object) : reward.caption;
  // Drawn as the item it gives will be in the inventory, its name at a readable size.
  pickup->art = [text](const rt::Clip& c, rt::Canvas& canvas) { art::item(canvas, c.localBox(), text, 0, pickupLook(c)); };
  return pickup;
}

// Without a handler of its own the cover takes "movefun" plus the number read from its flag, or
// the bare name when that number is negative. enterCover() hooks and coverTap() unhooks by this
// name, so both must get the same result.
std::string CoverStage::handlerName() const {
  if (!handler.empty()) return handler;
  const int n = numberInName(flag);
  return "movefun" + (n >= 0 ? std::to_string(n) : std::string{});
}

// The order of the corrections matters, as each one relies on those before it: the page is at
// least 1, a cover pushes it to at least 2, the cover's frame is fitted before the page, and the
// solved view ends after the page. Page 1 with a cover and solved.last 2 becomes cover 1, page 2,
// last 3. The timeline is built last because it reads the corrected numbers.
PuzzleClip::PuzzleClip(std::string kind, PuzzleParams params, double width, double height)
    : rt::Clip(std::move(kind)), puzzle_(std::move(params)) {
  w = width;
  h = height;
  if (puzzle_.page < 1) puzzle_.page = 1;
  // A lid declared as the first stage is a cover stage on frame 1.
  if (auto& stage = puzzle_.firstStage; stage.kind == FirstStage::Cover) {
    puzzle_.cover = {stage.tapFlag, stage.handler, 1, stage.caption};
    stage = {};
  }
  if (puzzle_.cover.present()) {
    if (puzzle_.page < 2) puzzle_.page = 2;
    // The lid stands on its own frame in front of the page (behind the first stage, if any).
    const int lowest = puzzle_.firstStage.kind == FirstStage::None ? 1 : 2;
    puzzle_.cover.frame = std::clamp(puzzle_.cover.frame, lowest, puzzle_.page - 1);
  }
  if (puzzle_.solved.last <= puzzle_.page) puzzle_.solved.last = puzzle_.page + 1;
  if (!puzzle_.solvedFlag.empty()) setName(puzzle_.solvedFlag);
  buildCommonTimeline();
}

// A first of 0 or less means the frame right after the page. With page 2 and last 10, 0 gives 3
// and 15 is cut to 10, so the result stays behind the page and within the timeline.
int PuzzleClip::solvedFirstFrame() const {
  const int first = puzzle_.solved.first > 0 ? puzzle_.solved.first : puzzle_.page + 1;
  return std::clamp(first, puzzle_.page + 1, puzzle_.solved.last);
}

bool PuzzleClip::solved() const { return level().flag(puzzle_.solvedFlag); }

// Lists the items in the order recordPuzzleWin() names them, each paired with the solved flag.
std::vector<PuzzleClip::ItemUse> PuzzleClip::itemUses() const {
  std::vector<ItemUse> uses;
  for (int item : puzzle_.consumesFirst) uses.push_back({puzzle_.solvedFlag, item});
  for (int item : puzzle_.consumes) uses.push_back({puzzle_.solvedFlag, item});
  return uses;
}

LevelAccess& PuzzleClip::level() const { return levelOf(*this); }

void PuzzleClip::buildCommonTimeline() {
  setFrames(puzzle_.solved.last);
  const int first = solvedFirstFrame();
  const int last = puzzle_.solved.last;

  const auto stageKind = puzzle_.firstStage.kind;
  if (puzzle_.page > 1 && stageKind != FirstStage::None) setScript(1, [this] { enterFirstStage(); });
  if (puzzle_.page > 1 && stageKind == FirstStage::Sockets) {
    const auto& stage = puzzle_.firstStage;
    for (std::size_t k = 0; k < stage.socketFlags.size(); ++k) {
      // A socket without a box of its own gets a 60 x 60 one in a row with steps of 70: the third
      // starts at x 160.
      const rt::Rect box = k < stage.socketBoxes.size() ? stage.socketBoxes[k]
                                                        : rt::Rect{20.0 + static_cast<double>(k) * 70, h / 2 - 30, 60, 60};
      place({"s" + std::to_string(k + 1),
             [caption = stage.socketCaption, frames = stage.socketFrames] {
               return std::make_shared<Socket>(caption, frames);
             },
             box, 1, firstStageExit() - 1, {}});
    }
  } else if (puzzle_.page > 1 && stageKind == FirstStage::ItemTarget && puzzle_.firstStage.tappable) {
    // (a locked face, and an item target that only takes its item, have nothing to tap)
    place({"mc", [] {
             auto mc = std::make_shared<rt::Clip>("StageTap");
             mc->buttonMode = true;
             return mc;
           },
           {}, 1, puzzle_.page - 1,
           [this](rt::Clip& mc) { mc.setBox({w * 0.2, h * 0.2, w * 0.6, h * 0.6}); }});
    const auto& stage = puzzle_.firstStage;
    // The tap plays on from frame 1; this frame ends the short answer by returning there. A value
    // of 1 or less, or one at the page or beyond, sets up no return.
    if (stage.kind == FirstStage::ItemTarget && stage.tapBackFrame > 1 && stage.tapBackFrame < puzzle_.page)
      setScript(stage.tapBackFrame, [this] { gotoAndStop(1); });
  }
  if (const int cover = coverFrame(); cover > 0) {
    // The lid lasts through its opening; the page's own `mc` (a board's holder) is another child.
    place({"mc", [] {
             auto mc = std::make_shared<rt::Clip>("CoverLid");
             mc->buttonMode = true;
             return mc;
           },
           {}, cover, puzzle_.page - 1,
           [this](rt::Clip& mc) { mc.setBox({w * 0.2, h * 0.2, w * 0.6, h * 0.6}); }});
    setScript(cover, [this] { enterCover(); });
  }
  setScript(last, [this] { enterLastFrame(); });
  for (int f : cueFrames(puzzle_.solved.cues)) {
    // The last frame is left out because enterLastFrame() runs its cues itself, and a second
    // script there would compete with it. Cues before the solved view are dropped.
    if (f < first || f >= last) continue;
    setScript(f, [this, f] { runCues(puzzle_.solved.cues, f, *this, level()); });
  }

  for (std::size_t i = 0; i < puzzle_.rewards.size(); ++i) {
    // The callbacks below keep copies of the reward and the count, since they can run long after
    // this loop has ended.
    const Reward reward = puzzle_.rewards[i];
    const std::size_t count = puzzle_.rewards.size();
    place({"object" + std::to_string(reward.object), [reward] { return makeRewardPickup(reward); }, {},
           first, last, [this, reward, i, count](rt::Clip& c) {
             c.setBox(rewardBox(*this, reward, i, count));
             // A reward already taken is not offered again, not even while the lock opens.
             if (level().flag("obj_taken" + std::to_string(reward.object))) c.visible = false;
           }});
  }
  if (puzzle_.skip.offered) {
    place({"skip", makeSkipButton, {}, puzzle_.page, puzzle_.page,
           [this](rt::Clip& c) { c.setBox({w - 92, 4, 84, 30}); }});
  }
}

// The blocker covers the whole area on the page frame only. winAfterWait() finds it by the name
// `hide_mc1`, so the name must stay the same in both places.
void PuzzleClip::placeBlocker() {
  place({"hide_mc1",
         [] {
           auto blocker = std::make_shared<rt::Clip>("Blocker");
           blocker->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             canvas.fillRect(c.localBox(), rt::Colour::hex(0x000000, 24));
           };
           return blocker;
         },
         {}, puzzle_.page, puzzle_.page, [this](rt::Clip& b) { b.setBox(area()); }});
}

// Wraps the kind's script so that it starts with the clip stopped and input unlocked. An item
// target is not among the stages tested, so a page behind one gets neither from here and its
// script has to stop the clip itself.
void PuzzleClip::setPageScript(std::function<void()> script) {
  setScript(puzzle_.page, [this, script = std::move(script)] {
    // Behind sockets, a locked face or a cover the page stops and lifts the input lock first.
    const bool behindStage = puzzle_.firstStage.kind == FirstStage::Sockets ||
                             puzzle_.firstStage.kind == FirstStage::Gate || coverFrame() > 0;
    if (puzzle_.page > 1 && behindStage) {
      stop();
      level().enabletrue();
    }
    script();
  });
}

// Fills each socket whose flag is set by sending it to its last frame, and moves on once all are
// set. An empty list of flags counts as all set and passes straight through.
void PuzzleClip::enterSocketStage() {
  const auto& stage = puzzle_.firstStage;
  auto& ctx = level();
  bool all = true;
  for (std::size_t k = 0; k < stage.socketFlags.size(); ++k) {
    const bool set = ctx.flag(stage.socketFlags[k]);
    all &= set;
    if (rt::Clip* s = child("s" + std::to_string(k + 1)); s && set) s->gotoAndStop(s->totalFrames());
  }
  if (all) gotoAndStop(firstStageExit());
  // The jump above may have ended this clip, so that is checked before the level is asked again.
  if (destroyed()) return;
  // A solved puzzle shows its end, also when the page above has not already sent it there.
  if (solved() && currentFrame() != lastFrame()) gotoAndStop(lastFrame());
}

// Sockets lead to the cover when one stands behind them, otherwise to the page. With cover 2 and
// page 5 the exit is 2, and the sockets are placed on frame 1 only.
int PuzzleClip::firstStageExit() const {
  const int cover = coverFrame();
  return cover > 1 ? cover : puzzle_.page;
}

// Being solved is tested before the remembered flag: a solved puzzle goes to its end unless
// keptWhenSolved holds it here. After that a remembered cover, once opened, is skipped, and only a
// cover that still has to be opened gets its tap handler.
void PuzzleClip::enterCover() {
  stop();
  auto& ctx = level();
  if (coverFrame() > 1) ctx.enabletrue();  // behind a socket stage, as its page would
  if (solved() && !puzzle_.cover.keptWhenSolved) {
    gotoAndStop(lastFrame());
    return;
  }
  if (puzzle_.cover.remembered && ctx.flag(puzzle_.cover.flag)) {
    gotoAndStop(pageFrame());
    return;
  }
  rt::Clip* mc = child("mc");
  if (!mc) return;
  mc->buttonMode = true;
  mc->on(rt::PointerType::Click, puzzle_.cover.handlerName(), [this](rt::PointerEvent&) { coverTap(); });
}

void PuzzleClip::coverTap() {
  // Only a lid at rest opens: a second tap while it opens would otherwise carry the clip on.
  if (currentFrame() != coverFrame() || isPlaying()) return;
  if (rt::Clip* mc = child("mc")) {
    mc->off(rt::PointerType::Click, puzzle_.cover.handlerName());
    mc->buttonMode = false;
  }
  auto& ctx = level();
  ctx.playsound("draw");
  // The flag is set on every opening, but enterCover() reads it back only for a remembered cover.
  // Playing on shows the opening frames until the page script stops the clip.
  ctx.setFlag(puzzle_.cover.flag);
  play();
}

// Sockets have their own path. For the other stages the open flag is tested before the solved
// flag, so an opened stage leads to the page even when the puzzle is solved, and the page then
// decides what to show.
void PuzzleClip::enterFirstStage() {
  stop();
  const auto& stage = puzzle_.firstStage;
  if (stage.kind == FirstStage::Sockets) {
    enterSocketStage();
    return;
  }
  // An item target that has taken its item passes on to the page (which shows a solved puzzle's
  // end); a locked face, once its flag is set, too.
  const bool passes = stage.kind == FirstStage::ItemTarget || stage.kind == FirstStage::Gate;
  if (passes && !stage.openFlag.empty() && level().flag(stage.openFlag)) {
    gotoAndStop(pageFrame());
    return;
  }
  if (solved()) {
    gotoAndStop(lastFrame());
    return;
  }
  // Only a tappable item target has an `mc` on this frame; the other stages end here with nothing
  // hooked.
  rt::Clip* mc = child("mc");
  if (!mc) return;
  mc->buttonMode = true;
  const std::string handler = stage.handler.empty() ? "movefun" : stage.handler;
  mc->on(rt::PointerType::Click, handler, [this](rt::PointerEvent&) {
    const auto& st = puzzle_.firstStage;
    auto& ctx = level();
    ctx.playsound("draw");
    if (!st.tapFlag.empty()) ctx.setFlag(st.tapFlag);
    // An item target shows its short answer and comes back.
    if (st.tapBackFrame > 1) play();
  });
}

// Lifts any input lock left by the win. The taken flags are read again on arrival because a pickup
// placed earlier in the solved view got its visibility then, not now.
void PuzzleClip::enterLastFrame() {
  stop();
  auto& ctx = level();
  ctx.enabletrue();
  for (const auto& reward : puzzle_.rewards) {
    if (!ctx.flag("obj_taken" + std::to_string(reward.object))) continue;
    if (rt::Clip* pickup = child("object" + std::to_string(reward.object))) pickup->visible = false;
  }
  runCues(puzzle_.solved.cues, lastFrame(), *this, ctx);
}

// On true the clip has already left the page, so a page script must return at once and hook
// nothing more.
bool PuzzleClip::showSolvedIfDone() {
  if (!solved()) return false;
  gotoAndStop(lastFrame());
  return true;
}

void PuzzleClip::offerSkip() {
  rt::Clip* skip = child("skip");
  if (!skip) return;
  // Hidden before the tests, so each early return below leaves no button on view and no handler
  // hooked.
  skip->visible = false;
  bringToFront(skip);  // above the puzzle's own controls
  // A solved puzzle never offers a skip.
  if (solved() || !level().hasShell() || !level().all(puzzle_.skip.condition)) return;
  skip->visible = true;
  skip->on(rt::PointerType::Click, "puzzle_Func", [this](rt::PointerEvent&) { openSkipOffer(); });
}

void PuzzleClip::openSkipOffer() {
  SkipWin win;
  win.solvedFlag = puzzle_.solvedFlag;
  rt::ClipWeak weak = weak_from_this();
  // The win records itself in any case and shows itself only while the puzzle is still shown.
  win.data = [weak, ref = LevelRef(*this), params = puzzle_] {
    rt::ClipPtr self = weak.lock();
    if (self && !self->destroyed()) {
      static_cast<PuzzleClip&>(*self).skipWin();
      return;
    }
    // Paid for after the puzzle left the view: the win is still recorded.
    if (LevelAccess* ctx = ref.get()) recordPuzzleWin(params, *ctx);
  };
  level().offerSkip(*this, std::move(win));
}

// Runs the skip's win without the offer. It returns false and changes nothing unless the clip is
// on its page, unsolved, skippable and has its prerequisites met.
bool PuzzleClip::winAsSkipped() {
  if (destroyed() || !onPage() || solved() || !skippable() || !level().all(puzzle_.prerequisites)) return false;
  skipWin();
  return true;
}

void PuzzleClip::skipWin() {
  // The button is taken out of use before the win is recorded, so no further tap on it can open
  // another offer.
  if (rt::Clip* skip = child("skip")) {
    skip->visible = false;
    skip->off(rt::PointerType::Click, "puzzle_Func");
  }
  recordWin();
  showSkipWin();
}

// The items in consumesFirst go in every case, before the flag is set. Those in consumes go before
// it too, unless consumeOnceAll is filled: then they go only if that whole list holds once this
// flag is set. For an item shared by two puzzles with flags A and B in the list, winning A keeps
// it and winning B afterwards takes it.
void recordPuzzleWin(const PuzzleParams& puzzle, LevelAccess& ctx) {
  for (int item : puzzle.consumesFirst) ctx.visiblefalse(item);
  const bool now = puzzle.consumeOnceAll.empty();
  if (now)
    for (int item : puzzle.consumes) ctx.visiblefalse(item);
  ctx.setFlag(puzzle.solvedFlag);
  if (!now && ctx.all(puzzle.consumeOnceAll))
    for (int item : puzzle.consumes) ctx.visiblefalse(item);
}

// Works on its own copy, so one set of parameters can serve several forms. A first of 0 or less
// keeps the value already in params.
PuzzleParams withFrames(PuzzleParams params, int page, int last, int first) {
  params.page = page;
  params.solved.last = last;
  if (first > 0) params.solved.first = first;
  return params;
}

void PuzzleClip::recordWin() { recordPuzzleWin(puzzle_, level()); }

// A named scene replaces the solved frames altogether. Otherwise the clip plays from the first
// solved frame and enterLastFrame() stops it; when first and last are the same there is nothing to
// play, and it goes straight there.
void PuzzleClip::showSolvedView() {
  if (destroyed()) return;
  if (!puzzle_.solved.scene.empty()) {
    level().gotoLabel(puzzle_.solved.scene);
    return;
  }
  const int first = solvedFirstFrame();
  if (first >= lastFrame()) gotoAndStop(lastFrame());
  else gotoAndPlay(first);
}

// Only the view is delayed here, so the win must be recorded by the caller beforehand. The step
// holds a weak pointer and does nothing for a clip that is gone.
void PuzzleClip::showSolvedViewAfter(double ms) {
  rt::ClipWeak weak = weak_from_this();
  rt::Runtime::current().scheduler().delay(
      ms,
      [weak] {
        if (rt::ClipPtr self = weak.lock()) static_cast<PuzzleClip&>(*self).showSolvedView();
      },
      owner(), weak);
}

// Unlike showSolvedViewAfter(), this delays the win itself. With blockMs 300 and finishMs 500 the
// blocker appears at 300 ms and the win is recorded at 800 ms. Both steps run without an owner, so
// leaving the view does not cancel them; they then skip the clip and touch only the level.
void PuzzleClip::winAfterWait(rt::ClipWeak clip, LevelRef ref, const PuzzleParams& params, int blockMs,
                              int finishMs, bool blocker, std::function<void(PuzzleClip&)> shown) {
  auto alive = [](const rt::ClipWeak& weak) -> PuzzleClip* {
    rt::ClipPtr self = weak.lock();
    return self && !self->destroyed() ? static_cast<PuzzleClip*>(self.get()) : nullptr;
  };
  // Keeps its own copy of params, because the caller's reference may no longer be valid when the
  // delays are over.
  auto finopen1 = [clip, ref, params, alive, shown] {
    LevelAccess* ctx = ref.get();
    // A skip during the wait may already have recorded the win; without this test the items would
    // be taken and `shown` called a second time.
    if (!ctx || ctx->flag(params.solvedFlag)) return;
    PuzzleClip* self = alive(clip);
    if (self)
      if (rt::Clip* b = self->child("hide_mc1")) b->visible = false;
    for (int item : params.consumesFirst) ctx->visiblefalse(item);
    for (int item : params.consumes) ctx->visiblefalse(item);
    ctx->setFlag(params.solvedFlag);
    if (self) shown(*self);
  };
  rt::Runtime::current().scheduler().delay(
      blockMs,
      [clip, finishMs, blocker, alive, finopen1] {
        if (PuzzleClip* self = alive(clip); self && blocker)
          if (rt::Clip* b = self->child("hide_mc1")) b->visible = true;
        rt::Runtime::current().scheduler().delay(finishMs, finopen1, rt::kNoOwner);
      },
      rt::kNoOwner);
}

void PuzzleClip::drawCommon(rt::Canvas& canvas) const {
  const rt::Rect r = area();
  const int frame = currentFrame();
  if (frame >= solvedFirstFrame()) {
    const int first = solvedFirstFrame(), last = lastFrame();
    // Counts the current frame as done: with first 3 and last 10, frame 3 gives 1/8 and frame 10
    // gives 1.
    const double progress = last > first ? static_cast<double>(frame - first + 1) / (last - first + 1) : 1;
    kind_art::opened(canvas, r, puzzle_.solved.label, progress);
    return;
  }
  kind_art::panel(canvas, r);
  // From the page on, only the panel is drawn here and the kind adds its own picture on top.
  if (frame >= pageFrame()) return;

  // The stages in front of the page.
  const auto& stage = puzzle_.firstStage;
  const rt::Rect slot{w * 0.2, h * 0.2, w * 0.6, h * 0.6};
  if (const int cover = coverFrame(); cover > 0 && frame >= cover) {
    // The lid narrows towards its left edge. With cover 1 and page 5, frame 3 gives 2/5, so 60% of
    // the width is left; the added 1 keeps a strip visible up to the frame before the page.
    const double open = frame <= cover ? 0 : static_cast<double>(frame - cover) / (pageFrame() - cover + 1);
    const rt::Rect lid{slot.x, slot.y, slot.w * (1 - open), slot.h};
    canvas.fillRoundRect(lid, 8, rt::Colour::hex(kind_art::kKeyEdge));
    const std::string text = puzzle_.cover.caption.empty() ? "Lid" : puzzle_.cover.caption;
    kind_art::caption(canvas, lid, text, kind_art::fitSize(lid, text.size()) * 0.7);
    if (frame == cover) kind_art::caption(canvas, {slot.x, slot.y + slot.h - 36, slot.w, 28}, "Tap to open", 16, kind_art::kAccent);
    return;
  }
  if (stage.kind == FirstStage::None) return;
  if (stage.kind == FirstStage::Sockets) {
    // The sockets draw themselves; the face says what they are waiting for.
    const int filled = filledSockets(*this, static_cast<int>(stage.socketFlags.size()));
    const std::string said = stageCaption(stage.stageCaptions, filled, stage.caption.empty() ? "Fill the sockets" : stage.caption);
    kind_art::caption(canvas, {0, 8, w, 28}, said, 18, kind_art::kLightInk, true);
    return;
  }
  if (stage.kind == FirstStage::Gate) {
    canvas.fillRoundRect(slot, 8, rt::Colour::hex(kind_art::kWell));
    const rt::Rect shackle{slot.x + slot.w / 2 - 24, slot.y + 18, 48, 44};
    canvas.strokeEllipse(shackle, rt::Colour::hex(kind_art::kKeyEdge), 6);
    canvas.fillRoundRect({slot.x + slot.w / 2 - 36, slot.y + 44, 72, 56}, 6, rt::Colour::hex(kind_art::kKeyEdge));
    kind_art::caption(canvas, {slot.x, slot.y + slot.h - 40, slot.w, 30}, stage.caption.empty() ? "Locked" : stage.caption, 18);
    return;
  }
  canvas.fillRoundRect(slot, 8, rt::Colour::hex(kind_art::kWell));
  const rt::Rect mouth{slot.x + slot.w * 0.2, slot.y + slot.h * 0.45, slot.w * 0.6, 10};
  canvas.fillRect(mouth, rt::Colour::hex(0x000000));
  kind_art::caption(canvas, {slot.x, slot.y + 8, slot.w, 30}, stage.caption.empty() ? "Reader" : stage.caption, 18);
  if (stage.insertFrame > 1 && frame >= stage.insertFrame) {
    // The card's lower edge stays at the bottom of the slit while its height shrinks, so it seems
    // to slide in. With insertFrame 10 and page 20, `in` runs from 1/11 on frame 10 to 10/11 on
    // frame 19.
    const double in = static_cast<double>(frame - stage.insertFrame + 1) / (pageFrame() - stage.insertFrame + 1);
    const rt::Rect card{mouth.x + 10, mouth.y + 10 - 50 * (1 - in), mouth.w - 20, 50 * (1 - in)};
    canvas.fillRect(card, rt::Colour::hex(kind_art::kAccent));
  } else if (frame > 1 && (frame / 3) % 2 == 0) {
    // Blinks by frame number while the clip plays: shown on frame 2, gone on 3 to 5, shown again
    // on 6 to 8. Frame 1, where the stage rests, never shows it.
    kind_art::caption(canvas, {slot.x, slot.y + slot.h - 40, slot.w, 30}, "Insert card", 18, kind_art::kAccent);
  }
}

}  // namespace engine
