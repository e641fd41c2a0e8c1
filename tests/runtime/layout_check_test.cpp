// The layout check finds each kind of fault a player would meet, names the texts, and keeps quiet
// about a clean layout and about text hidden under a panel drawn later.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/headless/layout_check.h"
#include "runtime/pointer_event.h"

namespace rt::test {
namespace {

// One line of text for drawing(): its box in stage coordinates, its font size and its colour as a
// hex number.
struct Text {
  std::string text;
  Rect box;
  double size;
  unsigned ink;
};

// A stage-sized clip drawing a dark ground, then its texts, then an opaque panel if given.
ClipPtr drawing(const std::vector<Text>& texts, Rect panel = {}) {
  auto clip = std::make_shared<Clip>();
  clip->setBox({0, 0, 800, 480});
  // Texts and panel are captured by value because the art runs later, when the checker draws the
  // clip and the caller's temporary vector is gone.
  clip->art = [texts, panel](const Clip&, Canvas& c) {
    c.fillRect({0, 0, 800, 480}, Colour::hex(0x202838));
    for (const Text& t : texts) c.text(t.text, t.box, t.size, Colour::hex(t.ink));
    if (!panel.empty()) c.fillRect(panel, Colour::hex(0x405060));
  };
  return clip;
}

// Looks for a part of a message, so a case passes even if the layout gives further faults beside
// the expected one.
bool says(const std::vector<std::string>& faults, const std::string& part) {
  for (const auto& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

// Joins the faults for the failure message, so a failed check shows what was really reported.
std::string all(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += f + "\n";
  return out;
}

TEST(LayoutCheck, ACleanLayoutHasNoFaults) {
  auto clip = drawing({{"Choose a level", {20, 20, 400, 44}, 30, 0xE8C66A},
                       {"Open the walkthrough for 25 coins?", {200, 200, 400, 60}, 18, 0xFFFFFF}});
  auto faults = checkLayout(*clip, "clean");
  EXPECT_TRUE(faults.empty()) << all(faults);
}

// Each case breaks one rule on an otherwise plain ground and expects the message to quote the
// text. The prefix "spot" is the name handed to checkLayout. In the last two cases the boxes span
// x 760 to 960 and 700 to 900 on a stage 800 wide, so a text partly outside is reported like one
// further out.
TEST(LayoutCheck, EachFaultIsFoundAndNamed) {
  struct Case {
    const char* what;
    std::vector<Text> texts;
    std::string says;
  } cases[] = {
      {"a word wider than its box", {{"Dustbin", {100, 100, 50, 60}, 18, 0xFFFFFF}},
       "spot: \"Dustbin\" breaks inside the word \"Dustbin\""},
      {"lines taller than the box", {{"No music at all here", {100, 100, 90, 24}, 20, 0xFFFFFF}},
       "spot: \"No music at all here\" runs out of its box"},
      {"two texts on one spot",
       {{"Continue", {100, 100, 200, 40}, 22, 0xFFFFFF}, {"1275", {150, 100, 200, 40}, 22, 0xFFFFFF}},
       "spot: \"Continue\" and \"1275\" overlap"},
      {"near-black on navy", {{"Quindaris", {100, 100, 400, 80}, 48, 0x1E2430}},
       "spot: \"Quindaris\" hardly stands out from what is behind it"},
      {"off the stage", {{"Far right", {760, 100, 200, 40}, 22, 0xFFFFFF}}, "spot: \"Far right\" runs off the stage"},
      {"half off the stage", {{"Far right", {700, 100, 200, 40}, 22, 0xFFFFFF}},
       "spot: \"Far right\" runs off the stage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto faults = checkLayout(*drawing(c.texts), "spot");
    EXPECT_TRUE(says(faults, c.says)) << all(faults);
  }
}

TEST(LayoutCheck, TextUnderAPanelDrawnLaterCountsNeitherAsShownNorAsOverlapping) {
  // This text would fail twice if it counted: its word is too wide for the box, and its ink equals
  // the ground's colour. The panel covers x and y from 60 to 260, which takes in the whole box, so
  // neither fault may appear.
  auto clip = drawing({{"Dustbin", {100, 100, 50, 60}, 18, 0x202838}}, {60, 60, 200, 200});
  EXPECT_TRUE(checkLayout(*clip, "covered").empty());
  auto panel = std::make_shared<Clip>();
  panel->setBox({0, 0, 800, 480});
  panel->art = [](const Clip&, Canvas& c) {
    c.fillRect({80, 80, 300, 100}, Colour::hex(0x405060));
    c.text("Options", {80, 90, 300, 40}, 24, Colour::hex(0xFFFFFF));
  };
  // The text's box reaches x 400 while the panel's fill ends at 380, and still no cut is expected:
  // the box standing out by 20 is not enough for a fault. "Options" lies over the same place
  // without counting as an overlap.
  auto under = drawing({{"Level select", {100, 90, 300, 40}, 24, 0xFFFFFF}});
  under->addChild(panel);
  auto faults = checkLayout(*under, "panel");
  EXPECT_TRUE(faults.empty()) << all(faults);
}

// A tappable clip at `box` with a face of `form` and a label in a box of the face's size.
ClipPtr control(const std::string& name, Rect box, const std::string& label, double size, bool oval = false) {
  auto clip = std::make_shared<Clip>();
  clip->setName(name);
  clip->setBox(box);
  // The click handler does nothing; having it is what makes the clip a control for the checker. It
  // is keyed by "tap", so a test can take it off again.
  clip->on(PointerType::Click, "tap", [](PointerEvent&) {});
  // Face and label both use the clip's local box, so the margin around the label depends only on
  // the box, the font size and the form of the face.
  clip->art = [label, size, oval](const Clip& c, Canvas& canvas) {
    if (oval)
      canvas.fillEllipse(c.localBox(), Colour::hex(0x3A6EA5));
    else
      canvas.fillRoundRect(c.localBox(), 8, Colour::hex(0x3A6EA5));
    canvas.text(label, c.localBox(), size, Colour::hex(0xFFFFFF));
  };
  return clip;
}

// A bare stage-sized parent, for tests that add their own clips on top.
ClipPtr ground() { return drawing({}); }

TEST(LayoutCheck, WhatLiesOverTextsAndControlsIsFoundAndNamed) {
  struct Case {
    const char* what;
    // Each case holds a function instead of a finished clip, so its tree is built only when its
    // turn comes and is shared with no other case.
    std::function<ClipPtr()> make;
    std::string says;
  } cases[] = {
      {"a text cut by a panel drawn over half of it",
       [] { return drawing({{"A lid with a slot", {100, 100, 300, 40}, 20, 0xFFFFFF}}, {250, 60, 200, 200}); },
       "spot: \"A lid with a slot\" is cut by something drawn over it"},
      {"a text too small to read", [] { return drawing({{"Iron spring", {100, 100, 200, 40}, 8, 0xFFFFFF}}); },
       "spot: \"Iron spring\" is too small to read"},
      {"a label touching its button's edges",
       [] {
         auto g = ground();
         g->addChild(control("go", {100, 100, 120, 30}, "To the workshop", 18));
         return g;
       },
       "spot: \"To the workshop\" has no margin inside its control"},
      {"a label reaching past its round socket's curve",
       [] {
         auto g = ground();
         g->addChild(control("socket", {100, 100, 70, 40}, "Socket", 18, true));
         return g;
       },
       "spot: \"Socket\" has no margin inside its control"},
      {"a label past the curve of a face that takes no tap (a filled socket)",
       [] {
         auto g = ground();
         auto socket = control("socket", {100, 100, 64, 64}, "Clue piece", 11, true);
         // Without its handler the socket is no longer a control, but its face must still hold the
         // label. The message then names the clip, "inside socket", instead of saying "its
         // control".
         socket->off(PointerType::Click, "tap");
         g->addChild(socket);
         return g;
       },
       "spot: \"Clue piece\" has no margin inside socket"},
      {"two close buttons on top of each other",
       [] {
         // The buttons cover x 600 to 644 and 610 to 654, and y 40 to 84 and 50 to 94, so they
         // share a square of 34 by 34.
         auto g = ground();
         g->addChild(control("close_a", {600, 40, 44, 44}, "X", 20));
         g->addChild(control("close_b", {610, 50, 44, 44}, "X", 20));
         return g;
       },
       "spot: the controls close_a and close_b overlap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto faults = checkLayout(*c.make(), "spot");
    EXPECT_TRUE(says(faults, c.says)) << all(faults);
  }
}

TEST(LayoutCheck, AClipKeptOutOfABandIsFoundThereAndOthersMayDrawThere) {
  auto g = ground();
  auto room = std::make_shared<Clip>();
  room->setName("room");
  // The fill spans x 500 to 760 and so goes 54 into the band, which starts at 706. The room has no
  // box set, so the fault has to come from what is drawn.
  room->art = [](const Clip&, Canvas& c) { c.fillRect({500, 100, 260, 200}, Colour::hex(0x806040)); };
  auto bar = std::make_shared<Clip>();
  bar->setName("bar");
  bar->art = [](const Clip&, Canvas& c) { c.fillRect({710, 0, 90, 480}, Colour::hex(0x404040)); };
  g->addChild(room);
  g->addChild(bar);
  LayoutRules rules;
  rules.reserved = {{"the inventory column", {706, 0, 94, 480}}};
  // The rule applies just to clips this function picks. The bar fills x 710 to 800, wholly within
  // the band, and exactly one fault is expected, so it must go unreported.
  rules.keptOut = [](const Clip& c) { return c.name() == "room"; };
  auto faults = checkLayout(*g, "spot", "", rules);
  ASSERT_EQ(faults.size(), 1u) << all(faults);
  EXPECT_TRUE(says(faults, "spot: room reaches into the inventory column")) << all(faults);
}

TEST(LayoutCheck, ButtonsWithRoomAroundTheirLabelsAndAButtonOnItsPanelPass) {
  auto g = ground();
  // The panel is itself a control, with an empty label, and holds two others. Controls nested in
  // one another must not be taken for overlapping ones, unlike the two sibling close buttons
  // above.
  auto panel = control("panel", {100, 60, 400, 300}, "", 18);
  panel->addChild(control("ok", {40, 200, 160, 50}, "Buy (25)", 18));
  panel->addChild(control("round", {240, 190, 80, 80}, "Go", 18, true));
  g->addChild(panel);
  auto faults = checkLayout(*g, "clean");
  EXPECT_TRUE(faults.empty()) << all(faults);
}

// A panel clip with its face, and a key picture as its child at `key` (the panel's own coordinates).
ClipPtr panelWithKey(Rect key) {
  // The panel and key take no clicks, so the rules for controls stay out of these tests. The panel
  // is 200 by 160 and the key's place is counted from its top left corner.
  auto panel = std::make_shared<Clip>();
  panel->setName("box");
  panel->setBox({100, 100, 200, 160});
  panel->art = [](const Clip& c, Canvas& canvas) { canvas.fillRect(c.localBox(), Colour::hex(0x806040)); };
  auto picture = std::make_shared<Clip>();
  picture->setName("key");
  picture->setBox(key);
  picture->art = [](const Clip& c, Canvas& canvas) { canvas.fillRoundRect(c.localBox(), 6, Colour::hex(0xE8C547)); };
  panel->addChild(picture);
  auto g = ground();
  g->addChild(panel);
  return g;
}

TEST(LayoutCheck, AShapeCrossingTheEdgeOfThePanelItSitsOnIsFound) {
  // The key spans x 150 to 240 on a panel 200 wide, so 40 of its 90 stand out over the right edge.
  auto faults = checkLayout(*panelWithKey({150, 40, 90, 60}), "spot");
  ASSERT_EQ(faults.size(), 1u) << all(faults);
  EXPECT_TRUE(says(faults, "spot: box.key is drawn over the edge of box")) << all(faults);
}

TEST(LayoutCheck, AShapeWithinItsPanelOrBesideItOrHighlightedAroundItPasses) {
  struct Case {
    const char* what;
    std::function<ClipPtr()> make;
  } cases[] = {
      {"a key well inside its panel", [] { return panelWithKey({50, 40, 90, 60}); }},
      {"a key laid beside its panel, touching none of it", [] { return panelWithKey({220, 40, 90, 60}); }},
      {"a faint glow reaching past the panel",
       [] {
         // In this case and the next the key sits properly inside, so a fault could only come from
         // the highlight added around it.
         auto g = panelWithKey({50, 40, 90, 60});
         auto glow = std::make_shared<Clip>();
         glow->setBox({-10, -10, 220, 180});
         glow->art = [](const Clip& c, Canvas& canvas) { canvas.fillRect(c.localBox(), Colour{255, 255, 160, 60}); };
         // The panel is the ground's only child, so front() is the panel, and the glow's offsets
         // of -10 count from the panel's corner.
         g->children().front()->addChild(glow);
         return g;
       }},
      {"a ring stroked around the panel",
       [] {
         auto g = panelWithKey({50, 40, 90, 60});
         auto ring = std::make_shared<Clip>();
         ring->setBox({-6, -6, 212, 172});
         ring->art = [](const Clip& c, Canvas& canvas) { canvas.strokeRoundRect(c.localBox(), 8, Colour::hex(0xFFE080), 3); };
         g->children().front()->addChild(ring);
         return g;
       }},
      {"a clip on the stage's own ground", [] {
         auto g = ground();
         auto wide = std::make_shared<Clip>();
         // The shape crosses the stage's left edge, from x -20 to 80. Its parent is the full-stage
         // ground, and going over that edge is not a fault as it is for a panel.
         wide->art = [](const Clip&, Canvas& canvas) { canvas.fillRect({-20, 100, 100, 60}, Colour::hex(0x806040)); };
         g->addChild(wide);
         return g;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto faults = checkLayout(*c.make(), "clean");
    EXPECT_TRUE(faults.empty()) << all(faults);
  }
}

TEST(LayoutCheck, ContrastFollowsTheUsualRatio) {
  // Black and white give the largest ratio there is, (1 + 0.05) / (0 + 0.05) = 21 in the WCAG
  // formula; equal colours give 1, the smallest.
  EXPECT_NEAR(contrastRatio(Colour::hex(0x000000), Colour::hex(0xFFFFFF)), 21, 0.01);
  EXPECT_NEAR(contrastRatio(Colour::hex(0x777777), Colour::hex(0x777777)), 1, 0.01);
}

}  // namespace
}  // namespace rt::test
