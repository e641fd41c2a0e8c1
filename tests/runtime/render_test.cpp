// What the renderer must show: shapes where they belong, hidden clips absent, alpha and glow
// applied, text visible, and the stage keeping its proportions at any output size (bars beside or
// above it).
// Checks look at regions of pixels, never at whole golden images.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/text_field.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

const Colour kWhite = Colour::hex(0xFFFFFF);
const Colour kRed = Colour::hex(0xD02020);
const Colour kBlue = Colour::hex(0x2040C0);
const Colour kGreen = Colour::hex(0x20A040);
const Colour kBlack = Colour::hex(0x000000);

::testing::AssertionResult near(Colour got, Colour want, int tolerance = 3) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
           << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
  return ::testing::AssertionSuccess();
}

int darkPixels(OffscreenCanvas& canvas, Rect r) {
  int count = 0;
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x) {
      const Colour c = canvas.pixel(x, y);
      if (c.r + c.g + c.b < 300) ++count;
    }
  return count;
}

class RenderTest : public RuntimeTest {
 protected:
  // A clip whose art is one shape in its box.
  ClipPtr shape(const std::string& name, Rect r, std::function<void(const Clip&, Canvas&)> art,
                Clip* parent = nullptr) {
    auto c = box(name, r, parent);
    c->art = std::move(art);
    return c;
  }
  ClipPtr solid(const std::string& name, Rect r, Colour colour, Clip* parent = nullptr) {
    return shape(name, r, [colour](const Clip& c, Canvas& cv) { cv.fillRect(c.localBox(), colour); },
                 parent);
  }
  void render(OffscreenCanvas& canvas) {
    canvas.clear(kWhite);
    renderTree(stage(), canvas);
  }
};

TEST_F(RenderTest, SceneShowsWhatMustBeSeen) {
  solid("red", {20, 20, 100, 60}, kRed);
  shape("ellipse", {200, 20, 100, 100},
        [](const Clip& c, Canvas& cv) { cv.fillEllipse(c.localBox(), kBlue); });
  shape("rounded", {340, 20, 100, 100},
        [](const Clip& c, Canvas& cv) { cv.fillRoundRect(c.localBox(), 30, kGreen); });
  auto label = std::make_shared<TextField>("Escape 42");
  label->setBox({480, 20, 240, 60});
  label->fontSize = 32;
  label->colour = 0x000000;
  stage().addChild(label);

  auto hidden = solid("hidden", {20, 200, 80, 80}, kGreen);
  solid("hiddenChild", {10, 10, 20, 20}, kRed, hidden.get());
  hidden->visible = false;

  auto half = solid("half", {140, 200, 80, 80}, kBlack);
  half->alpha = 0.5;
  auto outer = box("outer", {260, 200, 80, 80});
  outer->alpha = 0.5;
  auto inner = solid("inner", {0, 0, 80, 80}, kBlack, outer.get());
  inner->alpha = 0.5;

  // A glowing box on a dark backdrop: the halo lightens the backdrop next to the box only.
  solid("backdrop", {400, 180, 200, 140}, kBlack);
  auto lit = solid("lit", {460, 220, 80, 60}, kBlue);
  lit->glow = Glow{0xFFFFFF, 4};

  // The later sibling is drawn over the earlier one.
  solid("under", {640, 200, 80, 80}, kRed);
  solid("over", {680, 200, 80, 80}, kGreen);

  OffscreenCanvas canvas;
  render(canvas);

  EXPECT_TRUE(near(canvas.pixel(70, 50), kRed));
  EXPECT_TRUE(near(canvas.pixel(19, 50), kWhite)) << "nothing left of the red box";
  EXPECT_TRUE(near(canvas.pixel(250, 70), kBlue)) << "ellipse centre";
  EXPECT_TRUE(near(canvas.pixel(203, 23), kWhite)) << "ellipse leaves its box's corners empty";
  EXPECT_TRUE(near(canvas.pixel(390, 70), kGreen)) << "rounded box centre";
  EXPECT_TRUE(near(canvas.pixel(343, 23), kWhite)) << "rounded corner";
  EXPECT_TRUE(near(canvas.pixel(342, 70), kGreen)) << "straight side of the rounded box";

  EXPECT_GT(darkPixels(canvas, {480, 20, 240, 60}), 150) << "text is drawn in its box";
  EXPECT_EQ(darkPixels(canvas, {480, 0, 240, 20}), 0) << "and stays out of the band above";

  EXPECT_TRUE(near(canvas.pixel(60, 240), kWhite)) << "a hidden clip and its children are absent";
  EXPECT_TRUE(near(canvas.pixel(45, 225), kWhite));
  EXPECT_TRUE(near(canvas.pixel(180, 240), Colour{128, 128, 128})) << "alpha 0.5";
  EXPECT_TRUE(near(canvas.pixel(300, 240), Colour{191, 191, 191})) << "alpha multiplies down the tree";

  const Colour halo = canvas.pixel(457, 250);
  EXPECT_GT(halo.r, 80) << "the glow lightens the backdrop next to the box";
  EXPECT_TRUE(near(canvas.pixel(500, 250), kBlue)) << "the glow is under the clip's own art";
  EXPECT_TRUE(near(canvas.pixel(420, 250), kBlack)) << "the glow stays close to the box";

  EXPECT_TRUE(near(canvas.pixel(700, 240), kGreen));
  EXPECT_TRUE(near(canvas.pixel(660, 240), kRed));

  const auto dir = freshTempDir("escape-render");
  const auto file = dir / "scene.png";
  ASSERT_TRUE(canvas.savePng(file));
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, ParentTransformsPlaceChildren) {
  // A parent at (100, 100) scaled 2 x 0.5 holds a 20 x 40 child at (10, 20): on the stage it
  // covers x 120..160, y 110..130.
  auto parent = box("parent", {100, 100, 0, 0});
  parent->scaleX = 2;
  parent->scaleY = 0.5;
  solid("child", {10, 20, 20, 40}, kRed, parent.get());
  OffscreenCanvas canvas;
  render(canvas);
  EXPECT_TRUE(near(canvas.pixel(121, 111), kRed));
  EXPECT_TRUE(near(canvas.pixel(158, 128), kRed));
  EXPECT_TRUE(near(canvas.pixel(118, 120), kWhite));
  EXPECT_TRUE(near(canvas.pixel(162, 120), kWhite));
  EXPECT_TRUE(near(canvas.pixel(140, 108), kWhite));
  EXPECT_TRUE(near(canvas.pixel(140, 132), kWhite));
}

