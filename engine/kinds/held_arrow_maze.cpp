/*
 * Runs a hold-to-move board. The constructor builds the board's children under fixed names and the
 * other methods find them again by name, so the numbering of walls and traps must stay as built. A
 * press starts a frame task and stage listeners, onEnter moves and tests the token on each frame,
 * and stopMotion takes the task and listeners down again. Winning, skipping and destruction set
 * won_ before they call stopMotion, because a stop may otherwise hook the arrows again. stepFrom
 * works out a step from rectangles alone, without clips.
 */
#include "engine/kinds/held_arrow_maze.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {
namespace {

namespace art = kind_art;

constexpr unsigned kWall = 0x2B2F38;
constexpr unsigned kFloor = 0xD8DEE9;
constexpr unsigned kTrap = 0xC62828;
constexpr unsigned kGoal = 0x2E7D32;
constexpr unsigned kToken = 0x1565C0;

// The unit vector of a direction, with y growing downwards. Any other value, such as the 0 that
// stm_ holds before the first press, gives no movement.
rt::Point delta(int direction) {
  switch (direction) {
    case HeldArrowMaze::Down: return {0, 1};
    case HeldArrowMaze::Up: return {0, -1};
    case HeldArrowMaze::Right: return {1, 0};
    case HeldArrowMaze::Left: return {-1, 0};
    default: return {0, 0};
  }
}

rt::Rect moved(const rt::Rect& r, rt::Point at) { return {at.x + r.x, at.y + r.y, r.w, r.h}; }

// The box is read when the block is drawn, so the caller can set it after this returns. The fill
// and cross are captured by value because the painter outlives this call.
rt::ClipPtr makeBlock(const char* kind, unsigned fill, bool cross) {
  auto c = std::make_shared<rt::Clip>(kind);
  c->mouseEnabled = false;
  c->art = [fill, cross](const rt::Clip& self, rt::Canvas& canvas) {
    const rt::Rect r = self.localBox();
    canvas.fillRect(r, rt::Colour::hex(fill));
    if (!cross) return;
    // A trap is a red square with a white cross: dangerous at a glance, even without colour.
    const double in = std::min(r.w, r.h) * 0.2;
    canvas.line({r.x + in, r.y + in}, {r.x + r.w - in, r.y + r.h - in}, rt::Colour::hex(0xFFFFFF), 3);
    canvas.line({r.x + r.w - in, r.y + in}, {r.x + in, r.y + r.h - in}, rt::Colour::hex(0xFFFFFF), 3);
  };
  return c;
}

const char* arrowWord(int k) {
  static const char* words[] = {"", "Down", "Up", "Right", "Left"};
  return k >= 1 && k <= 4 ? words[k] : "";
}

}  // namespace

// Half a thickness is added at both ends so that walls meeting at a grid corner overlap without a
// notch. With the default grid, across(1, 0, 3) gives x 17, y 77, width 126 and height 6. `from`
// must not exceed `to`, or the width shrinks and can turn negative.
rt::Rect MazeGrid::across(int row, int from, int to) const {
  return {origin.x + cell * from - thickness / 2, origin.y + cell * row - thickness / 2, cell * (to - from) + thickness,
          thickness};
}

rt::Rect MazeGrid::down(int col, int from, int to) const {
  return {origin.x + cell * col - thickness / 2, origin.y + cell * from - thickness / 2, thickness,
          cell * (to - from) + thickness};
}

// Centres the square in its cell: with the default grid, square(0, 0, 24) leaves 8 px on each side
// and starts at (28, 48).
rt::Rect MazeGrid::square(int col, int row, double size) const {
  return {origin.x + cell * col + (cell - size) / 2, origin.y + cell * row + (cell - size) / 2, size, size};
}

// Has no side effects: `at` is the token's top left corner before the step. The first match
// decides, with walls before traps and the goal before or after both by goalFirst.
HeldArrowMaze::Step HeldArrowMaze::stepFrom(const HeldArrowMazeParams& p, rt::Point at, int direction) {
  const rt::Point d = delta(direction);
  const rt::Point next{at.x + d.x * p.step, at.y + d.y * p.step};
  const rt::Rect whole{next.x, next.y, p.token.w, p.token.h};
  // tokenHit is relative to the token's corner, so it has to be shifted to the new position before
  // it is compared with board rectangles.
  const rt::Rect hit = moved(p.tokenHit, next);
  if (p.goalFirst && whole.intersects(p.goal)) return {Outcome::Goal, next};
  for (const rt::Rect& wall : p.walls) {
    if (!hit.intersects(wall)) continue;
    const rt::Point back{next.x - d.x * p.pushBack, next.y - d.y * p.pushBack};
    // With the goal tested last, it is tested where the push back leaves the token, not where the
    // token touched the wall.
    if (!p.goalFirst && rt::Rect{back.x, back.y, p.token.w, p.token.h}.intersects(p.goal)) return {Outcome::Goal, back};
    return {Outcome::Wall, back};
  }
  for (const rt::Rect& trap : p.traps)
    if (hit.intersects(trap)) return {Outcome::Trap, {p.token.x, p.token.y}};
  if (!p.goalFirst && whole.intersects(p.goal)) return {Outcome::Goal, next};
  return {Outcome::Moved, next};
}

