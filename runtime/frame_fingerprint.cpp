#include "runtime/frame_fingerprint.h"

#include <cstring>
#include <string>

#include "runtime/canvas.h"

namespace rt {
namespace {

// Hashes each device call (FNV-1a over its kind and arguments) instead of drawing it.
class FingerprintCanvas : public Canvas {
 public:
  std::uint64_t value() const { return hash_; }
  void clear(Colour c) override { call(0, c); }

 protected:
  void deviceFillRect(const Rect& r, Colour c) override { call(1, c, r); }
  void deviceFillRoundRect(const Rect& r, double radius, Colour c) override { call(2, c, r, radius); }
  void deviceFillEllipse(const Rect& r, Colour c) override { call(3, c, r); }
  void deviceLine(Point a, Point b, Colour c, double width) override {
    call(4, c, Rect{a.x, a.y, b.x, b.y}, width);
  }
  void deviceText(const std::string& s, const Rect& box, double size, Colour c, Align align,
                  bool bold) override {
    call(5, c, box, size, static_cast<int>(align) * 2 + (bold ? 1 : 0));
    bytes(s.data(), s.size());
    bytes("", 1);  // ends the text, so "ab" + "c" differs from "a" + "bc"
  }
  void deviceStrokeRoundRect(const Rect& r, double radius, Colour c, double width) override {
    call(6, c, r, radius, width);
  }
  void deviceStrokeEllipse(const Rect& r, Colour c, double width) override { call(7, c, r, width); }

 private:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void call(int kind, Colour c, const Rect& r = {}, double a = 0, double b = 0) {
    const double numbers[] = {r.x, r.y, r.w, r.h, a, b};
    const unsigned char head[] = {static_cast<unsigned char>(kind), c.r, c.g, c.b, c.a};
    bytes(head, sizeof head);
    bytes(numbers, sizeof numbers);
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t frameFingerprint(const Clip& root) {
  FingerprintCanvas canvas;
  renderTree(root, canvas);
  return canvas.value();
}

}  // namespace rt
