/*
 * Builds a grid of push buttons and opens when every button's press counter equals its target.
 * Entering the page unsolved resets the counters, copies the targets and hooks the buttons; a
 * press then goes through clickFun11, which counts or resets and hands a finished panel to
 * clickFun111. a_ and corrarr_ share one numbering, from 1, so entry 0 is filler.
 */
#include "engine/kinds/press_count_lock.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/log.h"

namespace engine {

PressCountLock::PressCountLock(PressCountLockParams params)
    : PuzzleClip("PressCountLock", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  for (int i = 0; i < buttonCount(); ++i) {
    const std::string face =
        i < static_cast<int>(params_.faces.size()) ? params_.faces[i] : std::to_string(i + 1);
    place({"s" + std::to_string(i + 1),
           [face] {
             auto b = std::make_shared<rt::Clip>("PushButton");
             b->art = [face](const rt::Clip& c, rt::Canvas& canvas) {
               const rt::Rect r = c.localBox();
               canvas.fillEllipse(r, rt::Colour::hex(kind_art::kKey));
               canvas.strokeEllipse(r, rt::Colour::hex(kind_art::kKeyEdge), 3);
               kind_art::caption(canvas, r, face, kind_art::fitSize(r, face.size()), kind_art::kInk, true);
             };
             return b;
           },
           {}, page, page, [this, i](rt::Clip& c) { c.setBox(buttonBox(i)); }});
  }
  setPageScript([this] { enterPage(); });
}

int PressCountLock::counter(int number) const {
  return number >= 1 && number < static_cast<int>(a_.size()) ? a_[number] : 1;
}

// The size is the smallest of what the width allows, what the height allows and 90. Five buttons
// on 480 x 240 form one row: (480 - 24 - 48) / 5 = 81.6, so the first box starts at x 12 and y
// 95.2.
rt::Rect PressCountLock::buttonBox(int index) const {
  const int n = std::max(1, buttonCount());
  const int cols = params_.columns > 0 ? params_.columns : std::min(n, 8);
  const int rows = (n + cols - 1) / cols;
  const double gap = 12, top = 44;
  const double size = std::min({(w - 24 - gap * (cols - 1)) / cols, (h - top - 12 - gap * (rows - 1)) / rows, 90.0});
  const int row = index / cols, col = index % cols;
  const double rowWidth = cols * size + (cols - 1) * gap;
  const double gridHeight = rows * size + (rows - 1) * gap;
  const double y0 = top + (h - top - 12 - gridHeight) / 2;
  return {(w - rowWidth) / 2 + col * (size + gap), y0 + row * (size + gap), size, size};
}

void PressCountLock::enterPage() {
  stop();
  // Behind a cover the page is entered by playing into it; it lifts the lock like a resting frame.
  if (pageFrame() > 1) level().enabletrue();
  if (showSolvedIfDone()) return;
  resetfun();
  corrarr_.assign(1, 0);
  corrarr_.insert(corrarr_.end(), params_.targets.begin(), params_.targets.end());
  for (int i = 1; i <= buttonCount(); ++i) {
    rt::Clip* b = button(i);
    if (!b) continue;
    b->on(rt::PointerType::Click, "clickFun11", [this, b](rt::PointerEvent&) { clickFun11(*b); });
  }
  offerSkip();
}

void PressCountLock::resetfun() { a_.assign(buttonCount() + 1, 1); }

void PressCountLock::clickFun11(const rt::Clip& pressed) {
  level().playsound("but2");
  const int b = numberInName(pressed.name());
  if (b < 1 || b > buttonCount()) return;
  // A run left unfinished on another button cancels everything; a finished button stays done.
  for (int i = 1; i <= buttonCount(); ++i) {
    if (i == b) continue;
    // Counter 1 means untouched. With s1 at 3 of 5, a press on s2 resets all, and the same press
    // then counts as the first on s2, which goes to 2.
    if (a_[i] == 1 || a_[i] == corrarr_[i]) {
      rt::Log::line("ok");
    } else {
      resetfun();
    }
  }
  // A press on a button that is already done cancels everything and counts for nothing.
  if (a_[b] < corrarr_[b]) {
    ++a_[b];
  } else {
    resetfun();
  }
  // If the prerequisites are not met, the full panel stays as it is; the next press lands on a
  // finished button and resets it, so the runs must be entered again.
  if (allDone() && level().all(puzzle().prerequisites)) clickFun111();
}

bool PressCountLock::allDone() const {
  for (int i = 1; i <= buttonCount(); ++i)
    if (a_[i] != corrarr_[i]) return false;
  return true;
}

void PressCountLock::clickFun111() {
  // Input stays locked through the delay. The win is recorded before the delay starts, so leaving
  // early loses only the view of it.
  level().enablefalse();
  for (int i = 1; i <= buttonCount(); ++i)
    if (rt::Clip* b = button(i)) b->off(rt::PointerType::Click, "clickFun11");
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

void PressCountLock::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 8, w, 28}, "Press each button its number of times", 18);
}

}  // namespace engine
