/*
 * Turns thirteen sets of puzzle parameters into clips placed in the box the caller passes. Each
 * function names a solved flag, with requirements and rewards where it has them, and hands the
 * result to the engine kind that plays it; five share the dial lock. Codes and patterns are read
 * from the codes namespace, which also feeds the clue cards and hints, so a lock and its clue
 * change together. Flags chain the puzzles: the peg board rewards 19, and the bag lock asks for
 * obj_taken19.
 */
#include "levels/level06/puzzles.h"

#include "engine/kinds/code_keypad.h"
#include "engine/kinds/colour_copy_grid.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/peg_solitaire.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/tap_once_grid.h"
#include "levels/kit/kit.h"
#include "levels/level06/codes.h"

namespace levels::level06 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

// A lid on frame 1 that a tap opens on to the puzzle page, frame 2; the opening after the win runs
// from frame 3.
void coverStage(PuzzleParams& p, int openFlag, const std::string& caption) {
  p.page = 2;
  p.solved.first = 3;
  // Callers pass 7, 9 and 10, giving open7, open9 and open10. Two lids with the same number would
  // share one flag.
  p.cover.flag = "open" + std::to_string(openFlag);  // its tap handler is movefun + N
  p.cover.caption = caption;
}

engine::Flags cards() { return {"obj_taken8", "obj_taken9", "obj_taken10", "obj_taken11"}; }

}  // namespace

rt::Placement pressPanel(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = puzzle("puzzlesolved1", {"obj_hit4"}, {}, {reward(4)}, 6);
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement coverLock(rt::Rect box) {
  // The rewards are the four Cards, and cards() lists their obj_taken flags as what orderLock
  // needs.
  PuzzleParams p = puzzle("puzzlesolved2", {"obj_hit12"}, {},
                          {reward(8), reward(9), reward(10), reward(11)}, 10);
  coverStage(p, 7, "Cover");
  return dialLock(p, codes::kCoverLock, box);
}

rt::Placement orderLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved3", cards(), {8, 9, 10, 11}, {}, 2);
  // There is no reward here: the win leads to main2, where the hall's door waits for
  // puzzlesolved3.
  s.puzzle.solved.scene = "main2";
  s.buttons = static_cast<int>(codes::kOrderFaces.size());
  s.steps = s.buttons;
  s.faces = codes::kOrderFaces;
  s.cells = codes::kOrderCells;
  s.columns = 4;
  s.winDelayMs = 200;
  return flagged<engine::SequenceLock>(box, s);
}

rt::Placement tileGrid(rt::Rect box) {
  engine::TapOnceGridParams p;
  p.puzzle = puzzle("puzzlesolved4", {"Clue12_saw"}, {}, {reward(13), reward(14)}, 7);
  p.tiles = codes::kGridTiles;
  p.groups = {codes::kGridRight};
  // This has to equal the name given to the clip below; rename both or neither.
  p.resetChild = "puzz";
  p.columns = codes::kGridColumns;
  p.winDelayMs = 200;
  return named<engine::TapOnceGrid>("puzz", box, fitted(p, box));
}

rt::Placement colourGrid(rt::Rect box) {
  engine::ColourCopyParams p;
  p.puzzle = puzzle("puzzlesolved5", {}, {}, {reward(23)}, 2);
  p.puzzle.skip = {.offered = true};  // the skip copy: offered whenever the shell is there
  // Slots count from 1 while the codes arrays start at 0: slot 1 reads kSwatches[0], slot 13 reads
  // kPattern[0].
  for (int k = 1; k <= 12; ++k) p.sources[k] = codes::kSwatches[k - 1];
  for (int k = 13; k <= 25; ++k) p.goal[k] = codes::kPattern[k - 13];
  // Two rows of six swatches above, the thirteen cells in two rows below.
  const double size = std::min(52.0, (box.w - 40) / 7.5);
  // Boxes are pushed in slot order, so slot k is entry k - 1. In a box 500 wide, size is 52 and
  // the pitch 60: slot 7 starts the second row at (20, 100).
  for (int k = 1; k <= 12; ++k)
    p.boxes.push_back({20 + ((k - 1) % 6) * (size + 8), 40 + ((k - 1) / 6) * (size + 8), size, size});
  const double top = 40 + 2 * (size + 8) + 24;
  for (int k = 13; k <= 25; ++k) {
    // Seven cells to a row: in the same box top is 184, slot 19 ends the first row at x 380 and
    // slot 20 starts the second at (20, 244).
    const int i = k - 13;
    p.boxes.push_back({20 + (i % 7) * (size + 8), top + (i / 7) * (size + 8), size, size});
  }
  return flagged<engine::ColourCopyGrid>(box, p);
}

rt::Placement groupGrid(rt::Rect box) {
  engine::TapOnceGridParams p;
  p.puzzle = puzzle("puzzlesolved6", {"Clue16_saw"}, {}, {reward(24)}, 3);
  coverStage(p.puzzle, 9, "Lid");
  p.tiles = codes::kBoxTiles;
  p.form = engine::TapOnceGridParams::Runs;
  p.groups = codes::kBoxGroups;
  p.resetChild = "box";
  p.columns = codes::kBoxColumns;
  p.winDelayMs = 500;
  p.unlockOnPage = true;
  return named<engine::TapOnceGrid>("box", box, fitted(p, box));
}

rt::Placement buttonLock(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved7", {}, {}, {reward(25)}, 10);
  coverStage(p, 10, "Cover");
  return dialLock(p, codes::kButtonLock, box);
}

rt::Placement twoDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved8", {"obj_hit11"}, {17}, {reward(18)}, 3), codes::kTwoDials, box);
}

rt::Placement cardReader(rt::Rect box) {
  engine::CodeKeypadParams k;
  k.puzzle = puzzle("puzzlesolved9", {"obj_taken18"}, {18}, {}, 13);
  k.puzzle.page = 12;
  k.puzzle.solved.scene = "main4";
  auto& reader = k.puzzle.firstStage;
  reader.kind = engine::FirstStage::ItemTarget;
  // This flag and the clip name zm10 also stand in the drop rule for item 15, so a change to
  // either must be made there too.
  reader.openFlag = "obj_hit10";
  reader.insertFrame = 2;
  reader.tappable = false;  // only the Access card opens it
  reader.caption = "Card reader";
  k.code = codes::kCardReader;
  return named<engine::CodeKeypad>("zm10", box, fitted(k, box));
}

rt::Placement pegBoard(rt::Rect box) {
  engine::PegSolitaireParams p;
  p.puzzle = puzzle("puzzlesolved10", {}, {}, {reward(19)}, 2);
  p.puzzle.skip = {.offered = true};  // the skip copy
  return flagged<engine::PegSolitaire>(box, p);
}

rt::Placement bagLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved11", {"obj_taken19"}, {19}, {reward(20)}, 8), codes::kBagLock, box);
}

rt::Placement exitKeypad(rt::Rect box) {
  engine::CodeKeypadParams k;
  k.puzzle = puzzle("puzzlesolved12", {"obj_taken21"}, {21}, {}, 2);
  // The way-out clip stands in main5 and is triggered by puzzlesolved12.
  k.puzzle.solved.scene = "main5";
  k.code = codes::kExitKeypad;
  k.clipKeys = true;
  return flagged<engine::CodeKeypad>(box, k);
}

rt::Placement fourDials(rt::Rect box) {
  // The reward is the Spoon, which the door in zoom7 needs.
  return dialLock(puzzle("puzzlesolved14", {"obj_taken7"}, {7}, {reward(2)}, 2), codes::kFourDials, box);
}

}  // namespace levels::level06
