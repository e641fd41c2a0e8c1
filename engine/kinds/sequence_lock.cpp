/*
 * A lock opened by pressing buttons in a set order. Entering the page resets the progress, stops
 * there if the puzzle is already solved, and otherwise gives the buttons their tap handler. Each
 * press is compared with the number expected at step `cont_`: a match moves on, anything else
 * starts over. Passing the last step records the win at once and shows the solved view after a
 * delay.
 */
#include "engine/kinds/sequence_lock.h"

#include <algorithm>
#include <cmath>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"

namespace engine {

SequenceLock::SequenceLock(SequenceLockParams params)
    : PuzzleClip("SequenceLock", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  for (int i = 0; i < params_.buttons; ++i) {
    const std::string face =
        i < static_cast<int>(params_.faces.size()) ? params_.faces[i] : std::to_string(i + 1);
    place({"s" + std::to_string(i + 1),
           [face] {
             auto b = std::make_shared<rt::Clip>("PushButton");
             b->art = [face](const rt::Clip& c, rt::Canvas& canvas) { kind_art::key(canvas, c.localBox(), face); };
             return b;
           },
           {}, page, page, [this, i](rt::Clip& c) { c.setBox(cellBox(cellOf(i))); }});
  }
  setPageScript([this] { enterPage(); });
}

int SequenceLock::stepCount() const {
  return params_.form == SequenceLockParams::Index ? params_.steps : static_cast<int>(params_.sequence.size());
}

int SequenceLock::expected(int step) const {
  if (params_.form == SequenceLockParams::Index) return step;
  // Buttons count from 1, so the 0 given for a step outside the sequence matches none of them.
  return step >= 1 && step <= static_cast<int>(params_.sequence.size()) ? params_.sequence[step - 1] : 0;
}

bool SequenceLock::testedAt(int step) const {
  const auto& at = params_.prerequisiteSteps;
  return at.empty() || std::find(at.begin(), at.end(), step) != at.end();
}

const char* SequenceLock::handlerName() const {
  return params_.form == SequenceLockParams::Index ? "clickFun6" : "clickFun4";
}

int SequenceLock::cellOf(int index) const {
  // An entry that is missing or out of range falls back to the button's own index.
  if (index >= 0 && index < static_cast<int>(params_.cells.size()) && params_.cells[index] >= 0 &&
      params_.cells[index] < params_.buttons)
    return params_.cells[index];
  return index;
}

std::vector<int> SequenceLock::answer() const {
  std::vector<int> out;
  for (int step = 1; step <= stepCount(); ++step) out.push_back(expected(step));
  return out;
}

rt::Rect SequenceLock::cellBox(int index) const {
  const int n = std::max(1, params_.buttons);
  // Without a given column count the grid follows the clip's shape. Nine buttons in 300 by 300
  // give 3 columns and 3 rows; the height is the tighter limit, (300 - 36 - 10 - 8) / 3 = 82, so
  // the grid is 254 wide and starts at x = 23.
  const int cols = params_.columns > 0 ? params_.columns : static_cast<int>(std::ceil(std::sqrt(n * w / h)));
  const int rows = (n + cols - 1) / cols;
  const double gap = 4, top = 36;
  const double size = std::min((w - 20 - gap * (cols - 1)) / cols, (h - top - 10 - gap * (rows - 1)) / rows);
  const double gridWidth = cols * size + (cols - 1) * gap;
  const int row = index / cols, col = index % cols;
  return {(w - gridWidth) / 2 + col * (size + gap), top + row * (size + gap), size, size};
}

void SequenceLock::enterPage() {
  stop();
  // Comes before the solved test, so the lock is lifted on a solved puzzle too.
  if (params_.pageLiftsLock) level().enabletrue();
  cont_ = 1;
  if (showSolvedIfDone()) return;
  for (int i = 1; i <= params_.buttons; ++i) {
    rt::Clip* b = button(i);
    if (!b) continue;
    b->on(rt::PointerType::Click, handlerName(), [this, b](rt::PointerEvent&) { press(*b); });
  }
  offerSkip();
}

void SequenceLock::press(const rt::Clip& b) {
  level().playsound("but2");
  if (!params_.pressPlays.empty())
    if (rt::Clip* animation = child(params_.pressPlays)) animation->gotoAndPlay(2);
  const int number = numberInName(b.name());
  // An unmet prerequisite at a tested step counts as a wrong press. A wrong press is not itself
  // taken as a new first step: for 3, 1, 2, pressing 3, 3 leaves `cont_` at 1, and 3 must be
  // pressed again.
  if (number == expected(cont_) && (!testedAt(cont_) || level().all(puzzle().prerequisites))) {
    ++cont_;
  } else {
    cont_ = 1;
  }
  if (cont_ == stepCount() + 1) win();
}

void SequenceLock::win() {
  // Input is locked and the handlers are removed first, so no press can reach the lock during the
  // delay. The win is recorded before the wait, so leaving early loses only the display.
  level().enablefalse();
  for (int i = 1; i <= params_.buttons; ++i)
    if (rt::Clip* b = button(i)) b->off(rt::PointerType::Click, handlerName());
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

void SequenceLock::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 4, w, 28}, "Press in order", 18);
}

}  // namespace engine
