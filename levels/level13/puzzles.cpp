#include "levels/level13/puzzles.h"

#include "engine/kinds/code_keypad.h"
#include "engine/kinds/colour_copy_grid.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/swap_board.h"
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"

namespace levels::level13 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

std::vector<int> inOrder(int n) {
  std::vector<int> out;
  for (int k = 1; k <= n; ++k) out.push_back(k);
  return out;
}

// A keypad whose win sends the game clip to `scene` 300 ms later.
engine::CodeKeypadParams keypad(PuzzleParams p, const std::vector<int>& code, const std::string& scene) {
  engine::CodeKeypadParams k;
  p.solved.scene = scene;
  k.puzzle = std::move(p);
  k.code = code;
  k.winDelayMs = 300;
  return k;
}

// The hall's two keypads share the maze's Clue: the second win takes it. Each stands behind a
// cover that a tap opens for good (its flag is read back).
rt::Placement hallKeypad(const std::string& flag, const std::string& cover, int page, const std::vector<int>& code,
                         rt::Rect box) {
  PuzzleParams p = puzzle(flag, {}, {10}, {}, page + 1);
  p.consumeOnceAll = {"puzzlesolved5", "puzzlesolved6"};
  p.page = page;
  p.cover = {cover, {}, 1, "Cover"};
  p.cover.remembered = true;
  engine::CodeKeypadParams k = keypad(std::move(p), code, "main2");
  k.clipKeys = true;
  return flagged<engine::CodeKeypad>(box, k);
}

}  // namespace

rt::Placement handcuffDials(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved1", {"obj_hit10", "obj_hit11", "obj_hit12", "obj_taken5"}, {1}, {reward(6)});
  p.consumesFirst = {5};                              // its own clue goes at once
  p.consumeOnceAll = {"puzzlesolved1", "puzzlesolved2"};  // the joined pieces go with the second lock
  return dialLock(std::move(p), codes::kHandcuffDials, box);
}

rt::Placement pieceDials(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved2", {"obj_hit10", "obj_hit11", "obj_hit12"}, {1}, {reward(8)});
  p.consumeOnceAll = {"puzzlesolved1", "puzzlesolved2"};
  return dialLock(std::move(p), codes::kPieceDials, box);
}

rt::Placement twelveDials(rt::Rect box) {
  // A closed cabinet until item 8 is used on it (its drop rule puts it on the page).
  PuzzleParams p = puzzle("puzzlesolved3", {}, {}, {reward(7)}, 3);
  p.firstStage.kind = engine::FirstStage::Gate;
  p.firstStage.openFlag = "obj_hit3";
  p.firstStage.caption = "Closed: it wants an Object";
  p.page = 2;
  p.skip = {.offered = true};
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(codes::kTwelveDials);
  d.winDelayMs = 200;
  return named<engine::DialLock>("zm3", box, fitted(d, box));
}

rt::Placement cabinetDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved9", {"obj_taken41"}, {30}, {reward(14)}), codes::kCabinetDials, box);
}

rt::Placement shelfDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved10", {"obj_taken9"}, {9}, {reward(28)}), codes::kShelfDials, box);
}

rt::Placement fiveDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved11", {"Clue13_saw"}, {}, {reward(29)}), codes::kFiveDials, box);
}

rt::Placement threeDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved16", {"Clue25_saw"}, {}, {reward(13)}), codes::kThreeDials, box);
}

rt::Placement sixteenDials(rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = puzzle("puzzlesolved18", {"obj_hit29"}, {13}, {reward(38)});
  for (int k = 1; k <= codes::kSixteenDialCount; ++k) {
    engine::Dial dial;
    if (auto it = codes::kSixteenDials.find(k); it != codes::kSixteenDials.end()) dial.accepted = {it->second};
    dial.positions = 9;
    // Two rows of eight.
    const double size = 48, gap = 8;
    const int row = (k - 1) / 8, col = (k - 1) % 8;
    dial.box = {(box.w - (8 * size + 7 * gap)) / 2 + col * (size + gap), 50 + row * (size + 20), size, size};
    d.dials.push_back(dial);
  }
  d.winDelayMs = 200;
  return flagged<engine::DialLock>(box, d);
}

