/*
 * Turns the answers in `codes` into placed puzzles, one function for each. A function fills a
 * parameter struct, gives it a puzzle() record with its solved flag, conditions and reward, and
 * places it in the caller's box. The slide boards start from board(), whose timings a function may
 * then override. Solved flags and layout names must stay distinct, or two puzzles would share
 * state.
 */
#include "levels/level09/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/drag_jigsaw.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/tap_once_grid.h"
#include "levels/kit/kit.h"
#include "levels/level09/codes.h"
#include "levels/level09/latin_square.h"
#include "levels/level09/token_track.h"

namespace levels::level09 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

// A slide board of the level: its layout kept under its dealt flag.
engine::BoardParams board(PuzzleParams p, int cells, int hole, const std::string& layout, const std::string& dealt) {
  engine::BoardParams b = boardParams(std::move(p), cells, hole, layout, dealt);
  b.blockMs = 300;
  b.finishMs = 500;
  return b;
}

}  // namespace

rt::Placement gridBoard(rt::Rect box) {
  auto p = board(puzzle("puzzlesolved1", {}, {}, {reward(5)}), codes::kGridSide * codes::kGridSide, codes::kGridHole,
                 "storearr1", "swapvar1");
  p.puzzle.skip = {.offered = true};
  // Neighbours are derived from kGridSide, as are the cell count and columns, but kGridStart and
  // kGridGoal are written out and must be resized by hand.
  p.neighbours = codes::gridNeighbours();
  p.start = codes::kGridStart;
  p.goal = codes::kGridGoal;
  p.columns = codes::kGridSide;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement gaugeLock(rt::Rect box) {
  engine::GaugeLockParams g;
  g.puzzle = puzzle("puzzlesolved2", {"obj_taken3"}, {3}, {reward(2)});
  // Each display plays on to its next notch; frame 1 is notch 0, every seventh frame the next.
  std::vector<std::string> faces(codes::kGaugeNotches * codes::kGaugeNotchFrames, "...");
  // Rests come out as 7, 14, 21 and 28. Frame 1 gets the face "0" but is not listed as a rest.
  std::vector<int> rests;
  for (int notch = 0; notch <= codes::kGaugeNotches; ++notch) {
    // Frames count from 1 and the list from 0: notch 3, frame 21, is written at index 20. Frames
    // between notches keep "...".
    faces[codes::gaugeFrame(notch) - 1] = std::to_string(notch);
    if (notch > 0) rests.push_back(codes::gaugeFrame(notch));
  }
  // Targets 3, 4, 1, 2 become frames 21, 28, 7 and 14.
  for (int notch : codes::kGaugeTargets)
    g.gauges.push_back({codes::gaugeFrame(notch), codes::kGaugeNotches * codes::kGaugeNotchFrames, rests, faces});
  g.step = engine::GaugeLockParams::PlayToNextRest;
  g.testDelayMs = 1800;
  g.winDelayMs = 2000;
  return flagged<engine::GaugeLock>(box, g);
}

rt::Placement pressLock(rt::Rect box) {
  engine::PressCountLockParams l;
  l.puzzle = puzzle("puzzlesolved3", {}, {}, {reward(4)});
  l.targets = codes::pressTargets();
  l.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, l);
}

rt::Placement trackBoard(rt::Rect box) {
  // The 17 must equal the length of the start, goal, neighbour and grid tables, which all list the
  // places in the same order.
  auto p = board(puzzle("puzzlesolved4", {}, {}, {reward(6)}), 17, codes::kTrackHole, "storearr4", "swapvar2");
  p.puzzle.skip = {.offered = true};
  p.neighbours = codes::kTrackNeighbours;
  p.start = codes::kTrackStart;
  p.goal = codes::kTrackGoal;
  p.grid = gridPoints(codes::kTrackGrid);
  p.faces = codes::kTrackFaces;
  p.drawPaths = true;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement tokenTrack(rt::Rect box) {
  // Only the puzzle record is set here; everything else keeps the defaults of TokenTrackParams.
  TokenTrackParams t;
  t.puzzle = puzzle("puzzlesolved5", {}, {}, {reward(17)});
  return flagged<TokenTrack>(box, t);
}

rt::Placement tapGrid(rt::Rect box) {
  // gridPicture reads the same kGridSpots, so moving a tile here moves its mark on the clue card
  // too.
  return tapOnceGrid(puzzle("puzzlesolved6", {}, {}, {reward(18)}), codes::kGridTiles, codes::kGridRight,
                     codes::kGridColumns, codes::kGridSpots, box);
}

rt::Placement jigsaw(rt::Rect box) {
  engine::DragJigsawParams p;
  // The pieces lie on page 2 and the solved view starts at 3, so a change to one number must keep
  // the other after it.
  p.puzzle = puzzle("puzzlesolved7", {}, {}, {reward(19)}, 3);
  p.puzzle.page = 2;
  p.puzzle.solved.first = 3;
  p.puzzle.cover = {"open2", {}, 1, "Cover"};  // tapped with movefun2
  p.pieces = static_cast<int>(codes::kJigsawFaces.size());
  p.faces = codes::kJigsawFaces;
  p.faintAlpha = 0.5;
  p.unlockOnPage = true;
  return flagged<engine::DragJigsaw>(box, p);
}

rt::Placement latinSquare(rt::Rect box) {
  LatinSquareParams l;
  l.puzzle = puzzle("puzzlesolved8", {}, {}, {reward(20)});
  // No answer is passed: the grid judges itself by its rows and columns, so kLatinStart must allow
  // only the completion in kLatinAnswer for the two to agree.
  l.start = codes::kLatinStart;
  return flagged<LatinSquare>(box, l);
}

rt::Placement noteLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved9", {"obj_hit17", "obj_hit18", "obj_hit19"}, {10}, {reward(7)}),
                  codes::kNoteDials, box);
}

rt::Placement eightBoard(rt::Rect box) {
  // Eight is the length of all four kEight tables.
  auto p = board(puzzle("puzzlesolved10", {"obj_taken7"}, {7}, {reward(21)}), 8, codes::kEightHole, "storearr10",
                 "swapvar3");
  p.neighbours = codes::kEightNeighbours;
  p.start = codes::kEightStart;
  p.goal = codes::kEightGoal;
  p.grid = gridPoints(codes::kEightGrid);
  p.drawPaths = true;
  // The solved flag is read before anything is dealt; 200 ms to the win step, 200 ms to the
  // solved view, and no blocker.
  p.solvedFirst = true;
  p.blockerBeforeWin = false;
  // These replace the 300 and 500 set by board(), so they must come after that call; the other two
  // slide boards keep the defaults.
  p.blockMs = 200;
  p.finishMs = 0;
  p.solvedViewMs = 200;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement fiveDialLock(rt::Rect box) {
  // Unlike noteLock, it names no flags and no item as conditions.
  return dialLock(puzzle("puzzlesolved11", {}, {}, {reward(15)}), codes::kFiveDials, box);
}

}  // namespace levels::level09
