/*
 * Builds the placements for level 5's puzzles. Each function fills in the parameters of one engine
 * kind: the solved flag, the flags it needs, the items it uses, its rewards and, for the coded
 * ones, the answer from codes.h. The flags link the puzzles to each other and to rules.cpp, where
 * the same names decide which views hide and when hints show, so a flag renamed here must be
 * renamed there.
 */
#include "levels/level05/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/drag_jigsaw.h"
#include "engine/kinds/drag_placement.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/tap_once_grid.h"
#include "engine/kinds/tap_switch.h"
#include "levels/kit/kit.h"
#include "levels/level05/codes.h"

namespace levels::level05 {

using namespace levels::kit;  // the levels' shared parts
namespace {

using engine::PuzzleParams;

// Serves the lamp and the tower switch. Such a switch has no reward; its flag is what another lock
// needs, puzzlesolved12 for lampLock and puzzlesolved14 for orderLock.
rt::Placement tapSwitch(const std::string& flag, const std::string& caption, rt::Rect box) {
  engine::TapSwitchParams p;
  p.flag = flag;
  p.caption = caption;
  return flagged<engine::TapSwitch>(box, p);
}

}  // namespace

rt::Placement pictureLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved1", {}, {}, {reward(2)}, 8), codes::kPictureLock, box);
}

// Needs Clue15_saw, the seen flag that rules.cpp gives to zoom15. The two counts are typed by hand
// and must match the six entries of kPlacementFaces.
rt::Placement placement(rt::Rect box) {
  engine::DragPlacementParams p;
  p.puzzle = puzzle("puzzlesolved2", {"Clue15_saw"}, {}, {reward(4)}, 7);
  p.pieces = 6;
  p.spots = 6;
  p.faces = codes::kPlacementFaces;
  p.resetButton = true;
  p.hidePiecesOnWin = true;
  p.unlockOnPage = false;
  return flagged<engine::DragPlacement>(box, p);
}

// Gives two rewards, so the view's hide rule in rules.cpp names both obj_taken5 and obj_taken6.
rt::Placement chestLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved3", {"obj_hit4"}, {}, {reward(5), reward(6)}, 8), codes::kChestLock,
                  box);
}

rt::Placement jigsaw(rt::Rect box) {
  engine::DragJigsawParams p;
  p.puzzle = puzzle("puzzlesolved4", {}, {}, {reward(8)}, 2);
  p.pieces = 11;
  p.faces = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
  p.faintAlpha = 0.5;  // faint, yet each outline's letter still reads
  return flagged<engine::DragJigsaw>(box, p);
}

rt::Placement weatherGrid(rt::Rect box) {
  engine::TapOnceGridParams p;
  p.puzzle = puzzle("puzzlesolved5", {"obj_taken8"}, {8}, {reward(11)}, 2);
  // Counted from the faces, now 20, which fills four rows of five. kGridSpots needs one entry for
  // each face, and the first kRightTiles faces are the right ones.
  p.tiles = static_cast<int>(codes::kGridFaces.size());
  p.groups = {codes::kRightTiles};
  p.faces = codes::kGridFaces;
  p.spots = codes::kGridSpots;
  p.columns = 5;
  // Must be the same as the name given in the return line, since the reset looks for its tiles
  // under it.
  p.resetChild = "puzz";
  return named<engine::TapOnceGrid>("puzz", box, fitted(p, box));
}

rt::Placement cabinetLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved6", {"obj_hit6"}, {}, {reward(16)}, 9), codes::kCabinetLock, box);
}

rt::Placement newsLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved7", {"obj_taken7"}, {7}, {reward(9)}, 8), codes::kNewsLock, box);
}

rt::Placement pressPanel(rt::Rect box) {
  engine::PressCountLockParams p;
  p.puzzle = puzzle("puzzlesolved8", {"obj_taken9"}, {9}, {reward(17)}, 7);
  p.targets = codes::pressTargets();
  p.winDelayMs = 200;
  return flagged<engine::PressCountLock>(box, p);
}