// The base class is initialised before params_, so it reads the puzzle, width and height before
// the struct is moved from. The code below must use params_, as `params` is then emptied.
HeldArrowMaze::HeldArrowMaze(HeldArrowMazeParams params)
    : PuzzleClip("HeldArrowMaze", withFrames(params.puzzle, 1, 2), params.width, params.height),
      params_(std::move(params)) {
  place({"mc",
         [this] {
           auto mc = std::make_shared<rt::Clip>("MazeBoard");
           const int walls = static_cast<int>(params_.walls.size());
           auto add = [&mc](rt::ClipPtr c, const std::string& name, const rt::Rect& box) {
             c->setName(name);
             c->setBox(box);
             mc->addChild(std::move(c));
           };
           // Walls take h1 to hW and traps carry on from there, which is how onEnter tells them
           // apart: with 3 walls and 2 traps, h4 and h5 are the traps.
           for (int k = 0; k < walls; ++k) add(makeBlock("MazeWall", kWall, false), "h" + std::to_string(k + 1), params_.walls[k]);
           for (std::size_t k = 0; k < params_.traps.size(); ++k)
             add(makeBlock("MazeTrap", kTrap, true), "h" + std::to_string(walls + 1 + static_cast<int>(k)), params_.traps[k]);
           auto goal = std::make_shared<rt::Clip>("MazeGoal");
           goal->mouseEnabled = false;
           goal->art = [](const rt::Clip& self, rt::Canvas& canvas) {
             const rt::Rect r = self.localBox();
             canvas.fillRect(r, rt::Colour::hex(kGoal));
             canvas.strokeRect(r, rt::Colour::hex(0xFFFFFF), 2);
           };
           add(goal, "ok", params_.goal);
           for (int k = 1; k <= 4; ++k) {
             auto a = std::make_shared<rt::Clip>("MazeArrow");
             a->art = [k](const rt::Clip& self, rt::Canvas& canvas) {
               // One size for all four words, so no arrow looks more important than another.
               const rt::Rect r = self.localBox();
               // The face follows buttonMode, so hooking and unhooking an arrow also switches it
               // between its live and dimmed look.
               art::key(canvas, r, "", self.buttonMode ? art::kKey : art::kDimInk);
               double size = std::min(18.0, r.h * 0.4);
               for (int word = 1; word <= 4; ++word) size = std::min(size, kind_art::captionSize(arrowWord(word), r, size));
               canvas.text(arrowWord(k), r, size, rt::Colour::hex(art::kInk), rt::Align::Centre, true);
             };
             add(a, "s" + std::to_string(k), params_.arrows[k - 1]);
           }
           if (params_.extras) {
             auto t1 = std::make_shared<rt::Clip>("MazeMark");
             t1->mouseEnabled = false;
             add(t1, "t1", {0, 0, 1, 1});
           }
           // The token last, so it is drawn over the floor marks; `hit` is its contact area.
           auto token = std::make_shared<rt::Clip>("MazeToken");
           token->setFrames(2);
           token->autoPlay = false;
           token->mouseEnabled = false;
           token->mouseChildren = false;
           token->art = [](const rt::Clip& self, rt::Canvas& canvas) {
             canvas.fillEllipse(self.localBox(), rt::Colour::hex(kToken));
             canvas.strokeEllipse(self.localBox(), rt::Colour::hex(0xFFFFFF), 2);
           };
           auto hit = std::make_shared<rt::Clip>("MazeTokenHit");
           hit->setName("hit");
           // This box is in the token's own coordinates; as a child, the contact area travels with
           // the token and needs no moving of its own.
           hit->setBox(params_.tokenHit);
           token->addChild(hit);
           add(token, "a1", params_.token);
           return mc;
         },
         {}, 1, 1, [this](rt::Clip& mc) { mc.setBox(area()); }});
  if (params_.extras) placeBlocker();
  setPageScript([this] { enterPage(); });
}

