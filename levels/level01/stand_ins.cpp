/*
 * Provides plain highlights, a reveal button, a one-time panel and a one-button puzzle, all driven
 * by frame scripts. A tap on the reveal button sets its flag and plays its frames, which on the
 * way start the highlights, found by name in the level's game clip. The panel hides once its flag
 * is set. StandInPuzzle leaves pages, winning and skipping to engine::PuzzleClip and adds the
 * button that solves it.
 */
#include "levels/level01/stand_ins.h"

#include "engine/art.h"
#include "engine/caption_button.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level01 {
namespace {

constexpr int kFlashFrames = 8;

class Highlight : public rt::Clip {
 public:
  Highlight() : rt::Clip("HotspotHighlight") {
    autoPlay = false;
    mouseEnabled = false;
    setFrames(kFlashFrames);
    // Frame 1 is the resting state. A flash starts at frame 2, past this stop, and runs to the
    // last frame, whose script goes back to rest.
    setScript(1, [this] { stop(); });
    setScript(kFlashFrames, [this] { gotoAndStop(1); });
  }
  void draw(rt::Canvas& canvas) const override {
    const rt::Rect r = localBox();
    if (currentFrame() <= 1) {
      // At rest only the middle third is filled: in a box 90 wide the dot starts at 30 and is 30
      // wide.
      canvas.fillEllipse({r.x + r.w / 3, r.y + r.h / 3, r.w / 3, r.h / 3}, engine::art::kGold);
      return;
    }
    canvas.fillEllipse(r, rt::Colour::hex(0xFFE066, 200));
    canvas.strokeEllipse(r, engine::art::kInk, 2);
  }
};

class RevealButton : public rt::Clip {
 public:
  RevealButton(std::string flag, std::vector<Flash> flashes)
      : rt::Clip("HotspotRevealButton"), flag_(std::move(flag)), flashes_(std::move(flashes)) {
    autoPlay = false;
    setFrames(6);
    place({"mc", [] {
             auto mc = std::make_shared<rt::Clip>("RevealTap");
             mc->buttonMode = true;
             return mc;
           }, {}, 1, 6, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
    setScript(1, [this] { enter(); });
    // The tap starts the run from frame 1; the spots flash here, and frame 6 calls enabletrue and
    // puts the button back to waiting.
    setScript(3, [this] { flash(); });
    setScript(6, [this] {
      stop();
      if (auto* level = engine::findLevel(*this)) level->enabletrue();
      gotoAndStop(1);
    });
  }
  void draw(rt::Canvas& canvas) const override {
    engine::art::button(canvas, localBox(), currentFrame() > 1 ? "Looking..." : "Show spots",
                        rt::Colour::hex(0x7A5C99));
  }

 private:
  void enter() {
    stop();
    rt::Clip* mc = child("mc");
    if (!mc) return;
    // Drops the first four characters of the flag: "open36" gives "movefun36". A shorter flag
    // would make substr throw.
    mc->on(rt::PointerType::Click, "movefun" + flag_.substr(4), [this](rt::PointerEvent&) {
      // Keeps a second tap from repeating the sound and the flag while a reveal is running.
      if (isPlaying()) return;
      auto* level = engine::findLevel(*this);
      if (!level) return;
      level->playsound("draw");
      level->setFlag(flag_);
      play();
    });
  }
  void flash() {
    auto* level = engine::findLevel(*this);
    if (!level) return;
    for (const auto& f : flashes_) {
      // An empty unless lets the spot flash on each reveal; otherwise it flashes until that flag
      // is set.
      if (!f.unless.empty() && level->data().flag(f.unless)) continue;
      if (rt::Clip* h = level->gameClip().child(f.highlight)) h->gotoAndPlay(2);
    }
  }
  std::string flag_;
  std::vector<Flash> flashes_;
};

class OneTimePanel : public rt::Clip {
 public:
  OneTimePanel(std::string flag, std::string title, std::vector<std::string> lines)
      : rt::Clip("OneTimePanel"), flag_(std::move(flag)), title_(std::move(title)), lines_(std::move(lines)) {
    place({"btn", [] { return std::make_shared<engine::CaptionButton>("OK"); }, {}, 1, 1,
           [this](rt::Clip& b) { b.setBox({w / 2 - 60, h - 60, 120, 44}); }});
    setScript(1, [this] { enter(); });
  }
  void draw(rt::Canvas& canvas) const override {
    const rt::Rect r = localBox();
    engine::art::panel(canvas, r, title_);
    double y = r.y + 50;
    for (const auto& line : lines_) {
      canvas.text(line, {r.x + 16, y, r.w - 32, 24}, 17, engine::art::kInk, rt::Align::Left);
      y += 26;
    }
  }

 private:
  void enter() {
    stop();
    auto* level = engine::findLevel(*this);
    if (!level) return;
    if (level->data().flag(flag_)) {
      visible = false;
      return;
    }
    if (rt::Clip* b = child("btn"))
      b->on(rt::PointerType::Click, "fun", [this](rt::PointerEvent&) {
        // The level is looked up again at the tap, which comes after enter() has returned.
        if (auto* l = engine::findLevel(*this)) l->setFlag(flag_);
        visible = false;
      });
  }
  std::string flag_, title_;
  std::vector<std::string> lines_;
};

}  // namespace

rt::Placement standInHighlight(const std::string& name, rt::Rect box) {
  return {name, [] { return std::make_shared<Highlight>(); }, box, 1, 1, {}};
}

// The maker keeps its own copies of the flag and the list and passes copies on, so it can build
// the button more than once. The flag also serves as the clip's name.
rt::Placement standInRevealButton(const std::string& flag, rt::Rect box, std::vector<Flash> flashes) {
  return {flag, [flag, flashes] { return std::make_shared<RevealButton>(flag, flashes); }, box, 1, 1, {}};
}

rt::Placement standInOneTimePanel(const std::string& flag, rt::Rect box, std::string title,
                                  std::vector<std::string> lines) {
  return {flag, [flag, title, lines] { return std::make_shared<OneTimePanel>(flag, title, lines); }, box, 1, 1, {}};
}

// ---------------------------------------------------------------------------------------------

StandInPuzzle::StandInPuzzle(engine::PuzzleParams params, std::string caption, int winDelayMs)
    : engine::PuzzleClip("StandInPuzzle", std::move(params), 400, 300),
      caption_(std::move(caption)),
      winDelayMs_(winDelayMs) {
  // The base class is already constructed here, so its page frame can be asked for; the button is
  // placed on that frame alone.
  const int page = pageFrame();
  place({"s1", [] { return std::make_shared<engine::CaptionButton>("Solve"); }, {}, page, page,
         [this](rt::Clip& b) { b.setBox({w / 2 - 70, h / 2 - 25, 140, 50}); }});
  setScript(page, [this] { enterPage(); });
}

void StandInPuzzle::enterPage() {
  stop();
  // A finished puzzle gets neither a wired button nor a skip offer.
  if (showSolvedIfDone()) return;
  if (rt::Clip* b = child("s1")) b->on(rt::PointerType::Click, "clickFun", [this](rt::PointerEvent&) { tap(); });
  offerSkip();
}

void StandInPuzzle::tap() {
  auto& ctx = context();
  ctx.playsound("but2");
  // The sound has played by now, so a tap before the prerequisites hold is heard but changes
  // nothing.
  if (solved() || !ctx.all(puzzle().prerequisites)) return;
  recordWin();
  // The win is already recorded, so the delay holds back only the solved view; zero or less shows
  // it at once.
  if (winDelayMs_ > 0) showSolvedViewAfter(winDelayMs_);
  else showSolvedView();
}

void StandInPuzzle::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (currentFrame() == pageFrame())
    canvas.text(caption_ + " (stand-in)", {0, 8, w, 26}, 18, engine::art::kButtonText, rt::Align::Centre, true);
}

}  // namespace levels::level01
