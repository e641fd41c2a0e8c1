/*
 * Fills an engine parameter block for each of the level's puzzles and wraps it in a placement for
 * the box its view passes in. The dial puzzles share dialLock, while the press-count locks and the
 * boards fill their own blocks. Solutions and start layouts come from codes, and flag names link
 * the puzzles to the rest of the level: gateLock, for one, waits for the flag that ringGrid is set
 * up with.
 */
#include "levels/level12/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/swap_board.h"
#include "levels/kit/kit.h"
#include "levels/level12/codes.h"
#include "levels/level12/rotation_grid.h"

namespace levels::level12 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

rt::Placement dialLock(PuzzleParams p, std::vector<engine::Dial> d, rt::Rect box) {
  engine::DialLockParams params;
  params.puzzle = std::move(p);
  params.dials = std::move(d);
  params.winDelayMs = 200;
  return flagged<engine::DialLock>(box, params);
}

// The solved view plays from frame 2 on to its last frame.
PuzzleParams playing(PuzzleParams p) {
  p.solved.first = 2;
  return p;
}

}  // namespace

rt::Placement wallDials(rt::Rect box) {
  return dialLock(playing(puzzle("puzzlesolved1", {"obj_hit3"}, {}, {reward(2)}, 7)), dials(codes::kWallDials), box);
}

rt::Placement clockPresses(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = playing(puzzle("puzzlesolved2", {"obj_taken6"}, {6}, {reward(7)}, 9));
  // The counters start at 1, so presses 4, 6, 3, 0, 5 become targets 5, 7, 4, 1, 6; the fourth
  // button is on target from the start and must be left alone.
  p.targets = codes::targets(codes::kClockPresses);
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement fiveDials(rt::Rect box) {
  return dialLock(playing(puzzle("puzzlesolved4", {}, {}, {reward(11)}, 8)), dials(codes::kFiveDials), box);
}

rt::Placement switchPanel(rt::Rect box) {
  // Nine three-way switches in two rows, each showing its position.
  std::vector<engine::Dial> d = dials(codes::kSwitches);
  const double size = 58, gap = 16;
  for (std::size_t k = 0; k < d.size(); ++k) {
    // The codes for these switches must stay between 1 and 3, or no position could match them.
    d[k].positions = 3;
    const int row = k < 5 ? 0 : 1;
    const int col = k < 5 ? static_cast<int>(k) : static_cast<int>(k) - 5;
    // Centres each row: five switches span 5 * 58 + 4 * 16 = 354 and four span 280. The added gap
    // takes back the one counted after the last switch.
    const double left = (box.w - (row == 0 ? 5 : 4) * (size + gap) + gap) / 2;
    d[k].box = {left + col * (size + gap), 50 + row * (size + 24), size, size};
  }
  return dialLock(playing(puzzle("puzzlesolved5", {"open3"}, {}, {reward(3)}, 8)), d, box);
}

rt::Placement clueDials(rt::Rect box) {
  return dialLock(playing(puzzle("puzzlesolved6", {"obj_taken5"}, {5}, {reward(12)}, 8)), dials(codes::kClueDials), box);
}

rt::Placement chestDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved8", {}, {}, {reward(15)}, 2), dials(codes::kChestDials), box);
}

rt::Placement fourDials(rt::Rect box) {
  return dialLock(playing(puzzle("puzzlesolved10", {"obj_hit5"}, {3}, {reward(17)}, 7)), dials(codes::kFourDials), box);
}

rt::Placement gateLock(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = puzzle("puzzlesolved11", {"obj_taken10"}, {}, {}, 12);
  // A locked face until the ring grid is solved; then the page on frame 8.
  p.puzzle.firstStage.kind = engine::FirstStage::Gate;
  // This must be the flag name ringGrid uses, or solving the grid would not open this lock.
  p.puzzle.firstStage.openFlag = "puzzlesolved3";
  p.puzzle.firstStage.caption = "Locked";
  p.puzzle.page = 8;
  p.puzzle.solved.first = 9;
  p.puzzle.solved.label = "Door open";
  // The target is the clip placed as "door" beside this lock in room 2, so the two names must stay
  // the same.
  p.puzzle.solved.cues = {engine::FrameCue::playSibling(11, "door", 2)};
  p.targets = codes::targets(codes::kGatePresses);
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement ringGrid(rt::Rect box) {
  RotationGridParams p;
  p.puzzle = puzzle("puzzlesolved3", {}, {}, {reward(10)}, 2);
  p.puzzle.skip = {.offered = true};
  p.cells = 25;
  p.cycles = codes::ringCycles();
  p.start = codes::kRingStart;
  p.goal.assign(25, 0);
  // Cells left at 0 may show anything. The start holds exactly nine dark cells and turns only move
  // them about, so every one of them must end in the middle.
  for (int c : codes::kRingInner) p.goal[c - 1] = 2;
  p.columns = 5;
  p.faces = {"", ""};
  p.colours = {0xE8E2D0, 0x2E3440};
  p.task = "Turn the rings: make the middle nine dark";
  p.winDelayMs = 400;
  return flagged<RotationGrid>(box, p);
}

rt::Placement triangleTiles(rt::Rect box) {
  RotationGridParams p;
  p.puzzle = puzzle("puzzlesolved7", {}, {}, {reward(4)}, 2);
  p.puzzle.skip = {.offered = true};
  p.cells = 9;
  p.cycles = codes::triangleCycles();
  p.start = codes::triangleStart();
  for (int k = 1; k <= 9; ++k) p.goal.push_back(k);
  // Rows of four, three and two, each tile of a lower row between two of the row above.
  p.grid = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0.5, 1}, {1.5, 1}, {2.5, 1}, {1, 2}, {2, 2}};
  // No faces are set, so each tile shows its own number, which this text relies on.
  p.task = "Turn the triangles: 1 2 3 4, then 5 6 7, then 8 9";
  p.winDelayMs = 200;
  return flagged<RotationGrid>(box, p);
}

rt::Placement bandBoard(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved9", {}, {}, {reward(16)}, 2);
  p.cells = 11;
  p.neighbours = codes::bandNeighbours();
  // Start and goal both hold three 1s, five 2s and three 3s. Swaps cannot change these counts, so
  // an edit to either list must keep them equal.
  p.start = codes::kBandStart;
  p.goal = codes::kBandGoal;
  p.saved = {"storearr9", "swapvar1"};
  // Three bands: cells 1-3 on top, 4-8 in the middle, 9-11 below; the lines are the swaps.
  p.grid = {{0, 0}, {2, 0}, {4, 0}, {0, 1.5}, {1, 1.5}, {2, 1.5}, {3, 1.5}, {4, 1.5}, {0, 3}, {2, 3}, {4, 3}};
  p.drawPaths = true;
  p.faces = {"1", "2", "3"};
  return flagged<engine::SwapBoard>(box, p);
}

}  // namespace levels::level12
