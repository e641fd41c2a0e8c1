/*
 * Fills in the engine's parameter structs for the level's puzzles and returns each as a placement
 * in the box its view gives. kit::puzzle supplies the part the locks and boards have in common,
 * codes.h the answers. Flags tie the puzzles together: puzzlesolved1 from the light switch is
 * asked for by the big lock, and puzzlesolved11 from the keypad triggers the exit door in
 * scenes.cpp.
 */
#include "levels/level01/puzzles.h"

#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/drag_placement.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/swap_board.h"
#include "engine/kinds/tap_switch.h"
#include "levels/kit/kit.h"
#include "levels/level01/codes.h"

namespace levels::level01 {

using namespace levels::kit;
namespace {

using engine::Dial;
using engine::PuzzleParams;
using engine::Reward;

rt::Placement dialLock(engine::DialLockParams params, rt::Rect box) { return flagged<engine::DialLock>(box, params); }

}  // namespace

const char* const kKeypadPath = "zm4";

rt::Placement lightSwitch(rt::Rect box) {
  engine::TapSwitchParams p;
  p.flag = "puzzlesolved1";
  p.caption = "Power";
  return flagged<engine::TapSwitch>(box, p);
}

rt::Placement bigLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved2", {"puzzlesolved1"}, {}, {reward(9)});
  p.dials = dials(codes::kBigLock);
  return dialLock(p, box);
}

rt::Placement safeLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved3", {"obj_taken6"}, {6}, {reward(10)});
  p.dials = dials(codes::kSafe);
  // Overwrites the entry dials() made, so it must follow that call and has to repeat 9, the fourth
  // number of kSafe.
  p.dials[3].accepted = {9, 1};  // the last dial also opens untouched
  return dialLock(p, box);
}

rt::Placement smallBoxLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved4", {"Clue4_saw"}, {}, {reward(11)});
  // Must come after puzzle(), whose result replaces the whole of p.puzzle.
  p.puzzle.skip = {.offered = true, .condition = {"Clue4_saw"}};
  p.dials = dials(codes::kSmallBox);
  return dialLock(p, box);
}

rt::Placement tray(rt::Rect box) {
  engine::DragPlacementParams p;
  p.puzzle = puzzle("puzzlesolved5", {"open3"}, {8}, {reward(18)});
  p.puzzle.skip = {.offered = true, .condition = {"open3"}};
  p.pieces = 8;
  p.spots = 16;
  // The board's own spots in two rows of four on top, the tray's two rows below them.
  for (int k = 0; k < 16; ++k) {
    const int row = k / 4, column = k % 4;
    // Spot 10 has k = 9, so row 2 and column 1, and lands at x = 20 + 74 = 94, y = 40 + 140 + 16 =
    // 196. The extra 16 parts the tray from the board.
    p.spotBoxes.push_back({20.0 + column * 74, 40.0 + row * 70 + (row >= 2 ? 16 : 0), 64, 64});
  }
  p.faces = codes::kTrayPieces;
  return flagged<engine::DragPlacement>(box, p);
}

rt::Placement cabinetLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved6", {}, {}, {reward(19)});
  p.dials = dials(codes::kCabinet);
  return dialLock(p, box);
}

rt::Placement lampPanel(rt::Rect box) {
  engine::SequenceLockParams p;
  p.puzzle = puzzle("puzzlesolved7", {"obj_hit5"}, {5}, {reward(20)});
  p.buttons = codes::kLampButtons;
  p.form = engine::SequenceLockParams::Index;
  p.steps = static_cast<int>(codes::kLampOrder.size());
  // The cells are worked out from these faces, so the faces come first, and each must be a number
  // or stoi throws. s1 shows 17 and goes to cell 16; s7 shows 1 and goes to cell 0.
  p.faces = codes::lampFaces();
  // Each button stands where its number falls in 1..42, so the first row is no answer.
  for (const std::string& face : p.faces) p.cells.push_back(std::stoi(face) - 1);
  p.columns = 7;
  return flagged<engine::SequenceLock>(box, p);
}

rt::Placement compassBoard(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved8", {}, {}, {reward(21)});
  p.puzzle.skip = {.offered = true};
  p.cells = 20;
  p.neighbours = codes::kSlideNeighbours;
  // The goal asks for four of each piece 1 to 4, and the start holds four of each plus four holes;
  // a change to one table must keep the counts matched.
  p.start = codes::kSlideStart;
  p.goal = codes::kSlideGoal;
  p.saved = {"storearr8", "swapvar1"};
  p.holeFrame = 5;
  p.contentFrames = 5;
  for (auto [column, row] : codes::kSlideGrid) p.grid.push_back({static_cast<double>(column), static_cast<double>(row)});
  p.columns = 5;
  p.faces = codes::kSlideFaces;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement hallLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved9", {"Clue17_saw"}, {}, {reward(15)});
  p.dials = dials(codes::kHallLock);
  return dialLock(p, box);
}

rt::Placement swapBoard(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved10", {}, {}, {reward(3)}, 8);
  p.cells = 9;
  p.neighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {7, 9, 5}, {8, 6}};
  // The start holds 1 to 9 once each, while the goal names 1 to 8 and leaves the middle open, so
  // tile 9 is the one left for it.
  p.start = codes::kSwapStart;
  p.goal = codes::kSwapGoal;
  p.columns = 3;
  return flagged<engine::SwapBoard>(box, p);
}

rt::Placement keypad(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved11", {"obj_taken3"}, {3}, {}, 31);
  p.page = 30;
  p.solved.scene = "main4";
  p.firstStage.kind = engine::FirstStage::ItemTarget;
  p.firstStage.handler = "movefun8";
  p.firstStage.tapFlag = "open8";
  p.firstStage.openFlag = "obj_hit4";
  p.firstStage.tapBackFrame = 21;
  p.firstStage.insertFrame = 23;
  p.firstStage.caption = "Card reader";
  engine::CodeKeypadParams k;
  // Copies p, so the page, the solved scene and the first-stage settings must all be made before
  // this line.
  k.puzzle = p;
  k.code = codes::kKeypad;
  // The card reader is the card's drop target, so it keeps the target's name.
  return named<engine::CodeKeypad>(kKeypadPath, box, fitted(k, box));
}

rt::Placement workbenchLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved12", {"obj_hit2"}, {}, {reward(4)}, 8);
  p.dials = dials(codes::kWorkbench);
  return dialLock(p, box);
}

}  // namespace levels::level01
