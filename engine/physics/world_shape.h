#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/math.h"
#include "engine/physics/collider2d.h"

namespace engine::detail {

// A convex collider piece in Box2D form. Polygons carry no skin here, so overlap tests are exact;
// the solid test adds Box2D's skin as its solver does.
struct WorldShape {
    bool isCircle = false;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2AABB box;
    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle)
                        : static_cast<const b2Shape&>(polygon);
    }
};

// False when the piece has no usable area: too small, degenerate or not finite.
bool MakeShape(const ColliderShape& piece, WorldShape& out);
// The shape's outline in the frame `xf` (the inverse of xf is applied).
ColliderShape ToLocal(const WorldShape& shape, const b2Transform& xf);
// Whether two pieces agree within a small tolerance (polygons may start at another vertex).
bool SamePiece(const ColliderShape& a, const ColliderShape& b);

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// Solid touch as the solver sees it; on success `out` holds the manifold in world terms
// (normal from a to b).
bool ShapesTouch(const WorldShape& a, const WorldShape& b, b2WorldManifold& out, int& pointCount);
bool ShapeContains(const WorldShape& s, Vec2 p);

}  // namespace engine::detail