// Null when there is no board, which is placed on frame 1 only, so callers have to check the
// result.
rt::Clip* HeldArrowMaze::token() const {
  rt::Clip* mc = board();
  return mc ? mc->child("a1") : nullptr;
}

rt::Clip* HeldArrowMaze::arrow(int k) const {
  rt::Clip* mc = board();
  return mc ? mc->child("s" + std::to_string(k)) : nullptr;
}

// Without a token this returns the zero point, which looks the same as a token standing in the
// board's corner.
rt::Point HeldArrowMaze::tokenAt() const {
  rt::Clip* a1 = token();
  return a1 ? rt::Point{a1->x, a1->y} : rt::Point{};
}

bool HeldArrowMaze::arrowsHooked() const {
  for (int k = 1; k <= 4; ++k)
    if (rt::Clip* a = arrow(k); !a || !a->hasListener(rt::PointerType::Press, "click_fun")) return false;
  return true;
}

// Any earlier motion is ended first, while won_ still has its old value, and only then is the
// state reset. The start comes from the placed clip, so a trap returns the token to where the
// board really put it.
void HeldArrowMaze::enterPage() {
  stop();
  stopMotion();
  won_ = false;
  stm_ = 0;
  if (params_.extras) {
    if (rt::Clip* mc = board())
      if (rt::Clip* t1 = mc->child("t1")) t1->visible = false;
  }
  if (rt::Clip* a1 = token()) {
    a1->gotoAndStop(2);
    sx_ = a1->x;
    sy_ = a1->y;
  }
  hookArrows();
  if (params_.extras)
    if (rt::Clip* blocker = child("hide_mc1")) blocker->visible = false;
  if (showSolvedIfDone()) return;
  offerSkip();
}

void HeldArrowMaze::hookArrows() {
  for (int k = 1; k <= 4; ++k) {
    rt::Clip* a = arrow(k);
    if (!a) continue;
    a->buttonMode = true;
    a->on(rt::PointerType::Press, "click_fun", [this, k](rt::PointerEvent&) { click_fun(k); });
  }
}

void HeldArrowMaze::unhookArrows() {
  for (int k = 1; k <= 4; ++k) {
    rt::Clip* a = arrow(k);
    if (!a) continue;
    a->buttonMode = false;
    a->off(rt::PointerType::Press, "click_fun");
  }
}

// The direction is stored before the test for a running motion, so pressing a second arrow turns
// the token without adding a second frame task.
void HeldArrowMaze::click_fun(int k) {
  if (won_) return;
  stm_ = k;
  if (params_.arrowsDeadWhileHeld) unhookArrows();
  if (moving_) return;  // already on: only the direction changes
  rt::Stage* stage = this->stage();
  if (!stage) return;
  moving_ = true;
  // The stage is remembered weakly so that stopMotion can remove its listeners from the same stage
  // later, without keeping that stage alive.
  stage_ = stage->weak_from_this();
  const rt::ClipWeak self = weak_from_this();
  // The stage can outlive this clip, so the listener holds a weak pointer and does nothing once
  // the clip is gone or destroyed.
  auto release = [self](rt::PointerEvent&) {
    if (rt::ClipPtr alive = self.lock(); alive && !alive->destroyed()) static_cast<HeldArrowMaze&>(*alive).upclick_fun();
  };
  stage->on(rt::PointerType::Release, "upclick_fun", release);
  // A pointer that leaves the stage is no longer holding the arrow either.
  stage->on(rt::PointerType::StageLeave, "upclick_fun", release);
  frameTask_ = rt::Runtime::current().scheduler().everyFrame([this] { onEnter(); }, owner(), self);
}

void HeldArrowMaze::upclick_fun() { stopMotion(); }

// Can be called when nothing moves: the task id is then 0 and the stage pointer empty, so both
// steps are skipped. The arrows are hooked again only if this call ended a motion, they were dead
// while held, and the board is neither won nor destroyed.
void HeldArrowMaze::stopMotion() {
  if (frameTask_ != 0 && rt::Runtime::exists()) rt::Runtime::current().scheduler().cancel(frameTask_);
  frameTask_ = 0;
  if (rt::ClipPtr held = stage_.lock()) {
    held->off(rt::PointerType::Release, "upclick_fun");
    held->off(rt::PointerType::StageLeave, "upclick_fun");
  }
  stage_.reset();
  // Kept before the flag is cleared, as the last line has to know whether there was a motion to
  // end.
  const bool wasMoving = moving_;
  moving_ = false;
  if (wasMoving && params_.arrowsDeadWhileHeld && !won_ && !destroyed()) hookArrows();
}

