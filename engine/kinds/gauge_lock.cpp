/*
 * Pairs each button with a display and compares the displays' current frames with their targets
 * after a tap. The constructor places the pairs on the puzzle's page, and `enterPage` hooks the
 * buttons unless the puzzle is already solved. A tap runs `clickFun`, which moves one display
 * through `step` and then calls `clickFun1`, at once or after a delay. `clickFun1` alone decides
 * the win; `won_` keeps tests that are still waiting from winning again, and a skip sets it too.
 */
#include "engine/kinds/gauge_lock.h"

#include <algorithm>
#include <cmath>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

// A target is always within reach: 6 frames with target 8 gives 8 readings, no frame count with
// target 12 gives 12, and neither gives 10.
int readingsOf(const Gauge& g) { return g.frames > 0 ? std::max(g.frames, g.target) : std::max(10, g.target); }

// A display: a dial with a needle and the reading written under it. Its resting frames stop it
// when it plays; elsewhere it is moved one frame at a time.
rt::ClipPtr makeDisplay(const Gauge& spec) {
  auto display = std::make_shared<rt::Clip>("GaugeDisplay");
  const int frames = readingsOf(spec);
  display->setFrames(frames);
  display->autoPlay = false;
  std::vector<int> rests = spec.rests;
  if (rests.empty())
    for (int f = 1; f <= frames; ++f) rests.push_back(f);
  // The end frame is added even when the list leaves it out, so a played display cannot run past
  // it. Rests outside 1 to `frames` are ignored below.
  rests.push_back(frames);
  rt::Clip* self = display.get();
  for (int f : rests)
    if (f >= 1 && f <= frames) display->setScript(f, [self] { self->stop(); });
  display->art = [faces = spec.faces](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    const int f = std::max(1, c.currentFrame());
    // The 26 units kept back hold the reading's caption; `displayBox` adds the same amount to its
    // height.
    const double size = std::min(r.w, r.h - 26);
    const rt::Rect dial{r.x + (r.w - size) / 2, r.y, size, size};
    canvas.fillEllipse(dial, rt::Colour::hex(kind_art::kKey));
    canvas.strokeEllipse(dial, rt::Colour::hex(kind_art::kKeyEdge), 3);
    // The needle sweeps a three-quarter turn from the first reading to the last.
    const double share = c.totalFrames() > 1 ? static_cast<double>(f - 1) / (c.totalFrames() - 1) : 0;
    // Angles grow clockwise, as y runs downwards. With 10 readings, frame 1 points to the lower
    // left (-225 degrees), frame 4 to the upper left (-225 + 90 = -135) and frame 10 to the lower
    // right (45).
    const double angle = (-225 + 270 * share) * 3.14159265358979 / 180;
    const rt::Point centre{dial.x + size / 2, dial.y + size / 2};
    const rt::Point tip{centre.x + std::cos(angle) * size * 0.4, centre.y + std::sin(angle) * size * 0.4};
    canvas.line(centre, tip, rt::Colour::hex(0xBF616A), 4);
    canvas.fillEllipse({centre.x - 5, centre.y - 5, 10, 10}, rt::Colour::hex(kind_art::kInk));
    const std::string reading = f <= static_cast<int>(faces.size()) ? faces[f - 1] : std::to_string(f);
    kind_art::caption(canvas, {r.x, r.y + r.h - 24, r.w, 24}, reading, 18, kind_art::kLightInk, true);
  };
  return display;
}

rt::ClipPtr makeButton(int number) {
  auto b = std::make_shared<rt::Clip>("GaugeButton");
  b->autoPlay = false;
  const std::string face = std::to_string(number);
  b->art = [face](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    kind_art::key(canvas, r, face, kind_art::kAccent);
  };
  return b;
}

}  // namespace

// The base is initialised first, so it reads `params.puzzle` before `params` is moved into
// `params_`.
GaugeLock::GaugeLock(GaugeLockParams params)
    : PuzzleClip("GaugeLock", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  for (int i = 0; i < gaugeCount(); ++i) {
    const Gauge spec = params_.gauges[i];
    place({"m" + std::to_string(i + 1), [spec] { return makeDisplay(spec); }, {}, page, page,
           [this, i](rt::Clip& c) { c.setBox(displayBox(i)); }});
    place({"s" + std::to_string(i + 1), [i] { return makeButton(i + 1); }, {}, page, page,
           [this, i](rt::Clip& c) { c.setBox(buttonBox(i)); }});
  }
  setPageScript([this] { enterPage(); });
}

