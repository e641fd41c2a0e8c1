#pragma once
// A room declared as one table: its backdrop, its view buttons in reading order, what stands in it,
// its ways to other rooms and its reveal button. The placements are made in the table's order, so
// what a later field holds is drawn over what an earlier one holds.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/level_tables.h"
#include "levels/kit/places.h"
#include "runtime/clip.h"

namespace levels::kit {

// One placement, or several that belong together (a drop target and its highlight).
struct Piece {
  // Not explicit: a table lists its pieces as they come.
  Piece(rt::Placement placement);
  Piece(std::vector<rt::Placement> placements);
  std::vector<rt::Placement> placements;
};

// A view button `zoom`N. The k-th view of a room stands in slot(k / 3, k % 3) unless `at` is
// given; it has its highlight `zom`N unless it is plain.
struct View {
  int n = 0;
  std::string caption;
  std::optional<rt::Rect> at;
  bool highlighted = true;
};

// A view button with no highlight (nothing flashes beside it).
View plainView(int n, std::string caption);

// A scene button `main`N. The k-th way of a room stands at way(k) unless `at` is given.
struct Way {
  int n = 0;
  std::string caption;
  std::optional<rt::Rect> at;
};

struct Room {
  std::string title;  // the backdrop's title, colour and subtitle
  unsigned colour = 0;
  Said subtitle;
  std::vector<View> views;
  std::vector<Piece> props;  // what stands in the room: doors, gates, pick-ups, cards
  std::vector<Way> ways;
  std::vector<Piece> cover;  // over the ways, under the reveal button (a walkthrough button, the dark)
  // The reveal button `reveal` flashes the highlights the room holds so far (see revealButton and
  // its guards), or `flashes` in that order when the room gives them.
  std::string reveal;
  std::map<std::string, Guard> guards;
  std::vector<engine::Highlight> flashes;
  std::vector<Piece> top;  // over the reveal button (a first visit's panel, the outside links)
};

// The room's placements: backdrop, views, props, ways, cover, reveal button, top.
std::vector<rt::Placement> room(const Room& r);

// Rooms main1, main2, .. in order.
void addRooms(engine::LevelSpec& s, const std::vector<Room>& rooms);

// A way on that stands open once `trigger` is set (on every entry it goes straight to its last
// frame `last`), holding `contents` (its scene button); `openCaption` empty: "Open <caption>".
rt::Placement openingWay(const std::string& name, const std::string& trigger, int last,
                         std::vector<rt::Placement> contents, rt::Rect box, const std::string& caption,
                         const std::string& openCaption = {});

// A view button with its highlight, as a piece (one that stands outside the reading order).
std::vector<rt::Placement> viewButton(int n, rt::Rect box, const std::string& caption);

}  // namespace levels::kit
