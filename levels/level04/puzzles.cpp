/*
 * Turns the level's code constants into placements for its views. Each function fills the
 * parameters of one puzzle kind and wraps them in a factory that builds the clip when called. The
 * solved flag doubles as the placement's name, except for the doll stand. The hint texts in
 * addRules read many of the same constants, so changing a code here through its constant keeps
 * lock and hint in step.
 */
#include "levels/level04/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/swap_board.h"
#include "levels/kit/kit.h"
#include "levels/level04/codes.h"
#include "levels/level04/deal_board.h"
#include "levels/level04/doll_stand.h"

namespace levels::level04 {

using namespace levels::kit;  // the levels' shared parts
namespace {

using engine::PuzzleParams;

// Params comes by value because the box overwrites its width and height. The factory keeps its own
// copy, so every call builds a new clip from the same settings, untouched by the one before.
template <class Kind, class Params>
rt::Placement place(const std::string& name, rt::Rect box, Params params) {
  params.width = box.w;
  params.height = box.h;
  return {name, [params] { return std::make_shared<Kind>(params); }, box, 1, 1, {}};
}

// A dial lock of the level: dials on position 1 at each visit, the solved view 200 ms after the win.
rt::Placement dialLock(PuzzleParams p, const std::vector<int>& code, int positions, rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(code);
  for (auto& dial : d.dials) dial.positions = positions;
  d.winDelayMs = 200;
  // The name is read from d.puzzle because p has already been moved from.
  std::string name = d.puzzle.solvedFlag;
  return place<engine::DialLock>(name, box, d);
}

// Object numbers start at 15 for the first face, so 16 reads index 1. A number below 15, or past
// the last face, would index outside the list.
std::string dollCaption(int object) { return codes::kDollFaces[object - 15] + " doll"; }

}  // namespace

const char* const kStandName = "zm11";

rt::Placement tileLock(rt::Rect box) {
  // Its win leaves the view for main1, where the hidden way to the next room shows.
  PuzzleParams p = puzzle("puzzlesolved1", {"obj_taken4"}, {4}, {});
  p.solved.scene = "main1";
  engine::DialLockParams d;
  d.puzzle = p;
  d.dials = dials(codes::kTiles);
  for (auto& dial : d.dials) {
    // The position count comes from the face list, so each position has a symbol; adding a face
    // lengthens every dial.
    dial.positions = static_cast<int>(codes::kTileFaces.size());
    dial.faces = codes::kTileFaces;
  }
  d.winDelayMs = 200;
  return place<engine::DialLock>("puzzlesolved1", box, d);
}

rt::Placement orderedPress(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved2", {"obj_taken2"}, {2}, {{7, "Clue", {}}}, 9);
  s.buttons = codes::kPressButtons;
  s.form = engine::SequenceLockParams::Index;
  s.steps = codes::kPressSteps;
  s.cells = codes::kPressCells;
  s.winDelayMs = 200;
  s.columns = 5;
  return place<engine::SequenceLock>("puzzlesolved2", box, s);
}

rt::Placement cabinetLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved3", {"obj_taken7"}, {7}, {{8, "Crowbar", {}}}, 8), codes::kCabinet, 9, box);
}

rt::Placement gaugeLock(rt::Rect box) {
  engine::GaugeLockParams g;
  g.puzzle = puzzle("puzzlesolved4", {"obj_taken14"}, {14}, {{9, "Clue", {}}}, 9);
  g.step = engine::GaugeLockParams::OneFrame;
  for (int target : codes::kGauges) g.gauges.push_back({target, 8, {}, {}});
  g.winDelayMs = 200;
  return place<engine::GaugeLock>("puzzlesolved4", box, g);
}

rt::Placement safeLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved5", {}, {}, {{22, "Button", {}}}), codes::kSafe, 12, box);
}

rt::Placement dealBoard(rt::Rect box, bool skipCopy) {
  DealBoardParams d;
  d.puzzle = puzzle("puzzlesolved6", {}, {9}, {{16, dollCaption(16), {}}}, 8);
  // The skip waits for the same flag as dealsWhen, so it is not offered while the board still has
  // no piece to deal.
  if (skipCopy) d.puzzle.skip = {.offered = true, .condition = {"obj_taken9"}};
  d.dealsWhen = "obj_taken9";
  d.deal = codes::kDeal;
  return place<DealPlaceBoard>("puzzlesolved6", box, d);
}

rt::Placement swapBoard(rt::Rect box, bool skipCopy) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved7", {}, {}, {{17, dollCaption(17), {}}});
  if (skipCopy) p.puzzle.skip = {.offered = true};  // offered whenever the shell is there
  p.cells = codes::kSwapCells;
  p.freeExchange = true;
  for (int k = 1; k <= p.cells; ++k) {
    // The start is the goal reversed: with 16 cells, cell 1 starts with 16 and cell 16 with 1.
    p.start.push_back(p.cells + 1 - k);
    p.goal.push_back(k);
  }
  p.saved = {"storearr7", "swapvar1"};
  p.columns = 4;
  return place<engine::SwapBoard>("puzzlesolved7", box, p);
}

rt::Placement buttonSequence(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved8", {}, {}, {{15, dollCaption(15), {}}}, 7);
  // The button count follows the face list, so the two cannot drift apart when a colour is added.
  s.buttons = static_cast<int>(codes::kButtonFaces.size());
  s.form = engine::SequenceLockParams::Listed;
  s.sequence = codes::kButtons;
  s.winDelayMs = 500;
  s.faces = codes::kButtonFaces;
  s.columns = 4;
  return place<engine::SequenceLock>("puzzlesolved8", box, s);
}

rt::Placement chestLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved9", {}, {}, {{18, dollCaption(18), {}}}, 8), codes::kChest, 12, box);
}

rt::Placement lidLock(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved10", {}, {}, {{13, "Key", {}}}, 8);
  // The lid stage comes first, which puts the lock on page 2 and the solved view from 3. These are
  // set before dialLock takes its copy of p.
  p.page = 2;
  p.firstStage.kind = engine::FirstStage::Cover;
  p.firstStage.handler = "movefun21";
  p.firstStage.tapFlag = "open21";
  p.firstStage.caption = "Lid";
  p.solved.first = 3;
  return dialLock(p, codes::kLid, 12, box);
}

rt::Placement dollStand(rt::Rect box) {
  StandParams p;
  // The order's length also sets the slot count and the empty value. Four dolls make empty 5,
  // which must agree with the hitauto numbers declared in level().
  p.order = codes::kDollOrder;
  p.seenFlag = "Clue24_saw";
  // Value v stands for item 14 + v, so value 2 is item 16. standDrop and clickFun both rely on
  // this mapping, and dollCaption uses the same base of 15.
  p.firstItem = 15;
  p.rewardObject = 12;
  p.rewardCaption = "Wheel";
  p.faces = codes::kDollFaces;
  p.colours = codes::kDollColours;
  p.width = box.w;
  p.height = box.h;
  // standDrop finds the stand by this name, so the placement must use kStandName and not a flag
  // name.
  return {kStandName, [p] { return std::make_shared<OrderedSlotStand>(p); }, box, 1, 1, {}};
}

}  // namespace levels::level04
