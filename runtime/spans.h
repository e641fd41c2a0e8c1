#pragma once
// Filled shapes as runs of whole pixels: each device row a shape covers becomes one span (two for
// a ring), and equal spans on consecutive rows merge into one rectangle. Software renderers fill
// rectangles far faster than they rasterise triangles, and a ring's spans never overlap, so a
// translucent shape is evenly translucent.
#include <functional>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

struct Span {
  int x = 0, y = 0, w = 0, h = 0;
};

// The horizontal extent [left, right] of a shape on the row whose centre is at y; false when the
// row misses the shape.
using RowExtent = std::function<bool(double y, double& left, double& right)>;

// Spans for every pixel whose centre lies in the shape; `bounds` holds the whole shape.
void shapeSpans(const Rect& bounds, const RowExtent& shape, std::vector<Span>& out);
// Spans for the pixels in `outer` and not in `inner`.
void ringSpans(const Rect& bounds, const RowExtent& outer, const RowExtent& inner,
               std::vector<Span>& out);

RowExtent ellipseExtent(const Rect& box);
RowExtent roundRectExtent(const Rect& box, double radius);
RowExtent convexExtent(std::vector<Point> polygon);

}  // namespace rt