// Also true when there are no gauges at all.
bool GaugeLock::decoy() const {
  return std::none_of(params_.gauges.begin(), params_.gauges.end(), [](const Gauge& g) { return g.target > 0; });
}

// Equal columns with the dial centred in each. For three gauges at 480 by 260 a column is 440 / 3,
// about 146.7, the size is capped at 110, and the middle display starts at x 185. The 150 taken
// off the height leaves room for the title, the reading and the button.
rt::Rect GaugeLock::displayBox(int index) const {
  const int n = std::max(1, gaugeCount());
  const double gap = 10;
  const double col = (w - 20 - gap * (n - 1)) / n;
  const double size = std::min({col, h - 150, 110.0});
  const double x = 10 + index * (col + gap) + (col - size) / 2;
  return {x, 40, size, size + 26};
}

rt::Rect GaugeLock::buttonBox(int index) const {
  const rt::Rect d = displayBox(index);
  const double bw = std::min(d.w, 70.0);
  return {d.x + (d.w - bw) / 2, d.y + d.h + 12, bw, 40};
}

void GaugeLock::enterPage() {
  stop();
  // Behind a cover the page is entered by playing into it; it lifts the lock like a resting frame.
  if (pageFrame() > 1) level().enabletrue();
  // A solved lock shows its solved view and hooks no buttons.
  if (showSolvedIfDone()) return;
  for (int i = 1; i <= gaugeCount(); ++i) {
    rt::Clip* b = button(i);
    if (!b) continue;
    if (params_.handCursor) {
      b->buttonMode = true;
      b->gotoAndStop(1);
    }
    b->on(rt::PointerType::Click, "clickFun", [this, b](rt::PointerEvent&) { clickFun(*b); });
  }
  offerSkip();
}

void GaugeLock::clickFun(const rt::Clip& pressed) {
  level().playsound("but2");
  // The number in the button's name picks the display: `s3` moves `m3`.
  const int b = numberInName(pressed.name());
  if (rt::Clip* d = display(b)) step(*d);
  if (params_.testDelayMs <= 0) {
    clickFun1();
    return;
  }
  // Each tap's own test, dropped with the clip when the view is left.
  rt::ClipWeak weak = weak_from_this();
  // Taps close together share their outcome. With one-frame steps and target 3, a tap to 3
  // followed by a tap to 4 before the first delay ends makes both tests see 4, and neither wins.
  rt::Runtime::current().scheduler().delay(
      params_.testDelayMs,
      [weak] {
        if (rt::ClipPtr self = weak.lock()) static_cast<GaugeLock&>(*self).clickFun1();
      },
      owner(), weak);
}

void GaugeLock::step(rt::Clip& d) {
  const int f = d.currentFrame(), last = d.totalFrames();
  switch (params_.step) {
    case GaugeLockParams::OneFrame:
      if (f < last) d.gotoAndStop(f + 1);
      break;
    case GaugeLockParams::PlayFromFrame2:
      // Each tap starts over from frame 2; the minimum keeps a display of one frame on that frame.
      d.gotoAndPlay(std::min(2, last));
      break;
    case GaugeLockParams::PlayToNextRest:
      // On the end stop it stays; the resting frames stop the animation.
      if (f < last) d.gotoAndPlay(f + 1);
      break;
  }
}

void GaugeLock::clickFun1() {
  // The decoy check matters because the loop below skips gauges without a target, so a lock with
  // none would pass it.
  if (won_ || destroyed() || decoy() || solved()) return;
  for (int i = 1; i <= gaugeCount(); ++i) {
    const int target = params_.gauges[i - 1].target;
    if (target <= 0) continue;
    rt::Clip* d = display(i);
    if (!d || d->currentFrame() != target) return;
  }
  if (!level().all(puzzle().prerequisites)) return;

  won_ = true;
  rt::Log::line("succcccccce");
  // Unhooked now so that taps during the win delay can't move the displays off their targets.
  for (int i = 1; i <= gaugeCount(); ++i)
    if (rt::Clip* b = button(i)) b->off(rt::PointerType::Click, "clickFun");
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

void GaugeLock::showSkipWin() {
  won_ = true;
  showSolvedViewAfter(params_.winDelayMs);
}

void GaugeLock::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 8, w, 28}, "Set every gauge", 18);
}

}  // namespace engine
