#include "runtime/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

#include "runtime/log.h"
#include "runtime/shape_cache.h"
#include "runtime/spans.h"
#include "runtime/stage.h"
#include "runtime/sdl/font_engine.h"

namespace rt {
namespace {

const char* const kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLargestFontPixels = 400;

// Missing fonts are reported once per run, not once per frame.
void logOnce(bool& said, const std::string& line) {
  if (said) return;
  said = true;
  Log::line(line);
}
bool fontMissingSaid = false;
bool ttfInitSaid = false;

}  // namespace

struct SdlCanvas::Impl {
  struct FontFace {
    std::filesystem::path file;
    bool usable = false;
    // One open font per face, set to each pixel size as a text needs it: a font opened per size
    // holds its own copy of the face's tables, and the window only sets a size to make a text
    // its cache does not hold.
    TTF_Font* font = nullptr;
    int pixels = 0;
  };
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::unique_ptr<TextPixels> pixels;  // kept only for a back end that copies text itself
  };

  bool ttfReady = false;
  const FontEngine* ttf = nullptr;  // opened with the fonts, on the first text
  bool fontsTried = false;
  FontFiles files;
  FontFace faces[2];  // regular, bold
  std::list<CachedText> lru;  // most recently used first
  std::unordered_map<std::string, std::list<CachedText>::iterator> byKey;
  std::vector<Span> spans;
  std::vector<SDL_Rect> rects;
  ShapeCache shapes;
  std::string textKey;

  ~Impl() {
    for (auto& t : lru) SDL_DestroyTexture(t.texture);
    for (auto& face : faces)
      if (face.font) ttf->CloseFont(face.font);
    if (ttfReady) ttf->Quit();
  }

  // The font library and the two faces, opened on the first text measured or drawn (the first
  // frame has none, so the window does not wait for them).
  void openFonts();

  TTF_Font* font(bool bold, int pixels) {
    openFonts();
    FontFace& face = faces[bold ? 1 : 0];
    if (!face.usable) return nullptr;
    if (face.font && face.pixels == pixels) return face.font;
    if (!face.font) {
      face.font = ttf->OpenFont(face.file.c_str(), pixels);
    } else if (ttf->SetFontSize(face.font, pixels) != 0) {
      return nullptr;
    }
    face.pixels = face.font ? pixels : 0;
    return face.font;
  }

  void drop(std::list<CachedText>::iterator it) {
    SDL_DestroyTexture(it->texture);
    byKey.erase(it->key);
    lru.erase(it);
  }
};

void SdlCanvas::Impl::openFonts() {
  if (fontsTried) return;
  fontsTried = true;
  std::string why;
  ttf = FontEngine::get(&why);
  ttfReady = ttf && ttf->Init() == 0;
  if (!ttfReady) {
    logOnce(ttfInitSaid, "font engine unavailable: " + (ttf ? std::string(TTF_GetError()) : why) +
                             " (text is not drawn)");
    return;
  }
  if (files.regular.empty()) files.regular = kDefaultRegular;
  if (files.bold.empty()) files.bold = files.regular == kDefaultRegular ? kDefaultBold : files.regular;
  const std::filesystem::path paths[2] = {files.regular, files.bold};
  for (int i = 0; i < 2; ++i) {
    faces[i].file = paths[i];
    TTF_Font* probe = ttf->OpenFont(paths[i].c_str(), 18);
    faces[i].usable = probe != nullptr;
    if (probe) {
      faces[i].font = probe;
      faces[i].pixels = 18;
    } else {
      logOnce(fontMissingSaid, "font not available: " + paths[i].string() + " (text is not drawn)");
    }
  }
  // A bold face that cannot be read falls back on the regular one.
  if (!faces[1].usable && faces[0].usable) {
    faces[1].file = faces[0].file;
    faces[1].usable = true;
  }
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), impl_(std::make_unique<Impl>()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fitOutput();
  impl_->files = std::move(fonts);
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::fitOutput() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  outputW_ = w;
  outputH_ = h;
  box_ = Letterbox::fit(w, h);
  deviceScaleX_ = deviceScaleY_ = box_.scale;
  deviceLeft_ = box_.left;
  deviceTop_ = box_.top;
}

bool SdlCanvas::hasFont() const {
  impl_->openFonts();
  return impl_->faces[0].usable;
}
std::size_t SdlCanvas::cachedTexts() const { return impl_->lru.size(); }

