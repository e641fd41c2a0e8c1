/*
 * Runs a board on which five numbered tokens are walked, one after another, to nodes 1 to 5. A
 * node's state is just its clip frame, so drawing, moves and the win test all read frames.
 * Entering the page resets the nodes and schedules ddd, which puts a token out; click_fun turns
 * two presses into one step and calls truefun, which locks a token at home and either schedules
 * the next release or, with all five home, starts the win. fr1_ holds the latest token's number;
 * count_, st_ and cf1_ carry the selection between presses.
 */
#include "levels/level09/token_track.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/name_number.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace levels::level09 {
namespace {

namespace kind_art = engine::kind_art;

// Where each node stands on a 9 by 4 grid (column, row): the three chains of seven as rows, their
// rungs straight down, and the four end nodes beside or below the chain they hang from.
constexpr std::array<std::pair<int, int>, TokenTrack::kNodes + 1> kSpots{{
    {0, 0},                                                          // unused
    {5, 2}, {3, 2}, {1, 3}, {7, 3}, {0, 0},                          // 1..5
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},  // 6..13
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1},          // 14..20
    {1, 2}, {2, 2}, {4, 2}, {6, 2}, {7, 2},                          // 21..25
}};

// Builds one node with seven frames: 1 empty, 2 to 6 a token, 7 the home marker. The art looks up
// the clip's name and frame at each drawing, so the name may be given after this returns.
rt::ClipPtr makeNode() {
  auto node = std::make_shared<rt::Clip>("TrackNode");
  node->setFrames(TokenTrack::kHome);
  // Frames are states here, not an animation; a node that played by itself would change its token.
  node->autoPlay = false;
  node->art = [](const rt::Clip& c, rt::Canvas& canvas) {
    const rt::Rect r = c.localBox();
    const int frame = c.currentFrame();
    const int number = engine::numberInName(c.name());
    if (frame >= 2 && frame <= 6) {
      // A token carries the number of the node it belongs on.
      canvas.fillEllipse(r, rt::Colour::hex(engine::kind_art::pieceColour(frame - 1)));
      canvas.text(std::to_string(frame - 1), r, kind_art::fitSize(r, 1), rt::Colour::hex(kind_art::kInk),
                  rt::Align::Centre, true);
    } else {
      canvas.fillEllipse(r, rt::Colour::hex(frame == TokenTrack::kHome ? kind_art::kAccent : kind_art::kWell));
      // Only nodes 1 to 5 are homes, so only they show their own number while no token covers
      // them: dim when empty, stronger with the home marker.
      if (number >= 1 && number <= TokenTrack::kTokens)
        canvas.text(std::to_string(number), r, kind_art::fitSize(r, 1) * 0.7,
                    rt::Colour::hex(frame == TokenTrack::kHome ? kind_art::kInk : kind_art::kDimInk), rt::Align::Centre,
                    true);
    }
    canvas.strokeEllipse(r, rt::Colour::hex(c.glow ? kind_art::kSelected : kind_art::kKeyEdge), c.glow ? 4 : 2);
  };
  return node;
}

}  // namespace

// The table must list every link from both ends, as 7 names 8 and 8 names 7: a move looks only at
// the list of the node it leaves, and draw skips the entry with the lower number.
const std::array<std::vector<int>, TokenTrack::kNodes + 1>& TokenTrack::links() {
  static const std::array<std::vector<int>, kNodes + 1> table{{
      {},            {18, 23, 24},  {16, 22, 23},   {21},          {25},          {6},
      {5, 7, 14},    {6, 8, 15},    {7, 9, 16},     {8, 10, 17},   {9, 11, 18},   {10, 12, 19},
      {13, 11, 20},  {12},          {6, 15, 21},    {7, 14, 16, 22}, {8, 15, 17, 2}, {9, 16, 18, 23},
      {10, 17, 19, 1}, {11, 18, 20, 24}, {12, 19, 25}, {14, 3, 22},  {15, 21, 2},   {1, 2, 17},
      {19, 1, 25},   {20, 24, 4},
  }};
  return table;
}