// A name with no child on the board counts as no contact.
bool HeldArrowMaze::touches(const rt::Clip& a, const std::string& name) const {
  rt::Clip* mc = board();
  rt::Clip* other = mc ? mc->child(name) : nullptr;
  return other && a.hitTestObject(*other);
}

// Moves first and tests afterwards, undoing the move if need be. Moving right from x 100 with a
// step of 2 reaches 102; on a wall, a pushBack of 2 returns it to 100 and one of 3 to 99.
void HeldArrowMaze::onEnter() {
  rt::Clip* a1 = token();
  rt::Clip* hit = a1 ? a1->child("hit") : nullptr;
  if (!moving_ || !hit) return;
  const rt::Point d = delta(stm_);
  a1->x += d.x * params_.step;
  a1->y += d.y * params_.step;
  if (params_.goalFirst && touches(*a1, "ok")) {
    reachGoal();
    return;
  }
  const int walls = static_cast<int>(params_.walls.size());
  const int blocks = walls + static_cast<int>(params_.traps.size());
  for (int k = 1; k <= blocks; ++k) {
    if (!touches(*hit, "h" + std::to_string(k))) continue;
    if (k <= walls) {
      a1->x -= d.x * params_.pushBack;
      a1->y -= d.y * params_.pushBack;
    } else {
      a1->x = sx_;
      a1->y = sy_;
    }
    stopMotion();
    // Only the first block touched counts, so a token touching two walls at a corner is pushed
    // back once, not twice.
    break;
  }
  if (!params_.goalFirst && touches(*a1, "ok")) reachGoal();
}

// The explicit unhook is needed even after stopMotion: arrows that stay live while held are still
// hooked, and a wall stop in the same frame may just have hooked the others again.
void HeldArrowMaze::reachGoal() {
  won_ = true;
  stopMotion();
  unhookArrows();
  if (params_.winDelayMs <= 0) {
    recordWin();
    showSolvedView();
    return;
  }
  // The win is a data step: it is recorded even when the view is left in the meantime.
  winAfterWait(weak_from_this(), LevelRef(*this), puzzle(), 0, params_.winDelayMs, false,
               [](PuzzleClip& shown) { static_cast<HeldArrowMaze&>(shown).showSolvedView(); });
}

void HeldArrowMaze::showSkipWin() {
  // The motion stops first, so the token cannot reach the goal (and win again) meanwhile.
  won_ = true;
  stopMotion();
  unhookArrows();
  showSolvedViewAfter(params_.skipDelayMs);
}

void HeldArrowMaze::onDestroy() {
  won_ = true;  // nothing is hooked again on the way out
  stopMotion();
  PuzzleClip::onDestroy();
}

void HeldArrowMaze::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  // The floor: the bounding box of the walls, so the board reads as one piece.
  rt::Rect floor;
  for (const rt::Rect& wall : params_.walls) floor = floor.united(wall);
  if (!floor.empty()) canvas.fillRect(floor, rt::Colour::hex(kFloor));
  art::caption(canvas, {8, 6, w - 116, 26}, params_.caption, 17, art::kLightInk, true);
  // The legend beside the arrows says what the two coloured squares mean.
  const rt::Rect pad = params_.arrows[0].united(params_.arrows[1]).united(params_.arrows[2]).united(params_.arrows[3]);
  if (pad.empty()) return;
  const double left = pad.x - 10, width = pad.w + 20;
  double y = pad.y + pad.h + 14;
  // Each call moves y down by 28 for the next row. With the arrows ending at y 300 the rows start
  // at 314 and 342, and without traps the goal row takes the first place.
  auto row = [&](unsigned fill, bool cross, const char* text) {
    const rt::Rect swatch{left, y + 3, 18, 18};
    canvas.fillRect(swatch, rt::Colour::hex(fill));
    if (cross) {
      canvas.line({swatch.x + 4, swatch.y + 4}, {swatch.x + 14, swatch.y + 14}, rt::Colour::hex(0xFFFFFF), 2);
      canvas.line({swatch.x + 14, swatch.y + 4}, {swatch.x + 4, swatch.y + 14}, rt::Colour::hex(0xFFFFFF), 2);
    }
    canvas.text(text, {left + 24, y, width - 24, 24}, 15, rt::Colour::hex(art::kLightInk), rt::Align::Left);
    y += 28;
  };
  if (!params_.traps.empty()) row(kTrap, true, "Back to start");
  row(kGoal, false, "Way out");
}

}  // namespace engine