void SdlCanvas::clear(Colour c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  fitOutput();
  const Colour stage{c.r, c.g, c.b, 255};
  if (!box_.hasBars()) {
    clearOutput(stage);
    return;
  }
  // The bars, then the stage's own box; nothing drawn after reaches the bars.
  clearOutput(Colour{0, 0, 0, 255});
  const Rect s = box_.stageBox();
  const SDL_Rect inside{static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(std::lround(s.w)),
                        static_cast<int>(std::lround(s.h))};
  SDL_RenderSetClipRect(renderer_, &inside);
  fillSpans({Span{inside.x, inside.y, inside.w, inside.h}}, stage);
}

void SdlCanvas::clearOutput(Colour c) {
  drawHeldBack();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::present() {
  drawHeldBack();
  SDL_RenderPresent(renderer_);
}

void SdlCanvas::flush() {
  drawHeldBack();
  SDL_RenderFlush(renderer_);
}

// Opaque fills skip blending: the software renderer's plain fill is many times faster.
void SdlCanvas::useColour(Colour c) {
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlCanvas::deviceFillRect(const Rect& r, Colour c) {
  // Edges snap to whole pixels, so boxes that share an edge tile without gaps or overlaps; a
  // box thinner than a pixel still shows as one.
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.w));
  int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.y + r.h));
  if (x1 == x0) ++x1;
  if (y1 == y0) ++y1;
  impl_->spans.assign(1, Span{x0, y0, x1 - x0, y1 - y0});
  fillSpans(impl_->spans, c);
}

void SdlCanvas::fillSpans(const std::vector<Span>& spans, Colour c) {
  if (spans.empty()) return;
  drawHeldBack();
  useColour(c);
  std::vector<SDL_Rect>& rects = impl_->rects;
  rects.clear();
  for (const Span& s : spans) rects.push_back({s.x, s.y, s.w, s.h});
  SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
}

namespace {
Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The covered rows of an ARGB8888 surface as runs; nullptr for another format.
std::unique_ptr<TextPixels> textPixelsOf(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  auto out = std::make_unique<TextPixels>();
  out->w = surface->w;
  out->h = surface->h;
  if (SDL_LockSurface(surface) != 0) return nullptr;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    int first = 0, last = surface->w - 1;
    while (first <= last && (row[first] >> 24) == 0) ++first;
    while (last >= first && (row[last] >> 24) == 0) --last;
    if (first > last) continue;
    out->runs.push_back({first, y, last - first + 1, out->pixels.size()});
    out->pixels.insert(out->pixels.end(), row + first, row + last + 1);
  }
  SDL_UnlockSurface(surface);
  return out;
}
}  // namespace

void SdlCanvas::deviceFillRoundRect(const Rect& r, double radius, Colour c) {
  fillSpans(impl_->shapes.spans({ShapeCache::Shape::RoundRect, {r.x, r.y, r.w, r.h, radius}},
                                [&](std::vector<Span>& out) { shapeSpans(r, roundRectExtent(r, radius), out); }),
            c);
}

void SdlCanvas::deviceFillEllipse(const Rect& r, Colour c) {
  fillSpans(impl_->shapes.spans({ShapeCache::Shape::Ellipse, {r.x, r.y, r.w, r.h}},
                                [&](std::vector<Span>& out) { shapeSpans(r, ellipseExtent(r), out); }),
            c);
}

void SdlCanvas::deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width) {
  width = std::max(width, 1.0);
  auto build = [&](std::vector<Span>& out) {
    const Rect outer = grown(r, width / 2), inner = grown(r, -width / 2);
    ringSpans(outer, roundRectExtent(outer, radius + width / 2),
              roundRectExtent(inner, std::max(0.0, radius - width / 2)), out);
  };
  fillSpans(impl_->shapes.spans({ShapeCache::Shape::RoundRing, {r.x, r.y, r.w, r.h, radius, width}}, build), c);
}

void SdlCanvas::deviceStrokeEllipse(const Rect& r, Colour c, double width) {
  width = std::max(width, 1.0);
  auto build = [&](std::vector<Span>& out) {
    const Rect outer = grown(r, width / 2), inner = grown(r, -width / 2);
    ringSpans(outer, ellipseExtent(outer), ellipseExtent(inner), out);
  };
  fillSpans(impl_->shapes.spans({ShapeCache::Shape::EllipseRing, {r.x, r.y, r.w, r.h, width}}, build), c);
}

