#pragma once

#include <vector>

#include "engine/math.h"

// Plane geometry for collider outlines: hulls and the split of an outline into convex pieces.
namespace engine::geometry {

// Twice the signed area: positive for a counter-clockwise outline.
float TwiceSignedArea(const std::vector<Vec2>& outline);

// Counter-clockwise convex hull; repeated and collinear points are dropped.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

// Splits a simple polygon (either winding) into convex pieces of at most `maxVertices` points,
// counter-clockwise. A convex outline stays whole when it fits. False when the outline is not a
// simple polygon: fewer than three distinct points, no area, or crossing edges.
bool SplitIntoConvexPieces(const std::vector<Vec2>& outline, int maxVertices,
                           std::vector<std::vector<Vec2>>& pieces);

}  // namespace engine::geometry
