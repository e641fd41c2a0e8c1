#include "runtime/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "runtime/log.h"
#include "runtime/outline.h"
#include "runtime/stage.h"

namespace rt {
namespace {

const char* const kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLargestFontPixels = 400;
constexpr std::size_t kOpenFontLimit = 48;

// Missing fonts are reported once per run, not once per frame.
void logOnce(bool& said, const std::string& line) {
  if (said) return;
  said = true;
  Log::line(line);
}
bool fontMissingSaid = false;
bool ttfInitSaid = false;

SDL_Color sdlColour(Colour c) { return {c.r, c.g, c.b, c.a}; }

SDL_Vertex vertex(Point p, SDL_Color c) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}};
}

}  // namespace

struct SdlCanvas::Impl {
  struct FontFace {
    std::filesystem::path file;
    bool usable = false;
    std::map<int, TTF_Font*> bySize;  // one open font per pixel size
  };
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  bool ttfReady = false;
  FontFace faces[2];  // regular, bold
  std::list<CachedText> lru;  // most recently used first
  std::unordered_map<std::string, std::list<CachedText>::iterator> byKey;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  ~Impl() {
    for (auto& t : lru) SDL_DestroyTexture(t.texture);
    for (auto& face : faces)
      for (auto& [size, font] : face.bySize) TTF_CloseFont(font);
    if (ttfReady) TTF_Quit();
  }

  TTF_Font* font(bool bold, int pixels) {
    FontFace& face = faces[bold ? 1 : 0];
    if (!face.usable) return nullptr;
    auto it = face.bySize.find(pixels);
    if (it != face.bySize.end()) return it->second;
    if (face.bySize.size() >= kOpenFontLimit) {
      for (auto& [size, f] : face.bySize) TTF_CloseFont(f);
      face.bySize.clear();
    }
    TTF_Font* f = TTF_OpenFont(face.file.c_str(), pixels);
    if (!f) return nullptr;
    face.bySize.emplace(pixels, f);
    return f;
  }

  void drop(std::list<CachedText>::iterator it) {
    SDL_DestroyTexture(it->texture);
    byKey.erase(it->key);
    lru.erase(it);
  }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), impl_(std::make_unique<Impl>()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fitOutput();

  impl_->ttfReady = TTF_Init() == 0;
  if (!impl_->ttfReady) {
    logOnce(ttfInitSaid, std::string("font engine unavailable: ") + TTF_GetError() +
                             " (text is not drawn)");
    return;
  }
  if (fonts.regular.empty()) fonts.regular = kDefaultRegular;
  if (fonts.bold.empty()) fonts.bold = fonts.regular == kDefaultRegular ? kDefaultBold : fonts.regular;
  const std::filesystem::path files[2] = {fonts.regular, fonts.bold};
  for (int i = 0; i < 2; ++i) {
    impl_->faces[i].file = files[i];
    TTF_Font* probe = TTF_OpenFont(files[i].c_str(), 18);
    impl_->faces[i].usable = probe != nullptr;
    if (probe) {
      impl_->faces[i].bySize.emplace(18, probe);
    } else {
      logOnce(fontMissingSaid, "font not available: " + files[i].string() + " (text is not drawn)");
    }
  }
  // A bold face that cannot be read falls back on the regular one.
  if (!impl_->faces[1].usable && impl_->faces[0].usable) {
    impl_->faces[1].file = impl_->faces[0].file;
    impl_->faces[1].usable = true;
  }
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::fitOutput() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  outputW_ = w;
  outputH_ = h;
  deviceScaleX_ = w / kStageWidth;
  deviceScaleY_ = h / kStageHeight;
}

bool SdlCanvas::hasFont() const { return impl_->faces[0].usable; }
std::size_t SdlCanvas::cachedTexts() const { return impl_->lru.size(); }

void SdlCanvas::clear(Colour c) {
  fitOutput();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::present() { SDL_RenderPresent(renderer_); }

void SdlCanvas::deviceFillRect(const Rect& r, Colour c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                       static_cast<float>(r.h)};
  SDL_RenderFillRectF(renderer_, &rect);
}