TEST_F(RenderTest, CentredBoxDrawsAroundTheOrigin) {
  auto c = solid("centred", {200, 200, 40, 40}, kBlue);
  c->ox = -20;
  c->oy = -20;
  OffscreenCanvas canvas;
  render(canvas);
  EXPECT_TRUE(near(canvas.pixel(185, 185), kBlue));
  EXPECT_TRUE(near(canvas.pixel(225, 225), kWhite));
}

// The stage keeps its proportions at any output size: one scale, the largest that fits, the
// stage centred with black bars beside or above it, and nothing drawn reaching the bars.
struct FitCase {
  int width, height;
};
class LetterboxTest : public RenderTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LetterboxTest, StageRectMapsToDeviceRectWithOneScale) {
  const auto [w, h] = GetParam();
  solid("box", {100, 100, 50, 40}, kRed);
  solid("past the edge", {-50, -50, 60, 60}, kBlue);  // mostly off the stage
  OffscreenCanvas canvas(w, h);
  render(canvas);
  const double scale = std::min(w / 800.0, h / 480.0);
  const int offX = int((w - 800 * scale) / 2), offY = int((h - 480 * scale) / 2);
  auto at = [&](double x, double y) { return canvas.pixel(int(offX + x * scale), int(offY + y * scale)); };
  EXPECT_TRUE(near(at(101, 101), kRed));
  EXPECT_TRUE(near(at(148, 138), kRed));
  EXPECT_TRUE(near(at(97, 110), kWhite));
  EXPECT_TRUE(near(at(152, 110), kWhite));
  EXPECT_TRUE(near(at(110, 97), kWhite));
  EXPECT_TRUE(near(at(110, 142), kWhite));
  EXPECT_TRUE(near(at(5, 5), kBlue));
  if (offX > 2) {
    EXPECT_TRUE(near(canvas.pixel(offX / 2, h / 2), kBlack)) << "a bar at the side";
    EXPECT_TRUE(near(canvas.pixel(offX - 1, offY + 5), kBlack)) << "the blue box stops at the stage's edge";
    EXPECT_TRUE(near(canvas.pixel(w - 1 - offX / 2, h / 2), kBlack));
  }
  if (offY > 2) {
    EXPECT_TRUE(near(canvas.pixel(w / 2, offY / 2), kBlack)) << "a bar above";
    EXPECT_TRUE(near(canvas.pixel(offX + 5, offY - 1), kBlack)) << "the blue box stops at the stage's edge";
    EXPECT_TRUE(near(canvas.pixel(w / 2, h - 1 - offY / 2), kBlack));
  }
  EXPECT_EQ(canvas.outputWidth(), w);
  EXPECT_EQ(canvas.outputHeight(), h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxTest,
                         ::testing::Values(FitCase{800, 480}, FitCase{1600, 480}, FitCase{400, 960},
                                           FitCase{1280, 720}, FitCase{1000, 700}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// A round button stays round and a text keeps its shape: the same label and disc are as large
// at 1600 x 480 (bars at the sides) as at 800 x 480, and twice as large at 1600 x 960.
TEST_F(RenderTest, ShapesAndTextKeepTheirProportions) {
  auto label = std::make_shared<TextField>("WWWW");
  label->setBox({100, 100, 300, 60});
  label->fontSize = 30;
  label->colour = 0;
  stage().addChild(label);
  shape("disc", {500, 100, 100, 100}, [](const Clip& c, Canvas& cv) { cv.fillEllipse(c.localBox(), kRed); });
  struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
  };
  // The ink of one kind, read inside the stage's box only (the bars are black too).
  auto inkOf = [](OffscreenCanvas& canvas, int left, int right, auto isInk) {
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = left; x < right; ++x)
        if (isInk(canvas.pixel(x, y))) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  };
  auto dark = [](Colour c) { return c.r < 100 && c.g < 100 && c.b < 100; };
  auto red = [](Colour c) { return c.r > 200 && c.g < 80 && c.b < 80; };
  OffscreenCanvas plain(800, 480), wide(1600, 480), big(1600, 960);
  for (OffscreenCanvas* c : {&plain, &wide, &big}) render(*c);
  const Ink text = inkOf(plain, 0, 800, dark), disc = inkOf(plain, 0, 800, red);
  ASSERT_GT(text.width(), 40);
  EXPECT_NEAR(disc.width(), disc.height(), 2) << "round at the stage's own size";

  const Ink wideText = inkOf(wide, 400, 1200, dark), wideDisc = inkOf(wide, 400, 1200, red);
  EXPECT_NEAR(wideDisc.width(), disc.width(), 1) << "as large between bars";
  EXPECT_NEAR(wideDisc.height(), disc.height(), 1);
  EXPECT_NEAR(wideDisc.left, disc.left + 400, 1) << "centred";
  EXPECT_NEAR(wideText.width(), text.width(), 2);
  EXPECT_NEAR(wideText.height(), text.height(), 2);

  const Ink bigText = inkOf(big, 0, 1600, dark), bigDisc = inkOf(big, 0, 1600, red);
  EXPECT_NEAR(bigDisc.width(), 2 * disc.width(), 3);
  EXPECT_NEAR(bigDisc.height(), 2 * disc.height(), 3);
  EXPECT_NEAR(bigText.width(), 2 * text.width(), 6);
  EXPECT_NEAR(bigText.height(), 2 * text.height(), 6);
}

TEST_F(RenderTest, StrokesDrawOutlinesOnly) {
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    Point onLine, inside;
  } cases[] = {
      {"rect", [](Canvas& c) { c.strokeRect({100, 100, 100, 80}, kRed, 4); }, {100, 140}, {150, 140}},
      {"round rect", [](Canvas& c) { c.strokeRoundRect({100, 100, 100, 80}, 20, kRed, 4); },
       {100, 140}, {150, 140}},
      {"ellipse", [](Canvas& c) { c.strokeEllipse({100, 100, 100, 80}, kRed, 4); }, {100, 140},
       {150, 140}},
      {"line", [](Canvas& c) { c.line({100, 140}, {200, 140}, kRed, 5); }, {150, 141}, {150, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OffscreenCanvas canvas;
    canvas.clear(kWhite);
    c.draw(canvas);
    EXPECT_TRUE(near(canvas.pixel(int(c.onLine.x), int(c.onLine.y)), kRed));
    EXPECT_TRUE(near(canvas.pixel(int(c.inside.x), int(c.inside.y)), kWhite));
  }
}

TEST_F(RenderTest, TranslucentStrokeRectDoesNotDarkenItsCorners) {
  // The four bands of a stroke must not overlap: with alpha, an overlap shows as a darker corner.
  OffscreenCanvas canvas;
  canvas.clear(kWhite);
  canvas.strokeRect({100, 100, 100, 80}, Colour{0, 0, 0, 128}, 6);
  EXPECT_TRUE(near(canvas.pixel(99, 99), canvas.pixel(99, 140)));
  EXPECT_TRUE(near(canvas.pixel(199, 179), canvas.pixel(150, 179)));
}

TEST_F(RenderTest, StateStackRestoresTransformAndAlpha) {
  OffscreenCanvas canvas;
  canvas.clear(kWhite);
  canvas.push();
  canvas.translate(300, 0);
  canvas.multiplyAlpha(0.5);
  canvas.push();
  canvas.scale(3, 3);
  canvas.pop();
  canvas.fillRect({0, 0, 10, 10}, kBlack);  // at x 300, half alpha, not scaled
  canvas.pop();
  canvas.pop();  // one pop too many keeps the base state
  canvas.fillRect({0, 0, 10, 10}, kBlack);
  EXPECT_TRUE(near(canvas.pixel(305, 5), Colour{128, 128, 128}));
  EXPECT_TRUE(near(canvas.pixel(315, 5), kWhite));
  EXPECT_TRUE(near(canvas.pixel(5, 5), kBlack));
  EXPECT_DOUBLE_EQ(canvas.currentAlpha(), 1.0);
}

TEST_F(RenderTest, TextCacheStaysBounded) {
  OffscreenCanvas canvas;
  canvas.clear(kWhite);
  for (int i = 0; i < int(SdlCanvas::kTextCacheLimit) + 100; ++i)
    canvas.text("label " + std::to_string(i), {0, 0, 200, 30}, 14, kBlack);
  EXPECT_LE(canvas.cachedTexts(), SdlCanvas::kTextCacheLimit);
  // A text drawn again after eviction still shows.
  canvas.clear(kWhite);
  canvas.text("label 0", {0, 0, 200, 30}, 14, kBlack);
  EXPECT_GT(darkPixels(canvas, {0, 0, 200, 30}), 20);
}

// The canvas keeps one font per face and sets it to each size a text needs: a text made after
// texts and widths at other sizes (both faces) looks and measures as when its size came first.
TEST_F(RenderTest, TextLooksTheSameWhateverSizesCameBefore) {
  const Rect box{20, 20, 400, 60};
  OffscreenCanvas first;
  first.clear(kWhite);
  const double width = first.textWidth("Lamp panel", 22, false);
  first.text("Lamp panel", box, 22, kBlack, Align::Left);
  first.text("Lamp panel", {20, 100, 400, 60}, 22, kBlack, Align::Left, true);

  OffscreenCanvas after;
  after.clear(kWhite);
  for (const double size : {10.0, 30.0, 14.0, 48.0}) {
    after.text("Press in order", {20, 200, 600, 60}, size, kBlack, Align::Left);
    after.text("Press in order", {20, 300, 600, 60}, size, kBlack, Align::Centre, true);
    EXPECT_GT(after.textWidth("Walkthrough", size, size > 20), 0);
  }
  after.clear(kWhite);
  EXPECT_DOUBLE_EQ(after.textWidth("Lamp panel", 22, false), width);
  after.text("Lamp panel", box, 22, kBlack, Align::Left);
  after.text("Lamp panel", {20, 100, 400, 60}, 22, kBlack, Align::Left, true);

  ASSERT_GT(darkPixels(first, box), 20);
  const std::vector<Colour> want = first.pixels(0, 0, 440, 180), got = after.pixels(0, 0, 440, 180);
  int differing = 0;
  for (std::size_t i = 0; i < want.size(); ++i)
    differing += want[i].r != got[i].r || want[i].g != got[i].g || want[i].b != got[i].b;
  EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, MissingFontDrawsNoTextAndSaysSoOnce) {
  Log::clear();
  OffscreenCanvas canvas(800, 480, FontFiles{"/nonexistent/font.ttf", {}});
  OffscreenCanvas again(800, 480, FontFiles{"/nonexistent/font.ttf", {}});
  EXPECT_FALSE(canvas.hasFont());
  canvas.clear(kWhite);
  canvas.text("hello", {0, 0, 200, 40}, 20, kBlack, Align::Left, true);
  EXPECT_EQ(darkPixels(canvas, {0, 0, 200, 40}), 0);
  int said = 0;
  for (const auto& line : Log::lines()) said += line.find("font not available") != std::string::npos;
  EXPECT_LE(said, 1);
}

// How many of the 800 x 480 pixels of a renderer's surface and of the offscreen canvas are not
// `same`.
template <class Same>
int differingPixels(SDL_Surface* surface, OffscreenCanvas& direct, Same same) {
  const std::vector<Colour> mine = direct.pixels(0, 0, 800, 480);
  SDL_LockSurface(surface);
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) {
      Colour a;
      const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                       y * surface->pitch)[x];
      SDL_GetRGBA(v, surface->format, &a.r, &a.g, &a.b, &a.a);
      differing += !same(a, mine[static_cast<std::size_t>(y * 800 + x)]);
    }
  SDL_UnlockSurface(surface);
  return differing;
}

