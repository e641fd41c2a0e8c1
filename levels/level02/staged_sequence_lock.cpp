/*
 * Runs button-sequence stages on the timeline of one puzzle clip. Entering frame 1 looks for the
 * first unsolved stage and hooks its buttons; a press then moves counter_ on or sets it back, and
 * the last right press goes to win, which saves the stage's flag and moves on after a delay. The
 * frame scripts of the later stages pass over those already solved, so the saved flags alone
 * decide where a visit resumes. The stages share counter_, which is set to 1 before a stage's
 * buttons are hooked.
 */
#include "levels/level02/staged_sequence_lock.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/stage_caption.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace levels {
namespace {

namespace art = engine::kind_art;

// The solved view starts one frame after the last stage, and its end is pushed out if the given
// one lies earlier: with 3 stages and a last frame of 2, first and last both become 4. Without
// stages the given solvedFlag stays, since back() needs a non-empty vector.
engine::PuzzleParams withStages(engine::PuzzleParams puzzle, const std::vector<PressStage>& stages) {
  const int k = static_cast<int>(stages.size());
  if (!stages.empty()) puzzle.solvedFlag = stages.back().flag;
  puzzle.page = 1;
  puzzle.solved.first = k + 1;
  puzzle.solved.last = std::max(puzzle.solved.last, k + 1);
  return puzzle;
}

rt::ClipPtr makeKey(const std::string& face) {
  auto b = std::make_shared<rt::Clip>("PushButton");
  b->buttonMode = true;
  b->art = [face](const rt::Clip& c, rt::Canvas& canvas) { art::key(canvas, c.localBox(), face); };
  return b;
}

}  // namespace

// Bases are built first, so the base class reads params while it is still whole; params_ then
// takes it by move, and the body must use params_ only.
StagedSequenceLock::StagedSequenceLock(StagedSequenceParams params)
    : engine::PuzzleClip("StagedSequenceLock", withStages(params.puzzle, params.stages), params.width, params.height),
      params_(std::move(params)) {
  // At least 1, so the buttons keep a valid frame range when no stages are given.
  const int stages = std::max(1, stageCount());
  for (int i = 0; i < params_.buttons; ++i) {
    const std::string face = i < static_cast<int>(params_.faces.size()) ? params_.faces[i] : std::to_string(i + 1);
    place({"s" + std::to_string(i + 1), [face] { return makeKey(face); }, {}, 1, stages,
           [this, i](rt::Clip& c) { c.setBox(buttonBox(i)); }});
  }
  // A knob without a number: nothing is ever hooked to it. It sits in the top corner, above the
  // rows of letters, so it lies on no letter.
  place({"s", [] { return makeKey(""); }, {}, 1, stages, [this](rt::Clip& c) { c.setBox({w - 46, 16, 32, 32}); }});
  setScript(1, [this] { enter(); });
  for (int k = 2; k <= stageCount(); ++k) setScript(k, [this, k] { enterStage(k); });
}

std::vector<engine::PuzzleClip::ItemUse> StagedSequenceLock::itemUses() const {
  std::vector<ItemUse> uses = PuzzleClip::itemUses();
  for (const PressStage& st : params_.stages)
    for (int item : st.consumes) uses.push_back({st.flag, item});
  return uses;
}

int StagedSequenceLock::stage() const {
  const int f = currentFrame();
  return f >= 1 && f <= stageCount() ? f : 0;
}

// Takes the largest square that fits both ways and centres the grid across. At 420 by 320 with 4
// columns and 3 rows, the width allows 79 and the height 76, so size is 76 and left is 46; without
// a spot of its own, index 5 lands in column 1, row 1, at (130, 148).
rt::Rect StagedSequenceLock::buttonBox(int index) const {
  const int cols = std::max(1, params_.columns), rows = std::max(1, params_.rows);
  const auto spot = index < static_cast<int>(params_.spots.size()) ? params_.spots[index]
                                                                  : std::pair{index % cols, index / cols};
  const double gap = 8, top = 64;
  const double size = std::min((w - 80 - gap * (cols - 1)) / cols, (h - top - 12 - gap * (rows - 1)) / rows);
  const double left = (w - (cols * size + (cols - 1) * gap)) / 2;
  return {left + spot.first * (size + gap), top + spot.second * (size + gap), size, size};
}