// The base is built before params_, so it reads the puzzle and the size before params is moved
// from.
TokenTrack::TokenTrack(TokenTrackParams params)
    : PuzzleClip("TokenTrack", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  // The board exists on the puzzle's page frame alone, which is why node() can come back null and
  // its callers test for it.
  place({"mc",
         [this] {
           auto mc = std::make_shared<rt::Clip>("TrackBoard");
           for (int n = 1; n <= kNodes; ++n) {
             auto q = makeNode();
             q->setName("q" + std::to_string(n));
             q->setBox(nodeBox(n));
             mc->addChild(q);
           }
           return mc;
         },
         {}, page, page, [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  setPageScript([this] { enterPage(); });
}

// The cell is the smaller of what the width and the height allow, below 40 units kept for the
// caption. At 560 by 400 that is min(536 / 9, 348 / 4) = 59.6, so a node is 41.7 wide and node 2,
// at column 3 and row 2, starts near (199.6, 168.0).
rt::Rect TokenTrack::nodeBox(int number) const {
  const double top = 40, margin = 12;
  const double cell = std::min((w - 2 * margin) / 9, (h - top - margin) / 4);
  const double size = cell * 0.7;
  const double left = (w - 9 * cell) / 2;
  const auto [col, row] = kSpots[number];
  return {left + col * cell + (cell - size) / 2, top + row * cell + (cell - size) / 2, size, size};
}

rt::Clip* TokenTrack::node(int number) const {
  rt::Clip* mc = child("mc");
  return mc ? mc->child("q" + std::to_string(number)) : nullptr;
}

// Entry 0 belongs to node 1. If a node is absent the result is empty, never a partial list.
std::vector<int> TokenTrack::frames() const {
  std::vector<int> out;
  for (int n = 1; n <= kNodes; ++n) {
    rt::Clip* q = node(n);
    if (!q) return {};
    out.push_back(q->currentFrame());
  }
  return out;
}

// The nodes are reset before the solved check, and a solved puzzle returns there so that no token
// is released. st_ and cf1_ need no reset, since they are read only after a first press has set
// them.
void TokenTrack::enterPage() {
  stop();
  fr1_ = 0;
  count_ = false;
  startfun();
  if (showSolvedIfDone()) return;
  releaseAfter(params_.firstReleaseMs);
}

void TokenTrack::startfun() {
  for (int n = 1; n <= kNodes; ++n) {
    rt::Clip* q = node(n);
    if (!q) continue;
    q->gotoAndStop(kEmpty);
    q->buttonMode = true;
    q->on(rt::PointerType::Press, "click_fun", [this, q](rt::PointerEvent&) { click_fun(*q); });
  }
}

// Without its handler a node can be neither selected nor stepped onto, so a home that is filled
// also blocks the way for later tokens.
void TokenTrack::lock(int number) {
  if (rt::Clip* q = node(number)) {
    q->buttonMode = false;
    q->off(rt::PointerType::Press, "click_fun");
  }
}

// The callback holds only a weak reference, so a pending release does not keep the puzzle alive
// and does nothing once it is destroyed.
void TokenTrack::releaseAfter(double ms) {
  rt::ClipWeak weak = weak_from_this();
  rt::Runtime::current().scheduler().delay(
      ms,
      [weak] {
        rt::ClipPtr self = weak.lock();
        if (self && !self->destroyed()) static_cast<TokenTrack&>(*self).ddd();
      },
      owner(), weak);
}

// Puts out the next token: with fr1_ at 3, node 9 goes to frame 4 and node 3 to the home marker.
// Earlier tokens are locked on their homes by then, so both nodes are free.
void TokenTrack::ddd() {
  ++fr1_;
  if (fr1_ < 1 || fr1_ > kTokens) return;
  if (rt::Clip* start = node(6 + fr1_)) start->gotoAndStop(fr1_ + 1);
  if (rt::Clip* home = node(fr1_)) home->gotoAndStop(kHome);
}

void TokenTrack::clearGlow() {
  for (int n = 1; n <= kNodes; ++n)
    if (rt::Clip* q = node(n)) q->glow.reset();
}

// With token 1 on node 7, the first press stores st_ = 7 and cf1_ = 2. A press on node 8, a
// neighbour of 7, then sets node 7 to frame 1 and node 8 to frame 2.
void TokenTrack::click_fun(rt::Clip& pressed) {
  const int n = engine::numberInName(pressed.name());
  const int frame = pressed.currentFrame();
  const bool empty = frame == kEmpty || frame == kHome;
  if (!count_) {
    st_ = n;
    cf1_ = frame;
    count_ = true;
    pressed.glow = rt::Glow{0xFFFFFF, 4};
    // An empty node or a home marker cannot be picked up, so the selection just made is undone.
    if (empty) {
      clearGlow();
      count_ = false;
    }
    return;
  }
  // Cleared before the move is judged, so a second press that is not a valid step just drops the
  // selection; pressing another token does not select it.
  count_ = false;
  const auto& near = links()[st_];
  if (empty && std::find(near.begin(), near.end(), n) != near.end()) {
    if (rt::Clip* from = node(st_)) from->gotoAndStop(kEmpty);
    pressed.gotoAndStop(cf1_);
    truefun();
  }
  clearGlow();
}

void TokenTrack::truefun() {
  for (int k = 1; k < kTokens; ++k) {
    rt::Clip* home = node(k);
    // The test on fr1_ limits this to the latest token. Homes filled earlier still show frame k +
    // 1 and would otherwise schedule a further release at every move.
    if (home && fr1_ == k && home->currentFrame() == k + 1) {
      lock(k);
      releaseAfter(params_.nextReleaseMs);
    }
  }
  if (rt::Clip* last = node(kTokens); last && fr1_ == kTokens && last->currentFrame() == kTokens + 1) lock(kTokens);
  // Leaves unless each of the five homes shows its own token.
  for (int k = 1; k <= kTokens; ++k) {
    rt::Clip* home = node(k);
    if (!home || home->currentFrame() != k + 1) return;
  }
  for (int n = 1; n <= kNodes; ++n) lock(n);
  // Data steps: the win counts even if the view is left in the 0.8 s before it.
  winAfterWait(weak_from_this(), engine::LevelRef(*this), puzzle(), params_.blockMs, params_.finishMs, false,
               [](engine::PuzzleClip& shown) { static_cast<TokenTrack&>(shown).showSolvedView(); });
}

void TokenTrack::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  kind_art::caption(canvas, {0, 4, w, 28}, "Walk each token to the node of its number", 18, kind_art::kLightInk);
  for (int n = 1; n <= kNodes; ++n)
    for (int m : links()[n]) {
      // Draws each link once, from its lower number: 7 to 8 is drawn at node 7 and skipped at node
      // 8.
      if (m < n) continue;
      canvas.line(nodeBox(n).centre(), nodeBox(m).centre(), rt::Colour::hex(kind_art::kDimInk), 3);
    }
}

}  // namespace levels::level09
