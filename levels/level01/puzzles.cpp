#include "levels/level01/puzzles.h"

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/tap_switch.h"
#include "levels/level01/codes.h"
#include "levels/level01/kind_host.h"
#include "levels/level01/stand_ins.h"

namespace levels::level01 {
namespace {

using engine::Dial;
using engine::PuzzleParams;
using engine::Reward;

// Hosts carry the name of what they hold after "kind_", never a routed word.
rt::Placement place(const std::string& name, rt::Rect box, rt::ClipMaker make) {
  return hosted("kind_" + name, name, box, std::move(make));
}

std::vector<Dial> dials(const std::vector<int>& code) {
  std::vector<Dial> out;
  for (int f : code) out.push_back(Dial{{f}, 0, {}, {}});
  return out;
}

PuzzleParams puzzle(const std::string& flag, engine::Flags prerequisites, std::vector<int> consumes,
                    std::vector<Reward> rewards, int last = 2) {
  PuzzleParams p;
  p.solvedFlag = flag;
  p.prerequisites = std::move(prerequisites);
  p.consumes = std::move(consumes);
  p.rewards = std::move(rewards);
  p.solved.last = last;
  return p;
}

rt::Placement dialLock(engine::DialLockParams params, rt::Rect box) {
  std::string name = params.puzzle.solvedFlag;
  return place(name, box, [params] { return std::make_shared<engine::DialLock>(params); });
}

rt::Placement standIn(PuzzleParams params, const std::string& caption, int delayMs, rt::Rect box,
                      const std::string& name = {}) {
  std::string n = name.empty() ? params.solvedFlag : name;
  return place(n, box, [params, caption, delayMs] { return std::make_shared<StandInPuzzle>(params, caption, delayMs); });
}

}  // namespace

const char* const kKeypadPath = "kind_zm4.zm4";

rt::Placement lightSwitch(rt::Rect box) {
  engine::TapSwitchParams p;
  p.flag = "puzzlesolved1";
  p.caption = "Power";
  return place(p.flag, box, [p] { return std::make_shared<engine::TapSwitch>(p); });
}

rt::Placement bigLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved2", {"puzzlesolved1"}, {}, {{9, "Bullet", {}}});
  p.dials = dials(codes::kBigLock);
  return dialLock(p, box);
}

rt::Placement safeLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved3", {"obj_taken6"}, {6}, {{10, "Bullet", {}}});
  p.dials = dials(codes::kSafe);
  p.dials[3].accepted = {9, 1};  // the last dial also opens untouched
  return dialLock(p, box);
}

rt::Placement smallBoxLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved4", {"Clue4_saw"}, {}, {{11, "Bullet", {}}});
  p.puzzle.skip = {true, {"Clue4_saw"}};
  p.dials = dials(codes::kSmallBox);
  return dialLock(p, box);
}

rt::Placement tray(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved5", {"open3"}, {8}, {{18, "Coin", {}}});
  p.skip = {true, {"open3"}};
  return standIn(p, "Tray", 0, box);
}

rt::Placement cabinetLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved6", {}, {}, {{19, "Coin", {}}});
  p.dials = dials(codes::kCabinet);
  return dialLock(p, box);
}

rt::Placement lampPanel(rt::Rect box) {
  engine::SequenceLockParams p;
  p.puzzle = puzzle("puzzlesolved7", {"obj_hit5"}, {5}, {{20, "Coin", {}}});
  p.buttons = codes::kLampButtons;
  p.form = engine::SequenceLockParams::Index;
  p.steps = static_cast<int>(codes::kLampOrder.size());
  p.faces = codes::lampFaces();
  p.columns = 7;
  std::string name = p.puzzle.solvedFlag;
  return place(name, box, [p] { return std::make_shared<engine::SequenceLock>(p); });
}

rt::Placement compassBoard(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved8", {}, {}, {{21, "Coin", {}}});
  p.skip = {true, {}};
  return standIn(p, "Compass board", 0, box);
}

rt::Placement hallLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved9", {"Clue17_saw"}, {}, {{15, "Chess coin", {}}});
  p.dials = dials(codes::kHallLock);
  return dialLock(p, box);
}

rt::Placement swapBoard(rt::Rect box) {
  PuzzleParams p = puzzle("puzzlesolved10", {}, {}, {{3, "Clue", {}}}, 8);
  return standIn(p, "Number tiles", 0, box);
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
  return standIn(p, "Keypad", 300, box, "zm4");
}

rt::Placement workbenchLock(rt::Rect box) {
  engine::DialLockParams p;
  p.puzzle = puzzle("puzzlesolved12", {"obj_hit2"}, {}, {{4, "Clue", {}}}, 8);
  p.dials = dials(codes::kWorkbench);
  return dialLock(p, box);
}

}  // namespace levels::level01
