/*
 * Turns a room's table into the flat list of placements for a scene and files it in the level
 * under main1, main2 and so on. room() appends to one vector step by step, so the order of its
 * steps decides both what is drawn on top and which highlights revealButton() finds. openingWay()
 * and viewButton() make parts that a table can list as pieces.
 */
#include "levels/kit/room.h"

#include <utility>

#include "engine/caption_button.h"
#include "engine/kinds/flag_gate.h"
#include "levels/kit/places.h"

namespace levels::kit {
namespace {

void add(std::vector<rt::Placement>& place, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) place.insert(place.end(), piece.placements.begin(), piece.placements.end());
}

}  // namespace

Piece::Piece(rt::Placement placement) : placements{std::move(placement)} {}
Piece::Piece(std::vector<rt::Placement> placements) : placements(std::move(placements)) {}

View plainView(int n, std::string caption) { return {n, std::move(caption), {}, false}; }

std::vector<rt::Placement> viewButton(int n, rt::Rect box, const std::string& caption) {
  std::vector<rt::Placement> out;
  viewButton(out, n, box, caption);
  return out;
}

rt::Placement openingWay(const std::string& name, const std::string& trigger, int last,
                         std::vector<rt::Placement> contents, rt::Rect box, const std::string& caption,
                         const std::string& openCaption) {
  engine::FlagGateParams p;
  p.trigger = {trigger};
  p.form = engine::FlagGateParams::Jump;
  p.last = last;
  p.caption = caption;
  p.openCaption = openCaption;
  p.contents = std::move(contents);
  return engine::flagGate(box, p, name);
}

std::vector<rt::Placement> room(const Room& r) {
  std::vector<rt::Placement> place{backdrop(r.title, r.colour, r.subtitle.line)};
  for (std::size_t k = 0; k < r.views.size(); ++k) {
    const View& view = r.views[k];
    // The index also counts views that bring their own `at`, so such a view leaves its slot empty:
    // the view at k = 4 stands in slot(1, 1) even when an earlier one is placed by hand.
    const rt::Rect at = view.at.value_or(slot(static_cast<int>(k / 3), static_cast<int>(k % 3)));
    if (view.highlighted)
      viewButton(place, view.n, at, view.caption);
    else
      place.push_back(engine::captionButton("zoom" + std::to_string(view.n), at, view.caption));
  }
  add(place, r.props);
  for (std::size_t k = 0; k < r.ways.size(); ++k) {
    const Way& w = r.ways[k];
    place.push_back(sceneButton(w.n, w.at.value_or(way(static_cast<int>(k))), w.caption));
  }
  add(place, r.cover);
  // Highlights that come in with `top` are not in the list yet, so revealButton() does not flash
  // them. When `flashes` is given, `guards` is not read.
  if (r.flashes.empty())
    revealButton(place, r.reveal, r.guards);
  else
    place.push_back(named<engine::HotspotRevealButton>(r.reveal, {20, 368, 52, 52},
                                                       engine::HotspotRevealParams{r.reveal, r.flashes, 52, 52}));
  add(place, r.top);
  return place;
}

void addRooms(engine::LevelSpec& s, const std::vector<Room>& rooms) {
  for (std::size_t k = 0; k < rooms.size(); ++k) s.places["main" + std::to_string(k + 1)] = room(rooms[k]);
}

}  // namespace levels::kit