namespace {
// A convex outline as a triangle fan around its centre.
void fan(SDL_Renderer* renderer, const std::vector<Point>& outline, Point centre, Colour c,
         std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const SDL_Color colour = sdlColour(c);
  const int n = static_cast<int>(outline.size());
  vertices.clear();
  indices.clear();
  vertices.push_back(vertex(centre, colour));
  for (const Point& p : outline) vertices.push_back(vertex(p, colour));
  for (int i = 0; i < n; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    indices.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// The band between two outlines of equal length, point i of one paired with point i of the other.
void ring(SDL_Renderer* renderer, const std::vector<Point>& outer, const std::vector<Point>& inner,
          Colour c, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const SDL_Color colour = sdlColour(c);
  const int n = static_cast<int>(outer.size());
  vertices.clear();
  indices.clear();
  for (const Point& p : outer) vertices.push_back(vertex(p, colour));
  for (const Point& p : inner) vertices.push_back(vertex(p, colour));
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices.insert(indices.end(), {i, j, n + i, n + i, j, n + j});
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
}  // namespace

void SdlCanvas::deviceFillRoundRect(const Rect& r, double radius, Colour c) {
  fan(renderer_, roundRectOutline(r, radius, cornerSteps(radius)), r.centre(), c, impl_->vertices,
      impl_->indices);
}

void SdlCanvas::deviceFillEllipse(const Rect& r, Colour c) {
  fan(renderer_, ellipseOutline(r, ellipseSegments(r)), r.centre(), c, impl_->vertices,
      impl_->indices);
}

void SdlCanvas::deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width) {
  width = std::max(width, 1.0);
  const Rect outer = grown(r, width / 2), inner = grown(r, -width / 2);
  const int steps = cornerSteps(radius + width / 2);
  if (inner.empty()) {
    fan(renderer_, roundRectOutline(outer, radius + width / 2, steps), outer.centre(), c,
        impl_->vertices, impl_->indices);
    return;
  }
  ring(renderer_, roundRectOutline(outer, radius + width / 2, steps),
       roundRectOutline(inner, std::max(0.0, radius - width / 2), steps), c, impl_->vertices,
       impl_->indices);
}

void SdlCanvas::deviceStrokeEllipse(const Rect& r, Colour c, double width) {
  width = std::max(width, 1.0);
  const Rect outer = grown(r, width / 2), inner = grown(r, -width / 2);
  const int segments = ellipseSegments(outer);
  if (inner.empty()) {
    fan(renderer_, ellipseOutline(outer, segments), outer.centre(), c, impl_->vertices,
        impl_->indices);
    return;
  }
  ring(renderer_, ellipseOutline(outer, segments), ellipseOutline(inner, segments), c,
       impl_->vertices, impl_->indices);
}

void SdlCanvas::deviceLine(Point a, Point b, Colour c, double width) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length <= 0) return;
  // A thin quad: the segment pushed out by half the width on each side.
  const double half = std::max(width, 1.0) / 2;
  const double nx = -dy / length * half, ny = dx / length * half;
  const SDL_Color colour = sdlColour(c);
  const SDL_Vertex quad[4] = {vertex({a.x + nx, a.y + ny}, colour), vertex({b.x + nx, b.y + ny}, colour),
                              vertex({b.x - nx, b.y - ny}, colour), vertex({a.x - nx, a.y - ny}, colour)};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, quad, 4, kQuad, 6);
}

void SdlCanvas::deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align,
                           bool bold) {
  const int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, kLargestFontPixels);
  // Exact fit stretches text like everything else: glyphs are made at the device height and
  // widened by the ratio of the x and y scales.
  const double sy = std::abs(lengthScaleY());
  const double stretch = sy > 0 ? std::abs(lengthScaleX()) / sy : 1;
  if (stretch <= 0) return;
  // Lines wrap at the box's width (and at newlines).
  const int wrap = box.w >= 8 ? static_cast<int>(box.w / stretch) : 0;

  std::string key = s;
  key += '\x1f';
  key += std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + "/" +
         std::to_string(wrap);

  Impl& impl = *impl_;
  auto found = impl.byKey.find(key);
  std::list<Impl::CachedText>::iterator entry;
  if (found != impl.byKey.end()) {
    entry = found->second;
    impl.lru.splice(impl.lru.begin(), impl.lru, entry);
  } else {
    TTF_Font* font = impl.font(bold, pixels);
    if (!font) return;
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // Glyphs are rendered white and tinted at draw time, so one texture serves every colour.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    impl.lru.push_front({key, texture, w, h});
    entry = impl.lru.begin();
    impl.byKey.emplace(key, entry);
    while (impl.lru.size() > kTextCacheLimit) impl.drop(std::prev(impl.lru.end()));
  }

  const double w = entry->w * stretch, h = entry->h;
  double x = box.x;
  if (align == Align::Centre) x = box.x + (box.w - w) / 2;
  if (align == Align::Right) x = box.x + box.w - w;
  const double y = box.y + (box.h - h) / 2;  // vertically centred in its box
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

}  // namespace rt
