/*
 * Turns the short values a level's tables hold, such as codes, counts, flags and item numbers,
 * into the engine's parameter structs and into finished placements. A puzzle's common parameters
 * come from puzzle() and are then moved into a board, dial lock or tap-once grid, which adds its
 * own fields. Socket targets build up in steps too, from socketRow() through sockets() to
 * socketStand(). Nothing here keeps state of its own, but viewRecords() hands back a function that
 * writes into the level it was given.
 */
#include "levels/kit/puzzle_parts.h"

#include "engine/kinds/tap_once_grid.h"
#include "levels/kit/places.h"

namespace levels::kit {

std::string spaced(const std::vector<int>& code, const char* gap) {
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) out += (i ? gap : "") + std::to_string(code[i]);
  return out;
}

std::vector<engine::Dial> dials(const std::vector<int>& code) {
  std::vector<engine::Dial> out;
  for (int f : code) out.push_back(engine::Dial{{f}, 0, {}, {}});
  return out;
}

engine::PuzzleParams puzzle(const std::string& flag, engine::Flags prerequisites, std::vector<int> consumes,
                            std::vector<engine::Reward> rewards, int last) {
  engine::PuzzleParams p;
  p.solvedFlag = flag;
  p.prerequisites = std::move(prerequisites);
  p.consumes = std::move(consumes);
  p.rewards = std::move(rewards);
  p.solved.last = last;
  return p;
}

engine::BoardParams boardParams(engine::PuzzleParams p, int cells, int hole, const std::string& layout,
                                const std::string& dealt) {
  engine::BoardParams b;
  b.puzzle = std::move(p);
  b.cells = cells;
  b.holeFrame = hole;
  b.contentFrames = hole;
  b.saved = {layout, dealt};
  return b;
}

std::vector<rt::Rect> socketRow(int k, double w, double y) {
  std::vector<rt::Rect> boxes;
  const double size = 64, gap = 16;
  // Centres the row: five sockets take 5 * 64 + 4 * 16 = 384, so in a width of 500 the first
  // starts at 58 and the last ends at 442. Seven need 544, which makes x0 -22 and runs past both
  // edges.
  const double x0 = (w - (k * size + (k - 1) * gap)) / 2;
  for (int i = 0; i < k; ++i) boxes.push_back({x0 + i * (size + gap), y, size, size});
  return boxes;
}

engine::SocketTargetParams sockets(int k, int first, int frames, double w, const Stand& caption, int item,
                                   std::vector<rt::Placement> contents, int socketFrames) {
  engine::SocketTargetParams p;
  p.socketFrames = socketFrames;
  p.sockets = k;
  p.firstFlag = first;
  p.frames = frames;
  p.socketBoxes = socketRow(k, w, 40);
  p.contents = std::move(contents);
  p.caption = caption.name;
  p.stageCaptions = engine::fillStages(caption.name, k, caption.words);
  p.socketCaption = itemName(item);
  return p;
}

rt::Placement socketStand(const std::string& name, int k, int first, int frames, const Stand& caption, int item,
                          std::vector<rt::Placement> contents, rt::Rect box, int socketFrames) {
  return engine::socketTarget(name, box, sockets(k, first, frames, box.w, caption, item, std::move(contents), socketFrames));
}

rt::Placement dialLock(engine::PuzzleParams p, const std::vector<int>& code, rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(code);
  d.winDelayMs = 200;
  return flagged<engine::DialLock>(box, d);
}

engine::DropRule dropOn(int item, const std::string& label, int flag, const std::string& target, int frame) {
  engine::DropRule r{item, label, "obj_hit" + std::to_string(flag), {}, target};
  r.frame = frame;
  return r;
}

engine::HideRule hideView(int view, engine::Condition when) {
  return {std::move(when), {"zoom" + std::to_string(view), "zom" + std::to_string(view)}};
}

std::function<void(int, const char*, bool, engine::HintRule)> viewRecords(engine::LevelSpec& s) {
  // Holds `s` by reference, so the function must not be called after the spec is gone. A second
  // call with the same number replaces the earlier record.
  return [&s](int n, const char* owner, bool seen, engine::HintRule hint) {
    s.views["zoom" + std::to_string(n)] = {owner, seen ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
}

rt::Placement tapOnceGrid(engine::PuzzleParams p, int tiles, int right, int columns, std::vector<int> spots,
                          rt::Rect box) {
  engine::TapOnceGridParams g;
  g.puzzle = std::move(p);
  g.tiles = tiles;
  g.groups = {right};
  g.columns = columns;
  g.spots = std::move(spots);
  // Goes through named() because flagged() would take the solved flag as the name; fitted()
  // therefore has to be called here for the grid to take its box's size.
  return named<engine::TapOnceGrid>("puzz", box, fitted(g, box));
}

}  // namespace levels::kit