// The offscreen canvas fills shapes into its pixels itself; a window's canvas has SDL fill the
// same spans. Both must give the same picture.
TEST(CanvasParity, DirectFillsMatchTheRenderersFills) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  auto paint = [](Canvas& c) {
    c.clear(Colour::hex(0xF0E8D8));
    c.fillRect({10.4, 10.6, 200.2, 100.3}, kBlue);
    c.fillRect({100, 50, 300, 200}, Colour::hex(0xD02020, 100));
    c.fillRoundRect({420, 20, 150, 90}, 25, Colour::hex(0x20A040, 180));
    c.fillEllipse({600, 30, 170, 120}, kGreen);
    c.strokeEllipse({600, 200, 170, 120}, Colour::hex(0x000000, 140), 7);
    c.strokeRoundRect({40, 300, 200, 120}, 30, kRed, 5);
    c.strokeRect({300, 300, 120, 100}, Colour::hex(0x101010, 90), 9);
    c.line({450, 300}, {780, 460}, Colour::hex(0x804000), 6);
  };
  {
    SdlCanvas generic(renderer);
    paint(generic);
    generic.flush();
  }
  OffscreenCanvas direct;
  paint(direct);

  EXPECT_EQ(differingPixels(surface, direct, [](Colour a, Colour b) { return bool(near(a, b, 2)); }), 0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The offscreen canvas also copies text into its pixels itself; it must give exactly the pixels,
// alpha included, that the renderer's own copy of the text's texture gives: on opaque stripes of
// many colours and on plain faces, at fractional places, over other text, cut by the canvas's
// edges, and drawn again in a second frame (where a text on the face it stood on before reuses
// its blend).
TEST(CanvasParity, DirectTextMatchesTheRenderersCopyExactly) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  auto paint = [](Canvas& c) {
    c.clear(Colour::hex(0xF0E8D8));
    for (int i = 0; i < 40; ++i) c.fillRect({i * 20.0, 0, 20, 480}, Colour::hex(0x9E3779B9u * (i + 1) & 0xFFFFFF));
    const char* words[] = {"Press in order", "42", "Lamp panel", "g y j Q @ & %", "Walkthrough"};
    for (int i = 0; i < 30; ++i) {
      const Rect box{-40.0 + i * 29.3, -10.0 + i * 16.7, 180.6, 40.2};
      c.text(words[i % 5], box, 10 + i % 19, Colour::hex(0x5BD1E995u * (i + 3) & 0xFFFFFF), Align(i % 3), i % 2 == 0);
      c.text(words[(i + 2) % 5], {box.x + 7.5, box.y + 3.25, box.w, box.h}, 12 + i % 7, kBlack, Align::Left);
    }
    for (int i = 0; i < 6; ++i) {
      const Rect face{100.0 + i * 90, 380, 80, 40};
      c.fillRoundRect(face, 6, i % 2 ? kWhite : Colour::hex(0xE5E9F0));
      c.text(std::to_string(i + 1), face, 22, Colour::hex(0x202020), Align::Centre, true);
    }
  };
  {
    SdlCanvas generic(renderer);
    ASSERT_TRUE(generic.hasFont());
    paint(generic);
    paint(generic);
    generic.flush();
  }
  OffscreenCanvas direct;
  paint(direct);
  paint(direct);
  EXPECT_EQ(differingPixels(surface, direct, [](Colour a, Colour b) {
              return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
            }),
            0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace rt::test
