#pragma once
// Builders the levels share for their tables: a puzzle's common parameters, dial rows, socket
// rows, a board's parameters, hide rules, view records and the way a code is written on a card.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/puzzle_clip.h"
#include "engine/kinds/tile_board.h"
#include "engine/level_tables.h"
#include "engine/socket_target.h"
#include "engine/stage_caption.h"
#include "runtime/clip.h"

namespace levels::kit {

// A code written out for a card: "3  6  4".
std::string spaced(const std::vector<int>& code, const char* gap = "  ");

// One dial a position: each dial's right position is its entry of `code`.
std::vector<engine::Dial> dials(const std::vector<int>& code);

// A puzzle's solved flag, prerequisites, consumed items, rewards and last frame.
engine::PuzzleParams puzzle(const std::string& flag, engine::Flags prerequisites, std::vector<int> consumes,
                            std::vector<engine::Reward> rewards, int last = 2);

// A board's parameters: `cells` cells, frames from `hole` on are holes (and a cell has `hole`
// frames), its layout saved under `layout` once the flag `dealt` says it is dealt.
engine::BoardParams boardParams(engine::PuzzleParams p, int cells, int hole, const std::string& layout,
                                const std::string& dealt);

// A tap-once grid `puzz` fitted to its box: `tiles` tiles of which the first `right` are the right
// ones, `columns` to a row, tile k on place spots[k - 1].
rt::Placement tapOnceGrid(engine::PuzzleParams p, int tiles, int right, int columns, std::vector<int> spots,
                          rt::Rect box);

// K sockets in a row across a target of width w, at height y.
std::vector<rt::Rect> socketRow(int k, double w, double y);

// A dial lock: dials on position 1 at each visit, one right position a dial (`code`), the solved
// view 200 ms after the win; named after its solved flag, fitted to its box.
rt::Placement dialLock(engine::PuzzleParams p, const std::vector<int>& code, rt::Rect box);

// A drop rule that plays its target from frame 2: `item` released over `target` on `label` while
// obj_hit(flag) is false and the target shows `frame` (0: any); one unit is used up.
engine::DropRule dropOn(int item, const std::string& label, int flag, const std::string& target, int frame = 1);

// A scene's hide rule for a view that is done: its button `zoomN` and its highlight `zomN` go.
engine::HideRule hideView(int view, engine::Condition when);

// What writes a level's view records, one call a view: view(N, owner, seen, hint) records `zoom`N,
// whose back button returns to `owner`, marked seen by `Clue`N`_saw` when `seen`, with its hint rule.
std::function<void(int, const char*, bool, engine::HintRule)> viewRecords(engine::LevelSpec& s);

// What a socket target is called and the words it counts its sockets in as they fill ("Gun case",
// slots, "Gun case: every slot filled"); a name alone counts sockets.
struct Stand {
  Stand(const char* name) : name(name) {}
  Stand(std::string name) : name(std::move(name)) {}
  Stand(std::string name, engine::FillWords words) : name(std::move(name)), words(std::move(words)) {}
  std::string name;
  engine::FillWords words;
};

// A socket target's parameters: K sockets carrying obj_hit(first)..obj_hit(first+K-1), in a row below
// its caption, each captioned with the name of the item it takes (inside a level's declaration);
// each socket has `socketFrames` frames (frame 1 empty, the last filled).
engine::SocketTargetParams sockets(int k, int first, int frames, double w, const Stand& caption, int item,
                                   std::vector<rt::Placement> contents, int socketFrames = 3);

// Where a socket target stands in its view unless a box is given.
inline constexpr rt::Rect kSocketStandBox{100, 90, 500, 290};
// A socket target `name` in `box`, its sockets() row as wide as the box.
rt::Placement socketStand(const std::string& name, int k, int first, int frames, const Stand& caption, int item,
                          std::vector<rt::Placement> contents, rt::Rect box = kSocketStandBox, int socketFrames = 3);

}  // namespace levels::kit
