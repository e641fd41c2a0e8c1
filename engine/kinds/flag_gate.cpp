/*
 * Builds a gate whose playhead frame is its whole visible state and drives it from scripts
 * attached to frames. The constructor first puts the frame numbers in order, then places sockets
 * and contents, then hooks the scripts, since all of these depend on the final frame count. On
 * frame 1 `enter` reads the level's flags and stays closed, jumps, or starts the opening. Playback
 * or a jump then reaches a resting frame, where `restAt` or `opened` stops the clip, lifts the
 * input lock and hides what is already taken. `draw` works from the current frame alone, plus the
 * count of filled sockets while closed.
 */
#include "engine/kinds/flag_gate.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "engine/level_access.h"
#include "engine/socket.h"
#include "engine/stage_caption.h"
#include "runtime/canvas.h"
#include "runtime/log.h"

namespace engine {

FlagGate::FlagGate(FlagGateParams p) : rt::Clip("FlagGate"), params_(std::move(p)) {
  autoPlay = false;
  w = params_.width;
  h = params_.height;
  if (params_.form == FlagGateParams::Stepped && !params_.steps.empty()) {
    // Stops must rise; the last stop is the last frame.
    int previous = 1;
    // Stops of 4, 4 and 3 become 4, 5 and 6, and `last` becomes 6. Starting from 1 keeps a stop
    // off frame 1, which belongs to `enter`.
    for (auto& step : params_.steps) {
      if (step.stop <= previous) {
        rt::Log::line("FlagGate: stop frame " + std::to_string(step.stop) + " raised to " + std::to_string(previous + 1));
        step.stop = previous + 1;
      }
      previous = step.stop;
    }
    params_.last = previous;
  }
  // Two frames are the least that can tell closed from open; `draw` also divides by `openFrame() -
  // 1`, which this keeps at 1 or more.
  params_.last = std::max(2, params_.last);
  setFrames(params_.last);

  for (std::size_t k = 0; k < params_.socketFlags.size(); ++k) {
    // A socket without a box of its own goes in a row along the bottom, 56 apart: x is 16, 72, 128
    // and so on.
    const rt::Rect box = k < params_.socketBoxes.size()
                             ? params_.socketBoxes[k]
                             : rt::Rect{16.0 + static_cast<double>(k) * 56, h - 64, 48, 48};
    place({"s" + std::to_string(k + 1),
           [caption = params_.socketCaption, frames = params_.socketFrames] {
             return std::make_shared<Socket>(caption, frames);
           },
           box, 1, params_.last, {}});
  }
  for (auto c : params_.contents) {
    // Whatever frames a content placement came with are overwritten on this copy, so contents
    // exist on the open frame alone and not on a stop after it.
    c.from = c.to = openFrame();
    place(std::move(c));
  }

  setScript(1, [this] { enter(); });
  if (params_.form == FlagGateParams::Stepped) {
    for (std::size_t i = 0; i < params_.steps.size(); ++i)
      setScript(params_.steps[i].stop, [this, i] { restAt(static_cast<int>(i)); });
  } else {
    setScript(params_.last, [this] { opened(); });
  }
  for (int f : cueFrames(params_.cues)) {
    const bool stop = f == params_.last || std::any_of(params_.steps.begin(), params_.steps.end(),
                                                       [f](const GateStep& s) { return s.stop == f; });
    // Frame 1 and the resting frames already carry the gate's own scripts, so a cue there is
    // logged and dropped.
    if (f <= 1 || f > params_.last || stop) {
      rt::Log::line("FlagGate: a cue on frame " + std::to_string(f) + " is not between two stops (ignored)");
      continue;
    }
    setScript(f, [this, f] {
      if (LevelAccess* ctx = findLevel(*this)) runCues(params_.cues, f, *this, *ctx);
    });
  }
}

int FlagGate::openFrame() const {
  // With `last` 8, an `openFrame` of 5 gives 5, while 0, 1 or 9 gives 8.
  return params_.openFrame > 1 && params_.openFrame <= params_.last ? params_.openFrame : params_.last;
}

bool FlagGate::triggered() const {
  const LevelAccess* ctx = findLevel(*this);
  // Tested by hand so that a gate with no trigger stays closed.
  if (!ctx || params_.trigger.empty()) return false;
  return ctx->all(params_.trigger);
}

// Stops before anything else, so every early return below leaves the gate resting on frame 1.
// Sockets are filled before the form is looked at, because they show in the closed state too.
void FlagGate::enter() {
  stop();
  LevelAccess* ctx = findLevel(*this);
  if (!ctx) return;
  for (std::size_t k = 0; k < params_.socketFlags.size(); ++k)
    if (ctx->flag(params_.socketFlags[k]))
      if (rt::Clip* s = child("s" + std::to_string(k + 1))) s->gotoAndStop(s->totalFrames());

  if (params_.form == FlagGateParams::Stepped) {
    // The highest flag set decides (a later test wins).
    int reached = -1;
    // Gaps don't matter here: with only the first and third flags set, the gate goes to the third
    // stop.
    for (std::size_t i = 0; i < params_.steps.size(); ++i)
      if (ctx->flag(params_.steps[i].flag)) reached = static_cast<int>(i);
    if (reached >= 0) gotoAndStop(params_.steps[reached].stop);
    return;
  }
  if (!triggered()) return;  // closed
  // With no played flag named, or with it already set, this falls through to the jump to the last
  // frame.
  if (params_.form == FlagGateParams::PlayOnce && !params_.played.empty() && !ctx->flag(params_.played)) {
    ctx->setFlag(params_.played);
    gotoAndPlay(2);
    return;
  }
  gotoAndStop(params_.last);
}

// Looks just one stop ahead, unlike `enter`. With stops 4, 7 and 10 and only the third flag set, a
// gate resting on 4 stays there, though a fresh entry would go straight to 10.
void FlagGate::restAt(int step) {
  stop();
  LevelAccess* ctx = findLevel(*this);
  if (!ctx) return;
  ctx->enabletrue();
  const auto next = static_cast<std::size_t>(step) + 1;
  if (next < params_.steps.size() && ctx->flag(params_.steps[next].flag)) {
    gotoAndStop(params_.steps[next].stop);
    return;
  }
  // At or past the open frame, so a later stop gets the same treatment as the open one.
  if (currentFrame() >= openFrame()) opened();
}

void FlagGate::opened() {
  stop();
  LevelAccess* ctx = findLevel(*this);
  if (!ctx) return;
  ctx->enabletrue();
  for (const auto& c : children()) {
    // A prefix test: `object3` is hidden once `obj_taken3` is set.
    if (c->name().rfind("object", 0) != 0) continue;
    const int n = numberInName(c->name());
    if (n > 0 && ctx->flag("obj_taken" + std::to_string(n))) c->visible = false;
  }
  if (!params_.hotspot.empty() && !params_.hotspotFlag.empty() && ctx->flag(params_.hotspotFlag))
    if (rt::Clip* spot = child(params_.hotspot)) spot->visible = false;
}

void FlagGate::draw(rt::Canvas& canvas) const {
  const rt::Rect r{0, 0, w, h};
  const int frame = currentFrame();
  if (frame >= openFrame()) {
    canvas.fillRoundRect(r, 8, rt::Colour::hex(kind_art::kWell));
    canvas.strokeRoundRect(r, 8, rt::Colour::hex(kind_art::kSolved), 3);
    const std::string text = params_.openCaption.empty() ? art::inState("Open", params_.caption) : params_.openCaption;
    kind_art::caption(canvas, {0, 4, w, 26}, text, 16);
    return;
  }
  kind_art::panel(canvas, r);
  // Closed, or a leaf that slides aside while the opening runs.
  const double open = frame <= 1 ? 0 : static_cast<double>(frame - 1) / (openFrame() - 1);
  // The leaf narrows evenly towards the left. At width 200 with the open frame at 8, frame 5 is
  // 4/7 open, so the leaf is 184 * 3/7, about 79 wide.
  const rt::Rect leaf{8, 8, (w - 16) * (1 - open), h - 16};
  canvas.fillRoundRect(leaf, 6, rt::Colour::hex(kind_art::kKeyEdge));
  kind_art::caption(canvas, {0, 8, w, 28}, params_.caption, 18);
  if (frame != 1) return;
  const int filled = filledSockets(*this, static_cast<int>(params_.socketFlags.size()));
  kind_art::caption(canvas, {0, h / 2 - 14, w, 28}, "Closed", 16, kind_art::kAccent);
  // Below it, how far its sockets are filled, when it counts them.
  if (const std::string count = stageCaption(params_.stageCaptions, filled, ""); !count.empty())
    kind_art::caption(canvas, {8, h / 2 + 16, w - 16, 40}, count, 14, kind_art::kAccent);
}

rt::Placement flagGate(rt::Rect box, FlagGateParams params, std::string name) {
  // A given name wins, then the played flag, then the fixed fallback. The box also overrides the
  // width and height in `params`, before the factory takes its copy.
  if (name.empty()) name = !params.played.empty() ? params.played : "flaggate1";
  params.width = box.w;
  params.height = box.h;
  return {name, [params] { return std::make_shared<FlagGate>(params); }, box, 1, 1, {}};
}

}  // namespace engine