rt::Placement fourDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved19", {"Clue1_saw"}, {}, {reward(17)}), codes::kFourDials, box);
}

rt::Placement cupboardDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved20", {"obj_taken17"}, {17}, {reward(36)}), codes::kCupboardDials, box);
}

rt::Placement bulletDials(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved21", {"Clue8_saw"}, {}, {reward(21, {60, 80, 150, 60}), reward(35, {250, 80, 150, 60})}),
                  codes::kBulletDials, box);
}

rt::Placement leftKeypad(rt::Rect box) { return hallKeypad("puzzlesolved5", "open9", 11, codes::kHallLeftCode, box); }

rt::Placement rightKeypad(rt::Rect box) { return hallKeypad("puzzlesolved6", "open10", 10, codes::kHallRightCode, box); }

rt::Placement gateKeypad(rt::Rect box) {
  // Its keys are clips with frames too, but nothing sets them: no cursor, no reset to frame 1.
  engine::CodeKeypadParams k = keypad(puzzle("puzzlesolved22", {"obj_taken20"}, {20}, {}), codes::kGateCode, "main5");
  k.clipKeys = true;
  k.restClipKeys = false;
  return flagged<engine::CodeKeypad>(box, k);
}

rt::Placement pressOrder(rt::Rect box) {
  engine::SequenceLockParams p;
  p.puzzle = puzzle("puzzlesolved13", {"obj_hit21"}, {}, {reward(31)});
  p.buttons = 4;
  p.form = engine::SequenceLockParams::Listed;
  p.sequence = codes::kPressOrder;
  p.prerequisiteSteps = {1};  // the stain must be wiped before the first press counts
  p.winDelayMs = 500;
  p.columns = 4;
  return flagged<engine::SequenceLock>(box, p);
}

rt::Placement colourCopy(rt::Rect box) {
  engine::ColourCopyParams p;
  p.puzzle = puzzle("puzzlesolved12", {"Clue16_saw"}, {}, {reward(18)});
  p.cells = 7;
  p.cellPrefix = "s";
  p.cellsInBoard = false;
  p.source = engine::ColourCopyParams::Stepping;
  p.sources = {{7, 1}};
  for (std::size_t k = 0; k < codes::kColourGoal.size(); ++k) p.goal[static_cast<int>(k) + 1] = codes::kColourGoal[k];
  p.colours = 6;
  p.onPress = false;
  p.blankOnEntry = true;
  p.unlockOnEntry = false;
  p.lockAndSaveAtOnce = true;
  p.solvedViewMs = 200;
  p.columns = 7;
  return flagged<engine::ColourCopyGrid>(box, p);
}

rt::Placement slideBoard(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved15", {}, {}, {reward(33)});
  p.puzzle.skip = {.offered = true};
  p.skipViewMs = 200;  // the paid skip shows the solved view a moment after the payment
  p.cells = 9;
  p.cellName = "q";
  p.neighbours = codes::kSlideNeighbours;
  p.start = codes::kSlideStart;
  p.goal = inOrder(9);
  p.saved = {"storearr15", "swapvar1"};
  p.holeFrame = 9;
  p.oneTap = true;
  p.drawPaths = true;
  // Three rows of three; the paths drawn between them are the table's (not a plain grid).
  p.columns = 3;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement swapBoard(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved14", {"obj_taken19"}, {19}, {reward(32)});
  p.cells = 9;
  p.freeExchange = true;
  p.start = codes::kSwapStart;
  p.goal = inOrder(9);
  p.columns = 3;
  return flagged<engine::SwapBoard>(box, p);
}

}  // namespace levels::level13