void SdlCanvas::deviceLine(Point a, Point b, Colour c, double width) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length <= 0) return;
  auto build = [&](std::vector<Span>& out) {
    // The segment widened by half the width on each side: a thin quad, filled row by row.
    const double half = std::max(width, 1.0) / 2;
    const double nx = -dy / length * half, ny = dx / length * half;
    std::vector<Point> quad = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny},
                               {a.x - nx, a.y - ny}};
    const double top = std::min(a.y, b.y) - std::abs(ny), bottom = std::max(a.y, b.y) + std::abs(ny);
    const double left = std::min(a.x, b.x) - std::abs(nx), right = std::max(a.x, b.x) + std::abs(nx);
    shapeSpans({left, top, right - left, bottom - top}, convexExtent(std::move(quad)), out);
  };
  fillSpans(impl_->shapes.spans({ShapeCache::Shape::Line, {a.x, a.y, b.x, b.y, width}}, build), c);
}

double SdlCanvas::textWidth(const std::string& s, double deviceSize, bool bold) const {
  const int pixels = std::clamp(static_cast<int>(std::lround(deviceSize)), 1, kLargestFontPixels);
  TTF_Font* font = impl_->font(bold, pixels);
  int w = 0, h = 0;
  if (!font || s.empty() || impl_->ttf->SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  const double sy = std::abs(lengthScaleY());
  return w * (sy > 0 ? std::abs(lengthScaleX()) / sy : 1);
}

void SdlCanvas::deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align,
                           bool bold) {
  const int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, kLargestFontPixels);
  // A clip scaled unequally on its two axes stretches its text like everything else: glyphs are
  // made at the device height and widened by the ratio of the x and y scales.
  const double sy = std::abs(lengthScaleY());
  const double stretch = sy > 0 ? std::abs(lengthScaleX()) / sy : 1;
  if (stretch <= 0) return;
  // Lines wrap at the box's width (and at newlines).
  const int wrap = box.w >= 8 ? static_cast<int>(box.w / stretch) : 0;

  // The cache key, built in one buffer kept from call to call: a frame looks up every text it shows.
  Impl& impl = *impl_;
  std::string& key = impl.textKey;
  key.assign(s);
  key += '\x1f';
  auto number = [&key](int n) {
    char digits[16];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  };
  number(pixels);
  key += bold ? 'b' : 'r';
  number(static_cast<int>(align));
  key += '/';
  number(wrap);
  key += '/';
  number((c.r << 16) | (c.g << 8) | c.b);

  auto found = impl.byKey.find(key);
  std::list<Impl::CachedText>::iterator entry;
  if (found != impl.byKey.end()) {
    entry = found->second;
    impl.lru.splice(impl.lru.begin(), impl.lru, entry);
  } else {
    TTF_Font* font = impl.font(bold, pixels);
    if (!font) return;
    impl.ttf->SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                        : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    // Glyphs are made in their own colour: tinting at draw time is the software blitter's slow path.
    SDL_Surface* surface =
        impl.ttf->RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{c.r, c.g, c.b, 255}, wrap);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    std::unique_ptr<TextPixels> pixels = texture && keepsTextPixels() ? textPixelsOf(surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    impl.lru.push_front({key, texture, w, h, std::move(pixels)});
    entry = impl.lru.begin();
    impl.byKey.emplace(key, entry);
    while (impl.lru.size() > kTextCacheLimit) impl.drop(std::prev(impl.lru.end()));
  }

  const double w = entry->w * stretch, h = entry->h;
  double x = box.x;
  if (align == Align::Centre) x = box.x + (box.w - w) / 2;
  if (align == Align::Right) x = box.x + box.w - w;
  const double y = box.y + (box.h - h) / 2;  // vertically centred in its box
  const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h)};
  // The renderer places a copy at whole pixels by dropping the fraction (toward zero); an
  // unscaled, opaque copy may be made by the back end itself, to the same pixels.
  if (entry->pixels && c.a == 255 && static_cast<int>(dst.w) == entry->w && static_cast<int>(dst.h) == entry->h &&
      copyText(*entry->pixels, static_cast<int>(dst.x), static_cast<int>(dst.y)))
    return;
  drawHeldBack();
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

}  // namespace rt
