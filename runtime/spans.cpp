/*
 * Converts shapes to pixel rectangles by asking, for each row's centre line, where the shape
 * begins and ends. The extent factories return functions that answer this for one outline;
 * shapeSpans() and ringSpans() call them from top to bottom, round the edges to pixel centres and
 * pass the runs to SpanBuilder, which merges equal neighbours. endRow() must follow each row, as
 * merging looks only at the row before.
 */
#include "runtime/spans.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Collects spans row by row and grows a rectangle while the next row repeats its span.
class SpanBuilder {
 public:
  explicit SpanBuilder(std::vector<Span>& out) : out_(out) { out_.clear(); }
  void add(int y, int x0, int x1) {  // pixels x0..x1 inclusive
    if (x1 < x0) return;
    // Indices are kept, not pointers, because push_back may move the spans. Pixels 2..6 on row 5
    // give {2, 5, 5, 1}; the same run on row 6 only raises h to 2.
    for (std::size_t i : previous_) {
      Span& s = out_[i];
      if (s.x == x0 && s.w == x1 - x0 + 1 && s.y + s.h == y) {
        ++s.h;
        current_.push_back(i);
        return;
      }
    }
    current_.push_back(out_.size());
    out_.push_back({x0, y, x1 - x0 + 1, 1});
  }
  void endRow() {
    previous_.swap(current_);
    current_.clear();
  }

 private:
  std::vector<Span>& out_;
  std::vector<std::size_t> previous_, current_;
};

// The pixel rows whose centres lie inside [top, bottom].
void rowsOf(const Rect& bounds, int& first, int& last) {
  // Row y has its centre at y + 0.5. A box from 1.2 to 4.2 gives ceil(0.7) = 1 and floor(3.7) = 3,
  // so rows 1 to 3.
  first = static_cast<int>(std::ceil(bounds.y - 0.5));
  last = static_cast<int>(std::floor(bounds.y + bounds.h - 0.5));
}

int firstPixel(double left) { return static_cast<int>(std::ceil(left - 0.5)); }
int lastPixel(double right) { return static_cast<int>(std::floor(right - 0.5)); }

}  // namespace

void shapeSpans(const Rect& bounds, const RowExtent& shape, std::vector<Span>& out) {
  SpanBuilder spans(out);
  int first = 0, last = -1;
  rowsOf(bounds, first, last);
  for (int y = first; y <= last; ++y) {
    double l = 0, r = 0;
    if (shape(y + 0.5, l, r)) spans.add(y, firstPixel(l), lastPixel(r));
    spans.endRow();
  }
}

void ringSpans(const Rect& bounds, const RowExtent& outer, const RowExtent& inner,
               std::vector<Span>& out) {
  SpanBuilder spans(out);
  int first = 0, last = -1;
  rowsOf(bounds, first, last);
  for (int y = first; y <= last; ++y) {
    double l = 0, r = 0, il = 0, ir = 0;
    if (outer(y + 0.5, l, r)) {
      const int x0 = firstPixel(l), x1 = lastPixel(r);
      // A hole that covers no pixel centre leaves the row whole. Otherwise outer 0..9 with hole
      // 3..6 gives 0..2 and 7..9; a side with no pixels comes out reversed and add() drops it.
      if (inner(y + 0.5, il, ir) && lastPixel(ir) >= firstPixel(il)) {
        spans.add(y, x0, std::min(x1, firstPixel(il) - 1));
        spans.add(y, std::max(x0, lastPixel(ir) + 1), x1);
      } else {
        spans.add(y, x0, x1);
      }
    }
    spans.endRow();
  }
}

RowExtent ellipseExtent(const Rect& box) {
  const Point c = box.centre();
  const double rx = box.w / 2, ry = box.h / 2;
  return [c, rx, ry](double y, double& l, double& r) {
    if (rx <= 0 || ry <= 0) return false;
    // Height as a fraction of the half-height; at -1 and 1 the row has no width. In a 10 by 10 box
    // the top row has dy = -0.9 and half about 2.18, which fills pixels 3..6.
    const double dy = (y - c.y) / ry;
    if (dy <= -1 || dy >= 1) return false;
    const double half = rx * std::sqrt(1 - dy * dy);
    l = c.x - half;
    r = c.x + half;
    return true;
  };
}

RowExtent roundRectExtent(const Rect& box, double radius) {
  // At most half the shorter side, so opposite corner arcs cannot cross.
  radius = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
  return [box, radius](double y, double& l, double& r) {
    if (box.w <= 0 || box.h <= 0 || y < box.y || y > box.y + box.h) return false;
    // How far the corner arc pulls the row in from the straight sides.
    double dy = 0;
    if (y < box.y + radius) dy = box.y + radius - y;
    else if (y > box.y + box.h - radius) dy = y - (box.y + box.h - radius);
    // With radius 10 and a row 0.5 below the top, dy is 9.5 and the inset about 6.9. The max keeps
    // rounding from giving sqrt a negative value.
    const double inset = dy > 0 ? radius - std::sqrt(std::max(0.0, radius * radius - dy * dy)) : 0;
    l = box.x + inset;
    r = box.x + box.w - inset;
    return true;
  };
}

RowExtent convexExtent(std::vector<Point> polygon) {
  return [polygon = std::move(polygon)](double y, double& l, double& r) {
    bool hit = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % n];
      // Edges wholly above or below the row are skipped; one that only touches it counts. Keeping
      // just the outermost crossings is why the polygon must be convex: a notch would be filled.
      if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
      // A level edge gives both its ends, which also avoids dividing by zero.
      const double x = a.y == b.y ? std::min(a.x, b.x) : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      const double x2 = a.y == b.y ? std::max(a.x, b.x) : x;
      if (!hit) {
        l = x;
        r = x2;
        hit = true;
      } else {
        l = std::min(l, x);
        r = std::max(r, x2);
      }
    }
    return hit;
  };
}

}  // namespace rt