rt::Placement socketPanel(rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = puzzle("puzzlesolved9", {}, {}, {reward(3)}, 11);
  d.puzzle.page = 2;
  d.puzzle.solved.first = 3;
  // A reference, so what follows is written into d.puzzle itself.
  auto& stage = d.puzzle.firstStage;
  stage.kind = engine::FirstStage::Sockets;
  stage.caption = "Each socket takes an Object";
  // One flag for each socket, set by the three drops on zm19. The captions, the loop below and
  // this list all count three.
  stage.socketFlags = {"obj_hit19", "obj_hit20", "obj_hit21"};
  stage.stageCaptions = engine::fillStages("", 3);
  stage.socketCaption = "Object";
  // Centres the row: the left edges lie at -130, -35 and 60 from the middle, and the last box ends
  // at 60 + 70 = 130. A step of 95 leaves gaps of 25.
  for (int k = 0; k < 3; ++k) stage.socketBoxes.push_back({box.w / 2 - 130 + k * 95, box.h / 2 - 35, 70, 70});
  stage.socketFrames = 4;
  d.dials = dials(codes::kSocketLock);
  d.dialPrefix = "v";
  d.winDelayMs = 200;
  // Named for the drops' target, not for its solved flag, because the drops look for zm19.
  return named<engine::DialLock>("zm19", box, fitted(d, box));
}

rt::Placement bookLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved10", {"obj_taken3"}, {3}, {reward(18)}, 8), codes::kBookLock, box);
}

rt::Placement slider(rt::Rect box) {
  engine::BoardParams p;
  p.puzzle = puzzle("puzzlesolved11", {"open4"}, {4}, {reward(19)}, 8);
  // The skip copy: offered once the board's note is carried and its catch is open.
  p.puzzle.skip = {.offered = true, .condition = {"obj_taken4", "open4"}};
  p.cells = 12;
  p.neighbours = codes::kSliderNeighbours;
  // The start holds eight pieces and four holes. Frame 1 occurs twice here and twice in the goal,
  // so the two lists must keep the same set of pieces or the goal cannot be reached.
  p.start = codes::kSliderStart;
  p.goal = codes::kSliderGoal;
  p.saved = {"storearr11", "swapvar3"};
  // 8 is one above the last of the seven faces, so no piece can be taken for a hole.
  p.holeFrame = codes::kSliderHole;
  p.contentFrames = codes::kSliderHole;
  p.columns = 4;
  p.faces = codes::kSliderFaces;
  return flagged<engine::SlideBoard>(box, p);
}

rt::Placement lampSwitch(rt::Rect box) { return tapSwitch("puzzlesolved12", "Lamp switch", box); }

rt::Placement lampLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved13", {"puzzlesolved12"}, {}, {reward(20)}, 8), codes::kLampLock, box);
}

rt::Placement towerSwitch(rt::Rect box) { return tapSwitch("puzzlesolved14", "Tower switch", box); }

// Of the 17 buttons only 11 belong to the order; the other six are wrong at every step.
// kOrderCells uses each cell from 0 to 16 once, which fills three rows of six but for the last
// place.
rt::Placement orderLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved15", {"puzzlesolved14"}, {}, {reward(14)}, 2);
  s.buttons = codes::kOrderButtons;
  s.form = engine::SequenceLockParams::Index;
  s.steps = codes::kOrderSteps;
  s.cells = codes::kOrderCells;
  s.winDelayMs = 200;
  s.columns = 6;
  return flagged<engine::SequenceLock>(box, s);
}

rt::Placement cupboardLock(rt::Rect box) {
  return dialLock(puzzle("puzzlesolved16", {"obj_taken12"}, {12}, {reward(13)}, 8),
                  codes::kCupboardLock, box);
}

}  // namespace levels::level05
