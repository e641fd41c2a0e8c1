/*
 * Builds a set of dials that step forward one frame per tap and opens when all tested dials stand
 * on accepted frames. The dials' frames are the only state: entry sets them to 1 and hooks the
 * taps, and each tap moves one dial and then checks the whole lock. Nothing here turns a dial
 * back, so one that has gone too far is put right only by entering the page again.
 */
#include "engine/kinds/dial_lock.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"

namespace engine {
namespace {

int positionsOf(const Dial& dial) {
  // An explicit count is used as it stands. Otherwise accepted positions 3 and 18 give 19 frames
  // and a lone 4 gives 16, so the highest right position is not the end stop and can be overshot.
  if (dial.positions > 0) return dial.positions;
  int highest = 0;
  for (int f : dial.accepted) highest = std::max(highest, f);
  return std::max(16, highest + 1);
}

rt::ClipPtr makeDial(const Dial& spec) {
  auto dial = std::make_shared<rt::Clip>("Dial");
  dial->setFrames(positionsOf(spec));
  dial->autoPlay = false;  // a dial moves only when tapped
  dial->art = [faces = spec.faces](const rt::Clip& c, rt::Canvas& canvas) {
    const int f = std::max(1, c.currentFrame());
    // Positions past the end of `faces` show their number: with three faces given, frame 4 shows
    // "4".
    const std::string face = f <= static_cast<int>(faces.size()) ? faces[f - 1] : std::to_string(f);
    const rt::Rect r = c.localBox();
    kind_art::key(canvas, r, face);
    // The end stop shows as a bar under the face.
    if (f == c.totalFrames())
      canvas.fillRect({r.x + 4, r.y + r.h - 6, r.w - 8, 3}, rt::Colour::hex(kind_art::kKeyEdge));
  };
  return dial;
}

}  // namespace

DialLock::DialLock(DialLockParams params)
    : PuzzleClip("DialLock", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  for (int i = 0; i < dialCount(); ++i) {
    const Dial spec = params_.dials[i];
    place({params_.dialPrefix + std::to_string(i + 1), [spec] { return makeDial(spec); }, {}, page, page,
           [this, i](rt::Clip& c) { c.setBox(dialBox(i)); }});
  }
  setPageScript([this] { enterPage(); });
}

rt::Clip* DialLock::dial(int number) const { return child(params_.dialPrefix + std::to_string(number)); }

rt::Rect DialLock::dialBox(int index) const {
  const Dial& spec = params_.dials[index];
  if (!spec.box.empty()) return spec.box;
  // One row, or two when there are many dials.
  const int n = dialCount();
  // At 480 by 240, four dials make one row of size min(104, 142) = 104. Seven make two rows of up
  // to four, at most 67 high; the last row starts at the same left edge, since the width is taken
  // from a full row.
  const int rows = n > 6 ? 2 : 1;
  const int perRow = (n + rows - 1) / rows;
  const double gap = 8;
  const double size = std::min((w - 40 - gap * (perRow - 1)) / perRow, (h - 90) / rows - gap);
  const int row = index / perRow, col = index % perRow;
  const double rowWidth = perRow * size + (perRow - 1) * gap;
  return {(w - rowWidth) / 2 + col * (size + gap), 40 + row * (size + gap), size, size};
}

void DialLock::enterPage() {
  stop();
  // A solved lock returns here, before the dials are reset or given handlers.
  if (showSolvedIfDone()) return;
  for (int i = 1; i <= dialCount(); ++i) {
    rt::Clip* d = dial(i);
    if (!d) continue;
    d->buttonMode = true;
    d->gotoAndStop(1);
    d->on(rt::PointerType::Click, "clickFun", [this, d](rt::PointerEvent&) { clickFun(*d); });
  }
  offerSkip();
}

void DialLock::clickFun(rt::Clip& d) {
  level().playsound("but2");
  // A tap at the end stop moves nothing but still runs the check, so a lock already set right can
  // open once its prerequisites hold.
  if (d.currentFrame() < d.totalFrames()) d.gotoAndStop(d.currentFrame() + 1);
  clickFun1();
}

void DialLock::clickFun1() {
  for (int i = 1; i <= dialCount(); ++i) {
    const auto& accepted = params_.dials[i - 1].accepted;
    // An untested dial is passed over, while a tested dial that can't be found keeps the lock
    // shut.
    if (accepted.empty()) continue;
    rt::Clip* d = dial(i);
    if (!d || std::find(accepted.begin(), accepted.end(), d->currentFrame()) == accepted.end()) return;
  }
  if (!level().all(puzzle().prerequisites)) return;

  // Input is locked and the handlers removed first, so no tap can turn a dial or record a second
  // win during the wait.
  level().enablefalse();
  for (int i = 1; i <= dialCount(); ++i)
    if (rt::Clip* d = dial(i)) d->off(rt::PointerType::Click, "clickFun");
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

// A paid skip shows the solved view after the same wait as a win, without the input lock; the
// dials stay live until the solved view replaces them.
void DialLock::showSkipWin() { showSolvedViewAfter(params_.winDelayMs); }

void DialLock::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 28}, "Turn the dials", 18);
}

}  // namespace engine
