#pragma once
// What the levels' places are made of: the backdrop of each place, the clue cards that show codes
// and orders, plain captions (pictures drawn with simple shapes and text that take no input), the
// buttons every place has: view buttons with their highlights, scene buttons, the reveal button,
// and pick-ups whose captions come from the item table; and what a view holds: drop targets, item
// holders and containers with a pick-up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/condition.h"
#include "engine/kinds/puzzle_clip.h"
#include "engine/level_access.h"
#include "runtime/clip.h"

namespace levels::kit {

// The area of a place: left of the inventory, below the top buttons, above the bottom row.
inline constexpr rt::Rect kArea{0, 40, 705, 392};

// The wall of a close-up of a carried thing (a note, a clue).
inline constexpr unsigned kCloseUp = 0xDDD5F0;
// What a place says of itself beside its title, as the level stands now (empty: nothing).
using Subtitle = std::function<std::string(const engine::LevelAccess&)>;
// `text` until every flag of `once` is set, then `then` ("Locked", then "Open").
Subtitle until(std::string text, engine::Flags once, std::string then);
// How many of the places carrying obj_hit(first)..obj_hit(first+k-1) are still unfilled, in
// words ("Three" + `many`, "One" + `one`), then `none` once all are filled.
Subtitle stillUnfilled(int k, int first, std::string one, std::string many, std::string none);
// The same for places carrying `flags`, which need not run in a row.
Subtitle stillUnfilled(std::vector<std::string> flags, std::string one, std::string many, std::string none);
// The same for sockets: "Five empty sockets", ..., "One empty socket", "Every socket is filled".
Subtitle emptySockets(int k, int first);
// `text` until a step's flag is set, then the text of the last step whose flag is set (a gate
// unlocked, then given its wheel, then open).
Subtitle stages(std::string text, std::vector<std::pair<std::string, std::string>> steps);

// A line a room's table gives: fixed ("Room 4") or following the flags (until(...)).
struct Said {
  Said() = default;
  Said(const char* text) : Said(std::string(text)) {}
  Said(const std::string& text);
  Said(Subtitle follows) : line(std::move(follows)) {}
  Subtitle line;
};

// The backdrop of a scene or view: a wall of `colour` with the place's title along its top and
// an optional line beside it saying what the place is about.
rt::Placement backdrop(const std::string& title, unsigned colour, const std::string& subtitle = {});
rt::Placement backdrop(const std::string& title, unsigned colour, Subtitle subtitle);

// A clue card: a paper note with a heading and large lines (a code, an order, a layout).
rt::Placement card(const std::string& name, rt::Rect box, const std::string& heading,
                   std::vector<std::string> lines, double size = 34);

// A small framed caption that names something on the wall (no input); one given as a Subtitle
// says what the level shows now.
rt::Placement sign(const std::string& name, rt::Rect box, const std::string& text, double size = 16);
rt::Placement sign(const std::string& name, rt::Rect box, Subtitle text, double size = 16);

// A grid picture: `rows` strings of cells split by '|' (an empty cell is drawn as a hole).
rt::Placement gridCard(const std::string& name, rt::Rect box, const std::string& heading,
                       std::vector<std::vector<std::string>> rows, double cell = 46);

// The rows of a gridCard showing a board's goal: cell k stands at grid[k-1] (column, row) and shows
// goal[k-1], or faces[goal[k-1] - 1] when the board's tiles carry faces; a 0 in the goal is an open
// place or a cell the goal does not test (""), a spot without a cell is " ".
std::vector<std::vector<std::string>> goalRows(const std::vector<std::pair<int, int>>& grid,
                                               const std::vector<int>& goal,
                                               const std::vector<std::string>& faces = {});

// A board's places from (column, row) pairs, for a board's `grid`.
std::vector<rt::Point> gridPoints(const std::vector<std::pair<int, int>>& grid);

// Where the view buttons of a room stand: three to a row.
rt::Rect slot(int row, int column);

// Where a scene's way-on buttons stand: a column down the right-hand wall from `top`, a row each
// `step`.
rt::Rect way(int row, double top = 80, double step = 58);

// The box `margin` wider than `r` on every side (a highlight around a hotspot).
rt::Rect around(rt::Rect r, double margin = 6);

// A hotspot's flash (`zom`N beside view button N, or `zomhit`N beside a drop target).
rt::Placement highlight(const std::string& name, rt::Rect box);

// A view button `zoom`N with its highlight `zom`N, a ring around the button.
void viewButton(std::vector<rt::Placement>& place, int n, rt::Rect box, const std::string& caption);

// A scene button `main`N.
rt::Placement sceneButton(int n, rt::Rect box, const std::string& caption);

// When one highlight of a reveal button flashes: while every flag of a set is unset (a socket
// board none of whose sockets is filled), or while every flag of a set is set (the hall's views,
// once the Key has opened its door); `&&` asks for both.
struct Guard {
  engine::Condition when;
  Guard operator&&(const Guard& more) const { return {when && more.when}; }
};
Guard whileNoneSet(const std::vector<std::string>& flags);
Guard whileAllSet(const std::vector<std::string>& flags);

// The scene's reveal button `open`N in the bottom-left corner. It flashes the scene's own
// highlights, taken from what the scene holds so far (so add it last): every `zom`N, and every
// `zomhit`N until its drop target's `obj_hit`N is set; a highlight named in `guards` flashes only
// while its guard holds instead.
void revealButton(std::vector<rt::Placement>& place, const std::string& flag,
                  const std::map<std::string, Guard>& guards = {});

// ---- items, captioned from the level's item table (inside its declaration only)
// The name of item `item` ("Bullet").
const std::string& itemName(int item);
// Pick-up `object`N, showing the name of the item it gives.
rt::Placement pickup(int object, rt::Rect box);
// A puzzle's reward pick-up `object`N in its solved view (centred unless a box is given).
engine::Reward reward(int object, rt::Rect box = {});

// ---- what a view holds
// Where a view's prop or drop target stands, in the middle of the view.
inline constexpr rt::Rect kPropBox{180, 90, 340, 280};

// A drop target `name` with its `flag` and `frames`: once opened its last frame holds `contents`.
// It stands in kPropBox unless `box` is given; once done and holding nothing it says `doneCaption`
// (empty: the caption without its "(...)" hint).
rt::Placement target(const std::string& name, const std::string& flag, int frames, const std::string& caption,
                     std::vector<rt::Placement> contents = {}, rt::Rect box = kPropBox,
                     const std::string& doneCaption = {});

// A jump-back target: a target whose opening sends the game clip back to `scene` on the frame
// before its last (later visits show the last frame).
rt::Placement jumpBack(const std::string& name, const std::string& flag, int frames, const std::string& caption,
                       const std::string& scene, std::vector<rt::Placement> contents = {}, rt::Rect box = kPropBox,
                       const std::string& doneCaption = {});

// An item holder `holder`N in `box` with pick-up `object` at `pickupBox` (inside the holder); it
// hides the pick-up once taken, so a view seen again does not offer it twice.
rt::Placement holder(int n, int object, const std::string& caption, rt::Rect box = {200, 120, 300, 220},
                     rt::Rect pickupBox = {100, 70, 100, 90});

// A container named after its open `flag` that opens in `frames` on to pick-up `object` at
// `pickupBox`; it stands in the middle of the view unless `box` is given.
rt::Placement itemContainer(const std::string& flag, int frames, int object, const std::string& caption,
                            rt::Rect box = {200, 90, 300, 280}, rt::Rect pickupBox = {100, 110, 100, 90});

// ---- clips of a kind, made from their parameters
template <class Kind, class Params>
rt::Placement named(const std::string& name, rt::Rect box, Params params, std::function<void(rt::Clip&)> setup = {}) {
  return {name, [params] { return std::make_shared<Kind>(params); }, box, 1, 1, std::move(setup)};
}

// The flag a clip writes, which names it: a puzzle's solved flag, else its `flag`, else the flag
// its first playing sets.
template <class Params>
std::string flagName(const Params& params) {
  if constexpr (requires { params.puzzle.solvedFlag; }) return params.puzzle.solvedFlag;
  else if constexpr (requires { params.solvedFlag; }) return params.solvedFlag;
  else if constexpr (requires { params.flag; }) return params.flag;
  else return params.played;
}

// Parameters whose width and height (where they have them) take the box's.
template <class Params>
Params fitted(Params params, rt::Rect box) {
  if constexpr (requires { params.width; params.height; }) {
    params.width = box.w;
    params.height = box.h;
  }
  return params;
}

// A clip the rules leave unnamed, named after the flag it writes, its parameters fitted to its
// box. A clip that writes no flag takes named() with its kind and a number ("holder1").
template <class Kind, class Params>
rt::Placement flagged(rt::Rect box, Params params, std::function<void(rt::Clip&)> setup = {}) {
  const std::string name = flagName(params);
  return named<Kind>(name, box, fitted(std::move(params), box), std::move(setup));
}

// A plain button's setup: its tap plays the animation clip of that name on the same scene.
std::function<void(rt::Clip&)> plays(const std::string& animation);

}  // namespace levels::kit
