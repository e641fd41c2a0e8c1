/*
 * Builds the placements a level's scenes and views are made of: drawn pictures, buttons,
 * highlights, pick-ups and drop targets. Pictures hold their content in a draw callback, and those
 * with a changing text ask the level for its flags while drawing, so the text follows play without
 * being rebuilt. Builders that caption things from the item table work only while a Declaring is
 * alive. The reveal button depends on order and names: it gathers the highlights already in the
 * list by their name prefix.
 */
#include "levels/kit/places.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/hud_layout.h"
#include "engine/drop_target.h"
#include "engine/item_holder.h"
#include "engine/level_access.h"
#include "engine/kinds/hotspot_highlight.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/pickup.h"
#include "engine/stage_caption.h"
#include "levels/kit/level.h"
#include "runtime/canvas.h"

namespace levels::kit {
namespace {

// The base of every drawn picture here: a plain clip that takes no mouse input and leaves its
// drawing to the callback.
rt::ClipPtr picture(std::function<void(const rt::Clip&, rt::Canvas&)> art) {
  auto c = std::make_shared<rt::Clip>("Picture");
  c->mouseEnabled = false;
  c->mouseChildren = false;
  c->art = std::move(art);
  return c;
}

// Keeps 70 percent of each channel, cut down to a whole number: 255 becomes 178.
rt::Colour darker(unsigned rgb) {
  rt::Colour c = rt::Colour::hex(rgb);
  return {static_cast<std::uint8_t>(c.r * 0.7), static_cast<std::uint8_t>(c.g * 0.7),
          static_cast<std::uint8_t>(c.b * 0.7), 255};
}

}  // namespace

namespace {
// The backdrop ends its subtitle 8 short of this x.
constexpr double kCloseLeft = engine::hud::kClose.x;
}  // namespace

// The choice is made on each call, so the same line changes by itself once the level has all the
// flags.
Subtitle until(std::string text, engine::Flags once, std::string then) {
  return [text = std::move(text), once = std::move(once), then = std::move(then)](const engine::LevelAccess& level) {
    return level.all(once) ? then : text;
  };
}

Subtitle stillUnfilled(int k, int first, std::string one, std::string many, std::string none) {
  std::vector<std::string> flags;
  // With k 3 and first 5 this lists obj_hit5, obj_hit6 and obj_hit7; a k of 0 leaves the list
  // empty.
  for (int n = first; n < first + k; ++n) flags.push_back("obj_hit" + std::to_string(n));
  return stillUnfilled(std::move(flags), std::move(one), std::move(many), std::move(none));
}

Subtitle stillUnfilled(std::vector<std::string> flags, std::string one, std::string many, std::string none) {
  return [flags = std::move(flags), one = std::move(one), many = std::move(many), none = std::move(none)](
             const engine::LevelAccess& level) -> std::string {
    int left = 0;
    // Counts the flags not yet set, in any order. Two left with "empty sockets" as many gives "Two
    // empty sockets"; an empty list leaves 0 and so gives none.
    for (const std::string& flag : flags) left += level.flag(flag) ? 0 : 1;
    if (left == 0) return none;
    return engine::countWord(left, true) + " " + (left == 1 ? one : many);
  };
}

Subtitle emptySockets(int k, int first) {
  return stillUnfilled(k, first, "empty socket", "empty sockets", "Every socket is filled");
}

Subtitle stages(std::string text, std::vector<std::pair<std::string, std::string>> steps) {
  return [text = std::move(text), steps = std::move(steps)](const engine::LevelAccess& level) {
    // Searches from the last step back, so the furthest step whose flag is set wins even when an
    // earlier one was skipped. List the steps in the order they happen.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      if (level.flag(it->first)) return it->second;
    return text;
  };
}

Said::Said(const std::string& text) {
  // Empty text installs no function, so line keeps its default.
  if (!text.empty()) line = [text](const engine::LevelAccess&) { return text; };
}

rt::Placement backdrop(const std::string& title, unsigned colour, const std::string& subtitle) {
  if (subtitle.empty()) return backdrop(title, colour, Subtitle{});
  return backdrop(title, colour, Subtitle{[subtitle](const engine::LevelAccess&) { return subtitle; }});
}

rt::Placement backdrop(const std::string& title, unsigned colour, Subtitle said) {
  return {"backdrop",
          [title, colour, said] {
            // Both callbacks copy what they need, as they run after this function has returned.
            return picture([title, colour, said](const rt::Clip& c, rt::Canvas& canvas) {
              // The level is looked up at draw time, from the clip's place in the tree. With no
              // level or no function the subtitle is empty and the title gets the whole width.
              const engine::LevelAccess* level = engine::findLevel(c);
              const std::string subtitle = said && level ? said(*level) : std::string();
              // The top and bottom rows of the stage, behind the clock and the buttons, stay dark.
              canvas.fillRect({0, -kArea.y, kArea.w, 480}, rt::Colour::hex(0x2B2B33));
              // The dark fill comes first because the wall then covers its middle; drawn later, it
              // would hide the wall. It starts kArea.y above the clip's own top.
              const rt::Rect r = c.localBox();
              canvas.fillRect(r, rt::Colour::hex(colour));
              // A floor along the bottom third, so a scene reads as a room.
              canvas.fillRect({r.x, r.y + r.h * 0.72, r.w, r.h * 0.28}, darker(colour));
              canvas.line({r.x, r.y + r.h * 0.72}, {r.x + r.w, r.y + r.h * 0.72}, engine::art::kInk, 2);
              // Title and subtitle share one line along the top, left clear of what a place sets
              // below it: the title on the left, the subtitle on the right.
              const double split = subtitle.empty() ? r.w : r.w * 0.42;
              // In a box 700 wide with a subtitle, the split falls at 294 and the title gets 282
              // of it, shrinking to fit if it is longer.
              const rt::Rect left{r.x + 8, r.y + 1, split - 12, 21};
              canvas.text(title, left, engine::art::fitSize(title, left, 18), engine::art::kInk, rt::Align::Left, true);
              if (!subtitle.empty()) {
                // It ends short of where an inner view's close button stands.
                const rt::Rect right{r.x + split + 4, r.y + 1, kCloseLeft - 8 - (r.x + split + 4), 21};
                canvas.text(subtitle, right, engine::art::fitSize(subtitle, right, 14), engine::art::kInk,
                            rt::Align::Right);
              }
            });
          },
          kArea, 1, 1, {}};
}

rt::Placement card(const std::string& name, rt::Rect box, const std::string& heading,
                   std::vector<std::string> lines, double size) {
  return {name,
          [heading, lines, size] {
            return picture([heading, lines, size](const rt::Clip& c, rt::Canvas& canvas) {
              const rt::Rect r = c.localBox();
              canvas.fillRoundRect(r, 8, engine::art::kPaper);
              canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
              // The running top of the next row; a heading moves it down by 32, and without one
              // the lines start at the top margin.
              double y = r.y + 8;
              if (!heading.empty()) {
                canvas.text(heading, {r.x + 6, y, r.w - 12, 26}, 18, engine::art::kInk, rt::Align::Centre, true);
                y += 32;
              }
              // Lines share the height that is left when their wished height is too much. In a box
              // 120 high with a heading, two lines at size 34 want 45.9 each but get (120 - 6 -
              // 40) / 2 = 37, so their text is at most 29.6.
              const double lineH = lines.empty() ? 0 : std::min(size * 1.35, (r.y + r.h - 6 - y) / lines.size());
              for (const auto& line : lines) {
                const rt::Rect row{r.x + 6, y, r.w - 12, lineH};
                canvas.text(line, row, engine::art::fitSize(line, row, std::min(size, lineH * 0.8)), engine::art::kInk,
                            rt::Align::Centre, true);
                y += lineH;
              }
            });
          },
          box, 1, 1, {}};
}

namespace {
// Shared by the fixed and the changing sign, so both fit their text to the box in the same way.
void drawSign(const rt::Clip& c, rt::Canvas& canvas, const std::string& text, double size) {
  const rt::Rect r = c.localBox();
  canvas.fillRoundRect(r, 4, rt::Colour::hex(0xFFFFFF, 190));
  const double fitted = engine::art::captionSize(text, r, size);
  canvas.text(text, engine::art::captionBox(r, fitted), fitted, engine::art::kInk, rt::Align::Centre);
}
}  // namespace

rt::Placement sign(const std::string& name, rt::Rect box, const std::string& text, double size) {
  return {name,
          [text, size] {
            return picture([text, size](const rt::Clip& c, rt::Canvas& canvas) { drawSign(c, canvas, text, size); });
          },
          box, 1, 1, {}};
}

rt::Placement sign(const std::string& name, rt::Rect box, Subtitle said, double size) {
  return {name,
          [said, size] {
            return picture([said, size](const rt::Clip& c, rt::Canvas& canvas) {
              // Without a level above the clip the panel is still drawn, only with no text.
              const engine::LevelAccess* level = engine::findLevel(c);
              drawSign(c, canvas, said && level ? said(*level) : std::string(), size);
            });
          },
          box, 1, 1, {}};
}

rt::Placement gridCard(const std::string& name, rt::Rect box, const std::string& heading,
                       std::vector<std::vector<std::string>> rows, double cell) {
  return {name,
          [heading, rows, cell] {
            return picture([heading, rows, cell](const rt::Clip& c, rt::Canvas& canvas) {
              const rt::Rect r = c.localBox();
              canvas.fillRoundRect(r, 8, engine::art::kPaper);
              canvas.strokeRoundRect(r, 8, engine::art::kInk, 2);
              canvas.text(heading, {r.x + 6, r.y + 6, r.w - 12, 26}, 18, engine::art::kInk, rt::Align::Centre, true);
              std::size_t columns = 0;
              // Rows may differ in length; the widest one sets the grid's width, and shorter rows
              // start at the same left edge.
              for (const auto& row : rows) columns = std::max(columns, row.size());
              const double gw = columns * cell, gh = rows.size() * cell;
              // Centres the grid in what the heading leaves. In a 200 by 200 box, two rows of
              // three cells of 46 start at x 31 and y 36 + (160 - 92) / 2 = 70. Cells are not
              // shrunk, so the box must have room for them.
              const double x0 = r.x + (r.w - gw) / 2, y0 = r.y + 36 + (r.h - 40 - gh) / 2;
              for (std::size_t i = 0; i < rows.size(); ++i)
                for (std::size_t j = 0; j < rows[i].size(); ++j) {
                  const rt::Rect box{x0 + j * cell + 2, y0 + i * cell + 2, cell - 4, cell - 4};
                  const std::string& text = rows[i][j];
                  // A single space and an empty string differ: the space draws nothing, the empty
                  // string an outlined hole.
                  if (text == " ") continue;  // no cell here
                  if (text.empty()) {
                    canvas.strokeRoundRect(box, 6, engine::art::kDim, 2);
                    continue;
                  }
                  canvas.fillRoundRect(box, 6, rt::Colour::hex(0xFFFFFF));
                  canvas.strokeRoundRect(box, 6, engine::art::kInk, 2);
                  canvas.text(text, box, std::min(22.0, cell * 0.45), engine::art::kInk, rt::Align::Centre, true);
                }
            });
          },
          box, 1, 1, {}};
}

// Turns a puzzle's cell positions and goal into rows for gridCard. Each grid entry is a column and
// a row, both counted from 0, and entry k of goal belongs to entry k of grid.
std::vector<std::vector<std::string>> goalRows(const std::vector<std::pair<int, int>>& grid,
                                               const std::vector<int>& goal,
                                               const std::vector<std::string>& faces) {
  int columns = 0, rows = 0;
  for (auto [c, r] : grid) {
    columns = std::max(columns, c + 1);
    rows = std::max(rows, r + 1);
  }
  // Starting from spaces means that positions the grid does not list stay blank in the picture.
  std::vector<std::vector<std::string>> picture(rows, std::vector<std::string>(columns, " "));
  for (std::size_t k = 0; k < grid.size(); ++k) {
    // A goal shorter than the grid counts as 0 for the rest, which leaves the face empty and so
    // draws a hole.
    const int want = k < goal.size() ? goal[k] : 0;
    std::string face;
    // Values count from 1: with faces "A" and "B", 2 shows "B", while 3 has no face and shows as
    // "3".
    if (want > 0) face = want <= static_cast<int>(faces.size()) ? faces[want - 1] : std::to_string(want);
    picture[grid[k].second][grid[k].first] = face;
  }
  return picture;
}

std::vector<rt::Point> gridPoints(const std::vector<std::pair<int, int>>& grid) {
  std::vector<rt::Point> out;
  for (auto [column, row] : grid) out.push_back({static_cast<double>(column), static_cast<double>(row)});
  return out;
}

// Row 1, column 2 stands at x 350, y 164. The steps leave gaps of 15 across and 20 down, enough
// for the 4 that viewButton's highlight adds on each side.
rt::Rect slot(int row, int column) { return {20.0 + column * 165, 96.0 + row * 68, 150, 48}; }

// The step counts from top to top, so one below the height of 48 makes neighbours overlap.
rt::Rect way(int row, double top, double step) { return {540.0, top + row * step, 160, 48}; }

// The margin is added on both sides: 150 by 48 with a margin of 4 becomes 158 by 56.
rt::Rect around(rt::Rect r, double margin) {
  return {r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
}

rt::Placement highlight(const std::string& name, rt::Rect box) {
  return {name, [] { return std::make_shared<engine::HotspotHighlight>(); }, box, 1, 1, {}};
}

// Keeps the pair in step under one number. The "zom" name is also what revealButton looks for, so
// renaming it would drop the view from the reveal.
void viewButton(std::vector<rt::Placement>& place, int n, rt::Rect box, const std::string& caption) {
  place.push_back(highlight("zom" + std::to_string(n), {box.x - 4, box.y - 4, box.w + 8, box.h + 8}));
  place.push_back(engine::captionButton("zoom" + std::to_string(n), box, caption));
}

rt::Placement sceneButton(int n, rt::Rect box, const std::string& caption) {
  constexpr unsigned kSceneButton = 0x2E7D5B;
  return engine::captionButton("main" + std::to_string(n), box, caption, kSceneButton);
}

namespace {
// The number after `prefix` when the rest of `name` is digits, else 0.
int numberAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  // One stray character rejects the name, which keeps the prefixes apart: "zomhit3" gives 0 after
  // "zom" but 3 after "zomhit". A number 0 cannot be told from no number.
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return 0;
  return std::stoi(name.substr(prefix.size()));
}
}  // namespace

Guard whileNoneSet(const std::vector<std::string>& flags) {
  Guard g;
  g.when.unset = flags;
  return g;
}

Guard whileAllSet(const std::vector<std::string>& flags) {
  Guard g;
  g.when.flags = flags;
  return g;
}

// Call it after the highlights are in the list, since it gathers only those already there.
void revealButton(std::vector<rt::Placement>& place, const std::string& flag, const std::map<std::string, Guard>& guards) {
  engine::HotspotRevealParams params{flag, {}, 52, 52};
  for (const auto& p : place) {
    const int n = numberAfter(p.name, "zomhit");
    // Passes over everything that is not a numbered highlight, view buttons such as "zoom3"
    // included.
    if (numberAfter(p.name, "zom") == 0 && n == 0) continue;
    engine::Highlight highlight{p.name};
    // A given guard replaces the default condition and is not added to it. Without one, "zomhit4"
    // flashes only until obj_hit4 is set, and a "zom" highlight gets no condition.
    if (const auto guard = guards.find(p.name); guard != guards.end()) highlight.when = guard->second.when;
    else if (n > 0) highlight.when = whileNoneSet({"obj_hit" + std::to_string(n)}).when;
    params.highlights.push_back(std::move(highlight));
  }
  place.push_back(named<engine::HotspotRevealButton>(flag, {20, 368, 52, 52}, params));
}

// Returns a reference into the spec's table, or to a lasting empty string for item 0, a negative
// item or one past the end. Outside a declaration it throws through declaring().
const std::string& itemName(int item) {
  const engine::LevelSpec& spec = declaring();
  static const std::string none;
  return item > 0 && item < static_cast<int>(spec.str_name.size()) ? spec.str_name[item] : none;
}

// Goes from object to item to name, so the level's item tables must be filled before its places
// are built.
rt::Placement pickup(int object, rt::Rect box) {
  return engine::pickup(object, box, itemName(declaring().itemForObject(object)));
}

engine::Reward reward(int object, rt::Rect box) { return {object, itemName(declaring().itemForObject(object)), box}; }

rt::Placement target(const std::string& name, const std::string& flag, int frames, const std::string& caption,
                     std::vector<rt::Placement> contents, rt::Rect box, const std::string& doneCaption) {
  engine::DropTargetParams p;
  p.flag = flag;
  p.frames = frames;
  p.caption = caption;
  p.doneCaption = doneCaption;
  p.contents = std::move(contents);
  return engine::dropTarget(name, box, p);
}

rt::Placement jumpBack(const std::string& name, const std::string& flag, int frames, const std::string& caption,
                       const std::string& scene, std::vector<rt::Placement> contents, rt::Rect box,
                       const std::string& doneCaption) {
  engine::DropTargetParams p;
  p.flag = flag;
  p.frames = frames;
  p.caption = caption;
  p.doneCaption = doneCaption;
  p.contents = std::move(contents);
  // The jump is set one frame before the last: with 5 frames it is frame 4. This and the label are
  // all that sets it apart from target.
  p.jumpFrame = frames - 1;
  p.jumpLabel = scene;
  return engine::dropTarget(name, box, p);
}

// The pick-up inside takes its caption from the item table, so this too needs a live Declaring.
rt::Placement holder(int n, int object, const std::string& caption, rt::Rect box, rt::Rect pickupBox) {
  return engine::itemHolder("holder" + std::to_string(n), box, {pickup(object, pickupBox)}, caption);
}

rt::Placement itemContainer(const std::string& flag, int frames, int object, const std::string& caption,
                            rt::Rect box, rt::Rect pickupBox) {
  return engine::container(box, {flag, frames, {}, {pickup(object, pickupBox)}, caption});
}

// Gives back a setup step to run on a button; the animation's name is copied into the click
// handler.
std::function<void(rt::Clip&)> plays(const std::string& animation) {
  return [animation](rt::Clip& button) {
    // The handler is registered on the very button it points to, so a plain pointer is enough.
    rt::Clip* self = &button;
    button.on(rt::PointerType::Click, "playfun", [self, animation](rt::PointerEvent&) {
      // The animation is looked up among the button's siblings at the click, so it may be placed
      // after the button; if it or the parent is absent, the click does nothing. Each click starts
      // it again from frame 2.
      if (rt::Clip* scene = self->parent())
        if (rt::Clip* clip = scene->child(animation)) clip->gotoAndPlay(2);
    });
  };
}

}  // namespace levels::kit
