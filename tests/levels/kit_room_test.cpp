// A room table: its placements come in the order of its fields, its views take the reading-order
// slots and its ways the way-on column unless they give a box, and its reveal button flashes what
// the room holds before it (or the room's own list, in that order).
#include <gtest/gtest.h>

#include "engine/kinds/hotspot_reveal_button.h"
#include "levels/kit/kit.h"

namespace levels::test {
namespace {

using kit::Room;

// Keeps the order and any duplicates, so comparing the result checks both the sequence and the
// number of placements.
std::vector<std::string> names(const std::vector<rt::Placement>& place) {
  std::vector<std::string> out;
  for (const auto& p : place) out.push_back(p.name);
  return out;
}

// Returns the first match as a reference into the caller's vector. A temporary vector may be
// passed only when the result is used up within the same expression, as the flashes(named(...))
// calls do.
const rt::Placement& named(const std::vector<rt::Placement>& place, const std::string& name) {
  for (const auto& p : place)
    if (p.name == name) return p;
  // Throwing lets a missing name fail the test, as there is no placement to return a reference to.
  throw std::out_of_range(name);
}

bool same(rt::Rect a, rt::Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Each highlight with the flags it waits on: those that must stay unset (its own and its guard's).
std::vector<std::pair<std::string, std::string>> flashes(const rt::Placement& reveal) {
  // If the placement makes some other kind of clip the cast gives null and the list stays empty,
  // so the caller's comparison fails without a null being followed.
  auto clip = std::dynamic_pointer_cast<engine::HotspotRevealButton>(reveal.make());
  std::vector<std::pair<std::string, std::string>> out;
  if (clip)
    for (const auto& h : clip->params().highlights) {
      // Joins the highlight's own flag and the guard's with single spaces: "obj_hit1" with a guard
      // on "obj_taken19" would read "obj_hit1 obj_taken19". Flags that a guard wants set are left
      // out.
      std::string unset = h.unlessFlag;
      for (const auto& f : h.when.unset) unset += (unset.empty() ? "" : " ") + f;
      out.push_back({h.name, unset});
    }
  return out;
}

// Mixes entries with and without a box, and one plain view, so that each default and each
// exception shows up in the tests below.
Room sample() {
  return {.title = "The hall", .colour = 0xA9C4D9, .subtitle = "Room 2",
          .views = {{27, "Shelf"}, {8, "Pedestal"}, kit::plainView(9, "Picture"), {4, "Vase", rt::Rect{300, 300, 90, 40}}},
          .props = {kit::highlight("zomhit1", {530, 70, 170, 290}), kit::sign("zm1", {540, 80, 150, 270}, "Door")},
          .ways = {{1, "To the study"}, {3, "To the workshop", rt::Rect{20, 300, 190, 48}}},
          .cover = {kit::sign("cover", {90, 372, 170, 44}, "Cover")},
          .reveal = "open37",
          .top = {kit::sign("panel", {90, 100, 520, 240}, "Welcome")}};
}

TEST(KitRoom, PlacementsComeInTheOrderOfTheTable) {
  // View 9 is a plainView and so has zoom9 but no zom9. The panel in .top follows even the reveal
  // button.
  EXPECT_EQ(names(kit::room(sample())),
            (std::vector<std::string>{"backdrop", "zom27", "zoom27", "zom8", "zoom8", "zoom9", "zom4", "zoom4", "zomhit1",
                                      "zm1", "main1", "main3", "cover", "open37", "panel"}));
}

TEST(KitRoom, ViewsAndWaysStandInReadingOrderUnlessTheyGiveABox) {
  // Held in a variable because named() returns a reference into it.
  const auto place = kit::room(sample());
  struct Case {
    const char* name;
    rt::Rect want;
  };
  const Case cases[] = {
      {"zoom27", kit::slot(0, 0)},       {"zoom8", kit::slot(0, 1)}, {"zoom9", kit::slot(0, 2)},
      {"zom27", kit::around(kit::slot(0, 0), 4)},                    {"zoom4", {300, 300, 90, 40}},
      {"main1", kit::way(0)},            {"main3", {20, 300, 190, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(same(named(place, c.name).box, c.want));
  }
}

TEST(KitRoom, TheRevealButtonFlashesTheRoomsHighlightsOrItsOwnList) {
  Room room = sample();
  // View 9 adds nothing here, having no highlight, and zomhit1 waits on obj_hit1 without being
  // told to.
  EXPECT_EQ(flashes(named(kit::room(room), "open37")),
            (std::vector<std::pair<std::string, std::string>>{
                {"zom27", ""}, {"zom8", ""}, {"zom4", ""}, {"zomhit1", "obj_hit1"}}));
  room.guards = {{"zomhit1", kit::whileNoneSet({"obj_taken19"})}};
  // The expected text is "obj_taken19" alone, so a guard replaces the drop target's own flag and
  // is not added to it. back() works because zomhit1 is the room's last highlight.
  EXPECT_EQ(flashes(named(kit::room(room), "open37")).back(), (std::pair<std::string, std::string>{"zomhit1", "obj_taken19"}));
  // The guard from above is still set, yet zomhit1 is expected to wait on obj_hit1: the room's own
  // list is taken as written.
  room.flashes = {{"zom8"}, {"zomhit1", "obj_hit1"}, {"zom27"}};
  EXPECT_EQ(flashes(named(kit::room(room), "open37")),
            (std::vector<std::pair<std::string, std::string>>{{"zom8", ""}, {"zomhit1", "obj_hit1"}, {"zom27", ""}}));
}

TEST(KitRoom, RoomsAreTheScenesInOrder) {
  engine::LevelSpec spec;
  Room second = sample();
  second.views = {{5, "Desk"}};
  kit::addRooms(spec, {sample(), second});
  // Checked first because operator[] below would quietly add an empty place for a missing key.
  ASSERT_EQ(spec.places.count("main1") + spec.places.count("main2"), 2u);
  EXPECT_EQ(spec.places.count("main3"), 0u);
  EXPECT_EQ(names(spec.places["main1"]), names(kit::room(sample())));
  EXPECT_EQ(names(spec.places["main2"]), names(kit::room(second)));
}

}  // namespace
}  // namespace levels::test
