/*
 * Runs a container by its frames: the constructor lays the tap part over the closed frames and the
 * contents on the open one, and ties the other steps to frame scripts. Frame 1 checks a saved flag
 * and may jump to the end; a tap writes a flag and plays on until a later script stops it. The
 * level found through findLevel keeps the flags, and without it a tap does nothing.
 */
#include "engine/container.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "engine/pickup.h"

namespace engine {

Container::Container(ContainerParams p) : rt::Clip("Container"), params_(std::move(p)) {
  autoPlay = false;
  const bool box = !params_.emptyWhen.empty();
  const bool twoStage = !params_.secondFlag.empty();
  // The box and two-stage forms need at least three frames, the plain form two, and a larger
  // `frames` wins. A box of 8 frames opens on frame 7 and is empty on 8.
  int last = std::max(box || twoStage ? 3 : 2, params_.frames);
  setFrames(last);
  params_.frames = last;
  const int open = openFrame();
  place({"mc", [] {
           auto mc = std::make_shared<rt::Clip>("ContainerPart");
           mc->buttonMode = true;
           return mc;
         }, params_.tap, 1, open - 1, {}});
  for (auto c : params_.contents) {
    // The loop works on copies, so params_ keeps the frames as they were given.
    c.from = c.to = open;
    place(std::move(c));
  }
  setScript(1, [this] { enter(); });
  setScript(open, [this] { opened(); });
  if (twoStage && open > 2) setScript(2, [this] { halfway(); });
  if (box) setScript(last, [this] {
    stop();
    if (LevelAccess* level = findLevel(*this)) level->enabletrue();
  });
}

void Container::enter() {
  stop();
  if (rt::Clip* mc = child("mc"); mc && mc->w <= 0) mc->setBox({0, 0, w, h});
  hook(params_.flag);
  LevelAccess* level = findLevel(*this);
  if (level && level->flag(params_.emptyWhen.empty() ? params_.flag : params_.emptyWhen)) gotoAndStop(totalFrames());
}

// The tap handler is named after the flag it writes ("movefun" and the flag's number).
void Container::hook(const std::string& flag) {
  rt::Clip* mc = child("mc");
  if (!mc) return;
  mc->buttonMode = true;
  // The first four characters are cut, so "open12" gives "movefun12"; a flag of four or fewer is
  // used whole. The handler name in halfway must be built the same way, or the first handler stays
  // on.
  mc->on(rt::PointerType::Click, "movefun" + (flag.size() > 4 ? flag.substr(4) : flag), [this](rt::PointerEvent&) { movefun(); });
}

void Container::movefun() {
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  // The second stage's tap counts only once the first opening rests half-way.
  const bool second = !params_.secondFlag.empty() && currentFrame() >= 2;
  if (second && (isPlaying() || currentFrame() != 2)) return;
  level->playsound("draw");
  level->setFlag(second ? params_.secondFlag : params_.flag);
  play();
}

void Container::halfway() {
  stop();
  rt::Clip* mc = child("mc");
  if (!mc) return;
  mc->off(rt::PointerType::Click, "movefun" + (params_.flag.size() > 4 ? params_.flag.substr(4) : params_.flag));
  hook(params_.secondFlag);
}

void Container::opened() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  level->enabletrue();
  hideTakenPickups(*this, *level);
}

void Container::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  const int open = openFrame();
  // t goes from 0 on frame 1 to 1 on the open frame: with open at 8, frame 4 gives 3/7, a lid slid
  // about 43% across. A box's empty frame passes 1 and takes the same branch.
  double t = open > 1 ? (currentFrame() - 1.0) / (open - 1.0) : 1;
  if (t >= 1) {
    canvas.fillRoundRect(box, 6, rt::Colour::hex(0x3B2A1A));
    canvas.strokeRoundRect(box, 6, art::kOpen, 3);
    const bool empty = currentFrame() > open;
    canvas.text(art::inState(empty ? "Empty" : "Open", params_.caption.empty() ? "Box" : params_.caption),
                {box.x, box.y + 2, box.w, 20}, 13, art::kButtonText);
    return;
  }
  canvas.fillRoundRect(box, 6, art::kWood);
  canvas.strokeRoundRect(box, 6, art::kInk, 2);
  // The opening: a lid sliding away.
  if (t > 0) canvas.fillRect({box.x, box.y, box.w * t, box.h}, rt::Colour::hex(0x3B2A1A));
  canvas.text(params_.caption.empty() ? "Closed" : params_.caption, box, 15, art::kButtonText, rt::Align::Centre, true);
}

rt::Placement container(rt::Rect box, ContainerParams params) {
  std::string name = params.flag;
  return {name, [params] { return std::make_shared<Container>(params); }, box, 1, 1, {}};
}

}  // namespace engine
