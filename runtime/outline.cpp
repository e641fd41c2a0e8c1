/*
 * Turns ellipses and rounded rectangles into lists of points, and picks point counts that grow
 * with size within fixed limits.
 */
#include "runtime/outline.h"

#include <cmath>
#include <numbers>

namespace rt {

std::vector<Point> ellipseOutline(const Rect& box, int segments) {
  std::vector<Point> points;
  if (segments < 3) segments = 3;
  points.reserve(static_cast<std::size_t>(segments));
  const Point c = box.centre();
  const double rx = box.w / 2, ry = box.h / 2;
  // Stops short of a full turn, so the first point is not repeated at the end.
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return points;
}

std::vector<Point> roundRectOutline(const Rect& box, double radius, int steps) {
  // A 100 by 40 box caps the radius at 20. The box's sides must not be negative, as clamp needs an
  // upper bound of at least 0.
  radius = std::clamp(radius, 0.0, std::min(box.w, box.h) / 2);
  if (steps < 1) steps = 1;
  // Corner centres, clockwise from the bottom right (angles 0..90 degrees sweep that corner).
  const Point centres[4] = {{box.x + box.w - radius, box.y + box.h - radius},
                            {box.x + radius, box.y + box.h - radius},
                            {box.x + radius, box.y + radius},
                            {box.x + box.w - radius, box.y + radius}};
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(4 * (steps + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the quarter turn are included, giving steps + 1 points; joining one corner's
    // last point to the next corner's first makes the straight edge.
    for (int i = 0; i <= steps; ++i) {
      const double a = std::numbers::pi / 2 * (corner + static_cast<double>(i) / steps);
      points.push_back({centres[corner].x + radius * std::cos(a),
                        centres[corner].y + radius * std::sin(a)});
    }
  }
  return points;
}

int ellipseSegments(const Rect& box) {
  // Exact for a circle, an estimate otherwise. A 90 by 90 box gives about 282.7, hence 94
  // segments.
  const double perimeter = std::numbers::pi * (std::abs(box.w) + std::abs(box.h)) / 2;
  return std::clamp(static_cast<int>(perimeter / 3), 12, 180);
}

// A radius of 10 gives 5 steps; a radius of 3 gives 1, raised to 2.
int cornerSteps(double radius) { return std::clamp(static_cast<int>(radius / 2), 2, 24); }

}  // namespace rt
