#pragma once
// The levels' shared pictures: the backdrop of each place, the clue cards that show codes and
// orders, and plain captions. Every picture is drawn with simple shapes and text and takes no input.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace levels::art {

// The area of a place: left of the inventory, below the top buttons, above the bottom row.
inline constexpr rt::Rect kArea{0, 40, 705, 392};

// The backdrop of a scene or view: a wall of `colour` with the place's title along its top and
// an optional line under it saying what the place is about.
rt::Placement backdrop(const std::string& title, unsigned colour, const std::string& subtitle = {});

// A clue card: a paper note with a heading and large lines (a code, an order, a layout).
rt::Placement card(const std::string& name, rt::Rect box, const std::string& heading,
                   std::vector<std::string> lines, double size = 34);

// A small framed caption that names something on the wall (no input).
rt::Placement sign(const std::string& name, rt::Rect box, const std::string& text, double size = 16);

// A grid picture: `rows` strings of cells split by '|' (an empty cell is drawn as a hole).
rt::Placement gridCard(const std::string& name, rt::Rect box, const std::string& heading,
                       std::vector<std::vector<std::string>> rows, double cell = 46);

// Where the view buttons of a room stand: three to a row.
rt::Rect slot(int row, int column);

// A hotspot's flash (`zom`N beside view button N, or `zomhit`N beside a drop target).
rt::Placement highlight(const std::string& name, rt::Rect box);

// A view button `zoom`N with its highlight `zom`N, a ring around the button.
void viewButton(std::vector<rt::Placement>& place, int n, rt::Rect box, const std::string& caption);

}  // namespace levels::art
