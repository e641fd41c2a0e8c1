#pragma once
// A canvas over any SDL renderer (a window's or a software one). The stage (800 x 480) keeps
// its proportions on the renderer's output: scaled to fit, centred, black bars beside or above. Shapes are drawn as
// triangles, text with SDL_ttf; rendered text is cached. This header needs no SDL include.
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/letterbox.h"

struct SDL_Renderer;

namespace rt {
struct Span;
}

namespace rt {

// A rendered text's pixels (ARGB, 0xAARRGGBB) for a back end that copies them itself: on each
// row, only the stretch from its first to its last covered pixel.
struct TextPixels {
  struct Run {
    int x = 0, y = 0, n = 0;
    std::size_t first = 0;  // index of the run's first pixel in `pixels`
  };
  int w = 0, h = 0;
  std::vector<Run> runs;
  std::vector<std::uint32_t> pixels;
  // The runs as last blended over one plain colour, `under` (empty when they were not): text
  // mostly stands on a plain face, so its blend is made once, not every frame. A back end's to fill.
  std::uint32_t under = 0;
  std::vector<std::uint32_t> over;
};

struct FontFiles {
  // Empty paths take DejaVu Sans at its Debian place; a bold path left empty follows the regular.
  std::filesystem::path regular;
  std::filesystem::path bold;
};

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer, FontFiles fonts = {});
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Reads the renderer's output size and sets the stage-to-device transform; clear() does it too.
  void fitOutput();
  const Letterbox& letterbox() const { return box_; }
  int outputWidth() const { return outputW_; }
  int outputHeight() const { return outputH_; }
  bool hasFont() const;
  std::size_t cachedTexts() const;
  // The width in device pixels of `s` on one line at a device size, as text() would draw it
  // (0 without a font). Lines wrap at spaces only when a word fits its box.
  double textWidth(const std::string& s, double deviceSize, bool bold) const;

  void clear(Colour c) override;
  void present() override;
  // Makes the renderer finish the drawing it has queued (before reading pixels).
  void flush();

  static constexpr std::size_t kTextCacheLimit = 512;

 protected:
  void deviceFillRect(const Rect& r, Colour c) override;
  void deviceFillRoundRect(const Rect& r, double radius, Colour c) override;
  void deviceFillEllipse(const Rect& r, Colour c) override;
  void deviceLine(Point a, Point b, Colour c, double width) override;
  void deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align,
                  bool bold) override;
  void deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width) override;
  void deviceStrokeEllipse(const Rect& r, Colour c, double width) override;
  // Every filled shape ends here as whole-pixel spans in one colour; a back end that can reach
  // its pixels may fill them itself.
  virtual void fillSpans(const std::vector<Span>& spans, Colour c);

  // Called before the renderer itself draws or shows anything, for a back end that holds back
  // drawing of its own.
  virtual void drawHeldBack() {}
  // Paints the whole output in one opaque colour.
  virtual void clearOutput(Colour c);
  // True when the back end wants each cached text's pixels kept for copyText.
  virtual bool keepsTextPixels() const { return false; }
  // Draws a cached text unscaled and fully opaque with its top left at device pixel (x, y), as
  // the renderer would copy its texture there; false leaves the copy to the renderer.
  virtual bool copyText(TextPixels& /*text*/, int /*x*/, int /*y*/) { return false; }

 private:
  void useColour(Colour c);
  struct Impl;
  SDL_Renderer* renderer_;
  std::unique_ptr<Impl> impl_;
  int outputW_ = 0, outputH_ = 0;
  Letterbox box_;
};

}  // namespace rt
