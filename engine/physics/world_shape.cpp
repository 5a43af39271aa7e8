/*
 * Turns collider pieces into Box2D shapes and tests them against each other directly, with no
 * Box2D world involved. MakeShape has to succeed first, since it fills the shape, the circle flag
 * and the bounding box that the tests read. The coordinates are already in world terms, so the
 * tests pass identity transforms. ToLocal takes a shape back into a body's frame, and SamePiece
 * compares two pieces with a tolerance.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/convex_pieces.h"

namespace engine::detail {

namespace {

// Box2D welds points closer than this; pieces smaller than kMinArea have no usable area.
constexpr float kWeld = 0.5f * b2_linearSlop;
// The area of a square with sides of 0.001.
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;
constexpr float kSameTolerance = 1e-4f;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Welds close points and takes the convex hull, so inner points and the input order do not matter.
// The vertex limit applies to the points as given, before welding. On failure `out` may be partly
// filled.
bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    std::vector<Vec2> welded;
    for (Vec2 p : points) {
        if (!Finite(p)) return false;
        bool near = std::any_of(welded.begin(), welded.end(), [&](Vec2 q) {
            Vec2 d = p - q;
            return d.x * d.x + d.y * d.y < kWeld * kWeld;
        });
        if (!near) welded.push_back(p);
    }
    std::vector<Vec2> hull = geometry::ConvexHull(welded);
    // A positive signed area also means counter-clockwise order, which the outward normals below
    // depend on.
    if (hull.size() < 3 || geometry::TwiceSignedArea(hull) * 0.5f <= kMinArea) return false;

    // Filled by hand: Box2D's own setter asserts on shapes it finds degenerate.
    int n = static_cast<int>(hull.size());
    out.m_count = n;
    out.m_radius = 0;
    for (int i = 0; i < n; ++i) out.m_vertices[i].Set(hull[i].x, hull[i].y);
    for (int i = 0; i < n; ++i) {
        b2Vec2 edge = out.m_vertices[(i + 1) % n] - out.m_vertices[i];
        if (edge.LengthSquared() <= b2_epsilon * b2_epsilon) return false;
        // Turns the edge clockwise by a right angle: (1, 0) gives (0, -1), which points out of a
        // counter-clockwise polygon.
        b2Vec2 normal = b2Cross(edge, 1.0f);
        normal.Normalize();
        out.m_normals[i] = normal;
    }
    // Area-weighted centroid, relative to the first point for precision.
    b2Vec2 origin = out.m_vertices[0], c(0, 0);
    float area = 0;
    // Splits the hull into triangles around vertex 0. That corner is the origin, so (e1 + e2) / 3
    // is a triangle's centroid. For (0,0), (3,0), (0,3) the area is 4.5 and c is (4.5, 4.5),
    // giving the centroid (1, 1).
    for (int i = 1; i + 1 < n; ++i) {
        b2Vec2 e1 = out.m_vertices[i] - origin, e2 = out.m_vertices[i + 1] - origin;
        float a = 0.5f * b2Cross(e1, e2);
        area += a;
        c += (a / 3.0f) * (e1 + e2);
    }
    out.m_centroid = origin + (1.0f / area) * c;
    return true;
}

}  // namespace

bool MakeShape(const ColliderShape& piece, WorldShape& out) {
    b2Transform identity;
    identity.SetIdentity();
    if (piece.circle) {
        if (!Finite(piece.center) || !std::isfinite(piece.radius) || piece.radius < kMinRadius)
            return false;
        out.isCircle = true;
        out.circle.m_p.Set(piece.center.x, piece.center.y);
        out.circle.m_radius = piece.radius;
        out.circle.ComputeAABB(&out.box, identity, 0);
        return true;
    }
    if (!MakePolygon(piece.points, out.polygon)) return false;
    out.isCircle = false;
    out.polygon.ComputeAABB(&out.box, identity, 0);
    return true;
}

ColliderShape ToLocal(const WorldShape& shape, const b2Transform& xf) {
    auto local = [&](b2Vec2 p) {
        // For a frame at (5, 0) turned by 90 degrees, the world point (5, 1) becomes (1, 0).
        b2Vec2 q = b2MulT(xf, p);
        return Vec2{q.x, q.y};
    };
    ColliderShape out;
    out.circle = shape.isCircle;
    if (shape.isCircle) {
        out.center = local(shape.circle.m_p);
        out.radius = shape.circle.m_radius;
    } else {
        for (int i = 0; i < shape.polygon.m_count; ++i)
            out.points.push_back(local(shape.polygon.m_vertices[i]));
    }
    return out;
}

bool SamePiece(const ColliderShape& a, const ColliderShape& b) {
    auto near = [](Vec2 p, Vec2 q) {
        return std::fabs(p.x - q.x) <= kSameTolerance && std::fabs(p.y - q.y) <= kSameTolerance;
    };
    if (a.circle != b.circle) return false;
    if (a.circle)
        return near(a.center, b.center) && std::fabs(a.radius - b.radius) <= kSameTolerance;
    size_t n = a.points.size();
    if (n != b.points.size()) return false;
    // Tries each starting vertex: A, B, C matches C, A, B at shift 1. The direction must agree, so
    // a triangle listed in reverse does not match.
    for (size_t shift = 0; shift < n; ++shift) {
        bool all = true;
        for (size_t i = 0; i < n && all; ++i) all = near(a.points[i], b.points[(i + shift) % n]);
        if (all) return true;
    }
    // With no points the loop never runs, and two empty polygons count as the same.
    return n == 0;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // The cheap box test spares most distant pairs the exact one.
    if (!b2TestOverlap(a.box, b.box)) return false;
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, identity, identity);
}

bool ShapesTouch(const WorldShape& a, const WorldShape& b, b2WorldManifold& out, int& pointCount) {
    b2Transform identity;
    identity.SetIdentity();
    b2Manifold m;
    m.pointCount = 0;
    // The skin goes on copies, so the stored polygons stay exact for ShapesOverlap. Polygons a
    // hair apart can therefore touch here without overlapping there.
    b2PolygonShape pa = a.polygon, pb = b.polygon;
    pa.m_radius = pb.m_radius = b2_polygonRadius;
    bool flipped = false;
    if (a.isCircle && b.isCircle) {
        b2CollideCircles(&m, &a.circle, identity, &b.circle, identity);
    } else if (!a.isCircle && !b.isCircle) {
        b2CollidePolygons(&m, &pa, identity, &pb, identity);
    } else if (!a.isCircle) {
        b2CollidePolygonAndCircle(&m, &pa, identity, &b.circle, identity);
    } else {
        // Box2D takes this pair only with the polygon first, so the shapes are swapped. The radii
        // must be swapped to match and the normal turned back below, to point from a to b again.
        b2CollidePolygonAndCircle(&m, &pb, identity, &a.circle, identity);
        flipped = true;
    }
    pointCount = m.pointCount;
    // `out` is not written when there is no contact point.
    if (m.pointCount == 0) return false;
    float ra = a.isCircle ? a.circle.m_radius : pa.m_radius;
    float rb = b.isCircle ? b.circle.m_radius : pb.m_radius;
    if (flipped) {
        out.Initialize(&m, identity, rb, identity, ra);
        out.normal = -out.normal;
    } else {
        out.Initialize(&m, identity, ra, identity, rb);
    }
    return true;
}

bool ShapeContains(const WorldShape& s, Vec2 p) {
    b2Transform identity;
    identity.SetIdentity();
    return s.shape().TestPoint(identity, b2Vec2(p.x, p.y));
}

}  // namespace engine::detail