void StagedSequenceLock::enter() {
  stop();
  auto& ctx = level();
  // The first stage not yet solved; the later stage frames carry the lock on from there.
  if (stageCount() == 0) return;
  if (!ctx.flag(params_.stages[0].flag)) {
    counter_ = 1;
    hook(1);
    return;
  }
  if (stageCount() == 1) gotoAndStop(lastFrame());
  else gotoAndStop(2);
}

// A solved stage passes straight on to the next frame, whose script tests its own flag, so several
// solved stages are skipped in a chain. Input is unlocked first because a win locks it before
// coming here.
void StagedSequenceLock::enterStage(int k) {
  stop();
  auto& ctx = level();
  ctx.enabletrue();
  counter_ = 1;
  if (ctx.flag(params_.stages[k - 1].flag)) {
    gotoAndStop(k < stageCount() ? k + 1 : lastFrame());
    return;
  }
  hook(k);
}

void StagedSequenceLock::hook(int k) {
  const std::string& handler = params_.stages[k - 1].handler;
  for (int i = 1; i <= params_.buttons; ++i)
    if (rt::Clip* b = button(i)) b->on(rt::PointerType::Click, handler, [this, k, b](rt::PointerEvent&) { press(k, *b); });
}

void StagedSequenceLock::unhook(int k) {
  for (int i = 1; i <= params_.buttons; ++i)
    if (rt::Clip* b = button(i)) b->off(rt::PointerType::Click, params_.stages[k - 1].handler);
}

void StagedSequenceLock::press(int k, const rt::Clip& b) {
  auto& ctx = level();
  ctx.playsound("but2");
  const PressStage& st = params_.stages[k - 1];
  if (engine::numberInName(b.name()) == counter_ && ctx.all(st.prerequisites)) {
    // The counter holds the number of the button expected next, so a stage of length 3 is won when
    // the third right press takes it from 3 to 4.
    if (++counter_ == st.length + 1) win(k);
  } else {
    counter_ = 1;  // the wrong press does not count as a first step
  }
}

bool StagedSequenceLock::winAsSkipped() {
  const int k = stage();
  // During the delay after a win the frame is still k but its flag is set, so this test keeps the
  // stage from being won twice.
  if (destroyed() || k == 0 || level().flag(params_.stages[k - 1].flag) ||
      !level().all(params_.stages[k - 1].prerequisites))
    return false;
  win(k);
  return true;
}

void StagedSequenceLock::win(int k) {
  auto& ctx = level();
  ctx.enablefalse();
  unhook(k);
  const PressStage& st = params_.stages[k - 1];
  for (int item : st.consumes) ctx.visiblefalse(item);
  ctx.setFlag(st.flag);
  if (k == stageCount()) {
    showSolvedViewAfter(params_.winDelayMs);
    return;
  }
  // The next stage is a picture step: dropped when the view was left meanwhile (the flag is kept).
  rt::ClipWeak weak = weak_from_this();
  rt::Runtime::current().scheduler().delay(
      params_.winDelayMs,
      [weak, k] {
        if (rt::ClipPtr self = weak.lock(); self && !self->destroyed()) self->gotoAndStop(k + 1);
      },
      owner(), weak);
}

void StagedSequenceLock::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  const int k = stage();
  if (k == 0) return;
  // It says which word is on show once the first is spelled.
  const std::string said = k == 1 ? "Press the letters in order"
                                  : "Word " + engine::countWord(k) + " of " + engine::countWord(stageCount()) +
                                        ": press its letters";
  art::caption(canvas, {0, 6, w, 26}, said, 18);
  // One lamp a stage: lit once solved, outlined while it is the one on show.
  const double lamp = 18, gap = 10;
  const double x0 = (w - (stageCount() * lamp + (stageCount() - 1) * gap)) / 2;
  for (int i = 1; i <= stageCount(); ++i) {
    const rt::Rect r{x0 + (i - 1) * (lamp + gap), 36, lamp, lamp};
    canvas.fillEllipse(r, rt::Colour::hex(i < k ? art::kSolved : art::kWell));
    canvas.strokeEllipse(r, rt::Colour::hex(i == k ? art::kAccent : art::kPanelEdge), 2);
  }
}

}  // namespace levels
