#pragma once
// Outlines of the rounded shapes, as polygons: the fill and stroke primitives of every back end
// build their triangles from these points.
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Points around an ellipse inscribed in the box, clockwise from the right-hand end.
std::vector<Point> ellipseOutline(const Rect& box, int segments);
// Points around a rounded box; the radius is clamped to half the shorter side. Every corner gets
// the same number of arc steps, so two outlines with equal steps pair point for point.
std::vector<Point> roundRectOutline(const Rect& box, double radius, int cornerSteps);

// Enough segments for a smooth curve of this size in device pixels.
int ellipseSegments(const Rect& box);
int cornerSteps(double radius);

}  // namespace rt
